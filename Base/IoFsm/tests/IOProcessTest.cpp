/*
 * Feeds mails to an IOProcess and checks what they do to the state machine, its timer, the CAN
 * registrations and the failed checks. The fixture builds the state machine first and then gives
 * it to the process. deliver() packs a message into a mail and calls handle() directly, so a test
 * can check the effect on its next line. The last test packs and unpacks a control mail without a
 * process.
 */
#include <gtest/gtest.h>

#include "Base/io/IoFsmControlMail.h"
#include "Base/iotable/CanConnectMessage.h"
#include "IoFsm/IOProcess.h"
#include "IoFsmTest/IoFsmTestSupport.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/ZelCanMail.h"
#include "ZelGeneral/database/InitDoneFlag.h"
#include "ZelGeneral/exception/DeadThreadMail.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/timer/ZelTimerMail.h"

namespace {

using namespace fsmtest;

class IOProcessTest : public ::testing::Test {
protected:
    // Every process of the test program has an id of its own.
    static std::int32_t nextProcessId()
    {
        // The counter outlives the fixtures, and gtest builds a new fixture for each test: the
        // first gets localId(4712), the next localId(4713).
        static std::int32_t id = 4712;
        return proctest::localId(id++);
    }

    // process is declared last because its constructor takes f.can and initialised, which must
    // exist by then.
    IOProcessTest() : process(nextProcessId(), f.can, nullptr, initialised)
    {
        // The process gets a bare pointer, so make() has to come first. f keeps the state machine
        // and, declared before process, is destroyed after it.
        f.make();
        process.setStateMachine(f.fsm.get());
    }

    void deliver(const Message& message)
    {
        ZelMail mail;
        message.toMail(mail);
        // Packing leaves the mail at its end; handle() has to read from the start.
        mail.rewind();
        process.handle(mail);
    }

    FsmFixture f;
    InitDoneFlag initialised;
    IOProcess process;
};

TEST_F(IOProcessTest, ControlMailsSetIntervalSharesAndSupervision)
{
    RecordingModule& module = f.add(1, 170);
    f.toIdle();
    IoFsmControlMail shares;
    shares.setShares(40, 30);
    deliver(shares);
    IoFsmControlMail interval;
    interval.setInterval(100);
    deliver(interval);
    IoFsmControlMail supervision;
    supervision.setOutputSupervision(true);
    deliver(supervision);
    EXPECT_TRUE(module.supervision);

    deliver(ZelTimerMail());
    EXPECT_STREQ("IOReadState", f.fsm->getStateName());
    // The last wait comes from the second share, 30; taking the first by mistake would give 40.
    deliver(ZelTimerMail());
    EXPECT_EQ(30u, f.timer.last()) << "30 % of the new 100 ms";
}

TEST_F(IOProcessTest, ConnectRequestsRegisterTheCanTaskAndDisableOutputStops)
{
    CanConnectMessage connect;
    connect.set(true, CanMailHeader(1, 5, false, 171));
    deliver(connect);
    connect.set(false, CanMailHeader(1, 5, false, 171));
    deliver(connect);
    ASSERT_EQ(1u, f.can.registered.size());
    EXPECT_EQ(CanMailHeader(1, 5, false, 171), f.can.registered[0]);
    ASSERT_EQ(1u, f.can.unregistered.size());

    deliver(zel::exception::DisableOutputMail());
    EXPECT_TRUE(f.fsm->isEmergencyStopDone());
}

TEST_F(IOProcessTest, FramesAndUnknownMailsAreFailedChecks)
{
    FailedChecks checks;
    ZelMail mail;
    // The id alone is set, as the failed check names just that: 12345.
    mail.setMessageId(12345);
    process.handle(mail);
    deliver(ZelCanMail(FsmFixture::frame(0, 3, 171)));
    EXPECT_EQ((std::vector<std::string>{"IOProcess(12345)@146", "IOProcess(171)@83"}), checks.texts());
}

TEST(IoFsmControlMailTest, RoundTripAndTheFieldsOfAnotherCommand)
{
    FailedChecks checks;
    IoFsmControlMail sent;
    sent.setShares(40, 30);
    ZelMail mail;
    sent.toMail(mail);
    mail.rewind();
    IoFsmControlMail received;
    received.fromMail(mail);
    EXPECT_EQ(IoFsmControlMail::kSetShares, received.getCommand());
    EXPECT_EQ(40, received.getShareA());
    EXPECT_EQ(30, received.getShareB());
    EXPECT_TRUE(checks.empty());
    // The mail carries the shares command, so each of these two getters adds one failed check;
    // their results don't matter.
    received.getInterval();
    received.getAlive();
    EXPECT_EQ(2u, checks.count());
    EXPECT_TRUE(checks.contains("@74"));
    EXPECT_TRUE(checks.contains("@99"));
}

} // namespace
