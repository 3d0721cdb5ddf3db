// rb::MaintenanceLogProcess: the process of the maintenance log (id -132,
// priority 5, stack 16384, 100 mails, "MaintenanceLogProcess"). Its body
// loops for ever: serve the mailbox, update the log, sleep 1000 ms.
//
//     -20  DbParamOrder: to the log
//     -12  LoadSaveMail, answered to its sender with a LoadSaveReplyMail:
//          1 the current file copied to the RAM-disk file: 1, else 4;
//          3 that RAM-disk file removed: 0, else 4;
//          4 the log cleared: 0;
//          any other command: 4 and a failed check.
//          Copy and delete take only plain RAM-disk names (no folder
//          separator, no ".."), and delete never takes one of the log's own
//          files: anything else is 4 with a failed check.
//     other mails: a failed check, dropped.
#ifndef QUORSYSTEM_MAINTENANCELOGPROCESS_H
#define QUORSYSTEM_MAINTENANCELOGPROCESS_H

#include <cstdint>
#include <memory>

#include "QuorSystem/MaintenanceLog.h"
#include "ZelGeneral/process/ZelProcess.h"

class LoadSaveMail;

namespace rb {

class MaintenanceLogProcess : public ZelProcess {
public:
    static constexpr std::int32_t kProcessId = -132;
    static constexpr ProcessSetup kSetup{TaskPriority::kMaintenanceLogProcess, StackSize{16384}, MailboxSize{100}};
    static constexpr std::uint32_t kCycleMs = 1000;

    // The log is made at once (its files prepared on the constructing
    // thread); see MaintenanceLog for the event report, ticks and clock.
    explicit MaintenanceLogProcess(IEventReport* eventReport, bool startLater = false,
                                   ZelStopWatch::TickSource ticks = nullptr, zel::time::ILocalClock* clock = nullptr);

    void run() override;
    // Serves every waiting mail without waiting.
    void handleMails();
    MaintenanceLog& getLog() { return *m_log; }

private:
    std::int32_t serveLoadSave(const LoadSaveMail& order);

    std::unique_ptr<MaintenanceLog> m_log;
};

} // namespace rb

#endif
