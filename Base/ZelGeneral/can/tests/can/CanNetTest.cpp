// The Cans of net 0 and net 1 and the CAN functions over the simulated bus.
// Both nets join one net of the bus, so that they see each other's frames,
// and a raw connection (the peer) plays the other units.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Hw/DDCanNet.h"
#include "Hw/os_shell_mailbox.h"
#include "Hw/os_shell_tasks.h"
#include "ZelBasic/ReportWaiting.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/Can.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/can/CanNetTable.h"
#include "ZelGeneral/can/CanStatus.h"
#include "ZelGeneral/can/ICan.h"
#include "can/CanTestSupport.h"
#include "process/ProcessTestSupport.h"
#include "support/PrintCapture.h"

namespace {

using cantest::mailOf;

// Atomic, as tests advance it while the nets' tasks run. It is not reset between tests, which
// therefore add to it and compare differences.
std::atomic<std::uint32_t> g_canNetTicks{1000};

std::uint32_t manualCanNetTicks()
{
    return g_canNetTicks.load();
}

// The failed checks, and how many of them were reported from a thread
// whose reports may wait for the assert log.
class WaitAwareChecks : public FailedChecks {
public:
    void send(const char* file, std::int32_t line) override
    {
        // The permission belongs to the calling thread, so it has to be asked here, while the
        // report is being made, and not later from the test's thread.
        if (ReportWaiting::isAllowedOnThisThread()) {
            ++m_waiting;
        }
        FailedChecks::send(file, line);
    }
    int waitingReports() const { return m_waiting.load(); }

private:
    std::atomic<int> m_waiting{0};
};

// Net 0 nodes: module 5 -> 0x21, 10 -> 8, 30 -> 9, 40 -> 1. Net 1 nodes:
// module 5 -> 0x22, 10 -> 9.
class CanNetTest : public ::testing::Test {
protected:
    CanNetTest()
    {
        m_info.addNode(0, 5, 0x21);
        m_info.addNode(0, 10, 8);
        m_info.addNode(0, 30, 9);
        m_info.addNode(0, 40, 1);
        m_info.addNode(1, 5, 0x22);
        m_info.addNode(1, 10, 9);
    }

    // Creates both nets and starts their tasks.
    void init(std::uint8_t mainCode = kCanDefaultBitRate, bool second = true)
    {
        // canInit() leaves the tasks held; startTask() lets each one run, so a net made without it
        // receives nothing yet.
        canInit(true, second, nullptr, mainCode);
        cantest::startTask(0);
        if (second) {
            cantest::startTask(1);
        }
    }

    // The peer's next frame is the marker: nothing was sent before it.
    void expectNothingBeforeMarker()
    {
        // Frames reach the peer in the order of sending, so an unwanted earlier one would be read
        // in place of the marker 14 * 128 = 0x700. This proves an absence without waiting out a
        // time-out. A send filter set by the caller has to let 0x700 through.
        canSend(mailOf(0, 14, true, -1, {0xEE}), false);
        DDCanFrame frame{};
        ASSERT_TRUE(m_peer.next(frame));
        EXPECT_EQ(14u * 128u, frame.id);
    }

    cantest::Ready m_ready;
    // Has to come before m_info and m_peer, which are built from it. Destruction runs the other
    // way round, so m_table ends its nets while m_info still exists.
    std::string m_name = cantest::uniqueNetName();
    cantest::CanModuleInfo m_info{m_name};
    CanNetTable m_table{&manualCanNetTicks};
    cantest::Peer m_peer{m_name};
};

} // namespace

