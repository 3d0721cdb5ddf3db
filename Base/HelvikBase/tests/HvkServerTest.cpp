// The HVK request server, the HVK process and the status server over real
// sockets on 127.0.0.1 (free ports): a central net with an analog input,
// a digital input and an analog output, two global control variables, and
// the three servers as the start-up creates them. The answer wait and the
// SYNC delay run on a manual clock.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "BusTestSupport.h"
#include "HelvikBase/ControlVariables.h"
#include "HelvikBase/CustomIO.h"
#include "HelvikBase/HvkMessages.h"
#include "HelvikBase/HvkProcess.h"
#include "HelvikBase/HvkProtocol.h"
#include "HelvikBase/HvkServices.h"
#include "HelvikBase/HvkStatusServer.h"
#include "HelvikBase/HvkTcpServer.h"
#include "HelvikBase/IoType.h"
#include "HelvikBase/Net.h"
#include "HelvikBase/Nets.h"
#include "HelvikBase/SimConf.h"
#include "HelvikModuleInfoFixture.h"
#include "HelvikTestSupport.h"
#include "HvkTestClient.h"
#include "TestDataBase.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ZelProcess.h"
#include "process/ProcessTestSupport.h"

namespace {

std::atomic<std::uint32_t> g_hvkTicks{1000};

std::uint32_t hvkTicks()
{
    return g_hvkTicks;
}

// A custom I/O of the central net with a long and a bool control variable.
class HvkModel : public CustomIO {
public:
    HvkModel() : CustomIO(0, BitMask128::ALL, BitMask128::ALL, BitMask128::ALL, "Drill", "")
    {
        addControlVariable(&feed, 0);
        addControlVariable(&hold, 0);
    }
    ControlLong feed{"Feed", -100.0, 0.0, 100.0};
    ControlBool hold{"Hold", 1.0};
};

// The signals, the variables and the servers; with a model, also the
// custom I/O above.
class HvkWorld {
public:
    explicit HvkWorld(bool requestServer = true, bool withModel = false)
    {
        units.setUnits(UnitFamily::IoT2, -1, {0});
        SimConf::instance()->setMachineType(BitMask128(0, 0x1));
        Nets::instance()->setNet(0, new Net(0));
        add(&Nets::addAnalogInput, VoIoT2AnalogIn10Bit, "THRUST_OIL_TEMP", "B362", "D510 Analog input", 12);
        add(&Nets::addDigitalInput, VoIoT2DigitalIn, "EMERGENCY_STOP", "S100", "D510 Digital input", 7);
        add(&Nets::addAnalogOutput, VoIoT2PWMDouble, "FEED_VALVE", "Y7", "D510 PWM output", 0);
        ControlVariables::instance()->addVariable(&maxSpeed);
        ControlVariables::instance()->addVariable(&disableSend);
        if (withModel) {
            model = new HvkModel();
        }
        helviktest::startDataBase();
        HvkSettings settings;
        settings.firstPort = 0;
        services.reset(new HvkServices(settings, &hvkTicks));
        services->createStatusServer();
        if (requestServer) {
            services->createRequestServer();
        }
        OSH_start();
        if (requestServer) {
            EXPECT_TRUE(helviktest::eventually([] { return getHvkReady(); }));
        }
    }

    // The sync provider of the central net, as the net's task would call it.
    CustomIO* syncProvider() const
    {
        Net* net = nullptr;
        Nets::instance()->getNet(0, net);
        ZelList<CustomIO*> customIOs;
        net->getCustomIOs().getAll(customIOs);
        for (CustomIO* customIo : customIOs) {
            if (customIo->getSignalName() == ZelString("CanSyncProvider")) {
                return customIo;
            }
        }
        return nullptr;
    }

