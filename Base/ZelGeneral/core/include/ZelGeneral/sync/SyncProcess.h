// SyncProcess: a process that works in step with the I/O cycle. The master
// of a sync group (the I/O process) sets the group up, starts it, and every
// cycle pulses its sync event and then its post-run event. Each sync process
// of the group registers with a SyncRegisterMail, answers each sync pulse
// with its sync work and a SyncReadyMail, and each post-run pulse with its
// post-run work and a PostRunReadyMail. A pulse wakes only the processes
// waiting at that moment: one still at work misses that cycle.
//
//     class MoveProcess : public SyncProcess {
//         MoveProcess() : SyncProcess(kMoveId, kSetup, "MoveProcess", 0, false) {}
//         void onSync() override { ...cyclic work... }
//     };
//
//     SyncProcess::setupSyncGroup(ioProcessIdent, 0);   // the master
//     SyncProcess::startSync(0);
//     SyncProcess::triggerSync(0); ... SyncProcess::triggerPostRunSync(0);
//
// Work times are measured in microseconds: the last one, an exponential
// average (weight 0.1 for the newest) and the maximum, which ignores the
// first two seconds after start.
#ifndef ZELGENERAL_SYNC_SYNCPROCESS_H
#define ZELGENERAL_SYNC_SYNCPROCESS_H

#include <cstdint>

#include "Hw/ZelFineStopWatch.h"
#include "Hw/ZelMutex.h"
#include "Hw/ZelStopWatch.h"
#include "ZelGeneral/process/ZelProcess.h"

namespace zel::hw {
class IOsShell;
} // namespace zel::hw

// The clocks of the sync loop: the millisecond ticks of the warm-up, the
// counter of the work times and the shell that sleeps the pauses of the
// set-up and start polls. Null sources mean the OS shell's clocks.
struct SyncClocks {
    ZelStopWatch::TickSource ticks = nullptr;
    ZelFineStopWatch::CounterSource counter = nullptr;
    double counterFrequency = 0.0;
    zel::hw::IOsShell* pauses = nullptr;
};

class SyncProcess : public ZelProcess {
public:
    static constexpr std::int32_t kGroups = 2;
    static constexpr std::int32_t kWarmUpMs = 2000;

    // A group other than 0 or 1 is a failed check and becomes 0.
    SyncProcess(std::int32_t processId, std::int32_t instance, const ProcessSetup& setup, const char* name,
                std::int32_t syncGroup, bool startLater);
    SyncProcess(std::int32_t processId, const ProcessSetup& setup, const char* name, std::int32_t syncGroup,
                bool startLater)
        : SyncProcess(processId, 0, setup, name, syncGroup, startLater)
    {
    }
    ~SyncProcess() override;

    void run() override;

    // A second set-up of a group is a failed check and keeps the first.
    static void setupSyncGroup(const ProcessIdent& master, std::int32_t group);
    static bool isSyncGroupSetUp(std::int32_t group);
    static void startSync(std::int32_t group);
    static void setCycleTime(std::int32_t milliseconds, std::int32_t group);
    static std::int32_t getCycleTime(std::int32_t group);
    // Pulse the group's events, when they exist.
    static void triggerSync(std::int32_t group);
    static void triggerPostRunSync(std::int32_t group);

    std::int32_t getSyncGroup() const { return m_group; }
    const char* getStatisticsMutexName() const { return m_mutexName.c_str(); }
    std::uint32_t getLastSyncTime();
    double getAverageSyncTime();
    std::uint32_t getMaxSyncTime();
    std::uint32_t getLastPostRunTime();
    double getAveragePostRunTime();
    std::uint32_t getMaxPostRunTime();

protected:
    virtual void onRegistered() {}
    virtual void onWaitForStart() {}
    virtual void onStart() {}
    virtual void onSync() = 0;
    virtual void onPostRunSync() {}

    // Before the process runs.
    void setClocks(const SyncClocks& clocks) { m_clocks = clocks; }

private:
    struct Times {
        std::uint32_t last = 0;
        double average = 0.0;
        std::uint32_t max = 0;
    };

    void record(Times& times, std::uint32_t elapsed, bool warmedUp);

    std::int32_t m_group;
    SyncClocks m_clocks;
    ZelString m_mutexName;
    ZelMutex m_statisticsMutex;
    Times m_syncTimes;
    Times m_postRunTimes;
};

#endif
