#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "Base/Mail/CmdButtonMail.h"
#include "Base/Mail/FileBoxMail.h"
#include "EvrHandler/EventTcpServer.h"
#include "EvrHandler/EvrFrame.h"
#include "EvrHandler/EvrHandlerProcess.h"
#include "EvrHandler/OtaTcpServer.h"
#include "EvrTestMachine.h"
#include "Hw/SummarisedLine.h"
#include "HwTest/PrintedLines.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "process/MailRecorder.h"

using namespace evr;
using namespace evrtest;

namespace {

constexpr std::int32_t kOtaIdNotice = 144;
constexpr std::int32_t kHandlerIdNotice = 145;
constexpr std::int32_t kEventIdNotice = 146;
constexpr std::int32_t kButtonIdNotice = 7;

// Both servers with a recording process in the handler's place, and a
// recording process 7 for command buttons.
struct NoticeWorld {
    NoticeWorld()
    {
        proctest::ensureShell();
        EvrServerSettings settings;
        handler = new proctest::MailRecorder(kHandlerIdNotice);
        buttons = new proctest::MailRecorder(kButtonIdNotice);
        plans = new proctest::MailRecorder(OtaTcpServer::kDrillPlanReceiver);
        ota = new OtaTcpServer(0, settings, proctest::localId(kOtaIdNotice), kHandlerIdNotice);
        events = new EventTcpServer(0, settings, proctest::localId(kEventIdNotice), kHandlerIdNotice);
        handler->resume();
        buttons->resume();
        plans->resume();
        ota->resume();
        events->resume();
    }

    proctest::MailRecorder* handler;
    proctest::MailRecorder* buttons;
    proctest::MailRecorder* plans;
    OtaTcpServer* ota;
    EventTcpServer* events;
};

NoticeWorld& noticeWorld()
{
    static NoticeWorld* const instance = new NoticeWorld();
    return *instance;
}

// The manual clock of the frame time.
std::atomic<std::uint32_t> g_noticeTicks{0};
std::uint32_t noticeTicks()
{
    return g_noticeTicks.load();
}

// The types of the notices the recorder got.
std::vector<std::int32_t> noticeTypes(proctest::MailRecorder& recorder)
{
    std::vector<std::int32_t> types;
    for (ZelMail mail : recorder.mails()) {
        if (mail.getMsgId() == kNoticeMail) {
            EvrMessage notice(kNoticeMail);
            notice.fromMail(mail);
            types.push_back(notice.getRequestType());
        }
    }
    return types;
}

// The requests the recorder got (the notices left out).
std::size_t requestCount(proctest::MailRecorder& recorder)
{
    const std::vector<ZelMail> mails = recorder.mails();
    return static_cast<std::size_t>(
        std::count_if(mails.begin(), mails.end(), [](ZelMail m) { return m.getMsgId() == kRequestMail; }));
}

EvrDbRespMsg longValueReply(std::int32_t itemId, std::int32_t value)
{
    EvrDbRespMsg reply(kValueReplyMail);
    reply.itemId = itemId;
    reply.index = 0;
    reply.typeLetter = 'l';
    reply.longValue = value;
    return reply;
}

} // namespace

