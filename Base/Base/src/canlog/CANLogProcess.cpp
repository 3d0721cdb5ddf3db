#include "Base/canlog/CANLogProcess.h"

#include "Hw/OsShell.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/CANLogStore.h"
#include "ZelGeneral/can/ZelDDCanMailWithTime.h"
#include "ZelGeneral/database/LoadSaveMail.h"
#include "ZelGeneral/database/LoadSaveReplyMail.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelGeneral/file/ZelRamFile.h"
#include "ZelGeneral/mail/ProcessIdentRecord.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ProcessMap.h"

namespace zel {
namespace can {

namespace {

// What the CAN log reads of a load/save order: the command, the net (the
// order's third word) and the file to write.
struct CanLogOrder {
    std::int32_t command = 0;
    std::int32_t net = 0;
    ZelFileInfo file;

    void read(ZelMail& mail)
    {
        mail.rewind();
        command = mail.getLong();
        mail.getLong();
        net = mail.getLong();
        ProcessIdentRecord requester;
        requester.readFromMail(mail);
        ZelFileInfo transfer;
        transfer.readFromMail(mail);
        file.readFromMail(mail);
    }
};

} // namespace

CANLogProcess::CANLogProcess(ICanLogger& centralNet, ICanLogger& localNet, zel::hw::IOsShell* osShell)
    : ZelProcess(ProcessMap::instance()->getLocalProcessId(kLogicalNumber), 3, 16384, 1000, "CANLogProcess",
                 nullptr, true),
      m_loggers{&centralNet, &localNet}, m_osShell(osShell != nullptr ? osShell : zel::hw::OsShell::instance())
{
    CANLogStore::install(getProcessIdent());
}

void CANLogProcess::run()
{
    subscribe(kDeadThreadMailId);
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
    case kDumpCanLogMailId:
    case kDeadThreadMailId:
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
    CanLogOrder order;
    order.read(mail);
    const bool knownNet = order.net == 0 || order.net == 1;
    const bool ramFile = order.file.getFileType() == FILE_TYPE_RAM;
    std::int32_t result = 4;
    switch (order.command) {
    case 1:
        if (!ramFile) {
            DebugInfo::reportAssertValue(__FILE__, __LINE__, order.file.getFileType());
        } else if (knownNet) {
            ZelRamFile file(order.file.getName());
            result = m_loggers[order.net]->writeTo(file) ? 1 : 4;
        }
        break;
    case 3:
        if (!ramFile) {
            DebugInfo::reportAssertValue(__FILE__, __LINE__, order.file.getFileType());
        } else {
            ZelRamFile file(order.file.getName());
            result = file.remove() ? 0 : 4;
        }
        break;
    case 4:
        if (knownNet) {
            m_loggers[order.net]->clear();
            result = 0;
        }
        break;
    default: DebugInfo::reportAssertValue(__FILE__, __LINE__, order.command); break;
    }
    LoadSaveReplyMail reply;
    reply.setResult(result);
    send(mail.getSender(), reply);
}

} // namespace can
} // namespace zel
