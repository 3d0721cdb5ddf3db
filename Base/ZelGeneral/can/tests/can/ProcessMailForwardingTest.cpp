#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>

#include "Hw/os_shell_mailbox.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/can/ProcessMailFrames.h"
#include "ZelGeneral/can/ProcessMailReceiver.h"
#include "ZelGeneral/can/ProcessMailSender.h"
#include "ZelGeneral/can/UnitId.h"
#include "ZelGeneral/can/UnitStatusClient.h"
#include "ZelGeneral/can/UnitStatusCollection.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/mail/ZelMemoryPoolHandleMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "can/LoopbackCan.h"
#include "process/ProcessTestSupport.h"
#include "process/TestModuleInfo.h"
#include "support/PrintCapture.h"

// One module (type 1, index 0, number 10) forwarding to itself over the
// in-process net: the sender's frames carry module 10 and the receiver serves
// source module 10. Process 20 is a local process with a mailbox, 21 a
// local one without, 30 runs on module type 2 (module 20, which never
// answers). Modules 10 and 20 are the only units that have sent a heartbeat
// lately.
namespace {

constexpr std::int32_t kModule = 10;
constexpr std::int32_t kLocal = 20;
constexpr std::int32_t kUnregistered = 21;
constexpr std::int32_t kForeign = 30;
constexpr std::int32_t kForeignModule = 20;

// The program's manual tick count, moved on by the step at every reading;
// with step 0 it stands still.
std::atomic<std::uint32_t> g_step{0};

std::uint32_t testTicks()
{
    return ManualTickCount::readAndPass(g_step.load());
}

// Mailboxes are never removed, so the objects that own them are made once
// for the whole test program.
struct Forwarding {
    Forwarding()
    {
        map.add(ProcessMapEntry(kLocal, 1, "Twenty"));
        map.add(ProcessMapEntry(kUnregistered, 1, "TwentyOne"));
        map.add(ProcessMapEntry(kForeign, 2, "Thirty"));
        OSH_createMailbox(&target, MessageSize{ZelMail::getMailSize()}, MailboxSize{4}, MailboxName{"ForwardTarget"});
        server.registerProcess(ProcessIdent(kLocal, 0, 0), target);
    }

    ProcessMailLinks links()
    {
        ProcessMailTimeouts timeouts;
        timeouts.ackWait = 300;
        timeouts.dataWait = 300;
        return ProcessMailLinks{can, UnitStatusClient(units), map, server, timeouts, &testTicks};
    }

    LoopbackCan can;
    UnitStatusCollection units{&ManualMicros::counter, ManualMicros::kFrequency};
    ProcessMap map;
    MailServer server{map};
    OSH_Mailbox target = nullptr;
    ProcessMailSender sender{links(), false};
    ProcessMailReceiver receiver{links(), kModule, false};
};

class ProcessMailForwardingTest : public ::testing::Test {
protected:
    ProcessMailForwardingTest()
    {
        proctest::ensureShell();
        static Forwarding* shared = new Forwarding;
        f = shared;
        startAfresh();
    }

    // No hook on the bus, both modules alive, the mailboxes empty and no
    // frame sent yet.
    void startAfresh()
    {
        f->can.setHook(nullptr);
        // Past every earlier heartbeat and the units' first window.
        ManualMicros::passMs(10000);
        f->units.setAlive(makeUnitId(kModule), 5);
        f->units.setAlive(makeUnitId(kForeignModule), 5);
        g_step = 0;
        drainMails(f->target);
        drain(f->sender.getAckMailbox());
        drain(f->receiver.getFrameMailbox());
        f->can.clearSent();
    }

    static void drainMails(OSH_Mailbox box)
    {
        ZelMail mail;
        while (OSH_tryReceiveMail(box, mail.data())) {
        }
    }

    static void drain(OSH_Mailbox frames)
    {
        CanMail frame;
        while (CanMailbox::tryReceive(frames, frame)) {
        }
    }