    helviktest::Shell shell;
    helviktest::SimulatorModuleInfo moduleInfo;
    helviktest::TestUnits units;
    ControlLong maxSpeed{"MaxDrillSpeed", -100.0, 0.0, 100.0};
    ControlBool disableSend{"DisableSend", 0.0};
    // Lives to the end of the program, as custom I/Os do.
    HvkModel* model = nullptr;
    std::unique_ptr<HvkServices> services;

private:
    static void add(void (Nets::*what)(const ItemDescriptor&), std::int32_t ioType, const char* name, const char* tag,
                    const char* moduleText, std::int32_t channelCode)
    {
        (Nets::instance()->*what)(helviktest::netZeroItem(ioType, channelCode, tag, name, moduleText));
    }
};

std::string valueReplyHvk(const char* node, const char* name, const std::string& value)
{
    return std::string("$") + node + "B7:0001," + name + ",0,0,ALL,\"" + value + "\",*0000\r\n";
}

// Each request of the table answered with its reply, byte for byte.
struct HvkExchange {
    const char* request;
    std::string reply;
};
void expectRepliesHvk(HvkTestClient& client, const std::vector<HvkExchange>& exchanges)
{
    for (const HvkExchange& exchange : exchanges) {
        EXPECT_EQ(exchange.reply, client.ask(exchange.request)) << exchange.request;
    }
}

// A process that takes mails and never answers.
class SilentHvkPeer : public ZelProcess {
public:
    static constexpr ProcessSetup kSetup{TaskPriority{20}, StackSize{65536}, MailboxSize{50}};

    explicit SilentHvkPeer(std::int32_t id) : ZelProcess(proctest::localId(id), kSetup, "SilentPeer", nullptr, false) {}
    void run() override
    {
        ZelMail mail;
        for (;;) {
            receive(mail);
            if (mail.getMsgId() != hvk::kClientNoticeMail) {
                ++requests;
            }
        }
    }
    std::atomic<int> requests{0};
};

} // namespace

TEST(HvkServerTest, EachCommandIsAnsweredWithItsReplyBytes)
{
    HvkWorld world;
    HvkTestClient client(world.services->getRequestPort());
    ASSERT_TRUE(client.isConnected());
    const std::string centre = hvk::formatValue(centreValueOf(VoIoT2AnalogIn10Bit));
    expectRepliesHvk(
        client,
        {
            {"$0130:*0000\r\n", "$01B0:READY*0000\r\n"},
            {"$0130:x*0000\r\n", "$0130:fc,\"COMMAND SYNTAX ERROR\"*ABCD\r\n"},
            {"$0133:*0000\r\n", "$0133:fe,\"COMMAND NOT SUPPORTED\"*ABCD\r\n"},
            {"$0132:*0000\r\n", "OK: ObserverListReqCmd\r\n"},
            {"$013A:*0000\r\n", "$013a:fe,\"COMMAND NOT SUPPORTED\"*ABCD\r\n"},
            {"$013B:MaxDrillSpeed,ALL,1*0000\r\n", "$013b:fe,\"COMMAND NOT SUPPORTED\"*ABCD\r\n"},
            {"$013C:*0000\r\n", "$013c:fc,\"COMMAND SYNTAX ERROR\"*ABCD\r\n"},
            {"$0139:*0000\r\n", "$01B9:ad*0000\r\n"},
            {"$0131:*0000\r\n",
             "$01B1:0005,VoIoT2PWMDouble,IO_OUT_FEED_VALVE,0,0,X8,ffffffffffffffff,ALL,ffffffffffffffff,Y7,"
             "\"FEED_VALVE\",D510 PWM output,"
             "VoIoT2AnalogIn10Bit,IO_INP_THRUST_OIL_TEMP,0,0,X12,ffffffffffffffff,ALL,ffffffffffffffff,B362,"
             "\"THRUST_OIL_TEMP\",D510 Analog input,"
             "VoIoT2DigitalIn,IO_INP_EMERGENCY_STOP,0,0,X11b,ffffffffffffffff,ALL,ffffffffffffffff,S100,"
             "\"EMERGENCY_STOP\",D510 Digital input,"
             "CIO_ControlVar,DisableSend,0,255,,0000000000000000,,0000000000000000,,\"DisableSend\",,"
             "CIO_ControlVar,MaxDrillSpeed,0,255,,0000000000000000,,0000000000000000,,\"MaxDrillSpeed\",*0000\r\n"},
            {"$0236:0,0,ALL,IO_INP_THRUST_OIL_TEMP*0000\r\n",
             "$02B6:0001,IO_INP_THRUST_OIL_TEMP,L,\"0.000000e+000\",\"1.023000e+003\",0*0000\r\n"},
            {"$0237:0,0,ALL,IO_INP_THRUST_OIL_TEMP*0000\r\n", valueReplyHvk("02", "IO_INP_THRUST_OIL_TEMP", centre)},
            {"$0338:0001,0,0,B1M,IO_INP_THRUST_OIL_TEMP,1.000000e+002*0000\r\n",
             "$0338:ae,\"SIGNAL(S) NOT SET\"*ABCD\r\n"},
            {"$0535:0001,0,0,B1M,IO_INP_THRUST_OIL_TEMP,1*0000\r\n", "$05b5:ACK*ABCD\r\n"},
            {"$0338:0001,0,0,B1M,IO_INP_THRUST_OIL_TEMP,1.000000e+002*0000\r\n", "$03b8:ACK*ABCD\r\n"},
            {"$0237:0,0,ALL,IO_INP_THRUST_OIL_TEMP*0000\r\n",
             valueReplyHvk("02", "IO_INP_THRUST_OIL_TEMP", "1.000000e+002")},
            {"$0236:0,0,ALL,IO_INP_THRUST_OIL_TEMP*0000\r\n",
             "$02B6:0001,IO_INP_THRUST_OIL_TEMP,L,\"0.000000e+000\",\"1.023000e+003\",1*0000\r\n"},
            {"$0535:0002,0,0,B1M,IO_INP_THRUST_OIL_TEMP,1,0,0,B1M,IO_INP_NOWHERE,1*0000\r\n",
             "$0535:ae,\"SIGNAL(S) NOT SET\"*ABCD\r\n"},
            {"$0140:0001,0,0,IO_OUT_FEED_VALVE,1*0000\r\n", "$01c0:ACK*ABCD\r\n"},
            {"$0140:0001,3,0,IO_OUT_FEED_VALVE,1*0000\r\n", "$0140:be,\"NET NUMBER(S) NOT SUPPORTED\"*ABCD\r\n"},
            {"$0141:0001,D510,1*0000\r\n", "$0141:bb,\"MODULE MARKING(S) NOT SUPPORTED\"*ABCD\r\n"},
            {"$0141:0002,D510,1,D520,0*0000\r\n", "$0141:bb,\"MODULE MARKING(S) NOT SUPPORTED\"*ABCD\r\n"},
            {"$053E:1,0,300*0000\r\n", "$05be:1*0000\r\n"},
            {"$053E:0,0,1*0000\r\n", "$05be:0*0000\r\n"},
        });
}

