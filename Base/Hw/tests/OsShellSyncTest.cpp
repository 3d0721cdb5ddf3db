/*
 * Exercises the locks, semaphores and events of the shell, and the event class beneath them, with
 * real threads. Helpers hold a release back until the expected number of waiters is blocked, so
 * the outcome does not hang on timing. Results pass from thread to thread by plain variables that
 * are read only after a join, or by an atomic counter. Misuse, such as a null handle or an unlock
 * by the wrong thread, is expected to leave a record with a given line number and to return.
 */
#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "../src/ManualResetEvent.h"
#include "Hw/os_shell_sync.h"
#include "ShellTestSupport.h"

namespace {

// The source name under which the checks here are recorded; the line number tells them apart.
const char* const kSyncShell = "os_shell_nt_shared";

// Waits (bounded) until the condition holds; false when it never did.
bool eventually(const std::function<bool()>& condition)
{
    // The steady clock is not moved by changes of the system time, so the ten seconds are real
    // ones.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is tested before the clock, so it gets at least one chance and a success at
    // the last moment still counts.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::yield();
    }
    return true;
}

// Starts count waiters on the event, runs release once all of them wait and
// answers how many of them the event released.
int releasedWaiters(zel::os::ManualResetEvent& event, int count, const std::function<void()>& release)
{
    std::atomic<int> released{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < count; ++i) {
        waiters.emplace_back([&] {
            // Only a wait that was really released counts; one that times out or fails lowers the
            // answer and so fails the caller's comparison.
            if (event.wait(10000) == zel::os::WaitResult::Obtained) {
                ++released;
            }
        });
    }
    // Releasing earlier would make the count depend on the scheduler, since a pulse reaches only
    // threads already blocked. A failed expectation does not return here, because the threads must
    // still be joined before the vector is destroyed.
    EXPECT_TRUE(eventually([&] { return event.waiting() == count; }));
    release();
    for (auto& t : waiters) {
        t.join();
    }
    return released.load();
}

TEST(OsShellSync, CriticalSectionAndMutexAreRecursiveAndExclusive)
{
    OSH_CriticalSection cs = nullptr;
    OSH_createCriticalSection(&cs);
    ASSERT_NE(cs, nullptr);
    OSH_Mutex mutex = nullptr;
    OSH_createMutex(&mutex, "Test");
    ASSERT_NE(mutex, nullptr);

    OSH_enterCriticalSection(cs);
    OSH_enterCriticalSection(cs);
    OSH_lockMutex(mutex);
    // The same thread already holds the mutex, so even a timeout of 0 succeeds and adds a second
    // level.
    EXPECT_TRUE(OSH_lockMutexTimeout(mutex, 0));

    // Starts as true, so false can only come from the refused attempt of the other thread.
    bool otherGotMutex = true;
    std::thread other([&] { otherGotMutex = OSH_lockMutexTimeout(mutex, 0); });
    other.join();
    EXPECT_FALSE(otherGotMutex);

    OSH_unlockMutex(mutex);
    // Two locks need two unlocks; after the first one the mutex would still belong to this thread.
    OSH_unlockMutex(mutex);
    std::thread after([&] {
        otherGotMutex = OSH_lockMutexTimeout(mutex, 5000);
        if (otherGotMutex) {
            // Unlocked by the thread that locked it, as ownership demands.
            OSH_unlockMutex(mutex);
        }
    });
    after.join();
    EXPECT_TRUE(otherGotMutex);

    OSH_leaveCriticalSection(cs);
    OSH_leaveCriticalSection(cs);
    OSH_deleteCriticalSection(&cs);
    EXPECT_EQ(cs, nullptr);
    // Takes the handle by value, unlike the critical section's delete, so the variable keeps its
    // old value and must not be used again.
    OSH_deleteMutex(mutex);
}

TEST(OsShellSync, UnlockByAnotherThreadIsReported)
{
    FailedChecks recorder;
    OSH_Mutex mutex = nullptr;
    OSH_createMutex(&mutex);
    OSH_lockMutex(mutex);
    std::thread other([&] { OSH_unlockMutex(mutex); });
    other.join();
    // The same line number as for unlocking a null handle, as the table further down shows.
    EXPECT_TRUE(recorder.hasExactly(kSyncShell, 542));
    // The refused unlock changed nothing for the owner, who still has to release the mutex before
    // it is deleted.
    OSH_unlockMutex(mutex);
    OSH_deleteMutex(mutex);
}

