#include "Base/canlog/CANLogProcess.h"

#include "Base/logfileservice/LoadSaveAnswer.h"
#include "Hw/OsShell.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/CANLogStore.h"
#include "ZelGeneral/can/ZelDDCanMailWithTime.h"
#include "ZelGeneral/can/ZelDumpCanLog.h"
#include "ZelGeneral/database/LoadSaveMail.h"
#include "ZelGeneral/exception/DeadThreadMail.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/file/ZelRamFile.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ProcessMap.h"

namespace zel::can {

CANLogProcess::CANLogProcess(ICanLogger& centralNet, ICanLogger& localNet, zel::hw::IOsShell* osShell)
    : ZelProcess(ProcessMap::instance()->getLocalProcessId(kLogicalNumber),
                 ProcessSetup{TaskPriority::kCANLogProcess, StackSize{16384}, MailboxSize{1000}}, "CANLogProcess",
                 nullptr, true),
      m_loggers{&centralNet, &localNet},
      m_osShell(osShell != nullptr ? osShell : zel::hw::OsShell::instance())
{
    CANLogStore::install(getProcessIdent());
}

void CANLogProcess::run()
{
    subscribe(zel::exception::DeadThreadMail::kMessageId);
    ZelMail mail;
    for (;;) {
        while (tryReceive(mail)) {
            onMail(mail);
        }
        m_osShell->OSH_sleep(kIdleSleepMs);
    }
}

void CANLogProcess::onMail(ZelMail& mail)
{
    switch (mail.getMsgId()) {
    case ZelDumpCanLog::kMessageId:
    case zel::exception::DeadThreadMail::kMessageId:
        m_loggers[1]->dump();
        m_loggers[0]->dump();
        break;
    case ZelDDCanMailWithTime::kMessageId: {
        ZelDDCanMailWithTime frame;
        frame.fromMail(mail);
        if (frame.getNet() < 2) {
            m_loggers[frame.getNet()]->logFrame(frame.getFrame());
        }
        break;
    }
    case LoadSaveMail::kMessageId: onLoadSave(mail); break;
    default: break;
    }
}

void CANLogProcess::onLoadSave(ZelMail& mail)
{
    // The net is the order's third word, the file to write its request file.
    LoadSaveMail order;
    order.fromMail(mail);
    const std::int32_t net = order.getFileNumber();
    const ZelFileInfo& target = order.getFile();
    const bool knownNet = net == 0 || net == 1;
    const bool ramFile = target.getFileType() == FILE_TYPE_RAM;
    std::int32_t result = 4;
    switch (order.getCommand()) {
    case 1:
        if (!ramFile) {
            DebugInfo::reportAssertValue(__FILE__, __LINE__, target.getFileType());
        } else if (knownNet) {
            ZelRamFile file(target.getName());
            result = m_loggers[net]->writeTo(file) ? 1 : 4;
        }
        break;
    case 3:
        if (!ramFile) {
            DebugInfo::reportAssertValue(__FILE__, __LINE__, target.getFileType());
        } else {
            ZelRamFile file(target.getName());
            result = file.remove() ? 0 : 4;
        }
        break;
    case 4:
        if (knownNet) {
            m_loggers[net]->clear();
            result = 0;
        }
        break;
    default:
        DebugInfo::reportAssertValue(__FILE__, __LINE__, order.getCommand());
        break;
    }
    zel::logfileservice::answerLoadSave(*this, mail.getSender(), result);
}

} // namespace zel::can