TEST_F(CanNetTest, MailsGoOutWithTheIdentifierOfTheirNetsNode)
{
    init();
    struct Case {
        CanMail mail;
        std::uint32_t id;
    };
    // An identifier is function code * 128 + node: 3 * 128 + 0x21 = 417 = 0x1A1 on net 0, and
    // 0x1A2 on net 1, where module 5 has node 0x22. A broadcast or module -1 adds no node and
    // leaves 0x180.
    const Case cases[] = {
        {mailOf(0, 3, false, 5, {0x42}), 0x1A1},
        {mailOf(0, 3, true, 5, {0x42}), 0x180},
        {mailOf(0, 3, false, -1), 0x180},
        {mailOf(0, 11, false, 10, {1, 2, 3, 4, 5, 6, 7, 8}), 11 * 128 + 8},
        {mailOf(1, 3, false, 5, {0x42}), 0x1A2},
    };
    for (const Case& c : cases) {
        canSend(c.mail, false);
        DDCanFrame frame{};
        ASSERT_TRUE(m_peer.next(frame)) << c.id;
        EXPECT_EQ(c.id, frame.id);
        ASSERT_EQ(c.mail.length, frame.length);
        EXPECT_EQ(0, std::memcmp(c.mail.data, frame.data, c.mail.length));
    }
}

TEST_F(CanNetTest, FramesArriveAsMailsOfTheRegistration)
{
    init();
    CanMailbox single(MailboxSize{4}, MailboxName{"SingleModule"});
    CanMailbox broadcast(MailboxSize{4}, MailboxName{"Broadcast"});
    canRegisterReceiver(single.getHandle(), CanMailHeader(0, 3, false, 5));
    // Module 77 has no node, but a broadcast header does not need one: its identifier is 3 * 128 =
    // 0x180.
    canRegisterReceiver(broadcast.getHandle(), CanMailHeader(0, 3, true, 77));

    m_peer.send(0x1A1, {1, 2, 3});
    CanMail mail;
    ASSERT_TRUE(single.receiveTimeout(mail, 5000));
    EXPECT_EQ(0, mail.net);
    EXPECT_EQ(3, mail.functionCode);
    EXPECT_EQ(0, mail.broadcast);
    EXPECT_EQ(5, mail.module);
    ASSERT_EQ(3, mail.length);
    EXPECT_EQ(3, mail.data[2]);

    m_peer.send(0x180, {9});
    ASSERT_TRUE(broadcast.receiveTimeout(mail, 5000));
    EXPECT_EQ(1, mail.broadcast);
    // The module of a received broadcast is the fixed broadcast value, not the 77 given at
    // registration.
    EXPECT_EQ(CanMailHeader::kBroadcastModule, mail.module);
    EXPECT_EQ(9, mail.data[0]);
    EXPECT_FALSE(single.tryReceive(mail));
}

TEST_F(CanNetTest, RegistrationWithoutModuleGetsTheRawFrames)
{
    init();
    OSH_Mailbox raw = nullptr;
    // A non-broadcast registration with module -1 delivers the bus frame itself, so the slots must
    // have the size of DDCanFrame and not that of a serialized mail.
    OSH_createMailbox(&raw, MessageSize{sizeof(DDCanFrame)}, MailboxSize{4}, MailboxName{"RawFrames"});
    canRegisterReceiver(raw, CanMailHeader(0, 1, false, -1));

    m_peer.send(0x80, {7, 8});
    DDCanFrame frame{};
    ASSERT_TRUE(OSH_receiveMailTimeout(raw, &frame, 5000));
    EXPECT_EQ(0x80u, frame.id);
    ASSERT_EQ(2, frame.length);
    EXPECT_EQ(8, frame.data[1]);
}