TEST(EvrServerNoticeTest, EachClientIsAnnouncedAndLostExactlyOnce)
{
    NoticeWorld& w = noticeWorld();
    w.handler->clear();
    {
        LineClient ota(w.ota->getPort());
        ASSERT_TRUE(proctest::waitFor([&] { return noticeTypes(*w.handler).size() == 1; }));
        // A request waits for the handler, which never answers here.
        ota.send(finishFrame("$0101:*"));
        ASSERT_TRUE(proctest::waitFor([&] { return w.ota->getServerState() == 2; }));
    }
    // The server has dropped the client once its lost notice is in (the
    // state says no client a moment before).
    ASSERT_TRUE(proctest::waitFor([&] { return noticeTypes(*w.handler).size() == 2; }));
    // The answer the gone client asked for, as a handler gives it at last.
    w.handler->send(ProcessIdent(kOtaIdNotice), identityReply());
    {
        LineClient events(w.events->getPort());
        ASSERT_TRUE(proctest::waitFor([&] { return noticeTypes(*w.handler).size() == 3; }));
    }
    ASSERT_TRUE(proctest::waitFor([&] { return noticeTypes(*w.handler).size() == 4; }));
    // A server's notices reach the handler in order: a repeat of a notice
    // above would come before that server's notice of its next client.
    LineClient nextOta(w.ota->getPort());
    LineClient nextEvents(w.events->getPort());
    ASSERT_TRUE(proctest::waitFor([&] { return noticeTypes(*w.handler).size() >= 6; }));
    std::vector<std::int32_t> types = noticeTypes(*w.handler);
    // The two servers' new notices in the order of their numbers.
    std::sort(types.begin() + 4, types.end());
    EXPECT_EQ((std::vector<std::int32_t>{kCmdClientAttached, kCmdClientLost, kEventClientAttached, kEventClientLost,
                                         kCmdClientAttached, kEventClientAttached}),
              types);
}

TEST(EvrServerNoticeTest, CommandButtonsGoOnlyToProcessesOfThisProgram)
{
    NoticeWorld& w = noticeWorld();
    w.buttons->clear();
    LineClient client(w.ota->getPort());
    client.send(finishFrame("$01B0:1000003,1000007,*"));
    ASSERT_TRUE(proctest::waitFor([&] { return w.buttons->mails().size() == 1; }));
    ZelMail mail = w.buttons->mails()[0];
    EXPECT_EQ(CmdButtonMail::kMessageId, mail.getMsgId());
    EXPECT_EQ(kOtaIdNotice, mail.getSender().getProcessId());
    CmdButtonMail button;
    button.fromMail(mail);
    EXPECT_EQ(3, button.getButton());

    EXPECT_EQ("$0200:15*\r\n", client.ask("$02B0:1000003,1000999,*"));
}

TEST(EvrServerNoticeTest, ADrillPlanNameGoesUpperCasedToTheFileBox)
{
    NoticeWorld& w = noticeWorld();
    LineClient client(w.ota->getPort());
    client.send(finishFrame("$01B1:plan_7.xml,*"));
    ASSERT_TRUE(proctest::waitFor([&] { return w.plans->mails().size() == 1; }));
    ZelMail mail = w.plans->mails()[0];
    FileBoxMail box;
    box.fromMail(mail);
    EXPECT_EQ(0, box.getFileBoxNumber());
    EXPECT_EQ(-200001, box.getSecondValue());
    EXPECT_EQ(DISK_SLOT1, box.getFile().getDisk());
    EXPECT_STREQ("PLAN_7.XML", box.getFile().getName().c_str());
    EXPECT_EQ("$0200:15*\r\n", client.ask("$02B1:..,*"));
}

TEST(EvrServerNoticeTest, PushesCountFromOneAndThe256thCarriesSequenceZero)
{
    NoticeWorld& w = noticeWorld();
    LineClient client(w.events->getPort());
    ASSERT_TRUE(client.isConnected());
    // Only type 8 from the handler is pushed.
    EvrMessage raise(kRequestMail);
    raise.setRequestType(kEventRaise);
    w.handler->send(ProcessIdent(kEventIdNotice), raise);
    EvrMessage report(kRequestMail);
    report.setRequestType(kEventReport);
    report.setEventId(20005);
    report.setState(true);
    report.setText("2026-12-17 10:20:30");
    for (int i = 1; i <= 256; ++i) {
        w.handler->send(ProcessIdent(kEventIdNotice), report);
    }
    for (int i = 1; i <= 256; ++i) {
        const std::string push = client.readLine();
        char head[32];
        std::snprintf(head, sizeof(head), "$%02xA2:00004e25,00,01,", i & 0xff);
        ASSERT_EQ(head, push.substr(0, 21)) << i;
        EXPECT_EQ(FrameChecksum::kGood, checkFrameChecksum(push));
    }
}

