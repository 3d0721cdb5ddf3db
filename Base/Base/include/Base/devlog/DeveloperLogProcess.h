// zel::devlog::DeveloperLogProcess: the process form of the developer log's
// host ("DeveloperLogProcess", id -32 / -33 / -51 on module types 0 / 1 / 6,
// -2 elsewhere, which the entry side treats as no target). Its constructor
// makes it the target of every developer-log entry of the program. Once a
// second it serves its mailbox in arrival order:
//   -29  an entry: stored in the log;
//   -12  a load/save order, answered with a LoadSaveReplyMail:
//        1  the log of the order's file number as text into the RAM-disk
//           file of the order: 1, else 4 ("Wrong file number:%d" for a log
//           that does not exist);
//        3  that RAM-disk file removed: 0, else 4;
//        4  the log of the file number cleared and "file cleared" reported:
//           0 (also when there is no such log);
//        any other command: 4 and a failed check.
//        A file that is not on the RAM disk: a failed check and 4.
//   other mails are dropped.
#ifndef BASE_DEVLOG_DEVELOPERLOGPROCESS_H
#define BASE_DEVLOG_DEVELOPERLOGPROCESS_H

#include <cstdint>

#include "Base/devlog/IDeveloperLog.h"
#include "ZelGeneral/process/ZelProcess.h"

class LoadSaveMail;

namespace zel::devlog {

class DeveloperLogProcess : public ZelProcess {
public:
    static constexpr std::uint32_t kPollIntervalMs = 1000;

    // The log is not owned. The entry route is installed with the process's
    // identity.
    explicit DeveloperLogProcess(IDeveloperLog* log);

    void run() override;
    // Serves every waiting mail without blocking.
    void processMails();

    // The process id on the current module type.
    static std::int32_t processIdForModule();

    // The result of one load/save order (shared with the service form).
    static std::int32_t serveLoadSave(IDeveloperLog& log, const LoadSaveMail& order);

private:
    IDeveloperLog* m_pDeveloperLog;
};

} // namespace zel::devlog

#endif
