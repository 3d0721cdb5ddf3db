#include <gtest/gtest.h>

#include <cstdint>
#include <thread>

#include "HelvikBase/DisplayMailSink.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/ProcessMailFrames.h"
#include "ZelGeneral/can/ProcessMailSender.h"
#include "ZelGeneral/can/UnitId.h"
#include "ZelGeneral/can/UnitStatusClient.h"
#include "ZelGeneral/can/UnitStatusCollection.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "can/LoopbackCan.h"
#include "process/ProcessTestSupport.h"
#include "process/TestModuleInfo.h"
#include "support/PrintCapture.h"

// App (module 0, type 0) sends process mails over the in-process net; the
// sink plays display module 10 (type 1). Process -4 runs on the display,
// process 30 on module type 2 (module 20). Both modules are alive.
namespace {

constexpr std::int32_t kApp = 0;
constexpr std::int32_t kDisplay = 10;
constexpr std::int32_t kDisplayProcess = -4;
constexpr std::int32_t kForeignProcess = 30;

class DisplayMailSinkTest : public ::testing::Test {
protected:
    // The sender waits for an acknowledge up to ackWait; the sink's answer
    // may take long on a loaded machine.
    explicit DisplayMailSinkTest(std::uint32_t ackWait = 60000) : sender{links(ackWait), false}
    {
        proctest::ensureShell();
        map.add(ProcessMapEntry(kDisplayProcess, 1, "GuiProcess_D"));
        map.add(ProcessMapEntry(kForeignProcess, 2, "Thirty"));
        ManualMicros::passMs(10000);
        units.setAlive(makeUnitId(kDisplay), 5);
        units.setAlive(makeUnitId(20), 5);
    }

    ProcessMailLinks links(std::uint32_t ackWait)
    {
        ProcessMailTimeouts timeouts;
        timeouts.ackWait = ackWait;
        return ProcessMailLinks{can, UnitStatusClient(units), map, server, timeouts};
    }

    // App's mail to the process, forwarded while the sink serves one frame.
    bool forward(std::int32_t receiver)
    {
        ZelMail mail(7, 2);
        mail.putByte(1);
        mail.putByte(2);
        mail.setMessageId(-77);
        mail.setReceiver(receiver, 0, 0);
        std::thread serving([this] { sink.serveNext(60000); });
        const bool done = sender.forward(mail);
        serving.join();
        return done;
    }

    TestModuleInfo module{0, 0};
    LoopbackCan can;
    UnitStatusCollection units{&ManualMicros::counter, ManualMicros::kFrequency};
    ProcessMap map;
    MailServer server{map};
    ProcessMailSender sender;
    DisplayMailSink sink{can, kDisplay, kApp, map, false};
};

// A mail no one acknowledges: the sender's time-out is what is tested.
class UnansweredDisplayMailTest : public DisplayMailSinkTest {
protected:
    UnansweredDisplayMailTest() : DisplayMailSinkTest(300) {}
};

} // namespace

TEST_F(DisplayMailSinkTest, MailsToTheDisplaysProcessesAreAcknowledgedAndDropped)
{
    FailedChecks checks;
    EXPECT_TRUE(forward(kDisplayProcess));
    const std::vector<CanMail> acks = can.sent(ProcessMailFrames::kAckCode);
    ASSERT_EQ(2u, acks.size());
    EXPECT_EQ(kApp, acks[0].module);
    EXPECT_EQ(1, sink.getDroppedCount());
    EXPECT_TRUE(checks.empty());

    // Many in a row: none waits for a time-out.
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(forward(kDisplayProcess)) << i;
    }
    EXPECT_EQ(21, sink.getDroppedCount());
}

TEST_F(UnansweredDisplayMailTest, AMailForAnotherModulesProcessIsLeftUnanswered)
{
    FailedChecks checks;
    PrintCapture printed;
    EXPECT_FALSE(forward(kForeignProcess));
    EXPECT_TRUE(can.sent(ProcessMailFrames::kAckCode).empty());
    EXPECT_EQ(0, sink.getDroppedCount());
    EXPECT_TRUE(printed.contains("Ack timeout from process:Thirty"));
}