TEST(EvrServerNoticeTest, AcknowledgementsAreTypeZeroWithCodeSix)
{
    struct Case {
        std::string line;
        bool acknowledgement;
    } cases[] = {{finishFrame("$0700:06*"), true},     {finishFrame("$0700:15*"), false},
                 {finishFrame("$ff00:06*"), true},     {finishFrame("$0701:06*"), false},
                 {"$0700:06*0000\r\n", false},          {finishFrame("$0700:06,x,*"), false},
                 {finishFrame("0700:06*"), false},      {"", false}};
    for (const Case& c : cases) {
        std::uint8_t sequence = 0;
        EXPECT_EQ(c.acknowledgement, EventTcpServer::readAcknowledgement(c.line, true, sequence)) << c.line;
        if (c.acknowledgement) {
            EXPECT_EQ(std::stoul(c.line.substr(1, 2), nullptr, 16), sequence) << c.line;
        }
    }
    std::uint8_t sequence = 0;
    EXPECT_TRUE(EventTcpServer::readAcknowledgement("$0700:06*0000\r\n", false, sequence));
    EXPECT_EQ(7, sequence);
}

// Pushes sent one behind the other before their acknowledgements came are
// each accepted when acknowledged in order; an acknowledgement takes the
// pushes before its own, so that one acknowledged again, or before, is
// refused.
TEST(EvrServerNoticeTest, EachPushSentBeforeTheAcknowledgementsCameIsAcceptedInOrder)
{
    NoticeWorld& w = noticeWorld();
    hwtest::PrintedLines& printed = hwtest::printedSinceFirstCall();
    LineClient client(w.events->getPort());
    ASSERT_TRUE(client.isConnected());
    EvrMessage report(kRequestMail);
    report.setRequestType(kEventReport);
    report.setEventId(20005);
    report.setText("2026-12-17 10:20:30");
    for (int i = 0; i < 21; ++i) {
        w.handler->send(ProcessIdent(kEventIdNotice), report);
    }
    std::vector<std::string> sequences;
    for (int i = 0; i < 21; ++i) {
        const std::string push = client.readLine();
        ASSERT_EQ("A2:", push.substr(3, 3)) << i;
        sequences.push_back(push.substr(1, 2));
    }
    printed.take();
    for (int i = 0; i < 19; ++i) {
        client.send(finishFrame("$" + sequences[static_cast<std::size_t>(i)] + "00:06*"));
    }
    // The last but one is taken by the last, the first again is refused.
    client.send(finishFrame("$" + sequences[20] + "00:06*"));
    client.send(finishFrame("$" + sequences[19] + "00:06*"));
    client.send(finishFrame("$" + sequences[0] + "00:06*"));
    ASSERT_TRUE(proctest::waitFor([&] { return printed.count("Event-push") == 22; }));
    EXPECT_EQ(20, printed.count("received by OTA Client and accepted!"));
    EXPECT_EQ(2, printed.count("rejected!"));
}

// A client of the event channel that sends nothing for the idle time is
// dropped as on the request channel, and the one waiting behind it comes in.
TEST(EvrServerNoticeTest, ASilentEventClientIsDroppedAfterTheIdleTime)
{
    proctest::ensureShell();
    EvrServerSettings settings;
    settings.ticks = &noticeTicks;
    proctest::MailRecorder* handler = new proctest::MailRecorder(243);
    EventTcpServer* events = new EventTcpServer(0, settings, proctest::localId(242), 243);
    handler->resume();
    events->resume();
    LineClient silent(events->getPort());
    ASSERT_TRUE(proctest::waitFor([&] { return noticeTypes(*handler).size() == 1; }));
    LineClient next(events->getPort());
    g_noticeTicks += static_cast<std::uint32_t>(settings.idleTimeoutMs) - 1;
    EXPECT_FALSE(proctest::waitFor([&] { return noticeTypes(*handler).size() > 1; }, 300));
    g_noticeTicks += 1;
    ASSERT_TRUE(proctest::waitFor([&] { return noticeTypes(*handler).size() == 3; }));
    EXPECT_EQ((std::vector<std::int32_t>{kEventClientAttached, kEventClientLost, kEventClientAttached}),
              noticeTypes(*handler));
}