TEST_F(CanNetTest, TheLogTakesSentAndReceivedFramesOfItsListWithTheTimeSinceItsStart)
{
    init();
    cantest::RecordingLogger logger;
    canSetLogger(0, &logger);
    OSH_Mailbox raw = nullptr;
    OSH_createMailbox(&raw, MessageSize{sizeof(DDCanFrame)}, MailboxSize{4}, MailboxName{"LoggedFrames"});
    canRegisterReceiver(raw, CanMailHeader(0, 1, false, -1));

    canSend(mailOf(0, 1, true, -1, {1}), false);  // before the start: not logged
    canStartLog(0);
    canAddLogIdentifier(0, 0x80);
    g_canNetTicks += 250;
    canSend(mailOf(0, 1, true, -1, {2}), false);
    canSend(mailOf(0, 2, true, -1, {3}), false);  // 0x100, not in the list
    m_peer.send(0x80, {7, 8});
    DDCanFrame frame{};
    // Waiting for the delivery makes sure that the net's task has handled the peer's frame before
    // the log is stopped.
    ASSERT_TRUE(OSH_receiveMailTimeout(raw, &frame, 5000));
    canStopLog(0);
    canSend(mailOf(0, 1, true, -1, {4}), false);
    // The logger is local to the test while the net lives on in the fixture, so it is detached
    // before it goes out of scope.
    canSetLogger(0, nullptr);
    // Status, identifier and time: 0 for sent, 9 for received, 128 for 0x80 and 250 ticks since
    // the start. The other three sends fall before the start, outside the list and after the stop.
    EXPECT_EQ(logger.records(), (std::vector<std::string>{"0 128 250", "9 128 250"}));
}

TEST_F(CanNetTest, TheLogTakesALocalFrameOnceAsReceivedAndNothingHeldBackByTheBusSwitch)
{
    init();
    cantest::RecordingLogger logger;
    canSetLogger(0, &logger);
    CanMailbox own(MailboxSize{4}, MailboxName{"OwnLogged"});
    canRegisterReceiver(own.getHandle(), CanMailHeader(0, 3, false, 5));
    canStartLog(0);
    canLogAll(0);

    // With true the frame goes to the net's own receivers as well as to the bus.
    canSend(mailOf(0, 3, false, 5, {1}), true);
    CanMail mail;
    ASSERT_TRUE(own.receiveTimeout(mail, 5000));
    canSetBusSendOff(true);
    canSend(mailOf(0, 3, false, 10, {2}), false);
    canSetBusSendOff(false);
    canStopLog(0);
    canSetLogger(0, nullptr);
    // 417 is 3 * 128 + 0x21. The local frame gives a single record with the received status, and
    // the frame held back by the switch gives none; the clock was not moved, so the time is 0.
    EXPECT_EQ(logger.records(), (std::vector<std::string>{"9 417 0"}));
}

TEST_F(CanNetTest, TheSecondNetReceivesWhatTheMainNetSends)
{
    init();
    CanMailbox box(MailboxSize{4}, MailboxName{"SecondNet"});
    // Node 9 is module 30 on net 0 but module 10 on net 1. The frame 4 * 128 + 9 = 521 is thus
    // sent for module 30 and arrives as a mail for module 10.
    canRegisterReceiver(box.getHandle(), CanMailHeader(1, 4, false, 10));

    canSend(mailOf(0, 4, false, 30, {0x55}), false);
    CanMail mail;
    ASSERT_TRUE(box.receiveTimeout(mail, 5000));
    EXPECT_EQ(1, mail.net);
    EXPECT_EQ(4, mail.functionCode);
    EXPECT_EQ(10, mail.module);
    EXPECT_EQ(0x55, mail.data[0]);
}

