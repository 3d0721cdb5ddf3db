#include "Base/database/SystemDataBaseServices.h"

#include "Base/database/SystemConfigurationProvider.h"
#include "Hw/NvRamProxy.h"
#include "Hw/file_shell.h"
#include "Hw/os_shell_tasks.h"
#include "ZelGeneral/can/CanService.h"
#include "ZelGeneral/can/GlobalCanServiceFactory.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/file/ZelDiskFile.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/task/Task.h"

IDataBaseServices::~IDataBaseServices() = default;

SystemDataBaseServices::SystemDataBaseServices() : m_mailbox() {}

zel::hw::IOsShell& SystemDataBaseServices::osShell() { return *zel::hw::OsShell::instance(); }

IMailServer& SystemDataBaseServices::mailServer() { return *MailServer::instance(); }

zel::memory::IMemory& SystemDataBaseServices::nvMemory() { return *zel::memory::NvRamProxy::instance(); }

ISystemConfiguration& SystemDataBaseServices::systemConfiguration()
{
    return SystemConfigurationProvider::instance()->getConfiguration();
}

std::shared_ptr<zel::can::ICanService> SystemDataBaseServices::createCanService()
{
    return zel::can::GlobalCanServiceFactory::instance()->create("DatabaseCanService");
}

void SystemDataBaseServices::createTask(Task& task)
{
    m_mailbox = std::make_unique<CanMailbox>(kSetup.mailboxSize, MailboxName{"DataBaseMbx"});
    task.registerTask(OSH_createTask("DataBase", &Task::taskEntry, kSetup.priority, kSetup.stackSize, &task, false));
}

void SystemDataBaseServices::registerReceiver(const CanMailHeader& header)
{
    canRegisterReceiver(m_mailbox->getHandle(), header);
}

bool SystemDataBaseServices::receive(CanMail& mail, std::uint32_t timeoutMs)
{
    if (timeoutMs == kWaitForever) {
        m_mailbox->receive(mail);
        return true;
    }
    return m_mailbox->receiveTimeout(mail, timeoutMs);
}

std::unique_ptr<ZelText> SystemDataBaseServices::createLogFile(const ZelString& name)
{
    return std::make_unique<ZelDiskFile>(
        ZelFileInfo(FILE_TYPE_DISK, DISK_APPLICATION, name, FORMAT_STANDARD, FSH_isUpperCaseNames()), nullptr);
}
