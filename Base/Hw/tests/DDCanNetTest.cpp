// The CAN net driver: over libTrevo.so between this test and an hw_peer
// program, and over stand-in entries of the bus library.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

#include "Hw/DDCanNet.h"
#include "Hw/os_shell_mailbox.h"
#include "HwTest/CanFrames.h"
#include "SimulationSpace.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneralTest/PeerProcess.h"

namespace {

// The first byte chooses the bit rate, and 3 gives 125. Packed with the first byte lowest, the
// four bytes make the word 0x03040903.
const DDCanConfiguration kMachineConfiguration{{3, 9, 4, 3}};
const std::uint32_t kCanWaitMs = 10000;

// The net takes a plain function as its end handler, so the exit code is kept in a variable
// outside the tests; 0 means that no end was asked for. Because recordEnd returns, a net whose
// start failed can still be examined.
int endedWith = 0;
void recordEnd(int exitCode)
{
    endedWith = exitCode;
}

// Gives the bytes as the peer program writes them: {1, 2, 3} becomes "010203". An empty frame
// becomes "-", so that a word still stands in that place of the line.
std::string hexOf(const std::vector<std::uint8_t>& bytes)
{
    std::string text;
    char two[3];
    for (std::uint8_t byte : bytes) {
        std::snprintf(two, sizeof two, "%02x", byte);
        text += two;
    }
    return text.empty() ? "-" : text;
}

// Reads the number that the peer puts into burst frames, lowest byte first: 1500 is dc 05 00 00.
// The length is not looked at, so this is for frames of at least four bytes. Widening before the
// shift keeps a high top byte out of the sign bit of an int.
std::uint32_t sequenceOf(const DDCanFrame& frame)
{
    return static_cast<std::uint32_t>(frame.data[0]) | static_cast<std::uint32_t>(frame.data[1]) << 8 |
           static_cast<std::uint32_t>(frame.data[2]) << 16 | static_cast<std::uint32_t>(frame.data[3]) << 24;
}

class DDCanNetBusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        endedWith = 0;
        ASSERT_TRUE(m_peer.ready());
        ASSERT_NE(m_peer.ask("can " + m_name + " 0", "can"), "can 65535");
    }

    // Has the peer send count frames with the sequence numbers from first
    // on, and waits until the mailbox holds the given number.
    void burst(std::uint32_t first, std::uint32_t count, std::int32_t expected)
    {
        ASSERT_EQ(m_peer.ask("burst 256 " + std::to_string(count) + " " + std::to_string(first), "sent"), "sent ok");
        // The peer's answer says that the frames were sent, not that they have arrived, so the
        // count is polled. The expected number is the mailbox's total, not the size of this burst.
        ASSERT_TRUE(SimulationSpace::eventually([&] { return OSH_getMailCount(m_net.mailbox()) == expected; }))
            << OSH_getMailCount(m_net.mailbox());
    }

    // The order of these members matters. The name comes from the space and the net is built with
    // the name; on the way out the net goes first, while the peer and the space still exist.
    SimulationSpace m_space;
    std::string m_name = m_space.net("can");
    PeerProcess m_peer{{}, "", "hw_peer"};
    DDCanNet m_net{m_name.c_str(), 1, "", kMachineConfiguration, TrevoBinding::instance(), recordEnd};
};