TEST_F(CanNetTest, ASecondRegistrationOfAnIdentifierKeepsTheFirst)
{
    init();
    CanMailbox first(MailboxSize{4}, MailboxName{"First"});
    CanMailbox second(MailboxSize{4}, MailboxName{"Second"});
    FailedChecks checks;
    PrintCapture printed;
    canRegisterReceiver(first.getHandle(), CanMailHeader(0, 3, false, 5));
    EXPECT_TRUE(checks.empty());
    // The identifier is already taken by the first box: the attempt is reported and changes
    // nothing.
    canRegisterReceiver(second.getHandle(), CanMailHeader(0, 3, false, 5));
    EXPECT_TRUE(checks.contains("Can@125"));
    EXPECT_TRUE(printed.contains("CAN ERROR: Can not register: cfc = 3, module = 5, net = 0"));
    EXPECT_TRUE(printed.contains("           ID = 417, broadcast = false"));

    // Now the second box is first to ask for the broadcast identifier 3 * 128 = 384, and the first
    // box is the one refused.
    canRegisterReceiver(second.getHandle(), CanMailHeader(0, 3, true, -1));
    canRegisterReceiver(first.getHandle(), CanMailHeader(0, 3, true, -1));
    EXPECT_TRUE(printed.contains("           ID = 384, broadcast = true"));

    m_peer.send(0x1A1);
    m_peer.send(0x180);
    CanMail mail;
    ASSERT_TRUE(first.receiveTimeout(mail, 5000));
    EXPECT_EQ(5, mail.module);
    ASSERT_TRUE(second.receiveTimeout(mail, 5000));
    EXPECT_EQ(1, mail.broadcast);
    // The broadcast did not reach the first box: its next mail is the frame
    // sent after it.
    m_peer.send(0x1A1, {9});
    ASSERT_TRUE(first.receiveTimeout(mail, 5000));
    EXPECT_EQ(0, mail.broadcast);
    EXPECT_EQ(9, mail.data[0]);
}

TEST_F(CanNetTest, UnregisteringFreesTheIdentifier)
{
    init();
    CanMailbox first(MailboxSize{4}, MailboxName{"First"});
    CanMailbox second(MailboxSize{4}, MailboxName{"Second"});
    canRegisterReceiver(first.getHandle(), CanMailHeader(0, 3, false, 5));
    canUnregisterReceiver(CanMailHeader(0, 3, false, 5));
    // Nobody is registered for this frame now, so the first box must not get it.
    m_peer.send(0x1A1);

    FailedChecks checks;
    canRegisterReceiver(second.getHandle(), CanMailHeader(0, 3, false, 5));
    m_peer.send(0x1A1);
    CanMail mail;
    ASSERT_TRUE(second.receiveTimeout(mail, 5000));
    // Frames are handled in order, so once the second box has a mail, the frame sent after
    // unregistering has been dealt with and an empty first box is conclusive.
    EXPECT_FALSE(first.tryReceive(mail));
    EXPECT_TRUE(checks.empty());
}

TEST_F(CanNetTest, RegistrationForAllModulesCoversTheNetsModuleMap)
{
    init();
    CanMailbox box(MailboxSize{8}, MailboxName{"AllModules"});
    // One call registers the box for every module of net 0, that is for nodes 0x21, 8, 9 and 1
    // under function code 7.
    canRegisterReceiverForAllModules(box.getHandle(), 0, 7);
    m_peer.send(7 * 128 + 0x21);
    m_peer.send(7 * 128 + 8);
    m_peer.send(7 * 128 + 9);
    m_peer.send(7 * 128 + 1);
    std::vector<std::int32_t> modules;
    CanMail mail;
    // Stops at four mails or at the first time-out, so a lost frame fails the comparison below
    // instead of hanging the test.
    while (modules.size() < 4 && box.receiveTimeout(mail, 5000)) {
        EXPECT_EQ(7, mail.functionCode);
        modules.push_back(mail.module);
    }
    EXPECT_EQ((std::vector<std::int32_t>{5, 10, 30, 40}), modules);
}