    static ZelMail mailTo(std::int32_t receiver, std::int32_t payloadSize)
    {
        ZelMail mail(7, 2);
        for (std::int32_t i = 0; i < payloadSize; ++i) {
            mail.putByte(static_cast<std::uint8_t>(i * 3 + 1));
        }
        mail.setMessageId(-77);
        mail.setReceiver(receiver, 0, 0);
        return mail;
    }

    // Forwards the mail while the receiver serves one start frame.
    bool forwardServed(const ZelMail& mail)
    {
        std::thread serving([this] { f->receiver.serveNext(2000); });
        const bool done = f->sender.forward(mail);
        serving.join();
        return done;
    }

    bool takeDelivered(ZelMail& mail) { return OSH_tryReceiveMail(f->target, mail.data()); }

    TestModuleInfo module{1, 0};
    Forwarding* f = nullptr;
};

} // namespace

TEST_F(ProcessMailForwardingTest, PayloadsOfEverySizeArriveWhole)
{
    struct Case {
        std::int32_t payloadSize;
        std::size_t dataFrames;
        std::uint16_t lastLength;
    };
    const Case cases[] = {{0, 0, 0}, {1, 1, 2}, {7, 1, 8}, {8, 2, 2}, {200, 29, 5}};
    for (const Case& c : cases) {
        FailedChecks checks;
        f->can.clearSent();
        const ZelMail mail = mailTo(kLocal, c.payloadSize);
        ASSERT_TRUE(forwardServed(mail)) << c.payloadSize;

        const std::vector<CanMail> data = f->can.sent(ProcessMailFrames::kDataCode);
        ASSERT_EQ(c.dataFrames, data.size()) << c.payloadSize;
        for (std::size_t i = 0; i < data.size(); ++i) {
            EXPECT_EQ(static_cast<std::uint8_t>(i), data[i].data[0]);
            EXPECT_EQ(kModule, data[i].module);
        }
        if (!data.empty()) {
            EXPECT_EQ(c.lastLength, data.back().length);
        }
        const std::vector<CanMail> acks = f->can.sent(ProcessMailFrames::kAckCode);
        ASSERT_EQ(2u, acks.size());
        EXPECT_EQ(3, acks[0].data[0]);
        EXPECT_EQ(1, acks[1].data[0]);

        ZelMail delivered;
        ASSERT_TRUE(takeDelivered(delivered));
        EXPECT_EQ(mail.getSender(), delivered.getSender());
        EXPECT_EQ(ProcessIdent(kLocal, 0, 0), delivered.getReceiver());
        EXPECT_EQ(-77, delivered.getMsgId());
        ASSERT_EQ(c.payloadSize, delivered.getPayloadSize());
        for (std::int32_t i = 0; i < c.payloadSize; ++i) {
            EXPECT_EQ(mail.payload()[i], delivered.payload()[i]) << "byte " << i;
        }
        EXPECT_TRUE(checks.empty());
    }
}

TEST_F(ProcessMailForwardingTest, MailForADeadModuleIsDroppedBeforeAnyFrame)
{
    FailedChecks checks;
    PrintCapture printed;
    // Module 10's last heartbeat is a whole time-out old now.
    ManualMicros::passMs(UnitWatchdog::kDefaultTimeoutMs);

    EXPECT_FALSE(f->sender.forward(mailTo(kLocal, 4)));
    EXPECT_TRUE(f->can.sent(ProcessMailFrames::kStartCode).empty());
    EXPECT_TRUE(printed.contains("Process mail sending failed, receiver:"));
    EXPECT_TRUE(checks.contains("ProcessMailSender(10)@106"));
}

