#include "ZelGeneral/timer/ZelSharedTimer.h"

#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Hw/os_shell_mailbox.h"
#include "SteppedScheduler.h"
#include "timer/TimerTestSupport.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneral/timer/LostTimerExpiries.h"
#include "ZelGeneral/timer/MailServerTimerMailSender.h"
#include "ZelGeneral/timer/TimerScheduler.h"
#include "ZelGeneral/timer/ZelTimerFactory.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "process/ProcessTestSupport.h"

using zel::thread::IZelTimer;
using zel::thread::TimerScheduler;
using zel::thread::ZelSharedTimer;
using zel::thread::ZelTimerFactory;

namespace {

typedef std::vector<std::int32_t> SharedTimerIds;

class ZelSharedTimerTest : public ::testing::Test, protected timertest::SteppedScheduler {
protected:
    ZelSharedTimerTest() : SteppedScheduler(2000), factory(scheduler) {}

    ZelTimerFactory factory;
    const ProcessIdent receiver{50, 0, 1};
};

TEST_F(ZelSharedTimerTest, FactoryTimersCarryTheirSettingsAndDefaults)
{
    const std::shared_ptr<IZelTimer> made = factory.create(receiver, false, 12);
    const ZelSharedTimer& timer = dynamic_cast<const ZelSharedTimer&>(*made);
    EXPECT_EQ(receiver, timer.getReceiver());
    EXPECT_FALSE(timer.isContinuous());
    EXPECT_EQ(12, timer.getId());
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
    EXPECT_EQ(SharedTimerIds{3}, at(2050, 1));
    EXPECT_EQ(SharedTimerIds{3}, at(2100));
    timer->stop();
    EXPECT_EQ(SharedTimerIds{}, at(2150, 1));
    EXPECT_EQ(0, scheduler.getTimerCount());
}

TEST_F(ZelSharedTimerTest, SingleShotTimerMailsOnce)
{
    const std::shared_ptr<IZelTimer> timer = factory.create(receiver, false, 4);
    timer->setPeriod(10);
    timer->start();
    EXPECT_EQ(SharedTimerIds{4}, at(2010, 1));
    EXPECT_EQ(SharedTimerIds{}, at(2020));
}

TEST_F(ZelSharedTimerTest, DestroyedRunningTimerIsCancelled)
{
    std::shared_ptr<IZelTimer> timer = factory.create(receiver, true, 5);
    timer->setPeriod(10);
    timer->start();
    scheduler.step(0);
    EXPECT_EQ(1, scheduler.getTimerCount());
    timer.reset();
    EXPECT_EQ(SharedTimerIds{}, at(2010, 1));
    EXPECT_EQ(0, scheduler.getTimerCount());
}

TEST_F(ZelSharedTimerTest, TimerChangedAfterStartCancelsTheStartedOneWhenDestroyed)
{
    std::shared_ptr<IZelTimer> timer = factory.create(receiver, true, 6);
    timer->setPeriod(10);
    timer->start();
    timer->setId(7);
    timer.reset();
    EXPECT_EQ(SharedTimerIds{}, at(2010, 2));
}

class RecordingMailServer : public IMailServer {
public:
    void dump() const override {}
    bool isRegistered(const ProcessIdent&) const override { return true; }
    bool trySend(const ProcessIdent& ident, ZelMail& mail) override
    {
        receiver = ident;
        sent = mail;
        ++trySends;
        return accepts;
    }
    bool trySendUrgent(const ProcessIdent&, ZelMail&) override { return false; }
    void sendUrgent(const ProcessIdent&, ZelMail&) override {}
    bool sendTimeout(const ProcessIdent&, ZelMail&, std::uint32_t) override { return false; }
    void send(const ProcessIdent&, ZelMail&) override { ++blockingSends; }
    bool sendUrgentTimeout(const ProcessIdent&, ZelMail&, std::uint32_t) override { return false; }
    void registerProcess(ProcessIdent, OSH_Mailbox) override {}
    void setRemoteMailbox(OSH_Mailbox) override {}

    bool accepts = true;
    ProcessIdent receiver;
    ZelMail sent;
    int trySends = 0;
    int blockingSends = 0;
};

TEST(MailServerTimerMailSenderTest, SendsWithoutWaitingAndKeepsALostExpiryForAWatchingReceiver)
{
    struct Case {
        bool accepted;
        bool watched;
        std::vector<std::int32_t> kept;
    };
    const Case cases[] = {{true, true, {}}, {false, true, {0x1234567}}, {false, false, {}}};
    zel::thread::LostTimerExpiries& lost = zel::thread::LostTimerExpiries::instance();
    const ProcessIdent receiver(60, 2, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "accepted " << c.accepted << ", watched " << c.watched);
        RecordingMailServer server;
        server.accepts = c.accepted;
        if (c.watched) {
            lost.watch(receiver);
        }
        FailedChecks checks;
        zel::thread::MailServerTimerMailSender sender(server);
        sender.sendTimerMail(receiver, 0x1234567);
        sender.sendTimerMail(receiver, 0x1234567);
        EXPECT_EQ(2, server.trySends);
        EXPECT_EQ(0, server.blockingSends);
        EXPECT_EQ(receiver, server.receiver);
        EXPECT_EQ(-1, server.sent.getMsgId());
        server.sent.rewind();
        EXPECT_EQ(0x1234567, server.sent.getLong());
        EXPECT_EQ(checks.contains("expiry lost"), !c.accepted);
        EXPECT_EQ(lost.take(receiver), c.kept);
        EXPECT_TRUE(lost.take(receiver).empty());
        lost.unwatch(receiver);
        static_assert(noexcept(lost.unwatch(receiver)), "a timer service's destructor unwatches unguarded");
    }
}

// Two receivers of the program's node with mailboxes of their own, one of
// them full, on a mail server of the test's own.
TEST(MailServerTimerMailSenderTest, AFullMailboxHoldsUpNoOtherTimer)
{
    timertest::ensureShell();
    MailServer server(*ProcessMap::instance());
    const ProcessIdent full(proctest::localId(3960));
    const ProcessIdent roomy(proctest::localId(3961));
    OSH_Mailbox fullBox = nullptr;
    OSH_Mailbox freeBox = nullptr;
    OSH_createMailbox(&fullBox, MessageSize{ZelMail::kMailSize}, MailboxSize{1}, MailboxName{"TimerTestFull"});
    OSH_createMailbox(&freeBox, MessageSize{ZelMail::kMailSize}, MailboxSize{4}, MailboxName{"TimerTestFree"});
    server.registerProcess(full, fullBox);
    server.registerProcess(roomy, freeBox);
    ZelMail filler;
    ASSERT_TRUE(server.trySend(full, filler));

    ManualTicks clock(500);
    zel::thread::MailServerTimerMailSender sender(server);
    TimerScheduler scheduler(clock, sender);
    scheduler.schedule(full, 10, true, 1);
    scheduler.schedule(roomy, 20, true, 2);
    scheduler.step(0);
    scheduler.step(0);
    clock.set(600);
    FailedChecks checks;
    std::thread stepping([&] { scheduler.expire(true); });
    ZelMail received;
    const bool delivered = OSH_receiveMailTimeout(freeBox, received.data(), 5000);
    stepping.join();
    ASSERT_TRUE(delivered) << "the full mailbox held the scheduler up";
    received.rewind();
    EXPECT_EQ(2, received.getLong());
    EXPECT_TRUE(checks.contains("expiry lost"));
    EXPECT_EQ(0, scheduler.getTimerCount());
}

} // namespace
