// IDataBaseServices: everything the global database takes from the program
// around it: the clock and sleep of the OS shell, the mail server for its
// item instances and listeners, the NV memory of the owner's NV items, the
// CAN service of its instances, the system configuration, its task with the
// mailbox of received database messages, and its message log file.
// SystemDataBaseServices gives the program's own; tests give theirs.
#ifndef BASE_DATABASE_IDATABASESERVICES_H
#define BASE_DATABASE_IDATABASESERVICES_H

#include <cstdint>
#include <memory>

#include "Hw/IMemory.h"
#include "Hw/OsShell.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelText.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/ICanService.h"
#include "ZelGeneral/process/MailServer.h"

class ISystemConfiguration;
class Task;

class IDataBaseServices {
public:
    // No time-out for receive.
    static constexpr std::uint32_t kWaitForever = 0xFFFFFFFFu;

    virtual zel::hw::IOsShell& osShell() = 0;
    virtual IMailServer& mailServer() = 0;
    virtual zel::memory::IMemory& nvMemory() = 0;
    virtual ISystemConfiguration& systemConfiguration() = 0;
    // The CAN service the item instances send through, made once.
    virtual std::shared_ptr<zel::can::ICanService> createCanService() = 0;

    // Creates the database task held (started with all other tasks) and its
    // mailbox of received CAN mails.
    virtual void createTask(Task& task) = 0;
    // The mailbox receives the frames of the header.
    virtual void registerReceiver(const CanMailHeader& header) = 0;
    // The next mail of the mailbox within the time-out; false when none
    // came.
    virtual bool receive(CanMail& mail, std::uint32_t timeoutMs) = 0;
    // The message log, a closed text file of that name.
    virtual std::unique_ptr<ZelText> createLogFile(const ZelString& name) = 0;

    virtual ~IDataBaseServices();
};

#endif
