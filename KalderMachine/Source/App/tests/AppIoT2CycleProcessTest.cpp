// App started as module 0 against the display master, with two IoT2 units
// configured: the test plays both (node 32 on the main net "MAIN/0" and on
// the boom net "BOOM/0") on bus connections of its own, on a bus of its own.
// Each unit answers the NMT start with an operational heartbeat and sends
// its input PDOs and its status after every SYNC; App configures both and
// cycles them.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hw/TrevoBinding.h"
#include "HwTest/ModuleFiles.h"
#include "ZelGeneralTest/ChildProgram.h"

// A namespace of its own: the unity build joins this file with the other
// start-up tests.
namespace appiot2 {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
typedef std::vector<std::uint8_t> Bytes;

struct Folder {
    Folder()
    {
        std::string pattern = (fs::temp_directory_path() / "appiot2XXXXXX").string();
        path = ::mkdtemp(&pattern[0]) != nullptr ? pattern : std::string();
    }
    ~Folder()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    std::string file(const std::string& name) const { return path + "/" + name; }
    std::string path;
};

std::vector<std::pair<std::string, std::string>> busOf(const Folder& folder)
{
    const std::string space = "appiot2" + fs::path(folder.path).filename().string();
    const std::string library = fs::path(KALDER_TREVO_LIBRARY).parent_path().string();
    const char* previous = std::getenv("LD_LIBRARY_PATH");
    return {{"TREVO_NAMESPACE", space},
            {"LD_LIBRARY_PATH", library + (previous != nullptr ? ":" + std::string(previous) : "")}};
}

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
        : m_library(fs::path(KALDER_TREVO_LIBRARY).filename().string()), m_bus(m_library.c_str()),
          m_statusPart1(statusPart1)
    {
        m_handle = m_bus.connect(net);
        std::int32_t ok = 0;
        if (m_handle != TrevoBinding::kNoHandle) {
            m_bus.init(m_handle, 125, 255, 255, &SimulatedIoT2::onFrame, this, &SimulatedIoT2::onError, &ok);
        }
        m_connected = ok != 0;
    }
    ~SimulatedIoT2() { disconnect(); }

    bool isConnected() const { return m_connected; }
    void disconnect()
    {
        if (m_handle != TrevoBinding::kNoHandle) {
            m_bus.disconnect(m_handle);
            m_handle = TrevoBinding::kNoHandle;
        }
    }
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
    static void onFrame(const TrevoFrame* frame, void* data) { static_cast<SimulatedIoT2*>(data)->take(*frame); }
    static void onError(std::int32_t) {}

    void take(const TrevoFrame& frame)
    {
        if (frame.id == kNmt && frame.length >= 2 && frame.data[0] == 1 &&
            (frame.data[1] == kNode || frame.data[1] == 0)) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_started = true;
            }
            send(0x700 + kNode, {5});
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
        send(0x180 + kNode, {0, 0, 0, 0, 0});
        send(0x180 + kNode, {1, 0, 0, 0, 0});
        send(0x280 + kNode, {0, 0, 0, 0, 0, 0, 0, 0x00});
        send(0x280 + kNode, {0, 0, 0, 0, 0, 0, 0, 0x40});
        send(0x480 + kNode, {0, static_cast<std::uint8_t>(m_statusPart1), static_cast<std::uint8_t>(m_statusPart1 >> 8),
                             static_cast<std::uint8_t>(m_statusPart1 >> 16),
                             static_cast<std::uint8_t>(m_statusPart1 >> 24), 0, 0});
    }
    void send(std::uint32_t id, const Bytes& bytes)
    {
        TrevoFrame frame{};
        frame.id = id;
        frame.length = static_cast<std::uint16_t>(bytes.size());
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            frame.data[i] = bytes[i];
        }
        m_bus.send(m_handle, frame);
    }

    // The binding loads the library from the test program's folder.
    const std::string m_library;
    TrevoBinding m_bus;
    const std::uint32_t m_statusPart1;
    std::uint16_t m_handle = TrevoBinding::kNoHandle;
    bool m_connected = false;
    std::mutex m_mutex;
    bool m_started = false;
    std::vector<Bytes> m_messages;
    std::vector<Bytes> m_commands;
    std::vector<Clock::time_point> m_syncs;
};

// Each text comes after the one before it.
void expectInOrder(ChildProgram& program, const std::vector<std::string>& texts)
{
    std::size_t from = 0;
    for (const std::string& text : texts) {
        const std::size_t at = program.waitFor(text, from);
        ASSERT_NE(std::string::npos, at) << "missing \"" << text << "\" after position " << from << " in\n"
                                         << program.output().substr(from > 4000 ? from - 4000 : 0);
        from = at + text.size();
    }
}

