// SystemDataBaseServices: the global database's services in the program:
// the process-wide OS shell, mail server and NV-RAM proxy, the system
// configuration of SystemConfigurationProvider, the CAN service
// "DatabaseCanService" of the global CAN service factory, the task
// "DataBase" (priority 36, stack 16384) with the mailbox "DataBaseMbx" of
// 2500 CAN mails registered through the CAN functions, and the log file on
// the application disk.
#ifndef BASE_DATABASE_SYSTEMDATABASESERVICES_H
#define BASE_DATABASE_SYSTEMDATABASESERVICES_H

#include <memory>

#include "Base/database/IDataBaseServices.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/process/ProcessSetup.h"

class SystemDataBaseServices : public IDataBaseServices {
public:
    static constexpr ProcessSetup kSetup{TaskPriority::kSystemDataBaseServices, StackSize{16384}, MailboxSize{2500}};

    SystemDataBaseServices();

    zel::hw::IOsShell& osShell() override;
    IMailServer& mailServer() override;
    zel::memory::IMemory& nvMemory() override;
    ISystemConfiguration& systemConfiguration() override;
    std::shared_ptr<zel::can::ICanService> createCanService() override;
    void createTask(Task& task) override;
    void registerReceiver(const CanMailHeader& header) override;
    bool receive(CanMail& mail, std::uint32_t timeoutMs) override;
    std::unique_ptr<ZelText> createLogFile(const ZelString& name) override;

private:
    std::unique_ptr<CanMailbox> m_mailbox;
};

#endif