TEST_F(DDCanNetBusTest, FramesTravelBothWaysIntactBetweenTwoPrograms)
{
    ASSERT_NE(m_net.handle(), TrevoBinding::kNoHandle);
    ASSERT_EQ(endedWith, 0);
    // The cases include the highest 11-bit identifier with a full eight bytes, and identifier 0
    // with no data at all.
    const std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> frames = {
        {0x181, {1, 2, 3}}, {0x7FF, {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80}}, {0x0, {}}};
    for (const auto& [id, bytes] : frames) {
        ASSERT_EQ(m_peer.ask("send " + std::to_string(id) + " " + hexOf(bytes), "sent"), "sent ok");
        DDCanFrame in{};
        ASSERT_TRUE(OSH_receiveMailTimeout(m_net.mailbox(), &in, kCanWaitMs));
        EXPECT_EQ(in.id, id);
        ASSERT_EQ(in.length, bytes.size());
        EXPECT_EQ(std::vector<std::uint8_t>(in.data, in.data + in.length), bytes);

        // The way back uses id + 1, so an echo of the received frame can't pass for the one sent
        // here.
        EXPECT_EQ(m_net.send(hwtest::canFrameOf(id + 1, bytes)), 0);
        EXPECT_EQ(m_peer.waitFor("rx "), "rx " + std::to_string(id + 1) + " " + std::to_string(bytes.size()) +
                                             " " + hexOf(bytes));
    }
}

TEST_F(DDCanNetBusTest, LoopBackReachesTheOwnMailbox)
{
    // The peer is not asked to send anything, so the frame taken below comes from loopBack.
    m_net.loopBack(hwtest::canFrameOf(0x55, {9}));
    DDCanFrame in{};
    m_net.receive(in);
    EXPECT_EQ(in.id, 0x55U);
    EXPECT_EQ(in.data[0], 9);
}

TEST_F(DDCanNetBusTest, AFullMailboxHoldsTheNextFrameBackUntilOneIsTaken)
{
    // Frames 0 to 1499 fill the mailbox in three steps, each waited for before the next is sent.
    burst(0, 500, 500);
    burst(500, 500, 1000);
    burst(1000, 500, DDCanNet::kMailboxFrames);
    // One frame more than the mailbox holds: the receive callback waits.
    ASSERT_EQ(m_peer.ask("burst 256 1 1500", "sent"), "sent ok");
    // Frame 1500 is neither dropped nor put in place of an older one: the count stays at the limit
    // while the callback holds it.
    EXPECT_EQ(OSH_getMailCount(m_net.mailbox()), DDCanNet::kMailboxFrames);

    DDCanFrame in{};
    m_net.receive(in);
    EXPECT_EQ(sequenceOf(in), 0U);
    // Taking frame 0 makes room for one, and the held frame moves in, which brings the count back
    // to the limit.
    ASSERT_TRUE(SimulationSpace::eventually(
        [&] { return OSH_getMailCount(m_net.mailbox()) == DDCanNet::kMailboxFrames; }));
    // Frames 1 to 1500 must come out in order, the one held back last; a lost or overtaking frame
    // would break the sequence.
    for (std::uint32_t expected = 1; expected <= 1500; ++expected) {
        ASSERT_TRUE(OSH_receiveMailTimeout(m_net.mailbox(), &in, kCanWaitMs));
        ASSERT_EQ(sequenceOf(in), expected);
    }
}