// A report that finds its client gone is held until a client acknowledges
// its push: the client waiting behind, gone before it was served, never
// had it, and the next one gets it. Once acknowledged it is held no more.
TEST(EvrServerNoticeTest, AHeldReportGoesToEachClientUntilOneAcknowledgesIt)
{
    proctest::ensureShell();
    hwtest::PrintedLines& printed = hwtest::printedSinceFirstCall();
    EvrServerSettings settings;
    proctest::MailRecorder* handler = new proctest::MailRecorder(235);
    EventTcpServer* events = new EventTcpServer(0, settings, proctest::localId(234), 235);
    handler->resume();
    events->resume();
    EvrMessage report(kRequestMail);
    report.setRequestType(kEventReport);
    report.setEventId(20005);
    report.setText("2026-12-17 10:20:30");
    {
        LineClient first(events->getPort());
        ASSERT_TRUE(proctest::waitFor([&] { return noticeTypes(*handler).size() == 1; }));
        LineClient second(events->getPort());
        second.close();
        first.close();
        handler->send(ProcessIdent(234), report);
    }
    ASSERT_TRUE(proctest::waitFor([&] { return noticeTypes(*handler).size() == 4; }));
    std::string sequence;
    {
        LineClient third(events->getPort());
        const std::string push = third.readLine();
        ASSERT_NE("", push) << "the held report was lost";
        ASSERT_EQ("A2:00004e25,00,00,", push.substr(3, 18));
        sequence = push.substr(1, 2);
        third.send(finishFrame("$" + sequence + "00:06*"));
        ASSERT_TRUE(proctest::waitFor(
            [&] { return printed.count("Event-push " + sequence + " received by OTA Client and accepted!") == 1; }));
    }
    ASSERT_TRUE(proctest::waitFor([&] { return noticeTypes(*handler).size() == 6; }));
    LineClient fourth(events->getPort());
    EXPECT_EQ("", fourth.readLine(300));
}

// A push leaves as its report comes, not at the end of a socket read's time.
TEST(EvrServerNoticeTest, APushLeavesAsItsReportComes)
{
    NoticeWorld& w = noticeWorld();
    LineClient client(w.events->getPort());
    ASSERT_TRUE(client.isConnected());
    EvrMessage report(kRequestMail);
    report.setRequestType(kEventReport);
    report.setText("2026-12-17 10:20:30");
    std::vector<std::uint32_t> times;
    for (int i = 0; i < 21; ++i) {
        const std::uint32_t start = OSH_getTickCount();
        w.handler->send(ProcessIdent(kEventIdNotice), report);
        ASSERT_NE("", client.readLine());
        times.push_back(OSH_getTickCount() - start);
    }
    std::sort(times.begin(), times.end());
    // A read of 100 ms between looks at the mailbox gives 50 ms.
    EXPECT_LT(times[10], 20u);
}

