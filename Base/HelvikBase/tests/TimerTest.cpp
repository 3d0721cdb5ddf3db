// The Timer process over a timer scheduler on a manual clock: the test
// steps the scheduler, the Timer's own thread calls the listeners.
#include "HelvikBase/Timer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "HelvikTestSupport.h"
#include "Hw/os_shell_tasks.h"
#include "ZelBasic/ModuleInfo.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneral/timer/MailServerTimerMailSender.h"
#include "ZelGeneral/timer/TimerScheduler.h"
#include "ZelGeneral/timer/ZelTimerFactory.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace {

class RecordingListener : public TimerListener {
public:
    void onTimer(std::int32_t timerId) override { m_ids.add(timerId); }
    std::vector<std::int32_t> ids() const { return m_ids.values(); }

private:
    helviktest::Recorded<std::int32_t> m_ids;
};

// The simulator's start-up enters its processes in the process map.
struct TimerProcessEntry {
    TimerProcessEntry()
    {
        helviktest::ensureShell();
        ProcessMap* map = ProcessMap::instance();
        if (!map->isKnownProcess(Timer::kProcessId, 0)) {
            map->add(ProcessMapEntry(Timer::kProcessId, getModuleInfo()->getModuleType(), "TimerProcess"));
        }
    }
};

class TimerTest : public ::testing::Test {
protected:
    TimerTest() { timer.resume(); }

    // Applies the pending requests, then moves the clock on and expires.
    void elapse(std::uint32_t milliseconds)
    {
        for (int i = 0; i < 10; ++i) {
            scheduler.step(0);
        }
        clock.advance(milliseconds);
        scheduler.step(0);
    }

    TimerProcessEntry entry;
    ManualTicks clock{5000};
    zel::thread::MailServerTimerMailSender sender;
    zel::thread::TimerScheduler scheduler{clock, sender};
    zel::thread::ZelTimerFactory factory{scheduler};
    Timer& timer = *new Timer(factory);  // processes live to the end of the program
    RecordingListener listener;
};

TEST_F(TimerTest, EachExpiryCallsTheListenerWithItsTimer)
{
    timer.addTimer(&listener, 100, true, 5);
    timer.addTimer(&listener, 250, false, 6);
    elapse(1000);
    EXPECT_TRUE(listener.ids().empty());  // added, not started

    timer.start(5);
    timer.start(6);
    elapse(100);
    ASSERT_TRUE(helviktest::eventually([&] { return listener.ids().size() == 1; }));
    elapse(150);
    ASSERT_TRUE(helviktest::eventually([&] { return listener.ids().size() == 3; }));
    EXPECT_EQ((std::vector<std::int32_t>{5, 5, 6}), listener.ids());
    elapse(100);
    ASSERT_TRUE(helviktest::eventually([&] { return listener.ids().size() == 4; }));
    EXPECT_EQ((std::vector<std::int32_t>{5, 5, 6, 5}), listener.ids());
    elapse(1000);
    ASSERT_TRUE(helviktest::eventually([&] { return listener.ids().size() == 5; }));
    EXPECT_EQ(5, listener.ids().back());
}

TEST_F(TimerTest, ASingleTimerRunsOncePerStart)
{
    timer.addTimer(&listener, 300, false, 7);
    timer.start(7);
    elapse(300);
    ASSERT_TRUE(helviktest::eventually([&] { return listener.ids().size() == 1; }));
    elapse(1000);
    timer.setPeriod(7, 50);
    timer.start(7);
    elapse(50);
    ASSERT_TRUE(helviktest::eventually([&] { return listener.ids().size() == 2; }));
    elapse(1000);
    EXPECT_EQ(2u, listener.ids().size());
}

TEST_F(TimerTest, UnknownTimersAndBadPeriods)
{
    helviktest::Checks checks;
    timer.start(99);
    timer.setPeriod(99, 100);
    EXPECT_EQ(0u, checks.count());
    timer.addTimer(&listener, 100, false, 8);
    timer.setPeriod(8, 0);
    EXPECT_EQ(1u, checks.count());
    timer.start(8);
    elapse(100);
    ASSERT_TRUE(helviktest::eventually([&] { return listener.ids().size() == 1; }));
}

// The rig's models add their timers after the tasks have started: added
// while the process looks up the listeners of the expiries that come in,
// each new timer is called too.
TEST_F(TimerTest, TimersAddedWhileExpiriesComeInAreCalledToo)
{
    timer.addTimer(&listener, 10, true, 5);
    timer.start(5);
    RecordingListener added;
    for (std::int32_t id = 100; id < 140; ++id) {
        timer.addTimer(&added, 10, false, id);
        timer.start(id);
        elapse(10);
    }
    ASSERT_TRUE(helviktest::eventually([&] { return added.ids().size() == 40; }));
    std::vector<std::int32_t> ids = added.ids();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(100, ids.front());
    EXPECT_EQ(139, ids.back());
}

TEST(TimerListenerTest, TimersAreNumberedFromOne)
{
    helviktest::ensureShell();
    RecordingListener listener;
    EXPECT_EQ(1, TimerListener::createTimer(&listener, 3600000, false));
    EXPECT_EQ(2, TimerListener::createTimer(&listener, 3600000, true));
    TimerListener::setTimerPeriod(2, 7200000);
    TimerListener::startTimer(2);
    EXPECT_TRUE(listener.ids().empty());
}

// The program's Timer is created held on first use and runs from the next
// start of the OS shell, as the start-up's processes do.
TEST(TimerListenerTest, TheProgramsTimerCallsItsListenersFromTheNextShellStart)
{
    TimerProcessEntry entry;
    // The timer goes on to the end of the program, and so does its listener.
    RecordingListener& listener = *new RecordingListener();
    const std::int32_t id = TimerListener::createTimer(&listener, 20, true);
    OSH_start();
    ASSERT_TRUE(helviktest::eventually([&] { return listener.ids().size() >= 2; }));
    EXPECT_EQ(id, listener.ids().front());
}

} // namespace