TEST(OsShellSync, SemaphoreCountsWithinItsMaximum)
{
    FailedChecks recorder;
    OSH_Semaphore sem = nullptr;
    // The count is above the allowed maximum: two records are left and the handle stays null.
    OSH_createSemaphore(&sem, 40000);
    EXPECT_EQ(sem, nullptr);
    EXPECT_TRUE(recorder.hasExactly(kSyncShell, 551));
    EXPECT_TRUE(recorder.hasExactly(kSyncShell, 553));

    recorder.clear();
    OSH_createNamedSemaphore(&sem, 1, "Ignored");
    ASSERT_NE(sem, nullptr);
    // The starting count of 1 is used up by this wait, so the next two fail, one at once and one
    // after its timeout.
    EXPECT_TRUE(OSH_waitSemaphoreTimeout(sem, 0));
    EXPECT_FALSE(OSH_waitSemaphoreTimeout(sem, 0));
    EXPECT_FALSE(OSH_waitSemaphoreTimeout(sem, 20));
    OSH_signalSemaphore(sem);
    // Two signals raise the count to 2 and two waits get through. The starting count is therefore
    // no upper bound.
    OSH_signalSemaphore(sem);
    OSH_waitSemaphore(sem);
    EXPECT_TRUE(OSH_waitSemaphoreTimeout(sem, 0));
    OSH_deleteSemaphore(sem);
    EXPECT_EQ(recorder.count(), 0u);

    OSH_createSemaphore(&sem, OSH_MAX_SEMAPHORE_COUNT);
    ASSERT_NE(sem, nullptr);
    // The count already stands at the maximum, so one more signal is reported instead of being
    // added.
    OSH_signalSemaphore(sem);
    EXPECT_TRUE(recorder.hasExactly(kSyncShell, 612));
    OSH_deleteSemaphore(sem);
}

TEST(OsShellSync, SemaphoreWakesABlockedWaiter)
{
    OSH_Semaphore sem = nullptr;
    OSH_createSemaphore(&sem, 0);
    bool obtained = false;
    std::thread waiter([&] { obtained = OSH_waitSemaphoreTimeout(sem, 10000); });
    // May come before or after the waiter blocks. The semaphore remembers the signal as a count,
    // so both orders let the waiter through.
    OSH_signalSemaphore(sem);
    waiter.join();
    EXPECT_TRUE(obtained);
    OSH_deleteSemaphore(sem);
}

TEST(OsShellSync, EventStaysSetUntilReset)
{
    OSH_Event event = nullptr;
    OSH_createEvent(&event, "Ignored");
    ASSERT_NE(event, nullptr);
    EXPECT_FALSE(OSH_isEventSet(event));
    EXPECT_FALSE(OSH_waitEventTimeout(event, 20));
    OSH_setEvent(event);
    EXPECT_TRUE(OSH_isEventSet(event));
    EXPECT_TRUE(OSH_waitEventTimeout(event, 0));
    // The second wait on the same set; a wait does not use the event up, only the reset below
    // clears it.
    OSH_waitEvent(event);
    OSH_resetEvent(event);
    EXPECT_FALSE(OSH_isEventSet(event));
    OSH_deleteEvent(event);
}

TEST(OsShellSync, SetThenResetStillReleasesTheWaiters)
{
    zel::os::ManualResetEvent event;
    ASSERT_TRUE(event.init());
    // The reset follows before the woken threads may have run. All three must still count as
    // released, so a waiter cannot rely on finding the event set when it wakes.
    EXPECT_EQ(releasedWaiters(event, 3,
                              [&event] {
                                  event.set();
                                  event.reset();
                              }),
              3);
}

TEST(OsShellSync, PulseWakesExactlyTheCurrentWaiters)
{
    zel::os::ManualResetEvent event;
    ASSERT_TRUE(event.init());
    // All four are blocked when the pulse comes, so all four must be released by a single call.
    EXPECT_EQ(releasedWaiters(event, 4, [&event] { event.pulse(); }), 4);
    // Nothing is left signalled for a later waiter.
    EXPECT_EQ(event.wait(0), zel::os::WaitResult::TimedOut);
    EXPECT_EQ(event.wait(20), zel::os::WaitResult::TimedOut);
}

