// App started as module 0 against the display master, with two IoT2 units
// configured: the test plays both (node 32 on the main net "MAIN/0" and on
// the boom net "BOOM/0") on bus connections of its own, on a bus of its own.
// Each unit answers the NMT start with an operational heartbeat and sends
// its input PDOs and its status after every SYNC; App configures both and
// cycles them.
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AppAgainstTheMaster.h"
#include "ZelGeneralTest/ChildProgram.h"
#include "ZelGeneralTest/TestBusNode.h"

// A namespace of its own: the unity build joins this file with the other
// start-up tests.
namespace appiot2 {

using Clock = std::chrono::steady_clock;
typedef std::vector<std::uint8_t> Bytes;

// An IoT2 unit with node 32 on one net. It keeps what it receives on its
// receive PDO 4 (0x520), the net's NMT commands and SDO requests and the
// arrival of every SYNC; after the NMT start
// (for it or for all nodes) it sends its heartbeat with state 5, and after
// every SYNC its digital inputs, encoders, both analog PDOs and a status
// report whose first part is statusPart1.
class SimulatedIoT2 {
public:
    static constexpr std::uint8_t kNode = 32;
    static constexpr std::uint32_t kNmt = 0x000;
    static constexpr std::uint32_t kSync = 0x080;
    static constexpr std::uint32_t kMessages = 0x500 + kNode;
    static constexpr std::uint32_t kSdoRequests = 0x600;

    SimulatedIoT2(const char* net, std::uint32_t statusPart1)
        : m_statusPart1(statusPart1), m_node(appBusLibrary(), net, [this](const TrevoFrame& frame) { take(frame); })
    {
    }

    bool isConnected() const { return m_node.isConnected(); }
    // Waits, on the unit's frames, until the condition holds or a minute has
    // passed.
    template <class Condition> bool eventually(Condition condition) { return m_node.waitUntil(condition); }
    bool isStarted()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_started;
    }
    std::vector<Bytes> messages()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_messages;
    }
    // The NMT commands and SDO requests of the net, to any node.
    std::vector<Bytes> commands()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_commands;
    }
    std::vector<Clock::time_point> syncs()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_syncs;
    }

private:
    void take(const TrevoFrame& frame)
    {
        if (frame.id == kNmt && frame.length >= 2 && frame.data[0] == 1 &&
            (frame.data[1] == kNode || frame.data[1] == 0)) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_started = true;
            }
            m_node.send(0x700 + kNode, {5});
        } else if (frame.id == kSync && frame.length == 0) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_syncs.push_back(Clock::now());
            }
            answerSync();
        } else if (frame.id == kMessages) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_messages.emplace_back(frame.data, frame.data + frame.length);
        }
        if (frame.id == kNmt || (frame.id >= kSdoRequests && frame.id < kSdoRequests + 0x80)) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_commands.emplace_back(frame.data, frame.data + frame.length);
        }
    }
    void answerSync()
    {
        m_node.send(0x180 + kNode, {0, 0, 0, 0, 0});
        m_node.send(0x180 + kNode, {1, 0, 0, 0, 0});
        m_node.send(0x280 + kNode, {0, 0, 0, 0, 0, 0, 0, 0x00});
        m_node.send(0x280 + kNode, {0, 0, 0, 0, 0, 0, 0, 0x40});
        m_node.send(0x480 + kNode, {0, static_cast<std::uint8_t>(m_statusPart1), static_cast<std::uint8_t>(m_statusPart1 >> 8),
                             static_cast<std::uint8_t>(m_statusPart1 >> 16),
                             static_cast<std::uint8_t>(m_statusPart1 >> 24), 0, 0});
    }
    const std::uint32_t m_statusPart1;
    std::mutex m_mutex;
    bool m_started = false;
    std::vector<Bytes> m_messages;
    std::vector<Bytes> m_commands;
    std::vector<Clock::time_point> m_syncs;
    TestBusNode m_node;
};

