#include <gtest/gtest.h>

#include <string>

#include "Base/eventmap/EventMap.h"
#include "Base/eventreport/EventReporting.h"
#include "EvrHandler/EventTcpServer.h"
#include "EvrHandler/EvrFrame.h"
#include "EvrHandler/EvrHandlerProcess.h"
#include "EvrHandler/OtaTcpServer.h"
#include "EvrTestMachine.h"
#include "HwTest/PrintedLines.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneralTest/ManualClocks.h"

using namespace evr;
using namespace evrtest;

namespace {

constexpr std::int32_t kOtaIdTcp = 44;
constexpr std::int32_t kHandlerIdTcp = 45;
constexpr std::int32_t kEventIdTcp = 46;

// The machine and the three processes on free ports, for the whole suite.
// Incoming checksums are checked.
struct EvrWorld {
    EvrWorld()
    {
        zel::eventreport::setEventMapCapacity(700);
        fillEvents(*zel::eventreport::EventMap::instance(), true);
        EvrServerSettings settings;
        settings.checkChecksum = true;
        ota = new OtaTcpServer(0, settings, proctest::localId(kOtaIdTcp), kHandlerIdTcp);
        events = new EventTcpServer(0, settings, proctest::localId(kEventIdTcp), kHandlerIdTcp);
        handler = new EvrHandlerProcess(2048, proctest::localId(kHandlerIdTcp), kEventIdTcp, kOtaIdTcp, nullptr,
                                        identity, machine.table, *zel::eventreport::EventMap::instance(), &strings,
                                        &clock, machine.db.get());
        zel::eventreport::EventReporting::instance()->registerReportListener(ProcessIdent(kHandlerIdTcp));
        zel::eventreport::EventReporting::instance()->startEventReporting(ProcessIdent(ProcessIdent::kNoProcess));
        ota->resume();
        events->resume();
        handler->resume();
    }

    TestDataBase machine;
    TestIdentity identity;
    TestStrings strings;
    ManualLocalClock clock{2026, 12, 17, 10, 20, 30};
    OtaTcpServer* ota;
    EventTcpServer* events;
    EvrHandlerProcess* handler;
};

EvrWorld& tcpWorld()
{
    static EvrWorld* const instance = new EvrWorld();
    return *instance;
}

std::string pushBodyTcp(std::uint8_t sequence, std::int32_t eventId, std::int32_t state)
{
    char text[96];
    std::snprintf(text, sizeof(text), "$%02xA2:%08x,00,%02x,\"2026-12-17 10:20:30\"*", sequence,
                  static_cast<unsigned>(eventId), static_cast<unsigned>(state));
    return text;
}

std::uint8_t sequenceOfTcp(const std::string& frame)
{
    return static_cast<std::uint8_t>(std::stoul(frame.substr(1, 2), nullptr, 16));
}

void acknowledgeTcp(LineClient& client, std::uint8_t sequence)
{
    char text[16];
    std::snprintf(text, sizeof(text), "$%02x00:06*", sequence);
    client.send(finishFrame(text));
}

} // namespace

TEST(EvrTcpTest, APushCarriesTheReportTextAsUtf8InEitherWidth)
{
    EvrMessage report(kRequestMail);
    report.setEventId(0x4e25);
    report.setBoom(2);
    report.setState(true);
    report.setText("bore");
    EXPECT_EQ("$07A2:00004e25,02,01,\"bore\"*", frameBody(EventTcpServer::pushFrame(7, report)));
    report.setTextUC(ZelStringUC(u"\u00e5r"));
    EXPECT_EQ("$07A2:00004e25,02,01,\"\xc3\xa5r\"*", frameBody(EventTcpServer::pushFrame(7, report)));
}

TEST(EvrTcpTest, ReportsRaisedBeforeTheEventClientArriveOldestFirstAndThe101stIsLost)
{
    EvrWorld& w = tcpWorld();
    for (std::int32_t id = kFirstBulk; id <= kFirstBulk + 100; ++id) {
        zel::eventreport::reportEvent(id);
    }
    LineClient client(w.events->getPort());
    ASSERT_TRUE(client.isConnected());
    for (std::int32_t i = 0; i < 100; ++i) {
        const std::string push = client.readLine();
        ASSERT_EQ(pushBodyTcp(static_cast<std::uint8_t>(i + 1), kFirstBulk + i, 1), frameBody(push)) << i;
        acknowledgeTcp(client, sequenceOfTcp(push));
    }
    zel::eventreport::reportEventState(kStated, false);
    EXPECT_EQ(pushBodyTcp(101, kStated, 0), frameBody(client.readLine()));
}