// The senders that take no answer (process -2, no instance) reach the
// display's processes: the instance arrives as its low four bits.
TEST_F(ProcessMailForwardingTest, ASenderWithoutInstanceCrosses)
{
    FailedChecks checks;
    ZelMail mail = mailTo(kLocal, 4);
    mail.reset(-2, ProcessMailFrames::kNoSenderInstance, 0);
    mail.setReceiver(kLocal, 0, 0);
    ASSERT_TRUE(forwardServed(mail));
    ZelMail delivered;
    ASSERT_TRUE(takeDelivered(delivered));
    EXPECT_EQ(ProcessIdent(-2, 15, 0), delivered.getSender());
    EXPECT_EQ(ProcessIdent(kLocal, 0, 0), delivered.getReceiver());
    EXPECT_TRUE(checks.empty());
}

TEST_F(ProcessMailForwardingTest, MailsThatCannotCrossIntactAreNotForwarded)
{
    ZelMail wideReceiver = mailTo(kLocal, 4);
    wideReceiver.setReceiver(kLocal + 4096, 0, 0);
    ZelMail wideInstance = mailTo(kLocal, 4);
    wideInstance.setReceiver(kLocal, 16, 0);
    ZelMail noReceiverInstance = mailTo(kLocal, 4);
    noReceiverInstance.setReceiver(kLocal, -1, 0);
    ZelMail wideMessage = mailTo(kLocal, 4);
    wideMessage.setMessageId(40000);
    ZelMail poolAddress = mailTo(kLocal, 4);
    poolAddress.setMessageId(zel::mail::ZelMemoryPoolHandleMail::kMessageId);
    for (const ZelMail* mail : {&wideReceiver, &wideInstance, &noReceiverInstance, &wideMessage, &poolAddress}) {
        FailedChecks checks;
        EXPECT_FALSE(f->sender.forward(*mail)) << mail->getMsgId();
        EXPECT_FALSE(checks.empty());
    }
    EXPECT_TRUE(f->can.sent(ProcessMailFrames::kStartCode).empty());
    ZelMail delivered;
    EXPECT_FALSE(takeDelivered(delivered));
}

TEST_F(ProcessMailForwardingTest, PoolAddressMailFromAnotherModuleIsRefusedAndNotDelivered)
{
    // The sender never forwards one; a start frame for one that arrives all
    // the same gets the error acknowledge and delivers nothing.
    FailedChecks checks;
    for (const std::int32_t payloadSize : {0, 8}) {
        f->can.clearSent();
        ZelMail poolAddress = mailTo(kLocal, payloadSize);
        poolAddress.setMessageId(zel::mail::ZelMemoryPoolHandleMail::kMessageId);
        f->can.canSend(ProcessMailFrames::makeStart(poolAddress, kModule));
        EXPECT_TRUE(f->receiver.serveNext(1000));
        const std::vector<CanMail> acks = f->can.sent(ProcessMailFrames::kAckCode);
        ASSERT_EQ(1u, acks.size()) << payloadSize;
        EXPECT_EQ(0, acks[0].data[0]) << payloadSize;
        EXPECT_TRUE(checks.contains("ProcessMailReceiver(-29)")) << payloadSize;
        ZelMail delivered;
        EXPECT_FALSE(takeDelivered(delivered)) << payloadSize;
    }
}

TEST_F(ProcessMailForwardingTest, StartFrameForAnotherModulesProcessGetsNoAnswer)
{
    FailedChecks checks;
    PrintCapture printed;
    EXPECT_FALSE(forwardServed(mailTo(kForeign, 4)));

    EXPECT_TRUE(f->can.sent(ProcessMailFrames::kAckCode).empty());
    EXPECT_TRUE(f->can.sent(ProcessMailFrames::kDataCode).empty());
    EXPECT_TRUE(printed.contains("Ack timeout from process:Thirty in module:"));
    EXPECT_TRUE(checks.contains("ProcessMailSender(FATAL Error: Timeout)@135"));
    EXPECT_TRUE(checks.contains("ProcessMailSender(30)@100"));
}