// What a client sends is answered, never reported as a failed check: a
// read of a signal that is not there, an unknown command, a boom
// selection that names no boom where one is needed.
TEST(HvkServerTest, ClientInputGetsItsNegativeAnswerAndNoFailedCheck)
{
    HvkWorld world;
    HvkTestClient client(world.services->getRequestPort());
    ASSERT_TRUE(client.isConnected());
    helviktest::Checks checks;
    expectRepliesHvk(client,
                     {
                         {"$0237:0,0,ALL,IO_INP_NOWHERE*0000\r\n", "$02B7:0000*0000\r\n"},
                         {"$0236:0,0,ALL,IO_INP_NOWHERE*0000\r\n", "$02B6:0000*0000\r\n"},
                         {"$0199:*0000\r\n", "$0199:fc,\"COMMAND SYNTAX ERROR\"*ABCD\r\n"},
                         {"$0129:*0000\r\n", "$0129:fc,\"COMMAND SYNTAX ERROR\"*ABCD\r\n"},
                         {"$0436:1,-1,ALL*0000\r\n", "$04B6:0000*0000\r\n"},
                         {"$0130:*0000\r\n", "$01B0:READY*0000\r\n"},
                     });
    EXPECT_EQ(std::vector<std::string>{}, checks.texts());
}