TEST(EvrTcpTest, AClientReadsWritesLooksUpAndRaisesEvents)
{
    EvrWorld& w = tcpWorld();
    LineClient events(w.events->getPort());
    LineClient client(w.ota->getPort());
    ASSERT_TRUE(client.isConnected());
    ASSERT_TRUE(events.isConnected());

    EXPECT_EQ("$0181:0803,\"1234 5678 90\",0067,0007,\"1.2.3\",02,\"2026-12-17 10:20:30\"*",
              frameBody(client.ask("$0101:*")));
    EXPECT_EQ("$0291:00,00004e25,01,6c,00000005,*", frameBody(client.ask("$0211:1,4e25,1,*")));
    // 101 is refused, 100 taken (no reply to a write); the read sent right
    // behind a write waits for the write's answer and sees its value.
    client.send(finishFrame("$0310:1,4e25,1,6c,65,*"));
    EXPECT_EQ("$0491:00,00004e25,01,6c,00000005,*", frameBody(client.ask("$0411:1,4e25,1,*")));
    client.send(finishFrame("$0510:1,DBI_TEST_LONG,1,6c,64,*"));
    EXPECT_EQ("$0691:00,00004e25,01,6c,00000064,*", frameBody(client.ask("$0611:1,4e25,1,*")));

    EXPECT_EQ("$0792:00004e26*", frameBody(client.ask("$0712:DBI_TEST_FLOAT,*")));
    EXPECT_EQ("$0800:15*\r\n", client.ask("$0812:DBI_NONE,*"));
    EXPECT_EQ("$0993:00004e25,6c,0002,00,\"0.0000e+000\",\"1.0000e+002\",\"DBI_TEST_LONG\",\"\"*",
              frameBody(client.ask("$0913:1,1,*")));
    EXPECT_EQ("$0aA0:fffea06f*", frameBody(client.ask("$0a20:EV_TEST_STATED,*")));
    // Position 1 is the lowest id; its text is the string table's answer for
    // no text.
    EXPECT_EQ("$0bA1:fffe9c24,02,00,00,\"EV_TEST_BULK\",\"T-1/0\"*", frameBody(client.ask("$0b21:1,1,*")));
    EXPECT_EQ("$0cA1:fffea06e,02,00,00,\"EV_TEST_OCCURS\",\"T5/0\"*", frameBody(client.ask("$0c21:0,fffea06e,*")));

    // A raised event comes back as a push on the event channel.
    client.send(finishFrame("$0d22:EV_TEST_STATED,1,*"));
    const std::string push = events.readLine();
    const std::uint8_t sequence = sequenceOfTcp(push);
    EXPECT_EQ(pushBodyTcp(sequence, kStated, 1), frameBody(push));
    acknowledgeTcp(events, sequence);
    client.send(finishFrame("$0e22:fffea06e,0,*"));
    EXPECT_EQ(pushBodyTcp(static_cast<std::uint8_t>(sequence + 1), kOccurs, 1), frameBody(events.readLine()));
}

TEST(EvrTcpTest, FramesAreCollectedIntoLinesWhateverTheReads)
{
    EvrWorld& w = tcpWorld();
    LineClient client(w.ota->getPort());
    const std::string identity = finishFrame("$2101:*");
    for (char c : identity) {
        client.send(std::string(1, c));
    }
    EXPECT_EQ("$2181", client.readLine().substr(0, 5));

    // A key (no reply) and an identity request in one write.
    client.send(finishFrame("$2214:enter,*") + finishFrame("$2301:*"));
    EXPECT_EQ("$2381", client.readLine().substr(0, 5));

    // A 200-byte line is refused once; the next frame is answered.
    client.send(std::string(200, 'x') + "\r\n" + finishFrame("$2401:*"));
    EXPECT_EQ("$2300:15*\r\n", client.readLine());
    EXPECT_EQ("$2481", client.readLine().substr(0, 5));

    // A wrong checksum is refused and the connection goes on.
    client.send("$2501:*0000\r\n");
    EXPECT_EQ("$2400:15*\r\n", client.readLine());
    EXPECT_EQ("$2681", client.ask("$2601:*").substr(0, 5));

    // Requests in one write, each sent before the answer to the one before
    // it: every one is answered, in the order sent.
    client.send(finishFrame("$2711:1,4e25,1,*") + finishFrame("$2812:DBI_TEST_FLOAT,*") + finishFrame("$2901:*"));
    EXPECT_EQ("$2791:00,00004e25,01,6c,", client.readLine().substr(0, 24));
    EXPECT_EQ("$2892:00004e26*", frameBody(client.readLine()));
    EXPECT_EQ("$2981", client.readLine().substr(0, 5));
}