TEST_F(DDCanNetBusTest, DisconnectReleasesACallbackThatWaitsForRoom)
{
    burst(0, 500, 500);
    burst(500, 500, 1000);
    // 1501 frames are sent in all, one more than fits, so a callback is left waiting when the
    // disconnect starts.
    burst(1000, 501, DDCanNet::kMailboxFrames);
    // The disconnect runs on a second thread so that the wait for it can have a limit. This thread
    // leaves the net alone until the future is ready.
    auto done = std::async(std::launch::async, [&] { m_net.disconnect(); });
    ASSERT_EQ(done.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(m_net.handle(), TrevoBinding::kNoHandle);
    // Sending on a net without a connection still returns 0.
    EXPECT_EQ(m_net.send(hwtest::canFrameOf(1, {1})), 0);
}

// Printed at once, or through the console while its task is still held:
// the end shows the console's lines before the program goes.
TEST(DDCanNetStartTest, AStartFailureSaysWhyAndEndsTheProgramWithAnErrorCodeAndNoKeyWaitOnAPipe)
{
    // A failed start really ends the program here, so it is made to happen in a child process,
    // whose output and exit code are then read.
    for (const bool console : {false, true}) {
        PeerProcess peer({}, "", "hw_peer");
        ASSERT_TRUE(peer.ready());
        if (console) {
            // The console must be on before the failing start is asked for, or the message would
            // be printed directly and without a line number.
            peer.tell("console");
            ASSERT_EQ(peer.waitFor("console"), "console on");
        }
        peer.tell("can-absent SIMNET");
        // The console numbers its lines.
        const std::string number = console ? "1:" : "";
        EXPECT_EQ(peer.waitFor(number + "Unable"), number + "Unable to connect to net = SIMNET")
            << "console " << console;
        EXPECT_EQ(peer.waitForExit(), DDCanNet::kStartFailureExitCode) << "console " << console;
    }
}

// Stand-in entries of the bus library: what the net asked of them.
struct FakeBus {
    // The entries are plain functions that are given no object, so what they record is static and
    // shared between tests. reset() has to run before a net is built, or calls from earlier nets
    // are still counted.
    static TrevoHandle connectResult;
    static std::int32_t initOk;
    static std::int32_t bitRate;
    static std::uint8_t byteA;
    static std::uint8_t byteB;
    static TrevoReceiveCallback receive;
    static TrevoErrorCallback error;
    static void* clientData;
    static int sends;
    static int disconnects;

    static void reset()
    {
        // After a reset the bus lets a net start. A test that wants a refusal has to set it after
        // the reset, not before.
        connectResult = 7;
        initOk = 1;
        bitRate = 0;
        byteA = byteB = 0;
        receive = nullptr;
        error = nullptr;
        clientData = nullptr;
        sends = disconnects = 0;
    }
    static TrevoHandle connect(const char*) { return connectResult; }
    // Keeps the callbacks and the client data, so that a test can call them itself in the
    // library's place. The outcome goes back through the last parameter, not as a return value.
    static void init(TrevoHandle, int32_t rate, uint8_t a, uint8_t b, TrevoReceiveCallback onFrame, void* data,
                     TrevoErrorCallback onError, int32_t* ok)
    {
        bitRate = rate;
        byteA = a;
        byteB = b;
        receive = onFrame;
        clientData = data;
        error = onError;
        *ok = initOk;
    }
    // Counts the call, then returns 0 by way of the comma operator.
    static int32_t send(TrevoHandle, const TrevoFrame*) { return ++sends, 0; }
    static int32_t disconnect(TrevoHandle) { return ++disconnects, 0; }

    // Gives a fresh set by value, so a test can null one entry, as if the library lacked it,
    // without touching other tests.
    static TrevoEntries entries()
    {
        TrevoEntries entries;
        entries.connect = connect;
        entries.init = init;
        entries.send = send;
        entries.disconnect = disconnect;
        return entries;
    }
};
TrevoHandle FakeBus::connectResult;
std::int32_t FakeBus::initOk;
std::int32_t FakeBus::bitRate;
std::uint8_t FakeBus::byteA;
std::uint8_t FakeBus::byteB;
TrevoReceiveCallback FakeBus::receive;
TrevoErrorCallback FakeBus::error;
void* FakeBus::clientData;
int FakeBus::sends;
int FakeBus::disconnects;

class DDCanNetFakeBusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FakeBus::reset();
        endedWith = 0;
    }
};