// A global long takes the value plus 0.5 truncated, a custom I/O's long
// the value truncated; a global bool is set by any value but 0, a custom
// I/O's bool only by a value above 0.
TEST(HvkServerTest, GlobalAndCustomIoControlVariablesTakeTheirOwnRules)
{
    HvkWorld world(true, true);
    HvkTestClient client(world.services->getRequestPort());
    ASSERT_TRUE(client.isConnected());
    const std::string modelNode = std::to_string(world.model->getNode());
    struct Case {
        std::string node;
        const char* name;
        const char* value;
        std::int32_t expected;
        std::function<std::int32_t()> actual;
    };
    const auto maxSpeed = [&world] { return world.maxSpeed.getValue(); };
    const auto disableSend = [&world] { return world.disableSend.getValue() ? 1 : 0; };
    const auto feed = [&world] { return world.model->feed.getValue(); };
    const auto hold = [&world] { return world.model->hold.getValue() ? 1 : 0; };
    const Case cases[] = {
        {"255", "maxdrillspeed", "2.500000e+000", 3, maxSpeed},
        {"255", "MaxDrillSpeed", "-2.500000e+000", -2, maxSpeed},
        {"255", "MaxDrillSpeed", "2.400000e+000", 2, maxSpeed},
        {"255", "MaxDrillSpeed", "-2.700000e+000", -2, maxSpeed},
        {"255", "DisableSend", "-1.000000e+000", 1, disableSend},
        {"255", "DisableSend", "0.000000e+000", 0, disableSend},
        {modelNode, "feed", "2.900000e+000", 2, feed},
        {modelNode, "Feed", "-2.900000e+000", -2, feed},
        {modelNode, "Hold", "-1.000000e+000", 0, hold},
        {modelNode, "Hold", "5.000000e-001", 1, hold},
    };
    for (const Case& c : cases) {
        const std::string request = "$0138:0001,0," + c.node + ",B1M," + c.name + "," + c.value + "*0000\r\n";
        EXPECT_EQ("$01b8:ACK*ABCD\r\n", client.ask(request)) << request;
        EXPECT_EQ(c.expected, c.actual()) << request;
    }
}

TEST(HvkServerTest, RequestsSplitAnyhowOrSentTogetherAreEachAnsweredInOrder)
{
    HvkWorld world;
    HvkTestClient client(world.services->getRequestPort());
    ASSERT_TRUE(client.isConnected());
    client.sendByteByByte("$0730:*0000\r\n");
    EXPECT_EQ("$07B0:READY*0000\r\n", client.readLine());
    client.send("$0130:*0000\r\n$0232:*0000\r\n$0331:x*0000\r\n$0430:*00");
    client.send("00\r\n");
    EXPECT_EQ("$01B0:READY*0000\r\n", client.readLine());
    EXPECT_EQ("OK: ObserverListReqCmd\r\n", client.readLine());
    EXPECT_EQ("$0331:fc,\"COMMAND SYNTAX ERROR\"*ABCD\r\n", client.readLine());
    EXPECT_EQ("$04B0:READY*0000\r\n", client.readLine());
}

TEST(HvkServerTest, LongLinesAndBadBytesAreAnsweredAndTheNextClientIsServed)
{
    HvkWorld world;
    {
        HvkTestClient client(world.services->getRequestPort());
        ASSERT_TRUE(client.isConnected());
        client.send("$0130:*0000\r\n");
        EXPECT_EQ("$01B0:READY*0000\r\n", client.readLine());
        // 10,000 bytes without LF: one 252 with the kept node and command.
        client.send(std::string(10000, 'A') + "\n");
        EXPECT_EQ("$0130:fc,\"COMMAND SYNTAX ERROR\"*ABCD\r\n", client.readLine());
        EXPECT_EQ("$0930:fc,\"COMMAND SYNTAX ERROR\"*ABCD\r\n", client.ask("$0930:1*0000\r\n"));
        // Random lines, NUL bytes and bytes above 0x7e: one reply each.
        std::mt19937 random(36);
        std::string burst;
        const int lines = 200;
        for (int i = 0; i < lines; ++i) {
            std::string line = i % 3 == 0 ? "$01" : "";
            const int length = static_cast<int>(random() % 120);
            for (int k = 0; k < length; ++k) {
                char c = static_cast<char>(random() % 256);
                line += c == '\n' ? '\0' : c;
            }
            burst += line + "\n";
        }
        client.send(burst);
        int replies = 0;
        while (!client.readLine(std::chrono::milliseconds(2000)).empty()) {
            ++replies;
        }
        EXPECT_EQ(lines, replies);
        client.send("$0130:*00");
        client.close();
    }
    HvkTestClient next(world.services->getRequestPort());
    ASSERT_TRUE(next.isConnected());
    EXPECT_EQ("$02B0:READY*0000\r\n", next.ask("$0230:*0000\r\n"));
}