// A client that sends nothing for the idle time is dropped (its
// connection closed, then the lost notice), and the one waiting behind it
// comes in.
TEST(EvrServerNoticeTest, ASilentClientIsDroppedAndTheNextComesIn)
{
    proctest::ensureShell();
    EvrServerSettings settings;
    settings.idleTimeoutMs = 200;
    proctest::MailRecorder* handler = new proctest::MailRecorder(245);
    OtaTcpServer* ota = new OtaTcpServer(0, settings, proctest::localId(244), 245);
    handler->resume();
    ota->resume();
    LineClient silent(ota->getPort());
    ASSERT_TRUE(proctest::waitFor([&] { return noticeTypes(*handler).size() == 1; }));
    LineClient next(ota->getPort());
    ASSERT_TRUE(proctest::waitFor([&] { return noticeTypes(*handler).size() == 3; }));
    EXPECT_EQ((std::vector<std::int32_t>{kCmdClientAttached, kCmdClientLost, kCmdClientAttached}),
              noticeTypes(*handler));
}

// Requests sent while an answer is awaited wait their turn, as many as the
// bound; the one beyond it is refused at once with its own sequence, and
// the waiting ones are served in their order as the answers come.
TEST(EvrServerNoticeTest, RequestsBeyondTheWaitingBoundAreRefusedAndTheOthersServedInOrder)
{
    NoticeWorld& w = noticeWorld();
    // Earlier tests' requests are all in: what comes now is this client's.
    w.handler->clear();
    LineClient client(w.ota->getPort());
    client.send(finishFrame("$0101:*"));
    // The first request is mailed as the server starts to wait: it is
    // cleared only once the handler holds it, or it would be counted below.
    ASSERT_TRUE(proctest::waitFor([&] { return requestCount(*w.handler) == 1; }));
    ASSERT_TRUE(proctest::waitFor([&] { return w.ota->getServerState() == 2; }));
    w.handler->clear();
    std::string burst;
    for (int sequence = 2; sequence <= 10; ++sequence) {
        char body[16];
        std::snprintf(body, sizeof(body), "$%02x01:*", sequence);
        burst += finishFrame(body);
    }
    client.send(burst);
    EXPECT_EQ("$0a00:15*\r\n", client.readLine());
    for (int sequence = 1; sequence <= 9; ++sequence) {
        // Each waiting request reaches the handler only after the answer
        // to the one before it.
        // A notice of an earlier test's client may still come in: only the
        // requests count.
        ASSERT_TRUE(proctest::waitFor([&] { return requestCount(*w.handler) == std::size_t(sequence - 1); }));
        w.handler->send(ProcessIdent(kOtaIdNotice), identityReply());
        char head[8];
        std::snprintf(head, sizeof(head), "$%02x81", sequence);
        EXPECT_EQ(head, client.readLine().substr(0, 5));
    }
    EXPECT_EQ(8u, requestCount(*w.handler));
    EXPECT_EQ(1, w.ota->getServerState());
}

// A client that goes away while its requests wait is one event, said once:
// the answers nobody takes are not sent and are no failed checks.
TEST(EvrServerNoticeTest, AClientGoneWhileItsRequestsWaitIsSaidOnce)
{
    NoticeWorld& w = noticeWorld();
    hwtest::PrintedLines& printed = hwtest::printedSinceFirstCall();
    FailedChecks checks;
    w.handler->clear();
    LineClient client(w.ota->getPort());
    client.send(finishFrame("$0101:*"));
    // This client's request is in, after its attached notice (and the lost
    // one of the client before): the state is this client's.
    ASSERT_TRUE(proctest::waitFor([&] { return requestCount(*w.handler) == 1; }));
    ASSERT_TRUE(proctest::waitFor([&] { return w.ota->getServerState() == 2; }));
    std::string junk;
    for (std::size_t i = 0; i <= OtaTcpServer::kMaxWaitingRequests; ++i) {
        junk += "junk\r\n";
    }
    client.send(junk);
    // The line beyond the bound is refused: every line has been read.
    ASSERT_EQ("$0000:15*\r\n", client.readLine());
    w.handler->clear();
    client.reset();
    w.handler->send(ProcessIdent(kOtaIdNotice), identityReply());
    ASSERT_TRUE(proctest::waitFor([&] { return !noticeTypes(*w.handler).empty(); }));
    EXPECT_EQ((std::vector<std::int32_t>{kCmdClientLost}), noticeTypes(*w.handler));
    // Said when the answer finds the client gone; not when the server has
    // read the reset before the answer came.
    EXPECT_GE(1, printed.count("closed the connection before its answer"));
    EXPECT_EQ(0u, checks.count());
}