TEST_F(DDCanNetFakeBusTest, StartFailuresNameTheNetAndEndTheProgram)
{
    struct Case {
        const char* what;
        // A function rather than a ready set of entries, because it has to run after the loop's
        // reset: the "connect refused" case sets connectResult, which the reset would turn back to
        // 7.
        std::function<TrevoEntries()> entries;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"no connect entry", [] { auto e = FakeBus::entries(); e.connect = nullptr; return e; },
         "Unable to connect to net = N\n"},
        {"connect refused", [] { FakeBus::connectResult = TREVO_FAILURE; return FakeBus::entries(); },
         "Unable to connect to net = N\n"},
        {"no init entry", [] { auto e = FakeBus::entries(); e.init = nullptr; return e; },
         "Connect to net = N\nUnable to init net = N\n"},
        {"init refused", [] { FakeBus::initOk = 0; return FakeBus::entries(); },
         "Connect to net = N\nUnable to init net = N\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeBus::reset();
        endedWith = 0;
        TrevoBinding bus(c.entries());
        // Must exist before the net, since the messages are printed while the net is being
        // constructed.
        PrintRecorder printed;
        DDCanNet net("N", 0, "", kMachineConfiguration, bus, recordEnd);
        EXPECT_EQ(printed.text(), c.message);
        EXPECT_EQ(endedWith, DDCanNet::kStartFailureExitCode);
    }

    // A library that can't be loaded ends in the same message and exit code as one without a
    // connect entry.
    TrevoBinding absent("libTrevoAbsent.so");
    PrintRecorder printed;
    endedWith = 0;
    DDCanNet net("N", 0, "", kMachineConfiguration, absent, recordEnd);
    EXPECT_EQ(printed.text(), "Unable to connect to net = N\n");
    EXPECT_EQ(endedWith, DDCanNet::kStartFailureExitCode);
}

// Without a free mailbox the net says so, ends its connection and is never
// initialised; a net that goes gives its mailbox back.
TEST_F(DDCanNetFakeBusTest, ANetWithoutMailboxFailsItsStartAndANetThatGoesGivesItsMailboxBack)
{
    TrevoBinding bus(FakeBus::entries());
    // Other mailboxes may exist already, so the counts are compared with this number and not with
    // 0.
    const std::int32_t before = OSH_getMailboxCount();
    {
        DDCanNet net("N", 0, "", kMachineConfiguration, bus, recordEnd);
        EXPECT_EQ(OSH_getMailboxCount(), before + 1);
    }
    EXPECT_EQ(OSH_getMailboxCount(), before);
    // The net was not disconnected by hand; the one call comes from its destructor.
    EXPECT_EQ(FakeBus::disconnects, 1);

    FakeBus::reset();
    std::vector<OSH_Mailbox> fillers;
    OSH_Mailbox box = nullptr;
    // Takes up the remaining mailboxes with the small size of one 4-byte message. The loop also
    // stops if a creation fails, so it can't run forever.
    while (OSH_getMailboxCount() < OSH_MAX_MAILBOXES &&
           OSH_createMailbox(&box, MessageSize{4}, MailboxSize{1}, MailboxName{"Filler"}) != nullptr) {
        fillers.push_back(box);
    }
    {
        FailedChecks reports;
        PrintRecorder printed;
        DDCanNet net("N", 0, "", kMachineConfiguration, bus, recordEnd);
        // The failed check is reported first, then the net's own reason with the number of
        // mailboxes, then the general start failure.
        EXPECT_EQ(printed.text(), "Connect to net = N\nASSERT: os_shell_nt_shared, line: 756\n"
                                  "No mailbox for net = N (300 mailboxes exist)\nUnable to init net = N\n");
        EXPECT_EQ(endedWith, DDCanNet::kStartFailureExitCode);
        EXPECT_EQ(reports.count(), 1U);
        EXPECT_EQ(net.mailbox(), nullptr);
        EXPECT_EQ(net.handle(), TrevoBinding::kNoHandle);
        // Still null since the reset above, which shows that init was not called.
        EXPECT_EQ(FakeBus::receive, nullptr);
        EXPECT_EQ(FakeBus::disconnects, 1);
    }
    // The failed start has already ended the connection, so the destructor must not do it a second
    // time.
    EXPECT_EQ(FakeBus::disconnects, 1);
    for (OSH_Mailbox& filler : fillers) {
        // Deleting also nulls the handle it is given, so the loop goes by reference.
        OSH_deleteMailbox(&filler);
        EXPECT_EQ(filler, nullptr);
    }
    EXPECT_EQ(OSH_getMailboxCount(), before);
}