TEST(EvrTcpTest, ASecondClientWaitsUntilTheFirstLeaves)
{
    EvrWorld& w = tcpWorld();
    LineClient first(w.ota->getPort());
    EXPECT_EQ("$3181", first.ask("$3101:*").substr(0, 5));
    LineClient second(w.ota->getPort());
    EXPECT_EQ("", second.ask("$3201:*", 300));
    first.close();
    EXPECT_EQ("$3281", second.readLine().substr(0, 5));
}

// A value that does not fit the type it is written as is refused with the
// negative acknowledgement and the item keeps its value; cut to its low
// bits, each of these would have been taken.
TEST(EvrTcpTest, AValueThatDoesNotFitItsTypeIsRefusedAndTheItemKeepsItsValue)
{
    EvrWorld& w = tcpWorld();
    LineClient client(w.ota->getPort());
    client.send(finishFrame("$4010:1,4e25,1,6c,9,*") + finishFrame("$4110:1,4e23,0,62,1,*") +
                finishFrame("$4210:1,a,0,77,9,*"));
    EXPECT_EQ("$4391:00,00004e25,01,6c,00000009,*", frameBody(client.ask("$4311:1,4e25,1,*")));
    struct Case {
        const char* write;
        const char* read;
        const char* value;
    } cases[] = {
        {"$4410:1,4e25,1,6c,100000007,*", "$4511:1,4e25,1,*", "$4591:00,00004e25,01,6c,00000009,*"},
        {"$4410:1,4e25,1,6c,-80000001,*", "$4511:1,4e25,1,*", "$4591:00,00004e25,01,6c,00000009,*"},
        {"$4410:1,4e25,1,6c,ffffffffffffffff,*", "$4511:1,4e25,1,*", "$4591:00,00004e25,01,6c,00000009,*"},
        {"$4410:1,4e23,0,62,-1,*", "$4511:1,4e23,0,*", "$4591:00,00004e23,00,62,01,*"},
        {"$4410:1,a,0,77,65539,*", "$4511:1,a,0,*", "$4591:00,0000000a,00,77,0009,*"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ("$4400:15*\r\n", client.ask(c.write)) << c.write;
        EXPECT_EQ(c.value, frameBody(client.ask(c.read))) << c.write;
    }
}

// Requests that are wrong or ask for what does not exist are the client's
// mistakes: each gets its answer (the negative acknowledgement, or the
// reply that says "not found") and none is a failed check or a printed
// line, however often it comes.
TEST(EvrTcpTest, WrongRequestsAreAnsweredWithoutAFailedCheckOrALine)
{
    EvrWorld& w = tcpWorld();
    hwtest::PrintedLines& printed = hwtest::printedSinceFirstCall();
    LineClient client(w.ota->getPort());
    ASSERT_EQ("$5081", client.ask("$5001:*").substr(0, 5));
    FailedChecks checks;
    printed.take();
    struct Case {
        std::string line;
        std::string answer;
    } cases[] = {
        {finishFrame("$5111:1,DBI_NONE,0,*"), "$5191:00,ffffffff,00,ff,*"},
        {finishFrame("$5211:1,1234,0,*"), "$5291:00,ffffffff,00,ff,*"},
        {finishFrame("$5310:1,4e25,1,6c,,*"), "$5300:15*\r\n"},
        {finishFrame("$5410:1,4e25,1,6c,*"), "$5400:15*\r\n"},
        {finishFrame("$5510:1,4e25,1,99,1,*"), "$5500:15*\r\n"},
        {finishFrame("$56ff:*"), "$5600:15*\r\n"},
        {finishFrame("$5714:PAGEUP,*"), "$5700:15*\r\n"},
        // Refused before its header: the sequence of the request before.
        {finishFrame("$"), "$5700:15*\r\n"},
        {"$\r\n", "$5700:15*\r\n"},
        {finishFrame("$5813:0,1234,*"), "$5893:00001234,ff,0000,00,"},
        {finishFrame("$5921:0,1234,*"), "$59A1:fffe7960,00,00,00,\"\",\"T-1/0\"*"},
    };
    for (int round = 0; round < 3; ++round) {
        for (const Case& c : cases) {
            client.send(c.line);
            EXPECT_EQ(c.answer, client.readLine().substr(0, c.answer.size())) << c.line;
        }
    }
    EXPECT_EQ(0u, checks.count());
    EXPECT_EQ(std::vector<std::string>{}, printed.take());
}
