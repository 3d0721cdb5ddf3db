/*
 * Runs the maintenance log in a process of its own that loops without end: empty the mailbox,
 * update the log, sleep one cycle. Database changes go to the log, and load/save mails are carried
 * out at once and answered to their sender. As one loop does all of it, a mail is not served in
 * the middle of a log update.
 */
#include "QuorSystem/MaintenanceLogProcess.h"

#include "Hw/os_shell_time.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/database/LoadSaveMail.h"
#include "ZelGeneral/database/LoadSaveReplyMail.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace rb {

namespace {

// A RAM-disk file name that names no folder.
bool isPlainName(const ZelString& name)
{
    const std::string text(name.c_str());
    // A name such as "log.txt" passes, while "a/log.txt", "c:log.txt" and "..log" do not.
    return !text.empty() && text.find_first_of("/\\:") == std::string::npos && text.find("..") == std::string::npos;
}

bool sameName(const ZelString& a, const char* b)
{
    // Works on copies, because toUpper changes the string it is called on; "mainlog1.txt" equals
    // "MainLog1.txt".
    ZelString left(a);
    ZelString right(b);
    left.toUpper();
    right.toUpper();
    return left == right;
}

} // namespace

// The log gets this process's ident as the owner of its subscription, so the database changes
// arrive in this mailbox.
MaintenanceLogProcess::MaintenanceLogProcess(IEventReport* eventReport, bool startLater, ZelStopWatch::TickSource ticks,
                                             zel::time::ILocalClock* clock)
    : ZelProcess(kProcessId, kSetup, "MaintenanceLogProcess", nullptr, startLater),
      m_log(std::make_unique<MaintenanceLog>(getProcessIdent(), eventReport, ticks, clock))
{
}

void MaintenanceLogProcess::run()
{
    for (;;) {
        handleMails();
        m_log->update();
        OSH_sleep(kCycleMs);
    }
}

void MaintenanceLogProcess::handleMails()
{
    ZelMail mail;
    while (tryReceive(mail)) {
        switch (mail.getMsgId()) {
        case DbParamOrder::kMessageId: {
            DbParamOrder order;
            order.fromMail(mail);
            m_log->handleOrder(order);
            break;
        }
        case LoadSaveMail::kMessageId: {
            LoadSaveMail order;
            order.fromMail(mail);
            LoadSaveReplyMail reply;
            // A refused order is answered too, with kNoResult, so the sender can tell it from one
            // that was carried out.
            reply.setResult(serveLoadSave(order));
            send(mail.getSender(), reply);
            break;
        }
        default:
            DebugInfo::reportAssertValue(__FILE__, __LINE__, mail.getMsgId());
            break;
        }
    }
}

// Command 4 clears the log, 1 copies the current log file to the named RAM file and 3 removes a
// RAM file. Success gives 0, except for the copy, which gives 1. Clearing needs no target, so it
// is served before the name is checked.
std::int32_t MaintenanceLogProcess::serveLoadSave(const LoadSaveMail& order)
{
    const ZelFileInfo& target = order.getTargetFileInfo();
    const std::int32_t command = order.getCommand();
    if (command == 4) {
        m_log->clear();
        return 0;
    }
    if (command != 1 && command != 3) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, command);
        return LoadSaveReplyMail::kNoResult;
    }
    const ZelString& name = target.getName();
    if (target.getFileType() != FILE_TYPE_RAM || !isPlainName(name)) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return LoadSaveReplyMail::kNoResult;
    }
    ZelRamFile file(name);
    if (command == 1) {
        return m_log->copyTo(file) ? 1 : LoadSaveReplyMail::kNoResult;
    }
    // The log's own two files are kept from removal, in whatever case their names are written.
    if (sameName(name, MaintenanceLog::kFirstFileName) || sameName(name, MaintenanceLog::kSecondFileName)) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return LoadSaveReplyMail::kNoResult;
    }
    return file.remove() ? 0 : LoadSaveReplyMail::kNoResult;
}

} // namespace rb