// A client that trickles a frame without ever ending it is dropped once its
// frame has taken the frame time, with one line, and the client queued
// behind it is served.
TEST(EvrServerNoticeTest, AClientTricklingAFrameIsDroppedAndTheNextComesIn)
{
    proctest::ensureShell();
    hwtest::PrintedLines& printed = hwtest::printedSinceFirstCall();
    EvrServerSettings settings;
    settings.ticks = &noticeTicks;
    proctest::MailRecorder* handler = new proctest::MailRecorder(247);
    OtaTcpServer* ota = new OtaTcpServer(0, settings, proctest::localId(246), 247);
    handler->resume();
    ota->resume();
    LineClient slow(ota->getPort());
    ASSERT_TRUE(proctest::waitFor([&] { return noticeTypes(*handler).size() == 1; }));
    LineClient next(ota->getPort());
    // A whole frame, answered, and the start of the next in one write: the
    // answer shows that the begun frame has been read.
    slow.send(finishFrame("$01B1:..,*") + "$02B1:");
    ASSERT_EQ("$0100:15*\r\n", slow.readLine());
    for (int second = 1; second <= 30 && noticeTypes(*handler).size() == 1; ++second) {
        g_noticeTicks += 1000;
        slow.send("x");
        proctest::waitFor([&] { return noticeTypes(*handler).size() > 1; }, second < 5 ? 1 : 200);
    }
    ASSERT_TRUE(proctest::waitFor([&] { return noticeTypes(*handler).size() == 3; }));
    EXPECT_EQ((std::vector<std::int32_t>{kCmdClientAttached, kCmdClientLost, kCmdClientAttached}),
              noticeTypes(*handler));
    EXPECT_EQ(1, printed.count("Client 127.0.0.1 sent no whole frame within 5 s, connection closed"));
    EXPECT_EQ("$0300:15*\r\n", next.ask("$03B1:..,*"));
}

// A client that never reads its answers is dropped once an answer has
// waited the frame time for it, with one line, and the client queued
// behind it is served.
TEST(EvrServerNoticeTest, AClientThatTakesNoAnswersIsDroppedAndTheNextComesIn)
{
    proctest::ensureShell();
    hwtest::PrintedLines& printed = hwtest::printedSinceFirstCall();
    EvrServerSettings settings;
    settings.ticks = &noticeTicks;
    proctest::MailRecorder* handler = new proctest::MailRecorder(249);
    OtaTcpServer* ota = new OtaTcpServer(0, settings, proctest::localId(248), 249);
    handler->resume();
    ota->resume();
    LineClient deaf(ota->getPort());
    ASSERT_TRUE(proctest::waitFor([&] { return noticeTypes(*handler).size() == 1; }));
    LineClient next(ota->getPort());
    // Unknown requests (each a failed check of the parser), each answered
    // at once with the negative acknowledgement, until neither way takes
    // more.
    std::string requests;
    for (int i = 0; i < 100; ++i) {
        requests += finishFrame("$01ff:*");
    }
    ASSERT_GT(deaf.fill(requests), 0u);
    // Each step a whole frame time: the first that finds the server in a
    // send that waits for the client ends it.
    for (int step = 0; step < 10 && noticeTypes(*handler).size() == 1; ++step) {
        g_noticeTicks += 5000;
        proctest::waitFor([&] { return noticeTypes(*handler).size() > 1; }, 1100);
    }
    ASSERT_TRUE(proctest::waitFor([&] { return noticeTypes(*handler).size() == 3; }));
    EXPECT_EQ(1, printed.count("Client 127.0.0.1 took no answer within 5 s, connection closed"));
    EXPECT_EQ("$0200:15*\r\n", next.ask("$02ff:*"));
}

