/*
 * Runs processes in step with a master, in groups that share two events and a few flags. Each
 * thread waits until its group is set up, registers with the master, waits for the start flag and
 * then loops: sync event, onSync, ready mail, post-run event, onPostRunSync, ready mail.
 * setupSyncGroup has to run before the threads get past their first wait, and startSync before
 * they enter the loop. Both work steps are timed, and the getters read these figures under a
 * mutex.
 */
#include "ZelGeneral/sync/SyncProcess.h"

#include <atomic>

#include "Hw/OsShell.h"
#include "Hw/os_shell_sync.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelMutexBase.h"
#include "ZelGeneral/mail/SyncMails.h"

namespace {

// Weight of the newest value in the running averages.
constexpr double kSmoothing = 0.1;
constexpr std::uint32_t kSetUpPoll = 500;
constexpr std::uint32_t kStartPoll = 100;

struct SyncGroup {
    // Taken by the one set-up that goes ahead; setUp is stored once the
    // events exist.
    std::atomic<std::int32_t> claimed{0};
    std::atomic<std::int32_t> setUp{0};
    std::atomic<std::int32_t> started{0};
    std::atomic<std::int32_t> cycleTime{0};
    std::atomic<OSH_Event> syncEvent{nullptr};
    std::atomic<OSH_Event> postRunEvent{nullptr};
    ProcessIdent master;
};

// Never destroyed: sync threads wait on the events until the very end.
SyncGroup& group(std::int32_t index)
{
    static SyncGroup* const groups = new SyncGroup[SyncProcess::kGroups];
    return groups[index];
}

bool isGroup(std::int32_t index)
{
    return index >= 0 && index < SyncProcess::kGroups;
}

// A bad group number is a failed check; answers whether it was good.
bool checkGroup(std::int32_t index)
{
    if (!isGroup(index)) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, index);
        return false;
    }
    return true;
}

// Lets a constructor go on after a bad group number: the failed check is reported and the process
// joins group 0.
std::int32_t validGroup(std::int32_t index)
{
    return checkGroup(index) ? index : 0;
}

// A copy of the figures, taken under their lock.
template <class Times>
Times copyLocked(ZelMutex& mutex, const Times& times)
{
    MutexLock lock(mutex);
    return times;
}

} // namespace

SyncProcess::SyncProcess(std::int32_t processId, std::int32_t instance, const ProcessSetup& setup, const char* name,
                         std::int32_t syncGroup, bool startLater)
    : ZelProcess(processId, instance, setup, name, nullptr, startLater),
      m_group(validGroup(syncGroup)),
      m_clocks(),
      m_mutexName(name != nullptr ? name : "SyncProcess"),
      m_statisticsMutex(m_mutexName.c_str()),
      m_syncTimes(),
      m_postRunTimes()
{
}

SyncProcess::~SyncProcess() = default;

void SyncProcess::setupSyncGroup(const ProcessIdent& master, std::int32_t index)
{
    if (!checkGroup(index)) {
        return;
    }
    SyncGroup& g = group(index);
    // The exchange lets exactly one caller through, even when two come at once. A later one is
    // reported and leaves the master and events as they are.
    if (g.claimed.exchange(1) != 0) {
        DebugInfo::reportAssert("SyncProcess", 243);
        return;
    }
    g.master = master;
    OSH_Event syncEvent = nullptr;
    OSH_Event postRunEvent = nullptr;
    OSH_createEvent(&syncEvent, "SyncProcess.m_pSyncEvent");
    OSH_createEvent(&postRunEvent, "SyncProcess.m_pPostRunSyncEvent");
    g.syncEvent.store(syncEvent);
    g.postRunEvent.store(postRunEvent);
    // Has to be the last store: run reads the master and both events without further checks once
    // it sees this flag.
    g.setUp.store(1);
}

// A bad group number gives false here without a failed check.
bool SyncProcess::isSyncGroupSetUp(std::int32_t index)
{
    return isGroup(index) && group(index).setUp.load() != 0;
}

// The flag is not reset, so a process that joins later passes its start wait at once. Setting it
// before the group is set up works too.
void SyncProcess::startSync(std::int32_t index)
{
    if (checkGroup(index)) {
        group(index).started.store(1);
    }
}

