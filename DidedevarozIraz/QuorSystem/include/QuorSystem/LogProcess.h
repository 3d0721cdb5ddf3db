// rb::LogProcess: the process of the operating-time counters (id 40,
// priority 8, stack 16384, 100 mails, "LogProcess", sync group 0). It makes
// its OperatingTimeCounters when it starts and, after each sync cycle (its
// post-run step), serves its mailbox and updates the counters:
//
//     -20  DbParamOrder: to the counters
//     30   LogOrderMail: the counter of the order is set (order 1 only
//          with thrust layout 0, order 2 only with a lube motor)
//     others, and unknown order codes: a failed check, dropped.
#ifndef QUORSYSTEM_LOGPROCESS_H
#define QUORSYSTEM_LOGPROCESS_H

#include <cstdint>
#include <memory>

#include "QuorSystem/OperatingTimeCounters.h"
#include "ZelGeneral/process/ProcessSetup.h"
#include "ZelGeneral/sync/SyncProcess.h"

namespace rb {

class IConfiguration;
class LogOrderMail;

class LogProcess : public SyncProcess {
public:
    static constexpr std::int32_t kProcessId = 40;
    static constexpr ProcessSetup kSetup{TaskPriority::kLogProcess, StackSize{16384}, MailboxSize{100}};

    // None owned; the configuration and the store must not be null
    // (AssertNotNullFailure "LogProcess::m_pConfiguration",
    // "LogProcess::m_pStore"); missed events may be.
    LogProcess(IConfiguration* configuration, IOperatingTimeStore* store, IIoMissedEvents* missedEvents,
               bool startLater = false, ZelStopWatch::TickSource ticks = nullptr);
    ~LogProcess() override;

    void createCounters();
    void handleMails();
    void handleLogOrder(const LogOrderMail& order);
    // One post-run step: the mails, then the counters.
    void postRun();
    OperatingTimeCounters* getCounters() { return m_counters.get(); }

protected:
    void onStart() override { createCounters(); }
    void onSync() override {}
    void onPostRunSync() override { postRun(); }

private:
    IConfiguration* m_pConfiguration;
    IOperatingTimeStore* m_pStore;
    IIoMissedEvents* m_pMissedEvents;
    ZelStopWatch::TickSource m_ticks;
    std::unique_ptr<OperatingTimeCounters> m_counters;
};

} // namespace rb

#endif