// The configuration messages in their order (the message number in byte 0
// and the length), then, after the first read phase, the module-information
// poll (the module-status poll of the subscription may come before it).
void expectConfigured(SimulatedIoT2& unit, const char* name)
{
    const auto polled = [&unit] {
        const std::vector<Bytes> messages = unit.messages();
        for (std::size_t i = 8; i < messages.size(); ++i) {
            if (messages[i] == Bytes({0x0A})) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(unit.eventually([&unit] { return unit.messages().size() >= 8; })) << name;
    EXPECT_TRUE(unit.eventually(polled)) << name;
    const std::vector<Bytes> messages = unit.messages();
    const struct {
        std::uint8_t number;
        std::size_t length;
    } expected[] = {{0, 8}, {1, 7}, {2, 7}, {8, 2}, {3, 7}, {4, 8}, {5, 8}, {6, 8}};
    for (std::size_t i = 0; i < 8; ++i) {
        ASSERT_EQ(expected[i].length, messages[i].size()) << name << " message " << i;
        EXPECT_EQ(expected[i].number, messages[i][0]) << name << " message " << i;
    }
    for (std::size_t i = 8; i < messages.size(); ++i) {
        EXPECT_TRUE(messages[i] == Bytes({0x09}) || messages[i] == Bytes({0x0A})) << name << " message " << i;
    }
}

// SYNC about every 200 ms on the unit's net.
void expectSyncEvery200Ms(SimulatedIoT2& unit, const char* name)
{
    const std::size_t seen = unit.syncs().size();
    ASSERT_TRUE(unit.eventually([&] { return unit.syncs().size() >= seen + 10; })) << name;
    const auto syncs = unit.syncs();
    const auto span = std::chrono::duration_cast<std::chrono::milliseconds>(syncs.back() - syncs[syncs.size() - 10]);
    EXPECT_GE(span.count(), 9 * 150) << name;
    EXPECT_LE(span.count(), 9 * 300) << name;
}

TEST(AppIoT2CycleProcessTest, ConfiguresAndCyclesACentralAndABoomIoT2)
{
    AppAgainstTheMaster system("BOOM_1 1\nDISP_1 0\nBOOM1_IOT2_1 1\nCENTRAL_IOT2_1 1\n");
    SimulatedIoT2 central("MAIN/0", 0x00100000);
    SimulatedIoT2 boom("BOOM/0", 0x00200000);
    ASSERT_TRUE(central.isConnected());
    ASSERT_TRUE(boom.isConnected());
    system.startMaster();
    const auto started = system.startApp();
    ChildProgram& app = *started;

    expectInOrder(app, {"Sync pulse interval = 200", "Wait for io init ", "System prestarted", "System started"});
    EXPECT_TRUE(central.eventually([&] { return central.isStarted(); }) &&
                boom.eventually([&] { return boom.isStarted(); }))
        << "NMT start seen: central " << central.isStarted() << ", boom " << boom.isStarted();
    expectConfigured(central, "central");
    expectConfigured(boom, "boom");
    expectSyncEvery200Ms(central, "central");
    expectSyncEvery200Ms(boom, "boom");

    // The machine's I/O table gives the boom net's I/O process the rig's
    // adapters, which it starts: the two length sensors and the swing yoke's
    // encoder into pre-operational, the analog output's heartbeat time
    // (1000 ms).
    const auto commands = boom.commands();
    std::size_t preOperational = 0;
    bool heartbeatTime = false;
    for (const Bytes& command : commands) {
        preOperational += command.size() == 2 && command[0] == 0x80 ? 1 : 0;
        heartbeatTime = heartbeatTime || command == Bytes({0x22, 0x17, 0x10, 0x00, 0xE8, 0x03});
    }
    EXPECT_EQ(3u, preOperational);
    EXPECT_TRUE(heartbeatTime);

    // The status reports land in the unit's element of the net's item.
    EXPECT_EQ("2097152", dbValue(app, "DBI_LOCAL_IOT2_STATUS_PART1", "2097152"));
    EXPECT_EQ("1048576", dbValue(app, "DBI_CENTRAL_IOT2_STATUS_PART1", "1048576"));

    app.signal(SIGTERM);
    EXPECT_EQ(0, app.waitForExit()) << tailOf(app);
    EXPECT_NE(std::string::npos, app.output().find("Program ended by signal 15"));
    system.master->signal(SIGTERM);
    EXPECT_EQ(0, system.master->waitForExit());
}

} // namespace appiot2