TEST_F(CanNetTest, TheSendFilterHoldsBackMatchingIdentifiers)
{
    init();
    // Held back is an identifier whose masked bits equal the code. The mask 0x780 keeps the
    // function code: 0x101 gives 0x100 and stays, 0x1A1 gives 0x180 and passes.
    canSetSendFilter(0, 0x100, 0x780);
    canSend(mailOf(0, 3, false, 5), false);   // 0x1A1
    canSend(mailOf(0, 2, false, 40), false);  // 0x101, held back
    DDCanFrame frame{};
    ASSERT_TRUE(m_peer.next(frame));
    EXPECT_EQ(0x1A1u, frame.id);
    expectNothingBeforeMarker();

    // The code is kept as code AND mask; the filter also holds back local
    // deliveries.
    canSetSendFilter(0, 0x1FF, 0x780);
    CanMailbox own(MailboxSize{4}, MailboxName{"Own"});
    canRegisterReceiver(own.getHandle(), CanMailHeader(0, 3, true, -1));
    canSend(mailOf(0, 3, true, -1), true);
    expectNothingBeforeMarker();
    CanMail mail;
    EXPECT_FALSE(own.tryReceive(mail));

    // The frame 0x101, held back by the first filter, must pass again.
    canClearSendFilter(0);
    canSend(mailOf(0, 2, false, 40), false);
    ASSERT_TRUE(m_peer.next(frame));
    EXPECT_EQ(0x101u, frame.id);
}

TEST_F(CanNetTest, LocalSendsReachTheOwnReceiversAlsoWhileTheBusIsSwitchedOff)
{
    init();
    CanMailbox own(MailboxSize{4}, MailboxName{"Own"});
    canRegisterReceiver(own.getHandle(), CanMailHeader(0, 3, false, 5));

    canSetBusSendOff(true);
    canSend(mailOf(0, 3, false, 5, {1}), true);
    // Neither local nor allowed on the bus, this mail reaches nobody; the box gets the one with
    // data 1.
    canSend(mailOf(0, 3, false, 5, {2}), false);
    CanMail mail;
    ASSERT_TRUE(own.receiveTimeout(mail, 5000));
    EXPECT_EQ(1, mail.data[0]);
    EXPECT_EQ(5, mail.module);
    canSetBusSendOff(false);
    expectNothingBeforeMarker();

    // Switched on again, a local send goes to the bus as well.
    canSend(mailOf(0, 3, false, 5, {3}), true);
    DDCanFrame frame{};
    ASSERT_TRUE(m_peer.next(frame));
    EXPECT_EQ(3, frame.data[0]);
    ASSERT_TRUE(own.receiveTimeout(mail, 5000));
    EXPECT_EQ(3, mail.data[0]);
    // The frame went both to the bus and to the own receiver, yet it must arrive in the box just
    // once.
    EXPECT_FALSE(own.tryReceive(mail));
}

TEST_F(CanNetTest, BusLoadCountsTheBitsSentOverTheElapsedTime)
{
    init(kCanBitRate250);
    std::int32_t percent = -1;
    // Without a running measurement there is nothing to read, and the call returns false.
    EXPECT_FALSE(canReadBusLoad(0, percent));

    canStartBusLoad(0);
    // 1157 frames of 8 bytes and one empty frame: 125000 bits.
    for (int i = 0; i < 1157; ++i) {
        canSend(mailOf(0, 3, false, 5, {1, 2, 3, 4, 5, 6, 7, 8}), false);
    }
    canSend(mailOf(0, 3, false, 5), false);
    g_canNetTicks += 1000;
    ASSERT_TRUE(canReadBusLoad(0, percent));
    // A frame counts as 44 bits plus 8 per data byte: 1157 * 108 + 44 = 125000. At 250 kbit/s,
    // 250000 bits fit into the 1000 ms, hence 50 %.
    EXPECT_EQ(50, percent);

    // The reading restarted the measurement.
    g_canNetTicks += 1000;
    ASSERT_TRUE(canReadBusLoad(0, percent));
    EXPECT_EQ(0, percent);

    // 108 bits in 1 ms: 43.2 %; a second start does not restart.
    canSend(mailOf(0, 3, false, 5, {1, 2, 3, 4, 5, 6, 7, 8}), false);
    // Had this restarted the measurement, the 108 bits just sent would be forgotten and the
    // reading would be 0.
    canStartBusLoad(0);
    g_canNetTicks += 1;
    ASSERT_TRUE(canReadBusLoad(0, percent));
    EXPECT_EQ(43, percent);

    // No time passed: counted as one millisecond.
    canSend(mailOf(0, 3, false, 5, {1, 2, 3, 4, 5, 6, 7, 8}), false);
    // The clock stands still since the last reading; taking the time as 1 ms avoids a division by
    // zero and gives 108 of 250 bits once more.
    ASSERT_TRUE(canReadBusLoad(0, percent));
    EXPECT_EQ(43, percent);

    canStopBusLoad(0);
    EXPECT_FALSE(canReadBusLoad(0, percent));
}