TEST(HvkServerTest, ASecondClientWaitsUntilTheFirstCloses)
{
    HvkWorld world;
    HvkTestClient first(world.services->getRequestPort());
    ASSERT_TRUE(first.isConnected());
    EXPECT_EQ("$01B0:READY*0000\r\n", first.ask("$0130:*0000\r\n"));
    HvkTestClient second(world.services->getRequestPort());
    ASSERT_TRUE(second.isConnected());
    second.send("$0230:*0000\r\n");
    EXPECT_EQ("", second.readLine(std::chrono::milliseconds(300)));
    first.close();
    EXPECT_EQ("$02B0:READY*0000\r\n", second.readLine());
}

namespace {

// A request server of its own ids whose HVK process is a peer that takes
// mails and never answers (none without), and a client of it; the test
// answers as that process would.
class SilentHvkRig {
public:
    SilentHvkRig(std::int32_t serverId, std::int32_t processId, bool withPeer)
        : m_serverId(serverId),
          m_processId(processId),
          status(new HvkStatusSrv(0, 0, "127.0.0.1")),
          peer(withPeer ? new SilentHvkPeer(processId) : nullptr),
          server(new HvkTcpServer(*new RespMsgList(), 0, "127.0.0.1", status->getUpdatePort(),
                                  proctest::localId(serverId), processId, &hvkTicks))
    {
        OSH_start();
        client.reset(new HvkTestClient(server->getPort()));
    }

    // A mail to the server from the process.
    bool mailAsProcess(const Message& message) const
    {
        ZelMail mail(m_processId, -1);
        message.toMail(mail);
        return MailServer::instance()->sendTimeout(ProcessIdent(proctest::localId(m_serverId)), mail, 1000);
    }

private:
    std::int32_t m_serverId;
    std::int32_t m_processId;

public:
    helviktest::Shell shell;
    HvkStatusSrv* status;
    SilentHvkPeer* peer;
    HvkTcpServer* server;
    std::unique_ptr<HvkTestClient> client;
};

// The sync notification of the process, a mail with no payload.
class SyncNotificationHvk : public Message {
public:
    SyncNotificationHvk() : Message(hvk::kSyncNotificationMail) {}
    void write(ZelMail&) const override {}
    void read(ZelMail&) override {}
};

} // namespace

TEST(HvkServerTest, ARequestThatCannotBeDeliveredIsAnswered255)
{
    helviktest::Checks checks;
    SilentHvkRig rig(10133, 10134, false);
    HvkTestClient& client = *rig.client;
    ASSERT_TRUE(client.isConnected());
    EXPECT_EQ("$0130:ff,\"COMMAND ERROR - UNSPECIFIED\"*ABCD\r\n", client.ask("$0130:*0000\r\n"));
    EXPECT_EQ("OK: ObserverListReqCmd\r\n", client.ask("$0132:*0000\r\n"));
}

// While the answer waits, a sync notification (piggyback off) is still
// told to the client at once.
TEST(HvkServerTest, AnAnswerThatDoesNotComeWithin10sIsAnswered255)
{
    SilentHvkRig rig(10135, 10136, true);
    HvkTestClient& client = *rig.client;
    ASSERT_TRUE(client.isConnected());
    for (int round = 1; round <= 2; ++round) {
        client.send("$0131:*0000\r\n$0132:*0000\r\n");
        ASSERT_TRUE(helviktest::eventually([&] { return rig.peer->requests == round; }));
        ASSERT_TRUE(rig.mailAsProcess(SyncNotificationHvk()));
        EXPECT_EQ("$01bf:*0000\r\n", client.readLine());
        g_hvkTicks += HvkTcpServer::kAnswerTimeoutMs - 1;
        EXPECT_EQ("", client.readLine(std::chrono::milliseconds(100)));
        g_hvkTicks += 1;
        EXPECT_EQ("$0131:ff,\"COMMAND ERROR - UNSPECIFIED\"*ABCD\r\n", client.readLine());
        EXPECT_EQ("OK: ObserverListReqCmd\r\n", client.readLine());
    }
}

