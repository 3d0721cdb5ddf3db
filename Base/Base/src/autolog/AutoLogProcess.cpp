#include "Base/autolog/AutoLogProcess.h"

#include "Base/loadsave/RamLogOrder.h"
#include "Base/logfileservice/LoadSaveAnswer.h"
#include "Base/module/CurrentModule.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/LoadSaveMail.h"
#include "ZelGeneral/file/ZelRamFile.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace zel::autolog {

std::int32_t AutoLogProcess::processIdForModule()
{
    // No process on a CCI.
    return valueForModuleType(currentModuleType(), {-30, -31, -2}, -2);
}

AutoLogProcess::AutoLogProcess(IMailDataExtract* extract, MailStorageReciever::TickSource ticks,
                               zel::time::ILocalClock* clock)
    : ZelProcess(processIdForModule(), ProcessSetup{TaskPriority::kAutoLogProcess, StackSize{16384}, MailboxSize{100}},
                 "AutoLogProcess", nullptr, false),
      m_pMailDataExtract(extract),
      m_ticks(ticks),
      m_clock(clock)
{
}

MailStorageReciever& AutoLogProcess::getReceiver()
{
    if (!m_receiver) {
        m_receiver = std::make_unique<MailStorageReciever>(this, m_pMailDataExtract, m_ticks, m_clock);
    }
    return *m_receiver;
}

void AutoLogProcess::run()
{
    getReceiver();
    for (;;) {
        processMails();
        OSH_sleep(kPollIntervalMs);
    }
}

void AutoLogProcess::processMails()
{
    MailStorageReciever& receiver = getReceiver();
    ZelMail mail;
    while (tryReceive(mail)) {
        switch (mail.getMsgId()) {
        case LoadSaveMail::kMessageId: {
            LoadSaveMail order;
            order.fromMail(mail);
            zel::logfileservice::answerLoadSave(*this, mail.getSender(), serveLoadSave(receiver, order));
            break;
        }
        case StorageMail::kMessageId:
            receiver.storeMail(mail);
            break;
        default:
            DebugInfo::reportAssertValue(__FILE__, __LINE__, mail.getMsgId());
            break;
        }
    }
    receiver.processAndFlush();
}

std::int32_t AutoLogProcess::serveLoadSave(MailStorageReciever& receiver, const LoadSaveMail& order)
{
    checkRamLogCommand(order, __FILE__, __LINE__);
    return serveRamLogOrder(
        order, [&](ZelRamFile& file) { return receiver.saveTo(file); }, [&] { receiver.clearLog(); });
}

} // namespace zel::autolog