TEST_F(DDCanNetFakeBusTest, TheBitRateCodeChoosesTheRateGivenToTheLibrary)
{
    // A first byte of 1 chooses the 250 rate, while 3 and 0 both end at 125.
    const std::vector<std::pair<DDCanConfiguration, std::int32_t>> cases = {
        {{{1, 0, 0, 0}}, TrevoBinding::kBitRate250Code}, {kMachineConfiguration, 125}, {{{0, 0, 0, 0}}, 125}};
    for (const auto& [configuration, expected] : cases) {
        FakeBus::reset();
        TrevoBinding bus(FakeBus::entries());
        DDCanNet net("N", 2, "", configuration, bus, recordEnd);
        EXPECT_EQ(FakeBus::bitRate, expected);
        EXPECT_EQ(FakeBus::byteA, 255);
        EXPECT_EQ(FakeBus::byteB, 255);
        // The library hands this pointer back with a received frame, and it is how the callback
        // finds its net.
        EXPECT_EQ(FakeBus::clientData, &net);
    }
    EXPECT_EQ(endedWith, 0);
    TrevoBinding bus(FakeBus::entries());
    DDCanNet machine("N", 13, "", kMachineConfiguration, bus, recordEnd);
    EXPECT_EQ(machine.configurationWord(), 0x03040903U);
    EXPECT_EQ(OSH_getMailboxSize(machine.mailbox()), DDCanNet::kMailboxFrames);
    std::vector<char> listing(64 * 1024);
    OSH_getMailboxInfo(listing.data(), static_cast<std::int32_t>(listing.size()));
    // The net's number, 13, is part of the mailbox name. The spaces around it keep a longer name
    // such as DDCanMbx130 from matching.
    EXPECT_NE(std::string(listing.data()).find(" DDCanMbx13 "), std::string::npos);
}

TEST_F(DDCanNetFakeBusTest, FramesLongerThanACanFrameAreRefusedBothWays)
{
    TrevoBinding bus(FakeBus::entries());
    FailedChecks reports;
    DDCanNet net("N", 4, "", kMachineConfiguration, bus, recordEnd);
    ASSERT_NE(FakeBus::receive, nullptr);

    TrevoFrame tooLong{};
    tooLong.id = 0x10;
    tooLong.length = 10;
    // Called as the library would call it. A length of 10 is above the eight bytes of a CAN frame,
    // so nothing reaches the mailbox and one check fails.
    FakeBus::receive(&tooLong, FakeBus::clientData);
    EXPECT_EQ(OSH_getMailCount(net.mailbox()), 0);
    EXPECT_EQ(reports.count(), 1U);

    TrevoFrame fits{};
    fits.id = 0x11;
    fits.length = 8;
    FakeBus::receive(&fits, FakeBus::clientData);
    EXPECT_EQ(OSH_getMailCount(net.mailbox()), 1);

    DDCanFrame out = hwtest::canFrameOf(0x12, {1, 2});
    out.length = 9;
    // The return value is 0 even for a refused frame; the untouched send counter and the second
    // failed check are what show the refusal.
    EXPECT_EQ(net.send(out), 0);
    EXPECT_EQ(FakeBus::sends, 0);
    EXPECT_EQ(reports.count(), 2U);
    out.length = 2;
    net.send(out);
    EXPECT_EQ(FakeBus::sends, 1);
}

TEST_F(DDCanNetFakeBusTest, BusErrorsArePrintedAndTheNetDisconnectsOnce)
{
    TrevoBinding bus(FakeBus::entries());
    {
        DDCanNet net("N", 5, "", kMachineConfiguration, bus, recordEnd);
        ASSERT_NE(FakeBus::error, nullptr);
        PrintRecorder printed;
        // The error callback is given a code alone and no client data, so the printed line can't
        // say which net it came from.
        FakeBus::error(TREVO_ERROR_LOCK);
        EXPECT_EQ(printed.text(), "** Can Error MAIN NET 2 **\n");
        net.disconnect();
    }
    // The explicit disconnect and the destructor together make a single call.
    EXPECT_EQ(FakeBus::disconnects, 1);
}

} // namespace
