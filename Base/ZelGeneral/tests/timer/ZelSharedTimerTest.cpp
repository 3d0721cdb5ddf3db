/*
 * Runs shared timers against a scheduler whose clock and mail sender are test doubles, so that no
 * real time passes. Starting, stopping or destroying a timer only leaves a request with the
 * scheduler; a later step applies it, and a step at a due tick mails the timer's id. The tests
 * therefore step first, move the clock, step again and compare the ids mailed. The last test
 * stands apart: it checks how a timer mail is handed to a mail server.
 */
#include "ZelGeneral/timer/ZelSharedTimer.h"

#include <gtest/gtest.h>

#include "TimerTestSupport.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/timer/MailServerTimerMailSender.h"
#include "ZelGeneral/timer/TimerScheduler.h"
#include "ZelGeneral/timer/ZelTimerFactory.h"

using zel::thread::IZelTimer;
using zel::thread::TimerScheduler;
using zel::thread::ZelSharedTimer;
using zel::thread::ZelTimerFactory;

namespace {

typedef std::vector<std::int32_t> Ids;

class ZelSharedTimerTest : public ::testing::Test {
protected:
    // The clock starts at 2000, so a period of 50 first expires at 2050. Members are built in the
    // order of their declaration: clock and mails must stay above the scheduler, and the scheduler
    // above the factory.
    ZelSharedTimerTest() : clock(2000), scheduler(clock, mails), factory(scheduler) {}

    // Applies the pending requests, then expires at the tick.
    Ids at(std::uint32_t tick, int requests = 0)
    {
        // These steps run while the clock still shows the old tick, so a start or stop takes
        // effect before the time moves.
        for (int i = 0; i < requests; ++i) {
            scheduler.step(0);
        }
        clock.set(tick);
        scheduler.step(0);
        // Gives only the ids mailed since the last call: a continuous timer yields one id at 2050
        // and one at 2100, not two.
        return mails.takeIds();
    }

    timertest::Shell shell;
    timertest::ManualClock clock;
    timertest::RecordingMailSender mails;
    TimerScheduler scheduler;
    ZelTimerFactory factory;
    const ProcessIdent receiver{50, 0, 1};
};

TEST_F(ZelSharedTimerTest, FactoryTimersCarryTheirSettingsAndDefaults)
{
    const std::shared_ptr<IZelTimer> made = factory.create(receiver, false, 12);
    // The cast to a reference throws when the factory made another class, which fails the test.
    const ZelSharedTimer& timer = dynamic_cast<const ZelSharedTimer&>(*made);
    EXPECT_EQ(receiver, timer.getReceiver());
    EXPECT_FALSE(timer.isContinuous());
    EXPECT_EQ(12, timer.getId());
    // The factory takes no period, so it is 0 until setPeriod() is called; the other tests do that
    // before start().
    EXPECT_EQ(0u, timer.getPeriod());

    const std::shared_ptr<IZelTimer> plain = factory.create();
    const ZelSharedTimer& defaults = dynamic_cast<const ZelSharedTimer&>(*plain);
    EXPECT_TRUE(defaults.isContinuous());
    EXPECT_EQ(0, defaults.getId());
    EXPECT_EQ(ProcessIdent::kNoProcess, defaults.getReceiver().getProcessId());
}

TEST_F(ZelSharedTimerTest, ContinuousTimerMailsUntilStopped)
{
    const std::shared_ptr<IZelTimer> timer = factory.create(receiver, true, 3);
    timer->setPeriod(50);
    timer->start();
    EXPECT_EQ(Ids{3}, at(2050, 1));
    EXPECT_EQ(Ids{3}, at(2100));
    timer->stop();
    // The stop is applied by the one step before the clock moves; otherwise the timer would expire
    // once more at 2150.
    EXPECT_EQ(Ids{}, at(2150, 1));
    EXPECT_EQ(0, scheduler.getTimerCount());
}

TEST_F(ZelSharedTimerTest, SingleShotTimerMailsOnce)
{
    const std::shared_ptr<IZelTimer> timer = factory.create(receiver, false, 4);
    timer->setPeriod(10);
    timer->start();
    EXPECT_EQ(Ids{4}, at(2010, 1));
    // A continuous timer with this period would mail again at 2020.
    EXPECT_EQ(Ids{}, at(2020));
}

TEST_F(ZelSharedTimerTest, DestroyedRunningTimerIsCancelled)
{
    std::shared_ptr<IZelTimer> timer = factory.create(receiver, true, 5);
    timer->setPeriod(10);
    timer->start();
    // Applies the start, so that the timer is really running in the scheduler before it is
    // destroyed.
    scheduler.step(0);
    EXPECT_EQ(1, scheduler.getTimerCount());
    timer.reset();
    EXPECT_EQ(Ids{}, at(2010, 1));
    EXPECT_EQ(0, scheduler.getTimerCount());
}

TEST_F(ZelSharedTimerTest, TimerChangedAfterStartCancelsTheStartedOneWhenDestroyed)
{
    std::shared_ptr<IZelTimer> timer = factory.create(receiver, true, 6);
    timer->setPeriod(10);
    timer->start();
    // The scheduler was asked to start id 6. A cancel made out for the new id 7 would miss it, and
    // 6 would be mailed at 2010.
    timer->setId(7);
    timer.reset();
    // Two steps, because both the start and the cancel are still waiting.
    EXPECT_EQ(Ids{}, at(2010, 2));
}

// Only send() records anything. A mail sent by one of the other ways leaves blockingSends at 0 and
// so fails the test.
class RecordingMailServer : public IMailServer {
public:
    void dump() const override {}
    bool isRegistered(const ProcessIdent&) const override { return true; }
    bool trySend(const ProcessIdent&, ZelMail&) override { return false; }
    bool trySendUrgent(const ProcessIdent&, ZelMail&) override { return false; }
    void sendUrgent(const ProcessIdent&, ZelMail&) override {}
    bool sendTimeout(const ProcessIdent&, ZelMail&, std::uint32_t) override { return false; }
    void send(const ProcessIdent& ident, ZelMail& mail) override
    {
        receiver = ident;
        sent = mail;
        ++blockingSends;
    }
    bool sendUrgentTimeout(const ProcessIdent&, ZelMail&, std::uint32_t) override { return false; }
    void registerProcess(ProcessIdent, OSH_Mailbox) override {}
    void setRemoteMailbox(OSH_Mailbox) override {}

    ProcessIdent receiver;
    ZelMail sent;
    int blockingSends = 0;
};

TEST(MailServerTimerMailSenderTest, SendsATimerMailWithTheIdThroughTheBlockingSend)
{
    RecordingMailServer server;
    zel::thread::MailServerTimerMailSender sender(server);
    // The id needs more than 16 bits, so one cut short on its way (to 0x4567) would show.
    sender.sendTimerMail(ProcessIdent(60, 2, 3), 0x1234567);
    EXPECT_EQ(1, server.blockingSends);
    EXPECT_EQ(ProcessIdent(60, 2, 3), server.receiver);
    EXPECT_EQ(-1, server.sent.getMsgId());
    // Reading has to begin at the start of the mail's contents.
    server.sent.rewind();
    EXPECT_EQ(0x1234567, server.sent.getLong());
}

} // namespace