// Waits, reading App's output on, until the condition holds or a minute
// has passed.
template <class Condition> bool eventually(ChildProgram& app, Condition condition)
{
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (!condition() && Clock::now() < deadline) {
        app.waitFor("Program ended by signal", 0, std::chrono::milliseconds(100));
    }
    return condition();
}

// The configuration messages in their order (the message number in byte 0
// and the length), then, after the first read phase, the module-information
// poll (the module-status poll of the subscription may come before it).
void expectConfigured(SimulatedIoT2& unit, ChildProgram& app, const char* name)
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
    ASSERT_TRUE(eventually(app, [&unit] { return unit.messages().size() >= 8; })) << name;
    EXPECT_TRUE(eventually(app, polled)) << name;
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
void expectSyncEvery200Ms(SimulatedIoT2& unit, ChildProgram& app, const char* name)
{
    const std::size_t seen = unit.syncs().size();
    ASSERT_TRUE(eventually(app, [&] { return unit.syncs().size() >= seen + 10; })) << name;
    const auto syncs = unit.syncs();
    const auto span = std::chrono::duration_cast<std::chrono::milliseconds>(syncs.back() - syncs[syncs.size() - 10]);
    EXPECT_GE(span.count(), 9 * 150) << name;
    EXPECT_LE(span.count(), 9 * 300) << name;
}

// The value App's console gives for element 0 of the item, asked until it
// is the expected one or a minute has passed.
std::string dbValue(ChildProgram& app, const std::string& item, const std::string& expected)
{
    const std::string asked = "Db value (" + item + ") = ";
    std::string answer;
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (answer != expected && Clock::now() < deadline) {
        const std::size_t from = app.output().size();
        app.type("\x11");
        app.type("GETDBVALUE " + item + " 0\r");
        const std::size_t line = app.waitFor(asked, from);
        const std::size_t end = line == std::string::npos ? line : app.waitFor("   [0]", line);
        if (end == std::string::npos) {
            break;
        }
        answer = app.output().substr(line + asked.size(), end - line - asked.size());
    }
    return answer;
}

TEST(AppIoT2CycleProcessTest, ConfiguresAndCyclesACentralAndABoomIoT2)
{
    Folder bus;
    Folder masterFolder;
    Folder appFolder;
    {
        std::ofstream(masterFolder.file("SYSCONF.TXT")) << "BOOM_1 1\nDISP_1 0\nBOOM1_IOT2_1 1\nCENTRAL_IOT2_1 1\n";
        fs::create_directory(appFolder.file("App1"));
        std::ofstream(appFolder.file("App1/MOD_PERF.TXT"), std::ios::binary)
            << sealedModuleFile("LAN: 1\nETH-Controller: R8168\n");
    }
    const auto environment = busOf(bus);
    for (const auto& entry : environment) {
        if (entry.first == "TREVO_NAMESPACE") {
            ::setenv(entry.first.c_str(), entry.second.c_str(), 1);
        }
    }
    SimulatedIoT2 central("MAIN/0", 0x00100000);
    SimulatedIoT2 boom("BOOM/0", 0x00200000);
    ASSERT_TRUE(central.isConnected());
    ASSERT_TRUE(boom.isConnected());
    ChildProgram master(KALDER_DISPLAY_MASTER_PEER, {}, masterFolder.path, environment);
    ASSERT_NE(std::string::npos, master.waitFor("I'm the net master"));
    ChildProgram app(KALDER_APP_PROGRAM, {"0"}, appFolder.path, environment);

    expectInOrder(app, {"Sync pulse interval = 200", "Wait for io init ", "System prestarted", "System started"});
    EXPECT_TRUE(eventually(app, [&] { return central.isStarted() && boom.isStarted(); }))
        << "NMT start seen: central " << central.isStarted() << ", boom " << boom.isStarted();
    expectConfigured(central, app, "central");
    expectConfigured(boom, app, "boom");
    expectSyncEvery200Ms(central, app, "central");
    expectSyncEvery200Ms(boom, app, "boom");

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
    EXPECT_EQ(0, app.waitForExit()) << app.output().substr(app.output().size() > 6000 ? app.output().size() - 6000 : 0);
    EXPECT_NE(std::string::npos, app.output().find("Program ended by signal 15"));
    master.signal(SIGTERM);
    EXPECT_EQ(0, master.waitForExit());
}

} // namespace appiot2