// The answer of a request answered 255 that comes at last is dropped: the
// next request gets its own answer, not that one.
TEST(HvkServerTest, ALateAnswerNeverStandsForTheNextRequestsAnswer)
{
    SilentHvkRig rig(10137, 10138, true);
    HvkTestClient& client = *rig.client;
    ASSERT_TRUE(client.isConnected());
    const auto answerLock = [&rig](std::uint8_t code) {
        HvkGenRespMsg answer(hvk::kLockRespMail);
        answer.setCode(code);
        return rig.mailAsProcess(answer);
    };
    client.send("$0535:0001,0,0,B1M,IO_INP_THRUST_OIL_TEMP,1*0000\r\n");
    ASSERT_TRUE(helviktest::eventually([&] { return rig.peer->requests == 1; }));
    g_hvkTicks += HvkTcpServer::kAnswerTimeoutMs;
    EXPECT_EQ("$0535:ff,\"COMMAND ERROR - UNSPECIFIED\"*ABCD\r\n", client.readLine());
    client.send("$0635:0001,0,0,B1M,IO_INP_THRUST_OIL_TEMP,1*0000\r\n");
    ASSERT_TRUE(helviktest::eventually([&] { return rig.peer->requests == 2; }));
    ASSERT_TRUE(answerLock(hvk::kAck));
    EXPECT_EQ("", client.readLine(std::chrono::milliseconds(200)));
    ASSERT_TRUE(answerLock(174));
    EXPECT_EQ("$0635:ae,\"SIGNAL(S) NOT SET\"*ABCD\r\n", client.readLine());
}

namespace {

// Lets the manual clock run in steps past the SYNC delay until a line
// comes; empty when none came.
std::string lineAfterSyncHvk(HvkTestClient& client, int steps = 300)
{
    for (int step = 0; step < steps; ++step) {
        g_hvkTicks += HvkProcess::kSyncDelayMs + 1;
        const std::string line = client.readLine(std::chrono::milliseconds(10));
        if (!line.empty()) {
            return line;
        }
    }
    return "";
}

} // namespace

TEST(HvkServerTest, SyncNotificationsPlainAndPiggyback)
{
    HvkWorld world;
    CustomIO* provider = world.syncProvider();
    ASSERT_NE(nullptr, provider);
    HvkTestClient client(world.services->getRequestPort());
    ASSERT_TRUE(client.isConnected());
    // Sync off: a SYNC is not told.
    provider->onSync();
    EXPECT_EQ("", lineAfterSyncHvk(client, 20));
    EXPECT_EQ("$05be:1*0000\r\n", client.ask("$053E:1,0,1*0000\r\n"));
    provider->onSync();
    EXPECT_EQ("$05bf:*0000\r\n", lineAfterSyncHvk(client));
    EXPECT_EQ("$06be:1*0000\r\n", client.ask("$063E:1,1,1*0000\r\n"));
    provider->onSync();
    const std::string piggyback = lineAfterSyncHvk(client);
    EXPECT_EQ(0u, piggyback.find("$01B7:0003,IO_OUT_FEED_VALVE,0,0,ALL,")) << piggyback;
    EXPECT_NE(std::string::npos, piggyback.find(",IO_INP_THRUST_OIL_TEMP,0,0,ALL,")) << piggyback;
    EXPECT_EQ("$07be:0*0000\r\n", client.ask("$073E:0,0,1*0000\r\n"));
}

// A client of the request or the status port that sends nothing for the
// idle time is dropped, and the one waiting behind it is served.
TEST(HvkServerTest, SilentClientsAreDroppedAtTheIdleTimeAndTheNextAreServed)
{
    HvkWorld world;
    HvkTestClient silentRequest(world.services->getRequestPort());
    HvkTestClient silentStatus(world.services->getStatusPort());
    // One request each, then nothing more.
    ASSERT_EQ("$01B0:READY*0000\r\n", silentRequest.ask("$0130:*0000\r\n"));
    ASSERT_EQ("$01B0:READY*0000\r\n", silentStatus.ask("$0130:*ABCD\r\n"));
    HvkTestClient request(world.services->getRequestPort());
    HvkTestClient status(world.services->getStatusPort());
    request.send("$0230:*0000\r\n");
    status.send("$0230:*ABCD\r\n");
    g_hvkTicks += hvk::kIdleTimeoutMs - 1;
    // Longer than the servers take to look at the clock again.
    EXPECT_EQ("", request.readLine(std::chrono::milliseconds(1500)));
    EXPECT_EQ("", status.readLine(std::chrono::milliseconds(10)));
    g_hvkTicks += 1;
    EXPECT_EQ("$02B0:READY*0000\r\n", request.readLine());
    EXPECT_EQ("$02B0:READY*0000\r\n", status.readLine());
}