// Kept only for getCycleTime; the loop in run is paced by the events alone.
void SyncProcess::setCycleTime(std::int32_t milliseconds, std::int32_t index)
{
    if (checkGroup(index)) {
        group(index).cycleTime.store(milliseconds);
    }
}

std::int32_t SyncProcess::getCycleTime(std::int32_t index)
{
    return checkGroup(index) ? group(index).cycleTime.load() : 0;
}

void SyncProcess::triggerSync(std::int32_t index)
{
    if (checkGroup(index)) {
        // The event is null until the group has been set up; a trigger before that does nothing.
        if (OSH_Event event = group(index).syncEvent.load()) {
            OSH_pulseEvent(event);
        }
    }
}

void SyncProcess::triggerPostRunSync(std::int32_t index)
{
    if (checkGroup(index)) {
        if (OSH_Event event = group(index).postRunEvent.load()) {
            OSH_pulseEvent(event);
        }
    }
}

// The average moves a tenth of the way to each new value: with 10 so far, an elapsed time of 20
// gives 0.9 * 10 + 0.1 * 20 = 11. Values from the warm-up count for last and average, but not for
// max, where a slow first cycle would stay for good.
void SyncProcess::record(Times& times, std::uint32_t elapsed, bool warmedUp)
{
    MutexLock lock(m_statisticsMutex);
    times.last = elapsed;
    if (warmedUp && elapsed > times.max) {
        times.max = elapsed;
    }
    times.average = (1.0 - kSmoothing) * times.average + kSmoothing * static_cast<double>(elapsed);
}

void SyncProcess::run()
{
    SyncGroup& g = group(m_group);
    // Clocks left null in m_clocks fall back to the real ones.
    zel::hw::IOsShell& pauses = m_clocks.pauses != nullptr ? *m_clocks.pauses : *zel::hw::OsShell::instance();
    while (g.setUp.load() == 0) {
        pauses.OSH_sleep(kSetUpPoll);
    }
    const ProcessIdent master = g.master;
    send(master, SyncRegisterMail());
    onRegistered();
    while (g.started.load() == 0) {
        pauses.OSH_sleep(kStartPoll);
        onWaitForStart();
    }
    onStart();

    ZelStopWatch warmUp(m_clocks.ticks);
    ZelFineStopWatch work = m_clocks.counter != nullptr ? ZelFineStopWatch(m_clocks.counter, m_clocks.counterFrequency)
                                                        : ZelFineStopWatch();
    warmUp.startWithTimeout(kWarmUpMs, true);
    bool warmedUp = false;
    // Read once before the loop, as the events of a group do not change after set-up.
    OSH_Event syncEvent = g.syncEvent.load();
    OSH_Event postRunEvent = g.postRunEvent.load();
    for (;;) {
        // Checked before the wait, so a cycle counts for the maximum only if the warm-up was over
        // before its sync event came.
        if (!warmedUp) {
            warmedUp = warmUp.isExpired();
        }
        OSH_waitEvent(syncEvent);
        // Started after the wait, so the figures hold the work alone and not the time spent
        // waiting for the master.
        work.start(true);
        onSync();
        record(m_syncTimes, static_cast<std::uint32_t>(work.getTime()), warmedUp);
        send(master, SyncReadyMail());

        OSH_waitEvent(postRunEvent);
        work.start(true);
        onPostRunSync();
        record(m_postRunTimes, static_cast<std::uint32_t>(work.getTime()), warmedUp);
        send(master, PostRunReadyMail());
    }
}

std::uint32_t SyncProcess::getLastSyncTime() { return copyLocked(m_statisticsMutex, m_syncTimes).last; }

double SyncProcess::getAverageSyncTime() { return copyLocked(m_statisticsMutex, m_syncTimes).average; }

std::uint32_t SyncProcess::getMaxSyncTime() { return copyLocked(m_statisticsMutex, m_syncTimes).max; }

std::uint32_t SyncProcess::getLastPostRunTime() { return copyLocked(m_statisticsMutex, m_postRunTimes).last; }

double SyncProcess::getAveragePostRunTime() { return copyLocked(m_statisticsMutex, m_postRunTimes).average; }

std::uint32_t SyncProcess::getMaxPostRunTime() { return copyLocked(m_statisticsMutex, m_postRunTimes).max; }
