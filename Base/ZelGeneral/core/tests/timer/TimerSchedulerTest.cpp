/*
 * Checks when timers come due, in which order they are mailed and how they are armed again, on a
 * clock that the tests set by hand. Requests are only posted by schedule and cancel; apply takes
 * them in one per step, and at then moves the clock, expires and returns the ids mailed. The
 * number given to apply must therefore match the requests posted, or the expiring step would take
 * in a request instead. The last test runs the scheduler on a real task thread.
 */
#include "ZelGeneral/timer/TimerScheduler.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "SteppedScheduler.h"
#include "process/ProcessTestSupport.h"
#include "timer/TimerTestSupport.h"
#include "ZelGeneral/timer/TimerSchedulerTask.h"
#include "ZelGeneralTest/ManualClocks.h"

using zel::thread::TimerScheduler;
using zel::thread::TimerSchedulerTask;

namespace {

typedef std::vector<std::int32_t> SchedulerIds;

class TimerSchedulerTest : public ::testing::Test, protected timertest::SteppedScheduler {
protected:
    explicit TimerSchedulerTest(std::uint32_t start = 1000) : SteppedScheduler(start) {}

    const ProcessIdent receiver{40, 1, 2};
};

TEST_F(TimerSchedulerTest, SingleShotTimerIsMailedOnceWhenDue)
{
    ASSERT_TRUE(scheduler.schedule(receiver, 100, true, 7));
    apply(1);
    // Started at 1000 with 100, the timer is due at 1100, so 1099 is the last silent tick.
    EXPECT_EQ(SchedulerIds{}, at(1099));
    clock.set(1100);
    scheduler.step(0);
    const auto sent = mails.mails();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(receiver, sent[0].first);
    EXPECT_EQ(7, sent[0].second);
    EXPECT_EQ(0, scheduler.getTimerCount());
    // Clears the recorded mails, so that the next at returns new ones alone.
    mails.takeIds();
    EXPECT_EQ(SchedulerIds{}, at(1500));
}

TEST_F(TimerSchedulerTest, PeriodicTimerKeepsItsPhaseAndSkipsMissedPeriods)
{
    scheduler.schedule(receiver, 100, false, 3);
    apply(1);
    EXPECT_EQ(SchedulerIds{3}, at(1100));
    EXPECT_EQ(SchedulerIds{}, at(1199));
    // Due at 1200 and mailed at 1205, the first tick looked at after that.
    EXPECT_EQ(SchedulerIds{3}, at(1205));
    // Late by several periods: one mail, then one period after now.
    EXPECT_EQ(SchedulerIds{3}, at(1750));
    // The late pass at 1750 set the next due tick to 1750 + 100 = 1850.
    EXPECT_EQ(SchedulerIds{}, at(1849));
    EXPECT_EQ(SchedulerIds{3}, at(1850));
    EXPECT_EQ(1, scheduler.getTimerCount());
}

TEST_F(TimerSchedulerTest, PeriodZeroIsOneMillisecond)
{
    scheduler.schedule(receiver, 0, false, 1);
    apply(1);
    EXPECT_EQ(SchedulerIds{}, at(1000));
    EXPECT_EQ(SchedulerIds{1}, at(1001));
    EXPECT_EQ(SchedulerIds{1}, at(1002));
}

TEST_F(TimerSchedulerTest, SecondStartOfARunningTimerIsIgnored)
{
    scheduler.schedule(receiver, 100, true, 5);
    scheduler.schedule(receiver, 50, true, 5);
    apply(2);
    EXPECT_EQ(1, scheduler.getTimerCount());
    // The ignored second start would have come due at 1000 + 50 = 1050.
    EXPECT_EQ(SchedulerIds{}, at(1050));
    EXPECT_EQ(SchedulerIds{5}, at(1100));
}

TEST_F(TimerSchedulerTest, CancelRemovesOnlyTheSameReceiverAndId)
{
    const ProcessIdent other(40, 2, 2);
    scheduler.schedule(receiver, 100, false, 1);
    scheduler.schedule(other, 100, false, 1);
    scheduler.schedule(receiver, 100, false, 2);
    scheduler.cancel(receiver, 1);
    scheduler.cancel(receiver, 9);
    // Three starts and two cancels make five requests; the cancel of id 9, which matches no timer,
    // takes up a step as well.
    apply(5);
    EXPECT_EQ(2, scheduler.getTimerCount());
    clock.set(1100);
    scheduler.step(0);
    const auto sent = mails.mails();
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ(other, sent[0].first);
    EXPECT_EQ(1, sent[0].second);
    EXPECT_EQ(receiver, sent[1].first);
    EXPECT_EQ(2, sent[1].second);
}

TEST_F(TimerSchedulerTest, StopThenStartCountsFromTheNewRequest)
{
    scheduler.schedule(receiver, 100, true, 4);
    apply(1);
    clock.set(1060);
    scheduler.cancel(receiver, 4);
    scheduler.schedule(receiver, 100, true, 4);
    apply(2);
    // The first start would have been due at 1100. The cancel and the new start were both made at
    // 1060, which gives 1160.
    EXPECT_EQ(SchedulerIds{}, at(1100));
    EXPECT_EQ(SchedulerIds{4}, at(1160));
}

TEST_F(TimerSchedulerTest, TimersDueAtOneTickAreMailedInStartOrder)
{
    scheduler.schedule(receiver, 100, true, 8);
    scheduler.schedule(receiver, 100, true, 6);
    scheduler.schedule(receiver, 40, true, 9);
    apply(3);
    // Timer 9 was due at 1040 and goes first although it was started last. Timers 8 and 6 share
    // tick 1100 and keep their start order.
    EXPECT_EQ((SchedulerIds{9, 8, 6}), at(1100));
}

TEST_F(TimerSchedulerTest, TimerDueAgainWithinOnePassIsMailedOnlyOnce)
{
    scheduler.schedule(receiver, 10, false, 2);  // due 1010
    scheduler.schedule(receiver, 12, false, 3);  // due 1012
    apply(2);
    clock.set(1009);
    scheduler.schedule(receiver, 1, false, 1);  // due 1010, behind timer 2
    apply(1);
    // Every reading of the clock now moves it on, so timer 1 comes due
    // again while the pass is still running.
    clock.set(1010);
    clock.setStepping(true);
    // Calls expire directly, since no request is pending and the pass itself is under test. Timer
    // 1 has a period of 1 and is due again almost at once, yet its second mail has to wait for a
    // later pass.
    scheduler.expire(true);
    clock.setStepping(false);
    EXPECT_EQ((SchedulerIds{2, 1}), mails.takeIds());
}

TEST_F(TimerSchedulerTest, ExpireWithoutMailsStillReArmsAndRemoves)
{
    scheduler.schedule(receiver, 10, false, 1);
    scheduler.schedule(receiver, 10, true, 2);
    apply(2);
    clock.set(1010);
    scheduler.expire(false);
    EXPECT_EQ(SchedulerIds{}, mails.takeIds());
    // The periodic timer was armed again and the single-shot one removed, just as if mails had
    // been sent.
    EXPECT_EQ(1, scheduler.getTimerCount());
    EXPECT_EQ(1010u, scheduler.getLastTick());
}

class TimerSchedulerWrapTest : public TimerSchedulerTest {
protected:
    // Starts 0x100 ticks before the 32-bit tick counter wraps to 0.
    TimerSchedulerWrapTest() : TimerSchedulerTest(0xFFFFFF00u) {}
};

TEST_F(TimerSchedulerWrapTest, TimersRunOnAcrossTheTickWrap)
{
    scheduler.schedule(receiver, 0x200, false, 1);  // due 0x100 after the wrap
    scheduler.schedule(receiver, 0x80, true, 2);    // due 0xFFFFFF80
    apply(2);
    // Timer 1 is due at 0x100, a smaller number than the clock shows here. A plain comparison
    // would take it as overdue; it must stay silent until the clock has wrapped.
    EXPECT_EQ(SchedulerIds{}, at(0xFFFFFF7Fu));
    EXPECT_EQ(SchedulerIds{2}, at(0xFFFFFF80u));
    EXPECT_EQ(SchedulerIds{}, at(0xFFFFFFFFu));
    EXPECT_EQ(SchedulerIds{}, at(0x0FFu));
    EXPECT_EQ(SchedulerIds{1}, at(0x100u));
    EXPECT_EQ(SchedulerIds{}, at(0x2FFu));
    EXPECT_EQ(SchedulerIds{1}, at(0x300u));
}

TEST_F(TimerSchedulerWrapTest, LateTimerAcrossTheWrapIsReArmedFromNow)
{
    scheduler.schedule(receiver, 0x80, false, 1);  // due 0xFFFFFF80
    apply(1);
    // The timer is 0xC0 ticks late, more than its period of 0x80, so one period after its due tick
    // is already past. It is armed from now instead: 0x40 + 0x80 = 0xC0.
    EXPECT_EQ(SchedulerIds{1}, at(0x40u));
    EXPECT_EQ(SchedulerIds{}, at(0xBFu));
    EXPECT_EQ(SchedulerIds{1}, at(0xC0u));
}

TEST(TimerSchedulerTaskTest, TaskMailsDueTimersAndEndsWhenDestroyed)
{
    timertest::ensureShell();
    // Clock, mails and scheduler are declared before the task and so outlive it, as its thread
    // uses them until it is destroyed.
    ManualTicks clock(500);
    timertest::RecordingMailSender mails;
    TimerScheduler scheduler(clock, mails);
    {
        TimerSchedulerTask task(scheduler);
        ASSERT_NE(0, task.getTaskIndex());
        task.start();
        scheduler.schedule(ProcessIdent(41, 0, 0), 20, true, 11);
        // The clock moves on until the task has mailed the timer.
        proctest::waitFor([&] {
            // Each poll adds 5 ticks, so the 20 of the timer take at least four polls.
            clock.advance(5);
            return !mails.mails().empty();
        }, 10000);
    }
    // Read after the block has destroyed the task, so a second mail from its thread would show up
    // in this count.
    ASSERT_EQ(1u, mails.mails().size());
    EXPECT_EQ(11, mails.mails()[0].second);
}

} // namespace
