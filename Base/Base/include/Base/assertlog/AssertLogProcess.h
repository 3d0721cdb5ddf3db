// zel::assertlog::AssertLogProcess: the process form of the assert log
// ("AssertLogProcess", the assert log's process id, 300 mails). Its
// constructor installs a DebugAssertSender aimed at it, which hands over
// the asserts the framework kept before (at most 190, in their order).
// Once a second it serves its mailbox, runs the expiry pass of the recent
// asserts and sleeps:
//   -2    an assert: stored and announced;
//   -12   a load/save order, answered with a LoadSaveReplyMail:
//         1 the log into the order's RAM-disk file: 1, else 4;
//         3 that RAM-disk file removed: 0, else 4;
//         4 the log cleared and "file cleared" reported: 0;
//         any other command: 4, then a failed check;
//         a file that is not on the RAM disk: a failed check and 4;
//   -151  the log saved into the mail's RAM-disk file and, with a set item
//         key, that item counted up; no answer;
//   other mails: a failed check, dropped.
#ifndef BASE_ASSERTLOG_ASSERTLOGPROCESS_H
#define BASE_ASSERTLOG_ASSERTLOGPROCESS_H

#include <cstdint>

#include "Base/assertlog/IAssertLog.h"
#include "ZelGeneral/process/ZelProcess.h"

class DataBaseAccess;
class LoadSaveMail;

namespace zel::assertlog {

class DebugAssertSender;

class AssertLogProcess : public ZelProcess {
public:
    static constexpr std::uint32_t kPollIntervalMs = 1000;

    // The store is not owned; the item counts go through the database
    // handle (the program's for null).
    explicit AssertLogProcess(IAssertLog* log, DataBaseAccess* database = nullptr);

    void run() override;
    // Serves every waiting mail without blocking.
    void processMails();

    DebugAssertSender& getSender() { return *m_pSender; }

    // The result of one load/save order (shared with the service form).
    static std::int32_t serveLoadSave(IAssertLog& log, const LoadSaveMail& order);

private:
    void serveSave(ZelMail& mail);

    IAssertLog* m_pAssertLog;
    DataBaseAccess* m_pDatabase;
    DebugAssertSender* m_pSender;
};

} // namespace zel::assertlog

#endif