// A task's creator deletes the start record, event included, as soon as its
// wait returns; nothing of a set or a pulse may touch the event after that.
// The waiter and its waker share one core, so the woken waiter often runs and
// deletes the event before the waker has left the set (AddressSanitizer then
// reports the later touch). A set comes either to a waiter already blocked or
// at once, racing the waiter's arrival; a pulse releases only a blocked one.
TEST(OsShellSync, WaiterMayDeleteTheEventAsSoonAsItIsReleased)
{
    cpu_set_t oneCore;
    CPU_ZERO(&oneCore);
    // sched_getcpu answers -1 when it fails; core 0 is taken then, as a negative number is no
    // valid core.
    CPU_SET(static_cast<unsigned>(std::max(sched_getcpu(), 0)), &oneCore);
    const auto pin = [&oneCore] { pthread_setaffinity_np(pthread_self(), sizeof oneCore, &oneCore); };
    struct Case {
        bool pulse;
        bool blockedFirst;
    };
    // The fourth combination, a pulse racing the arrival, is left out: a pulse that comes first
    // leaves nothing behind, and the waiter would time out.
    for (const Case& c : {Case{false, true}, Case{false, false}, Case{true, true}}) {
        // Whether the waiter overtakes its waker is up to the scheduler, so many rounds are needed
        // to hit that moment.
        for (int round = 0; round < 300; ++round) {
            // On the heap because the waiting thread ends its life; nothing after the joins may
            // touch it.
            auto* event = new zel::os::ManualResetEvent();
            ASSERT_TRUE(event->init());
            zel::os::WaitResult result = zel::os::WaitResult::Failed;
            std::thread owner([&result, event, &pin] {
                pin();
                result = event->wait(10000);
                delete event;
            });
            std::thread waker([&c, event, &pin] {
                pin();
                // Looking at the event is allowed up to the release, because its owner deletes it
                // only once the wait has returned.
                while (c.blockedFirst && event->waiting() == 0) {
                    std::this_thread::yield();
                }
                c.pulse ? event->pulse() : event->set();
            });
            waker.join();
            owner.join();
            // Read after both joins, so the plain variable has its final value. The message names
            // the case and the round.
            ASSERT_EQ(result, zel::os::WaitResult::Obtained)
                << (c.pulse ? "pulse" : "set") << (c.blockedFirst ? " to a blocked waiter" : " racing the waiter")
                << ", round " << round;
        }
    }
}

TEST(OsShellSync, PulsedEventIsNotSet)
{
    OSH_Event event = nullptr;
    OSH_createEvent(&event);
    OSH_setEvent(event);
    // The event was set before, and the pulse also ends that state.
    OSH_pulseEvent(event);
    EXPECT_FALSE(OSH_isEventSet(event));
    OSH_deleteEvent(event);
}

// One misuse with a null argument and the line it must be recorded under; the name serves only for
// the failure message.
struct NullHandleCase {
    const char* operation;
    std::function<void()> call;
    std::int32_t line;
};

TEST(OsShellSync, NullHandlesAreReportedNotUsed)
{
    // The calls that answer a bool must also answer false. A new entry needs the line number its
    // check reports.
    const std::vector<NullHandleCase> cases = {
        {"createMutex", [] { OSH_createMutex(nullptr); }, 484},
        {"deleteMutex", [] { OSH_deleteMutex(nullptr); }, 512},
        {"lockMutex", [] { OSH_lockMutex(nullptr); }, 520},
        {"lockMutexTimeout", [] { EXPECT_FALSE(OSH_lockMutexTimeout(nullptr, 1)); }, 527},
        {"unlockMutex", [] { OSH_unlockMutex(nullptr); }, 542},
        {"deleteSemaphore", [] { OSH_deleteSemaphore(nullptr); }, 582},
        {"waitSemaphore", [] { OSH_waitSemaphore(nullptr); }, 590},
        {"waitSemaphoreTimeout", [] { EXPECT_FALSE(OSH_waitSemaphoreTimeout(nullptr, 1)); }, 598},
        {"signalSemaphore", [] { OSH_signalSemaphore(nullptr); }, 612},
        {"createEvent", [] { OSH_createEvent(nullptr); }, 656},
        {"deleteEvent", [] { OSH_deleteEvent(nullptr); }, 684},
        {"waitEvent", [] { OSH_waitEvent(nullptr); }, 692},
        {"waitEventTimeout", [] { EXPECT_FALSE(OSH_waitEventTimeout(nullptr, 1)); }, 700},
        {"isEventSet", [] { EXPECT_FALSE(OSH_isEventSet(nullptr)); }, 714},
        {"setEvent", [] { OSH_setEvent(nullptr); }, 725},
        {"resetEvent", [] { OSH_resetEvent(nullptr); }, 730},
        {"pulseEvent", [] { OSH_pulseEvent(nullptr); }, 735},
    };
    for (const auto& c : cases) {
        // A new recorder for each case, so a record from an earlier call cannot satisfy a later
        // one.
        FailedChecks recorder;
        c.call();
        EXPECT_TRUE(recorder.hasExactly(kSyncShell, c.line)) << c.operation;
    }
    FailedChecks recorder;
    OSH_enterCriticalSection(nullptr);
    OSH_leaveCriticalSection(nullptr);
    // Only the number of records is checked for the critical section calls: one for entering and
    // one for leaving.
    EXPECT_EQ(recorder.count(), 2u);
}

} // namespace