TEST_F(CanNetTest, BusLoadCountsReceivedFramesAt125KilobitsToo)
{
    init(kCanBitRate125);
    CanMailbox box(MailboxSize{16}, MailboxName{"Counted"});
    canRegisterReceiver(box.getHandle(), CanMailHeader(0, 3, false, 5));
    canStartBusLoad(0);
    for (int i = 0; i < 10; ++i) {
        m_peer.send(0x1A1, {1, 2, 3, 4, 5, 6, 7, 8});
    }
    CanMail mail;
    for (int i = 0; i < 10; ++i) {
        // All ten frames must have come through the net's task before the load is read, or some
        // would be missing from the count.
        ASSERT_TRUE(box.receiveTimeout(mail, 5000));
    }
    // 1080 bits in 10 ms at 125 kbit/s: 86.4 %.
    g_canNetTicks += 10;
    std::int32_t percent = -1;
    ASSERT_TRUE(canReadBusLoad(0, percent));
    EXPECT_EQ(86, percent);
}

TEST_F(CanNetTest, BusLoadOfAnUnknownBitRateCodeIsAFailedCheck)
{
    // The code 2 has no known bit rate, so no load can be worked out: the reading fails and leaves
    // percent at -1.
    init(2, false);
    FailedChecks checks;
    canStartBusLoad(0);
    std::int32_t percent = -1;
    EXPECT_FALSE(canReadBusLoad(0, percent));
    EXPECT_EQ(-1, percent);
    EXPECT_TRUE(checks.contains("Can@802"));
}

TEST_F(CanNetTest, AFullReceiverLosesTheFrameWithAReport)
{
    init();
    // With room for one mail, the second of two frames finds the box full. The raw mailbox on net
    // 1 does the same for frames delivered unconverted.
    CanMailbox one(MailboxSize{1}, MailboxName{"OneMail"});
    OSH_Mailbox raw = nullptr;
    OSH_createMailbox(&raw, MessageSize{sizeof(DDCanFrame)}, MailboxSize{1}, MailboxName{"OneFrame"});
    canRegisterReceiver(one.getHandle(), CanMailHeader(0, 3, false, 5));
    canRegisterReceiver(raw, CanMailHeader(1, 1, false, -1));

    WaitAwareChecks checks;
    m_peer.send(0x1A1, {1});
    m_peer.send(0x1A1, {2});
    m_peer.send(0x80, {1});
    m_peer.send(0x80, {2});
    // The report carries the identifier: 417 for 0x1A1 on net 0, and 10128 for 0x80 = 128 on net
    // 1, 10000 higher. The loss happens in the nets' tasks, so the test waits for it.
    EXPECT_TRUE(
        proctest::waitFor([&] { return checks.contains("Can(417)@500") && checks.contains("Can(10128)@488"); }));
    // A full assert log must not hold up the frames after a lost one.
    EXPECT_EQ(0, checks.waitingReports()) << "the net's task reports without waiting";
    CanMail mail;
    ASSERT_TRUE(one.tryReceive(mail));
    // The mail already in the box is kept and the newcomer is lost, not the other way round.
    EXPECT_EQ(1, mail.data[0]);
    DDCanFrame frame{};
    ASSERT_TRUE(OSH_tryReceiveMail(raw, &frame));
    EXPECT_EQ(1, frame.data[0]);
}

