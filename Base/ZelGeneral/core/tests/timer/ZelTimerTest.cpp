#include "ZelGeneral/timer/ZelTimer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "Hw/OsShell.h"

#include "HwTest/LineSink.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ZelProcess.h"
#include "process/ProcessTestSupport.h"

using proctest::localId;

namespace {

constexpr std::int32_t kPeriod = 20;

// Never started; the tests read its mailbox. Lives to the end of the program.
class Receiver : public ZelProcess {
public:
    explicit Receiver(std::int32_t processId, std::int32_t mailboxSize = 50)
        : ZelProcess(localId(processId), ProcessSetup{TaskPriority{27}, StackSize{16384}, MailboxSize{mailboxSize}},
                     "TimerReceiver", nullptr, true)
    {
    }
    void run() override {}

    // Timer mails of the id now waiting (the others are dropped).
    int takeTicks(std::uint32_t timerId)
    {
        int count = 0;
        ZelMail mail;
        while (tryReceive(mail)) {
            ZelTimerMail tick;
            if (mail.getMsgId() == ZelTimerMail::kMessageId) {
                tick.fromMail(mail);
                count += tick.getTimerId() == timerId;
            }
        }
        return count;
    }
};

// The OS shell of one timer: it sees whether the timer's thread last went
// into a wait for a start (untimed) or into a period (timed). The waits of
// the test's own thread (a stop waiting for the timer) are not the timer's.
class TimerWaits : public zel::hw::OsShell {
public:
    void OSH_waitEvent(OSH_Event handle) override
    {
        note(true);
        zel::hw::OsShell::OSH_waitEvent(handle);
    }
    bool OSH_waitEventTimeout(OSH_Event handle, std::uint32_t milliseconds) override
    {
        note(false);
        return zel::hw::OsShell::OSH_waitEventTimeout(handle, milliseconds);
    }
    // Waits (5 s at most) until the timer's thread waits for a start: from
    // then on only a start makes it send. True when it came to that.
    bool awaitIdle()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(5), [&] { return m_idle; });
    }

private:
    void note(bool untimed)
    {
        if (std::this_thread::get_id() == m_testThread) {
            return;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_idle = untimed;
        m_changed.notify_all();
    }

    const std::thread::id m_testThread = std::this_thread::get_id();
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_idle = false;
};

// Timers live to the end of the program, and so do their shells.
ZelTimer* makeTimer(Receiver& receiver, bool continuous, std::uint32_t id, TimerWaits* waits = nullptr)
{
    ZelTimer* timer = new ZelTimer(receiver.getProcessIdent(), continuous, id, waits);
    timer->setPeriod(kPeriod);
    timer->resume();
    return timer;
}

class ZelTimerTest : public ::testing::Test {
protected:
    void SetUp() override { proctest::ensureShell(); }
};

} // namespace

TEST_F(ZelTimerTest, SingleShotSendsOneMailPerStart)
{
    Receiver* receiver = new Receiver(760);
    TimerWaits* waits = new TimerWaits;
    ZelTimer* timer = makeTimer(*receiver, false, 7, waits);
    ASSERT_TRUE(waits->awaitIdle());
    EXPECT_EQ(0, receiver->takeTicks(7)) << "nothing before start";

    int ticks = 0;
    for (int round = 1; round <= 2; ++round) {
        timer->start();
        ASSERT_TRUE(proctest::waitFor([&] { return (ticks += receiver->takeTicks(7)) >= round; }));
        // Idle once its mail is there: the receiver may start it again at once.
        EXPECT_FALSE(timer->isActive());
        ASSERT_TRUE(waits->awaitIdle()) << "no further period";
        ticks += receiver->takeTicks(7);
        EXPECT_EQ(round, ticks);
        EXPECT_FALSE(timer->isActive());
    }
    EXPECT_EQ(ProcessIdent(-2, 0, -1), timer->getProcessIdent());
    EXPECT_STREQ("TimerProcess", timer->getName().c_str());
}