// A client that leaves before its answer has come leaves that answer owed:
// when it comes it is dropped, and each later answer reaches the request it
// answers, of another kind or of the same.
TEST(EvrServerNoticeTest, AnAnswerForAGoneClientIsDroppedAndEachAnswerReachesItsOwnRequest)
{
    NoticeWorld& w = noticeWorld();
    w.handler->clear();
    {
        LineClient first(w.ota->getPort());
        first.send(finishFrame("$0111:1,4e25,1,*"));
        ASSERT_TRUE(proctest::waitFor([&] { return requestCount(*w.handler) == 1; }));
        first.reset();
    }
    LineClient second(w.ota->getPort());
    second.send(finishFrame("$0201:*"));
    ASSERT_TRUE(proctest::waitFor([&] { return requestCount(*w.handler) == 2; }));
    w.handler->send(ProcessIdent(kOtaIdNotice), longValueReply(0x4e25, 1));
    w.handler->send(ProcessIdent(kOtaIdNotice), identityReply());
    EXPECT_EQ("$0281:", second.readLine().substr(0, 6));
    second.reset();

    {
        LineClient third(w.ota->getPort());
        third.send(finishFrame("$0311:1,4e25,1,*"));
        ASSERT_TRUE(proctest::waitFor([&] { return requestCount(*w.handler) == 3; }));
        third.reset();
    }
    LineClient fourth(w.ota->getPort());
    fourth.send(finishFrame("$0411:1,4e26,1,*"));
    ASSERT_TRUE(proctest::waitFor([&] { return requestCount(*w.handler) == 4; }));
    w.handler->send(ProcessIdent(kOtaIdNotice), longValueReply(0x4e25, 3));
    w.handler->send(ProcessIdent(kOtaIdNotice), longValueReply(0x4e26, 4));
    EXPECT_EQ("$0491:00,00004e26,01,6c,00000004,*", frameBody(fourth.readLine()));
    EXPECT_EQ("", fourth.readLine(300));
}

// An answer that does not come within the answer time is given up with the
// negative acknowledgement of its request; when it comes at last it is
// dropped, and the next request gets its own answer.
TEST(EvrServerNoticeTest, AnAnswerThatDoesNotComeEndsInTheNegativeAcknowledgement)
{
    proctest::ensureShell();
    EvrServerSettings settings;
    settings.ticks = &noticeTicks;
    proctest::MailRecorder* handler = new proctest::MailRecorder(241);
    OtaTcpServer* ota = new OtaTcpServer(0, settings, proctest::localId(240), 241);
    handler->resume();
    ota->resume();
    LineClient client(ota->getPort());
    client.send(finishFrame("$0101:*"));
    ASSERT_TRUE(proctest::waitFor([&] { return requestCount(*handler) == 1; }));
    g_noticeTicks += OtaTcpServer::kAnswerTimeoutMs - 1;
    EXPECT_EQ("", client.readLine(300));
    g_noticeTicks += 1;
    EXPECT_EQ("$0100:15*\r\n", client.readLine());
    EXPECT_EQ(1, ota->getServerState());
    handler->send(ProcessIdent(240), identityReply());
    client.send(finishFrame("$0201:*"));
    ASSERT_TRUE(proctest::waitFor([&] { return requestCount(*handler) == 2; }));
    handler->send(ProcessIdent(240), identityReply());
    EXPECT_EQ("$0281:", client.readLine().substr(0, 6));
    EXPECT_EQ("", client.readLine(300));
}