TEST_F(CanNetTest, FramesBeyondElevenBitsAreDropped)
{
    init(kCanDefaultBitRate, false);
    FailedChecks checks;
    // 0x800 is the first value that does not fit into 11 bits, whose largest is 0x7FF.
    m_peer.send(0x800);
    EXPECT_TRUE(proctest::waitFor([&] { return checks.contains("Can@470"); }));
}

TEST_F(CanNetTest, HeadersWithoutIdentifierAreNeitherSentNorRegistered)
{
    init();
    FailedChecks checks;
    CanMailbox box(MailboxSize{4}, MailboxName{"Unmapped"});
    // Module 77 has no node on net 0, so a non-broadcast header for it yields no identifier to
    // register.
    canRegisterReceiver(box.getHandle(), CanMailHeader(0, 3, false, 77));
    EXPECT_TRUE(checks.contains("Can(77)"));
    canSend(mailOf(0, 3, false, 77), false);
    // 16 * 128 = 2048 lies beyond 11 bits, which makes 15 the highest function code that can be
    // sent.
    canSend(mailOf(0, 16, true, -1), false);
    EXPECT_TRUE(checks.contains("Can(16)"));
    expectNothingBeforeMarker();

    // The identifier 0x180 of an unmapped module's frame stays free.
    canRegisterReceiver(box.getHandle(), CanMailHeader(0, 3, true, -1));
    m_peer.send(0x180);
    CanMail mail;
    EXPECT_TRUE(box.receiveTimeout(mail, 5000));
}

TEST_F(CanNetTest, NetsAreCreatedOnceAndFunctionsOnOtherNetsDoNothing)
{
    init(kCanDefaultBitRate, false);
    FailedChecks checks;
    // Net 0 exists already, so this is refused with a report. Net 1 can still be added on its own
    // below, but again just once.
    canInit(true, false);
    EXPECT_TRUE(checks.contains("ICan(Use reInit instead)@46"));
    canInit(false, true);
    canInit(false, true);
    EXPECT_TRUE(checks.contains("ICan(Use reInit instead)@75"));
    cantest::startTask(1);

    EXPECT_EQ(0x21, getModuleNodeNumber(5, 0));
    EXPECT_EQ(0x22, getModuleNodeNumber(5, 1));
    EXPECT_EQ(0, getModuleNodeNumber(5, 2));
    EXPECT_FALSE(canIs29Bit(0));

    CanMailbox box(MailboxSize{4}, MailboxName{"Nowhere"});
    canRegisterReceiver(box.getHandle(), CanMailHeader(2, 3, false, 5));
    canSend(mailOf(2, 3, false, 5), false);
    // Code 0 with mask 0 matches any identifier. If the call for net 2 took effect on net 0, the
    // marker at the end would be held back.
    canSetSendFilter(2, 0, 0);
    canStartBusLoad(2);
    std::int32_t percent = -1;
    EXPECT_FALSE(canReadBusLoad(2, percent));
    expectNothingBeforeMarker();
}

TEST_F(CanNetTest, TasksAreNamedAfterTheirNets)
{
    init();
    const Can* main = m_table.find(0);
    const Can* second = m_table.find(1);
    ASSERT_NE(nullptr, main);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ("Can_" + m_name, OSH_getTaskName(main->getTaskIndex()));
    EXPECT_EQ(57, OSH_getTaskPriority(main->getTaskIndex()));
    EXPECT_EQ(58, OSH_getTaskPriority(second->getTaskIndex()));
    // Both nets carry the same bus name, which is why they see each other's frames.
    EXPECT_EQ(m_name, second->getNetName().c_str());

    CanStatus status(1);
    EXPECT_STREQ("CanStatus_1", OSH_getTaskName(status.getTaskIndex()));
    // Net 1 gives priority 7 here and net 4 gives 10 in the next test: 6 plus the net number in
    // both.
    EXPECT_EQ(7, OSH_getTaskPriority(status.getTaskIndex()));
}

