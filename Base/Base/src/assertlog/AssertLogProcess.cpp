#include "Base/assertlog/AssertLogProcess.h"

#include "Base/assertlog/AssertLogSaveMail.h"
#include "Base/assertlog/DebugAssertSender.h"
#include "Base/eventmap/BaseEventCatalog.h"
#include "Base/eventreport/EventReporting.h"
#include "Base/loadsave/RamLogOrder.h"
#include "Base/logfileservice/LoadSaveAnswer.h"
#include "Hw/os_shell_tasks.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/LoadSaveMail.h"
#include "ZelGeneral/file/ZelRamFile.h"
#include "ZelGeneral/mail/StringMail.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"

namespace zel::assertlog {

AssertLogProcess::AssertLogProcess(IAssertLog* log, DataBaseAccess* database)
    : ZelProcess(DebugAssertSender::processIdForModule(),
                 ProcessSetup{TaskPriority::kAssertLogProcess, StackSize{5120}, MailboxSize{300}}, "AssertLogProcess",
                 nullptr, false),
      m_pAssertLog(log),
      m_pDatabase(database),
      m_pSender(new DebugAssertSender(getProcessIdent(), *MailServer::instance()))
{
    DebugInfo::setAssertSender(m_pSender);
}

void AssertLogProcess::run()
{
    m_pSender->setOwnThread(OSH_getCurrentThreadId());
    for (;;) {
        processMails();
        m_pAssertLog->expireRecent();
        OSH_sleep(kPollIntervalMs);
    }
}

void AssertLogProcess::processMails()
{
    ZelMail mail;
    while (tryReceive(mail)) {
        switch (mail.getMsgId()) {
        case StringMail::kMessageId:
            m_pAssertLog->storeItem(m_pAssertLog->makeItem(mail), true);
            break;
        case LoadSaveMail::kMessageId: {
            LoadSaveMail order;
            order.fromMail(mail);
            zel::logfileservice::answerLoadSave(*this, mail.getSender(), serveLoadSave(*m_pAssertLog, order));
            checkRamLogCommand(order, __FILE__, __LINE__);
            break;
        }
        case AssertLogSaveMail::kMessageId:
            serveSave(mail);
            break;
        default:
            DebugInfo::reportAssertValue(__FILE__, __LINE__, mail.getMsgId());
            break;
        }
    }
}

std::int32_t AssertLogProcess::serveLoadSave(IAssertLog& log, const LoadSaveMail& order)
{
    return serveRamLogOrder(
        order, [&](ZelRamFile& file) { return log.writeLogToFile(file); },
        [&] {
            log.clearLog();
            zel::eventreport::reportEvent(zel::eventreport::kEvFileCleared);
        });
}

void AssertLogProcess::serveSave(ZelMail& mail)
{
    AssertLogSaveMail order;
    order.fromMail(mail);
    if (order.getFileInfo().getFileType() != FILE_TYPE_RAM) {
        return;
    }
    ZelRamFile file(order.getFileInfo().getName());
    m_pAssertLog->writeLogToFile(file);
    const DataBaseIdent& key = order.getDataBaseIdent();
    if (key.id == DataBaseIdent::kNoId) {
        return;
    }
    DataBaseAccess own;
    DataBaseAccess& database = m_pDatabase != nullptr ? *m_pDatabase : own;
    std::uint32_t count = 0;
    int error = 0;
    if (database.getDWord(key, count, error)) {
        database.setDWord(key, count + 1);
    }
}

} // namespace zel::assertlog
