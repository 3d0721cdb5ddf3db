// Test helpers for the sync worker thread: a job that records its
// callbacks, the call sequence every job must see, and sync group 0 set up,
// started and pulsed.
#ifndef ZELGENERAL_TESTS_THREAD_SYNCTESTSUPPORT_H
#define ZELGENERAL_TESTS_THREAD_SYNCTESTSUPPORT_H

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "Hw/os_shell_time.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ZelProcess.h"
#include "ZelGeneral/sync/SyncProcess.h"
#include "ZelGeneral/thread/ISyncRunnable.h"
#include "process/ProcessTestSupport.h"

namespace synctest {

using Calls = std::vector<std::string>;

// Records each callback, then calls the hook (if any) with its name on the
// calling thread. The hook is set before the job is handed over.
class RecordingJob : public zel::thread::ISyncRunnable {
public:
    void initEntry() override { record("initEntry"); }
    void initExecute() override { record("initExecute"); }
    void runEntry() override { record("runEntry"); }
    void runExecute() override { record("runExecute"); }
    void postRunExecute() override { record("postRunExecute"); }

    Calls calls() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }
    std::size_t count() const { return calls().size(); }

    std::function<void(const std::string&)> hook;

private:
    void record(const char* name)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_calls.push_back(name);
        }
        if (hook) {
            hook(name);
        }
    }

    mutable std::mutex m_mutex;
    Calls m_calls;
};

// The first n callbacks of a job handed over while its group runs.
inline Calls runningCycle(std::size_t n)
{
    Calls cycle = {"initEntry", "initExecute", "runEntry"};
    while (cycle.size() < n) {
        cycle.push_back(cycle.size() % 2 == 1 ? "runExecute" : "postRunExecute");
    }
    cycle.resize(n);
    return cycle;
}

inline Calls firstCalls(const RecordingJob& job, std::size_t n)
{
    Calls calls = job.calls();
    if (calls.size() > n) {
        calls.resize(n);
    }
    return calls;
}

// Sync group 0, running. When no one has set it up yet, a master of its
// own takes the ready mails, and pulse drops them.
class SyncGroup {
public:
    static constexpr std::int32_t kGroup = 0;

    static SyncGroup& instance()
    {
        static SyncGroup* const group = new SyncGroup();
        return *group;
    }

    // Pulses the group's sync and post-run events in turn until the
    // condition holds; false after ten seconds.
    bool pulseUntil(const std::function<bool()>& condition)
    {
        for (int round = 0; round < 1000; ++round) {
            SyncProcess::triggerSync(kGroup);
            if (settled(condition)) {
                return true;
            }
            SyncProcess::triggerPostRunSync(kGroup);
            if (settled(condition)) {
                return true;
            }
        }
        return condition();
    }

private:
    class Master : public ZelProcess {
    public:
        Master()
            : ZelProcess(proctest::localId(879), ProcessSetup{TaskPriority{27}, StackSize{16384}, MailboxSize{200}},
                         "SyncWtMaster", nullptr, true)
        {
        }
        void run() override {}
    };

    SyncGroup()
    {
        proctest::ensureShell();
        if (!SyncProcess::isSyncGroupSetUp(kGroup)) {
            m_master = new Master();
            SyncProcess::setupSyncGroup(m_master->getProcessIdent(), kGroup);
        }
        SyncProcess::startSync(kGroup);
    }

    bool settled(const std::function<bool()>& condition)
    {
        OSH_sleep(5);
        if (m_master != nullptr) {
            ZelMail mail;
            while (m_master->tryReceive(mail)) {
            }
        }
        return condition();
    }

    Master* m_master = nullptr;
};

} // namespace synctest

#endif