// The task table never frees an entry: a net number made again keeps the
// status task of its first net.
TEST(CanStatusTest, ANetNumberKeepsOneStatusTaskThroughTheNetsMadeForIt)
{
    proctest::ensureShell();
    // The CanStatus object is gone after this statement, while its task stays in the table, so the
    // index remains usable.
    const std::int32_t first = CanStatus(4).getTaskIndex();
    ASSERT_NE(0, first);
    EXPECT_STREQ("CanStatus_4", OSH_getTaskName(first));
    EXPECT_EQ(10, OSH_getTaskPriority(first));
    // Counted after the first status task was made, so that a single task added by the twenty
    // rounds would show.
    const std::int32_t tasks = OSH_getTaskCount();
    for (int round = 0; round < 20; ++round) {
        const CanStatus again(4);
        EXPECT_EQ(first, again.getTaskIndex());
    }
    EXPECT_EQ(tasks, OSH_getTaskCount());
    // The sharing goes by net number: another number gets a task of its own.
    EXPECT_NE(first, CanStatus(5).getTaskIndex());
}

TEST(CanNetTableTest, DestroyingTheTableEndsItsNetsStartedOrNot)
{
    const cantest::Ready ready;
    const std::string name = cantest::uniqueNetName();
    cantest::CanModuleInfo info(name);
    info.addNode(0, 5, 0x21);
    cantest::Peer peer(name);
    // Declared outside the inner block, so the mailbox outlives the net that delivers into it and
    // can be checked after the net has ended.
    CanMailbox box(MailboxSize{4}, MailboxName{"Ended"});
    {
        CanNetTable table;
        EXPECT_TRUE(table.isInstalled());
        // Both nets are made but only net 0 is started, so the end of the block has to finish a
        // running task as well as a held one.
        canInit(true, true);
        cantest::startTask(0);
        canRegisterReceiver(box.getHandle(), CanMailHeader(0, 3, false, 5));
        // Net 1 stays held.
    }
    EXPECT_EQ(nullptr, CanNetTable::installed());
    // With no table installed there is no net to take this mail, not even for local delivery.
    canSend(mailOf(0, 3, false, 5, {1}), true);
    peer.send(0x1A1, {2});

    // A new table starts afresh; a second one at the same time is refused.
    CanNetTable table;
    FailedChecks checks;
    // The refused table must also leave the installed one in place, which the last of these checks
    // confirms.
    CanNetTable other;
    EXPECT_FALSE(other.isInstalled());
    EXPECT_TRUE(checks.contains("CanNetTable"));
    EXPECT_TRUE(table.isInstalled());
    // Taken just before canInit(), so the difference is what this call adds.
    const std::int32_t tasks = OSH_getTaskCount();
    canInit(true, false);
    EXPECT_EQ(tasks + 1, OSH_getTaskCount()) << "the net's own task; the status task is the earlier net's";
    cantest::startTask(0);
    // The registration made in the ended net is not carried over, so the box has to be registered
    // again.
    canRegisterReceiver(box.getHandle(), CanMailHeader(0, 3, false, 5));
    // The ended net's task has returned, and the new net's connection takes
    // the peer's frames in order: had either earlier mail come, it would be
    // in the box before this one.
    peer.send(0x1A1, {3});
    CanMail mail;
    ASSERT_TRUE(box.receiveTimeout(mail, 5000));
    EXPECT_EQ(3, mail.data[0]);
    // Exactly one mail came: neither the local send nor the peer's frame from the time without a
    // net was kept for later.
    EXPECT_FALSE(box.tryReceive(mail));
}
