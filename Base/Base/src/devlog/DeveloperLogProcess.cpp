#include "Base/devlog/DeveloperLogProcess.h"

#include "Base/eventmap/BaseEventCatalog.h"
#include "Base/eventreport/EventReporting.h"
#include "Base/loadsave/RamLogOrder.h"
#include "Base/logfileservice/LoadSaveAnswer.h"
#include "Base/module/CurrentModule.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/LoadSaveMail.h"
#include "ZelGeneral/devlog/DeveloperLogStore.h"
#include "ZelGeneral/file/ZelRamFile.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/mail/ZelMemoryPoolHandleMail.h"

namespace zel::devlog {

std::int32_t DeveloperLogProcess::processIdForModule()
{
    return valueForModuleType(currentModuleType(), {-32, -33, -51}, -2);
}

DeveloperLogProcess::DeveloperLogProcess(IDeveloperLog* log)
    : ZelProcess(processIdForModule(),
                 ProcessSetup{TaskPriority::kDeveloperLogProcess, StackSize{40960}, MailboxSize{200}},
                 "DeveloperLogProcess", nullptr, false),
      m_pDeveloperLog(log)
{
    installDeveloperLogStore(getProcessIdent());
}

void DeveloperLogProcess::run()
{
    for (;;) {
        processMails();
        OSH_sleep(kPollIntervalMs);
    }
}

std::int32_t DeveloperLogProcess::serveLoadSave(IDeveloperLog& log, const LoadSaveMail& order)
{
    const std::int32_t number = order.getFileNumber();
    const bool known = number >= 0 && number < log.getNumberOfLogs();
    return serveRamLogOrder(
        order,
        [&](ZelRamFile& file) {
            if (!known) {
                DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Wrong file number:%d", static_cast<int>(number));
                return false;
            }
            return log.writeLogToFile(number, &file);
        },
        [&] {
            if (known) {
                log.clearLog(number);
                zel::eventreport::reportEventState(zel::eventreport::kEvFileCleared, true);
            }
        });
}

void DeveloperLogProcess::processMails()
{
    ZelMail mail;
    while (tryReceive(mail)) {
        switch (mail.getMsgId()) {
        case zel::mail::ZelMemoryPoolHandleMail::kMessageId:
            m_pDeveloperLog->storeEntry(m_pDeveloperLog->takeEntryBuffer(mail));
            break;
        case LoadSaveMail::kMessageId: {
            LoadSaveMail order;
            order.fromMail(mail);
            zel::logfileservice::answerLoadSave(*this, mail.getSender(), serveLoadSave(*m_pDeveloperLog, order));
            checkRamLogCommand(order, __FILE__, __LINE__);
            break;
        }
        default:
            break;
        }
    }
}

} // namespace zel::devlog