// The receiver of a single shot may start the timer again while the timer
// thread still waits to deliver the shot's mail (here into a full mailbox):
// the start does not wait for that delivery, and both shots' mails come.
TEST_F(ZelTimerTest, StartDoesNotWaitForTheDeliveryOfTheLastShot)
{
    Receiver* receiver = new Receiver(765, 1);
    ZelTimer* timer = makeTimer(*receiver, false, 5);
    receiver->send(receiver->getProcessIdent(), ZelTimerMail());
    timer->start();
    // Idle once the shot has ended; its mail waits for room.
    ASSERT_TRUE(proctest::waitFor([&] { return !timer->isActive(); }));
    timer->start();
    int ticks = 0;
    EXPECT_TRUE(proctest::waitFor([&] { return (ticks += receiver->takeTicks(5)) >= 2; })) << ticks;
}

TEST_F(ZelTimerTest, ContinuousTimerTicksUntilStopped)
{
    Receiver* receiver = new Receiver(761);
    TimerWaits* waits = new TimerWaits;
    ZelTimer* timer = makeTimer(*receiver, true, 8, waits);
    timer->start();
    int ticks = 0;
    ASSERT_TRUE(proctest::waitFor([&] { return (ticks += receiver->takeTicks(8)) >= 3; }));
    timer->stop();
    EXPECT_FALSE(timer->isActive());
    receiver->takeTicks(8);
    ASSERT_TRUE(waits->awaitIdle());
    EXPECT_EQ(0, receiver->takeTicks(8)) << "no mail after stop returned";
}

TEST_F(ZelTimerTest, StartStopRacesNeverLeaveTheTimerRunning)
{
    Receiver* receiver = new Receiver(762);
    TimerWaits* waits = new TimerWaits;
    ZelTimer* timer = makeTimer(*receiver, true, 9, waits);
    for (int i = 0; i < 20; ++i) {
        timer->start();
        timer->start();
        timer->stop();
    }
    receiver->takeTicks(9);
    ASSERT_TRUE(waits->awaitIdle());
    EXPECT_EQ(0, receiver->takeTicks(9));
    EXPECT_FALSE(timer->isActive());
}

TEST_F(ZelTimerTest, StopOnAStoppedTimerOnlyCounts)
{
    Receiver* receiver = new Receiver(763);
    ZelTimer* timer = makeTimer(*receiver, true, 3);
    timer->stop();
    timer->stop();
    hwtest::LineSink text;
    timer->dump(text);
    ASSERT_EQ(1u, text.lines.size());
    EXPECT_EQ("763[parent]\t20[ms]\tDeactive\t3[id]\tCont\t0[start]\t2[stop]", text.lines[0]);
}

TEST_F(ZelTimerTest, DumpOfARunningTimerAndOfAll)
{
    Receiver* receiver = new Receiver(17);
    ZelTimer* timer = makeTimer(*receiver, true, 3);
    timer->setPeriod(100);
    timer->start();
    hwtest::LineSink text;
    timer->dump(text);
    ASSERT_EQ(1u, text.lines.size());
    EXPECT_EQ("17[parent]\t100[ms]\tActive\t3[id]\tCont\t1[start]\t0[stop]", text.lines[0]);

    hwtest::LineSink all;
    ZelTimer::dumpAll(all);
    EXPECT_FALSE(all.lines.empty());
    EXPECT_EQ(text.lines[0], all.lines.back());
    timer->stop();
}

TEST_F(ZelTimerTest, NonPositivePeriodIsRefused)
{
    FailedChecks checks;
    Receiver* receiver = new Receiver(764);
    ZelTimer* timer = new ZelTimer(receiver->getProcessIdent(), false, 1);
    EXPECT_EQ(ZelTimer::kDefaultPeriod, timer->getPeriod());
    timer->setPeriod(0);
    timer->setPeriod(-5);
    EXPECT_EQ(2u, checks.count());
    EXPECT_EQ(ZelTimer::kDefaultPeriod, timer->getPeriod());
}