// The receiver ends a transfer whose data frames the bus spoils: with the
// error acknowledge where it sees a sequence number again, without one where
// a frame never comes.
TEST_F(ProcessMailForwardingTest, ASpoiledDataFrameEndsTheTransfer)
{
    struct Case {
        const char* what;
        bool (*spoil)(CanMail& frame);
        std::int32_t payloadSize;
        std::size_t acks;
        std::uint8_t lastAck;
        const char* receiverReport;
    };
    const Case cases[] = {
        {"the second data frame repeats the first one's sequence number",
         [](CanMail& frame) {
             if (frame.functionCode == ProcessMailFrames::kDataCode && frame.data[0] == 1) {
                 frame.data[0] = 0;
             }
             return true;
         },
         20, 2, 0, "ProcessMailReceiver(0)@105"},
        {"data frame 4 is lost",
         [](CanMail& frame) { return frame.functionCode != ProcessMailFrames::kDataCode || frame.data[0] != 4; }, 30,
         1, 3, "ProcessMailReceiver(FATAL Error: Timeout)@88"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh();
        f->can.setHook(c.spoil);
        FailedChecks checks;
        EXPECT_FALSE(forwardServed(mailTo(kLocal, c.payloadSize)));

        const std::vector<CanMail> acks = f->can.sent(ProcessMailFrames::kAckCode);
        ASSERT_EQ(c.acks, acks.size());
        EXPECT_EQ(c.lastAck, acks.back().data[0]);
        EXPECT_TRUE(checks.contains(c.receiverReport));
        EXPECT_TRUE(checks.contains("ProcessMailSender(20)@89"));
        ZelMail delivered;
        EXPECT_FALSE(takeDelivered(delivered));
    }
}

// A sender that ends mid-mail (its module killed after the start frame:
// its heartbeat stops) is no fault of the receiver's: the wait for its next
// data frame ends with one line, without a failed check, and nothing is
// delivered.
TEST_F(ProcessMailForwardingTest, ASenderGoneMidMailEndsTheTransferWithOneLine)
{
    f->can.setHook([](CanMail& frame) {
        if (frame.functionCode != ProcessMailFrames::kDataCode) {
            return true;
        }
        if (frame.data[0] == 1) {
            // Module 10's last heartbeat a whole time-out old.
            ManualMicros::passMs(UnitWatchdog::kDefaultTimeoutMs);
        }
        return frame.data[0] == 0;
    });
    FailedChecks checks;
    PrintCapture printed;
    EXPECT_FALSE(forwardServed(mailTo(kLocal, 30)));

    EXPECT_TRUE(printed.contains("ProcessMailReceiver: "));
    EXPECT_TRUE(printed.contains(" is gone, its mail is dropped unfinished"));
    EXPECT_FALSE(checks.contains("ProcessMailReceiver(FATAL Error: Timeout)@88"));
    ZelMail delivered;
    EXPECT_FALSE(takeDelivered(delivered));
}

TEST_F(ProcessMailForwardingTest, MalformedFramesAreRefusedWithAReport)
{
    FailedChecks checks;
    // A data frame one byte short of what the position needs.
    f->can.setHook([](CanMail& frame) {
        if (frame.functionCode == ProcessMailFrames::kDataCode && frame.data[0] == 0) {
            frame.length = 5;
        }
        return true;
    });
    EXPECT_FALSE(forwardServed(mailTo(kLocal, 12)));
    EXPECT_TRUE(checks.contains("ProcessMailReceiver(Data frame of length 5, 8 bytes expected)"));
    f->can.setHook(nullptr);
    drain(f->receiver.getFrameMailbox());

    // A start frame announcing more payload than a mail holds.
    f->can.clearSent();
    CanMail oversized = ProcessMailFrames::makeStart(mailTo(kLocal, 0), kModule);
    oversized.data[0] = 250;
    f->can.canSend(oversized);
    EXPECT_TRUE(f->receiver.serveNext(1000));
    ASSERT_EQ(1u, f->can.sent(ProcessMailFrames::kAckCode).size());
    EXPECT_EQ(0, f->can.sent(ProcessMailFrames::kAckCode)[0].data[0]);
    EXPECT_TRUE(checks.contains("ProcessMailReceiver(Start frame announces 250 payload bytes)"));

    // A start frame that is too short for a header: nobody can tell whose it
    // is, so nobody answers.
    f->can.clearSent();
    CanMail truncated = ProcessMailFrames::makeStart(mailTo(kLocal, 0), kModule);
    truncated.length = 3;
    f->can.canSend(truncated);
    EXPECT_TRUE(f->receiver.serveNext(1000));
    EXPECT_TRUE(f->can.sent(ProcessMailFrames::kAckCode).empty());
    EXPECT_TRUE(checks.contains("ProcessMailReceiver(Start frame of length 3)"));

    // An acknowledge without its byte.
    CanMail empty = ProcessMailFrames::makeAck(ProcessMailAck::startAck(), kModule);
    empty.length = 0;
    f->can.setHook([empty](CanMail& frame) {
        if (frame.functionCode == ProcessMailFrames::kAckCode) {
            frame = empty;
        }
        return true;
    });
    EXPECT_FALSE(forwardServed(mailTo(kLocal, 0)));
    EXPECT_TRUE(checks.contains("ProcessMailSender(Acknowledge of length 0)@135"));

    // A mail whose header claims more payload than a mail holds.
    f->can.setHook(nullptr);
    f->can.clearSent();
    ZelMail corrupt;
    corrupt.setHeader(201, 7, kLocal, 0, 0, 0, 0, 5);
    EXPECT_FALSE(f->sender.forward(corrupt));
    EXPECT_TRUE(f->can.sent(ProcessMailFrames::kStartCode).empty());
    EXPECT_TRUE(checks.contains("ProcessMailSender(201)"));
}

TEST_F(ProcessMailForwardingTest, RefusedLocalDeliveryLosesTheMailWithTwoReports)
{
    FailedChecks checks;
    EXPECT_TRUE(forwardServed(mailTo(kUnregistered, 3)));
    EXPECT_TRUE(checks.contains("ProcessMailReceiver(21)@128"));
    EXPECT_TRUE(checks.contains("ProcessMailReceiver(0)@129"));
}

TEST_F(ProcessMailForwardingTest, LateFramesAreReportedAndTheTransferGoesOn)
{
    // Every wait now seems to take at least 3500 ms.
    g_step = 3500;
    FailedChecks checks;
    EXPECT_TRUE(forwardServed(mailTo(kLocal, 10)));
    g_step = 0;
    EXPECT_TRUE(checks.contains("@94"));
    EXPECT_TRUE(checks.contains("@120"));
    ZelMail delivered;
    EXPECT_TRUE(takeDelivered(delivered));
}

TEST_F(ProcessMailForwardingTest, LeftOverAcknowledgeDoesNotPassForTheNextTransfer)
{
    const CanMail stale = ProcessMailFrames::makeAck(ProcessMailAck::finalAck(), kModule);
    ASSERT_TRUE(CanMailbox::trySend(f->sender.getAckMailbox(), stale));
    FailedChecks checks;
    EXPECT_FALSE(forwardServed(mailTo(kForeign, 0)));
    EXPECT_TRUE(checks.contains("ProcessMailSender(30)@100"));
}

TEST_F(ProcessMailForwardingTest, CrowdedFrameMailboxIsReported)
{
    CanMail other = ProcessMailFrames::makeAck(ProcessMailAck::finalAck(), kModule);
    for (int i = 0; i < 402; ++i) {
        ASSERT_TRUE(CanMailbox::trySend(f->receiver.getFrameMailbox(), other));
    }
    FailedChecks checks;
    EXPECT_TRUE(f->receiver.serveNext(100));
    EXPECT_TRUE(checks.contains("ProcessMailReceiver(401)@72"));
}