// A client trickling a request line it never ends is dropped once the line
// has taken the frame time, with one printed line, and the client queued
// behind it is served.
TEST(HvkServerTest, AClientTricklingARequestIsDroppedAtTheFrameTimeAndTheNextIsServed)
{
    helviktest::PrintedLines& printed = helviktest::PrintedLines::instance();
    HvkWorld world;
    HvkTestClient slow(world.services->getRequestPort());
    // A whole request and the start of the next in one write: its reply
    // shows that the begun line has been read.
    ASSERT_EQ("$01B0:READY*0000\r\n", slow.ask("$0130:*0000\r\n$02"));
    HvkTestClient next(world.services->getRequestPort());
    next.send("$0330:*0000\r\n");
    g_hvkTicks += hvk::kFrameTimeoutMs - 1;
    slow.send("3");
    // Longer than the server takes to look at the clock again.
    EXPECT_EQ("", next.readLine(std::chrono::milliseconds(1500)));
    g_hvkTicks += 1;
    slow.send("0");
    EXPECT_EQ("$03B0:READY*0000\r\n", next.readLine());
    EXPECT_EQ(1, printed.count("Client 127.0.0.1 sent no whole request within 5 s, connection closed"));
}

TEST(HvkStatusServerTest, StatusRequestsAndUpdatesOverTheirPorts)
{
    HvkWorld world(false);
    HvkTestClient status(world.services->getStatusPort());
    HvkTestClient update(world.services->getUpdatePort());
    ASSERT_TRUE(status.isConnected());
    ASSERT_TRUE(update.isConnected());
    EXPECT_EQ("$01B0:NOT_READY*0000\r\n", status.ask("$0130:*ABCD\r\n"));
    update.send("READY\r\n");
    update.close();
    EXPECT_EQ("$02B0:NOT_READY*0000\r\n", status.ask("$0230:*ABCD\r\n"));
    HvkTestClient secondUpdate(world.services->getUpdatePort());
    ASSERT_TRUE(secondUpdate.isConnected());
    secondUpdate.send("READY");
    ASSERT_TRUE(helviktest::eventually([] { return getHvkReady(); }));
    EXPECT_EQ("$03B0:READY*0000\r\n", status.ask("$0330:*ABCD\r\n"));
    EXPECT_EQ("$0131:fe,\"COMMAND NOT SUPPORTED\"*0000\r\n", status.ask("$0131:*ABCD\r\n"));
    EXPECT_EQ("$0130:fc,\"COMMAND SYNTAX ERROR\"*0000\r\n", status.ask("$0130:*AB"));
    EXPECT_EQ("$0G30:fc,\"COMMAND SYNTAX ERROR\"*0000\r\n", status.ask("$0G"));
    // Bad bytes, one request at a time: each gets a reply, the next client
    // is served.
    std::mt19937 random(4591);
    for (int i = 0; i < 50; ++i) {
        EXPECT_FALSE(status.ask(randomLineBytes(random, 200)).empty()) << i;
    }
    secondUpdate.send("NOT_READY");
    ASSERT_TRUE(helviktest::eventually([] { return !getHvkReady(); }));
    status.close();
    secondUpdate.close();
    HvkTestClient next(world.services->getStatusPort());
    EXPECT_EQ("$01B0:NOT_READY*0000\r\n", next.ask("$0130:*ABCD\r\n"));
}