// A request client that connects and leaves in a loop is said at most once
// a second, with the number of its comings and goings; a value read prints
// nothing.
TEST(EvrServerNoticeTest, ClientsComingAndGoingAreSaidAtMostOnceASecondWithTheirNumber)
{
    // Alone in this suite, so that no other handler prints these lines.
    hwtest::PrintedLines& printed = hwtest::printedSinceFirstCall();
    TestDataBase* machine = new TestDataBase();
    TestIdentity* identity = new TestIdentity();
    ManualLocalClock* clock = new ManualLocalClock(2026, 12, 17, 10, 20, 30);
    proctest::MailRecorder* server = new proctest::MailRecorder(231);
    EvrHandlerProcess* handler =
        new EvrHandlerProcess(2048, proctest::localId(230), 232, 231, nullptr, *identity, machine->table,
                              *zel::eventreport::EventMap::instance(), nullptr, clock, machine->db.get(),
                              &noticeTicks);
    server->resume();
    handler->resume();
    printed.take();
    for (int i = 0; i < 10; ++i) {
        for (std::int32_t type : {kCmdClientAttached, kCmdClientLost}) {
            EvrMessage notice(kNoticeMail);
            notice.setRequestType(type);
            server->send(ProcessIdent(230), notice);
        }
    }
    EvrMessage read(kRequestMail);
    read.setRequestType(kParameterRead);
    read.setItemId(kLong);
    read.setItemIndex(0);
    read.setQualifier(1);
    server->send(ProcessIdent(230), read);
    // The answer comes after every notice has been taken.
    ASSERT_TRUE(proctest::waitFor([&] { return !server->mails().empty(); }));
    EXPECT_EQ(1, printed.count("Cmd. Client found!!"));
    EXPECT_EQ(1, printed.count("No Client attached on cmd. channel"));
    EXPECT_EQ(0, printed.count("LongValue"));
    g_noticeTicks += 1000;
    ASSERT_TRUE(proctest::waitFor([&] { return printed.count("times in") == 2; }));
    EXPECT_EQ(1, printed.count("Cmd. Client found!! (9 times in 1.0 s)"));
    EXPECT_EQ(1, printed.count("No Client attached on cmd. channel (9 times in 1.0 s)"));
}

// The answers to writes are said at most once a second each, with their
// number when more came.
TEST(EvrServerNoticeTest, WriteAnswersAreSaidAtMostOnceASecondWithTheirNumber)
{
    proctest::ensureShell();
    hwtest::PrintedLines& printed = hwtest::printedSinceFirstCall();
    EvrServerSettings settings;
    settings.ticks = &noticeTicks;
    proctest::MailRecorder* handler = new proctest::MailRecorder(237);
    OtaTcpServer* ota = new OtaTcpServer(0, settings, proctest::localId(236), 237);
    handler->resume();
    ota->resume();
    LineClient client(ota->getPort());
    printed.take();
    for (int sequence = 1; sequence <= 7; ++sequence) {
        char body[48];
        std::snprintf(body, sizeof(body), "$%02x10:1,DBI_TEST_LONG,1,6c,64,*", sequence);
        client.send(finishFrame(body));
        ASSERT_TRUE(proctest::waitFor([&] { return requestCount(*handler) == std::size_t(sequence); }));
        EvrDbRespMsg reply(kWriteReplyMail);
        reply.typeLetter = 'b';
        reply.boolValue = sequence < 5;
        handler->send(ProcessIdent(236), reply);
    }
    // The last answer is in once the next request reaches the handler.
    client.send(finishFrame("$0801:*"));
    ASSERT_TRUE(proctest::waitFor([&] { return requestCount(*handler) == 8; }));
    EXPECT_EQ(1, printed.count("SetDbParam accepted!"));
    EXPECT_EQ(1, printed.count("SetDbParam rejected!"));
    g_noticeTicks += SummarisedLine::kIntervalMs;
    ASSERT_TRUE(proctest::waitFor([&] { return printed.count("times in") == 2; }));
    EXPECT_EQ(1, printed.count("SetDbParam accepted! (3 times in 1.0 s)"));
    EXPECT_EQ(1, printed.count("SetDbParam rejected! (2 times in 1.0 s)"));
}