// The server's end of a client's connection: one of this process's
// descriptors, found by its two addresses; -1 when there is none.
int serverEndOf(const HvkTestClient& client)
{
    sockaddr_in own{};
    sockaddr_in server{};
    socklen_t ownLength = sizeof own;
    socklen_t serverLength = sizeof server;
    if (::getsockname(client.handle(), reinterpret_cast<sockaddr*>(&own), &ownLength) != 0 ||
        ::getpeername(client.handle(), reinterpret_cast<sockaddr*>(&server), &serverLength) != 0) {
        return -1;
    }
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const int handle = std::atoi(entry.path().filename().c_str());
        sockaddr_in local{};
        sockaddr_in remote{};
        socklen_t localLength = sizeof local;
        socklen_t remoteLength = sizeof remote;
        if (::getsockname(handle, reinterpret_cast<sockaddr*>(&local), &localLength) == 0 &&
            ::getpeername(handle, reinterpret_cast<sockaddr*>(&remote), &remoteLength) == 0 &&
            local.sin_family == AF_INET && local.sin_port == server.sin_port && remote.sin_port == own.sin_port) {
            return handle;
        }
    }
    return -1;
}

bool takesNoMore(int handle)
{
    pollfd writable{handle, POLLOUT, 0};
    return ::poll(&writable, 1, 0) == 0;
}

// A client that sends requests and never reads the replies is dropped once
// a reply has waited the frame time for it, with one printed line, and the
// client queued behind it is served.
TEST(HvkServerTest, AClientThatTakesNoRepliesIsDroppedAtTheFrameTimeAndTheNextIsServed)
{
    helviktest::PrintedLines& printed = helviktest::PrintedLines::instance();
    HvkWorld world;
    // A narrow window: some thousand replies fill the connection, which
    // the server answers within a second or two, also on a loaded machine.
    HvkTestClient deaf(world.services->getRequestPort(), 100, HvkTestClient::Window::kNarrow);
    ASSERT_EQ("$01B0:READY*0000\r\n", deaf.ask("$0130:*0000\r\n"));
    const int serverEnd = serverEndOf(deaf);
    ASSERT_LE(0, serverEnd);
    HvkTestClient next(world.services->getRequestPort());
    next.send("$0330:*0000\r\n");
    const std::string request = "$0130:*0000\r\n";
    // Requests while the connection takes them, until the server's end
    // takes no more replies: the server waits in its send from its next
    // reply on.
    std::size_t sent = 0;
    const bool held = helviktest::eventually([&] {
        while (::send(deaf.handle(), request.data(), request.size(), MSG_DONTWAIT | MSG_NOSIGNAL) > 0) {
            ++sent;
        }
        return takesNoMore(serverEnd);
    });
    ASSERT_TRUE(held) << sent << " sends taken";
    // A second a step: the server, held in a send, looks at the clock again
    // within each.
    std::string reply;
    for (int second = 1; second <= 2 * hvk::kFrameTimeoutMs / 1000 && reply.empty(); ++second) {
        g_hvkTicks += 1000;
        reply = next.readLine(std::chrono::milliseconds(1100));
    }
    EXPECT_EQ("$03B0:READY*0000\r\n", reply);
    EXPECT_EQ(1, printed.count("Client 127.0.0.1 took no answer within 5 s, connection closed"));
}

// A client that connects, asks and closes in a loop makes one "Client
// found!!" and one "Client lost" line a second, the rest counted, not two
// lines a connection.
TEST(HvkServerTest, ClientsComingAndGoingAreSaidAtMostOnceASecondWithACount)
{
    helviktest::PrintedLines& printed = helviktest::PrintedLines::instance();
    HvkWorld world;
    const auto lines = [&printed](const std::string& text) {
        const std::vector<std::string> all = printed.all();
        return std::count(all.begin(), all.end(), text);
    };
    for (int i = 0; i < 50; ++i) {
        HvkTestClient client(world.services->getRequestPort());
        ASSERT_EQ("$01B0:READY*0000\r\n", client.ask("$0130:*0000\r\n"));
    }
    // Its answer comes after the process has taken every earlier notice.
    HvkTestClient last(world.services->getRequestPort());
    ASSERT_EQ("$01B0:READY*0000\r\n", last.ask("$0130:*0000\r\n"));
    EXPECT_EQ(1, lines("Client found!!"));
    EXPECT_EQ(1, lines("Client lost"));
    g_hvkTicks += SummarisedLine::kIntervalMs;
    EXPECT_TRUE(helviktest::eventually([&] { return lines("Client lost (49 times in 1.0 s)") == 1; }));
    EXPECT_EQ(1, lines("Client found!! (50 times in 1.0 s)"));
    EXPECT_EQ(1, lines("Client found!!"));
    EXPECT_EQ(1, lines("Client lost"));
}
