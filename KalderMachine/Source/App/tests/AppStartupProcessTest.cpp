// App started as module 0 against the display master on a simulated bus of
// its own, each program in its own temporary working folder.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hw/TrevoBinding.h"
#include "HwTest/ModuleFiles.h"
#include "ZelGeneralTest/ChildProgram.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
    Folder()
    {
        std::string pattern = (fs::temp_directory_path() / "appstartupXXXXXX").string();
        path = ::mkdtemp(&pattern[0]) != nullptr ? pattern : std::string();
    }
    ~Folder()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    std::string file(const std::string& name) const { return path + "/" + name; }
    std::string read(const std::string& name) const
    {
        std::ifstream in(file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string path;
};

std::vector<std::pair<std::string, std::string>> busOf(const Folder& folder)
{
    const std::string space = "appstartup" + fs::path(folder.path).filename().string();
    const std::string library = fs::path(KALDER_TREVO_LIBRARY).parent_path().string();
    const char* previous = std::getenv("LD_LIBRARY_PATH");
    return {{"TREVO_NAMESPACE", space},
            {"LD_LIBRARY_PATH", library + (previous != nullptr ? ":" + std::string(previous) : "")}};
}

// Listens on App's main net "MAIN/0" of the test's bus and keeps the state
// byte of every heartbeat of module 0 (identifier 0x760) and the arrival
// time of every SYNC frame (identifier 0x080, no data).
class HeartbeatListener {
public:
    static constexpr std::uint32_t kAppHeartbeat = 0x760;
    static constexpr std::uint32_t kSync = 0x080;

    explicit HeartbeatListener(const std::vector<std::pair<std::string, std::string>>& environment)
        : m_library(fs::path(KALDER_TREVO_LIBRARY).filename().string()), m_bus(m_library.c_str())
    {
        for (const auto& entry : environment) {
            if (entry.first == "TREVO_NAMESPACE") {
                ::setenv(entry.first.c_str(), entry.second.c_str(), 1);
            }
        }
        m_handle = m_bus.connect("MAIN/0");
        std::int32_t ok = 0;
        if (m_handle != TrevoBinding::kNoHandle) {
            m_bus.init(m_handle, 125, 255, 255, &HeartbeatListener::onFrame, this, &HeartbeatListener::onError, &ok);
        }
        m_connected = ok != 0;
    }
    ~HeartbeatListener() { disconnect(); }

    bool isConnected() const { return m_connected; }
    void disconnect()
    {
        if (m_handle != TrevoBinding::kNoHandle) {
            m_bus.disconnect(m_handle);
            m_handle = TrevoBinding::kNoHandle;
        }
    }
    std::vector<int> states()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_states;
    }
    std::vector<std::chrono::steady_clock::time_point> syncs()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_syncs;
    }

private:
    static void onFrame(const TrevoFrame* frame, void* data)
    {
        HeartbeatListener* self = static_cast<HeartbeatListener*>(data);
        if (frame->id == kAppHeartbeat && frame->length >= 1) {
            std::lock_guard<std::mutex> lock(self->m_mutex);
            self->m_states.push_back(frame->data[0]);
        } else if (frame->id == kSync && frame->length == 0) {
            std::lock_guard<std::mutex> lock(self->m_mutex);
            self->m_syncs.push_back(std::chrono::steady_clock::now());
        }
    }
    static void onError(std::int32_t) {}

    // The binding loads the library from the test program's folder.
    const std::string m_library;
    TrevoBinding m_bus;
    std::uint16_t m_handle = TrevoBinding::kNoHandle;
    bool m_connected = false;
    std::mutex m_mutex;
    std::vector<int> m_states;
    std::vector<std::chrono::steady_clock::time_point> m_syncs;
};

// The heartbeat states of App's start: after the first frame (the state at
// construction, 0) pre-operational (127), then the start states as rising
// letters up to 'G' (the I/O initialised), then operational (5) to the end.
void expectStartupHeartbeats(const std::vector<int>& states)
{
    ASSERT_GE(states.size(), 2u);
    EXPECT_EQ(0, states[0]);
    EXPECT_EQ(127, states[1]);
    std::size_t at = 1;
    while (at < states.size() && states[at] == 127) {
        ++at;
    }
    int letter = 'A' - 1;
    while (at < states.size() && states[at] >= 'A' && states[at] <= 'J') {
        EXPECT_GE(states[at], letter) << "letters fall back at heartbeat " << at;
        letter = states[at];
        ++at;
    }
    EXPECT_EQ('G', letter);
    ASSERT_LT(at, states.size()) << "no operational heartbeat";
    for (; at < states.size(); ++at) {
        EXPECT_EQ(5, states[at]) << "heartbeat " << at;
    }
}

// Nothing of the test's bus is left in /dev/shm.
bool busIsGone(const std::vector<std::pair<std::string, std::string>>& environment)
{
    const std::string prefix = environment.front().second + ".";
    for (const auto& entry : fs::directory_iterator("/dev/shm")) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) == 0 || name.compare(0, 4 + prefix.size(), "sem." + prefix) == 0) {
            return false;
        }
    }
    return true;
}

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

// App started against the display master through every start-up operation
// to "System started"; the signal ends App, SIGINT or SIGTERM the master.
void runAgainstTheDisplayMaster(int appSignal, int masterSignal)
{
    Folder bus;
    Folder masterFolder;
    Folder appFolder;
    {
        std::ofstream(masterFolder.file("SYSCONF.TXT")) << "BOOM_1 1\nDISP_1 0\n";
        // Module 0 keeps its files in its own folder "App1".
        fs::create_directory(appFolder.file("App1"));
        std::ofstream(appFolder.file("App1/MOD_PERF.TXT"), std::ios::binary)
            << sealedModuleFile("LAN: 1\nETH-Controller: R8168\n");
    }
    const auto environment = busOf(bus);
    ChildProgram master(KALDER_DISPLAY_MASTER_PEER, {}, masterFolder.path, environment);
    HeartbeatListener heartbeats(environment);
    ASSERT_TRUE(heartbeats.isConnected());
    ASSERT_NE(std::string::npos, master.waitFor("I'm the net master"));
    ChildProgram app(KALDER_APP_PROGRAM, {"0"}, appFolder.path, environment);

    expectInOrder(app, {"I'm a net slave", "Configuration loaded with CfgId = ", "db isInitReady",
                        "Sync pulse interval = 200", "Wait for io init ", "System prestarted",
                        "System start command received", "System started", "Storage module DI_1"});
    expectInOrder(master, {"Got PreOperational Mail from App1", "Io init done in App1", "System started"});
    // One line for each configuration frame that the master sent.
    const std::string loaded = "Configuration loaded with CfgId = ";
    std::size_t frames = 0;
    for (std::size_t at = app.output().find(loaded); at != std::string::npos;
         at = app.output().find(loaded, at + loaded.size())) {
        ++frames;
    }
    EXPECT_GE(frames, 2u);
    EXPECT_NE(std::string::npos, master.waitFor("-", master.waitFor("System started")));

    // The file of the master is rewritten in the two-value form beside its
    // backup.
    EXPECT_TRUE(fs::exists(masterFolder.file("SYSCONF.BAK")));
    EXPECT_NE(std::string::npos, masterFolder.read("SYSCONF.TXT").find("BOOM_1"));

    // The console takes a command line after Ctrl-Q.
    app.type("\x11");
    app.type("GETDBVALUE DBI_STARTUP_FINISHED\r");
    EXPECT_NE(std::string::npos, app.waitFor("Db value (DBI_STARTUP_FINISHED) = 1"));
    // One Ethernet port: the network control process gives it module 0's
    // default address 192.168.100.30. It does so on its own thread, so the
    // item is asked for until it shows the address.
    const std::string asked = "Db value (DBI_TCPIP_ETHERNET_INTERFACE1_IP_ADDRESS) = ";
    std::string answer;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (answer != "3232261150" && std::chrono::steady_clock::now() < deadline) {
        const std::size_t from = app.output().size();
        app.type("\x11");
        app.type("GETDBVALUE DBI_TCPIP_ETHERNET_INTERFACE1_IP_ADDRESS 0\r");
        const std::size_t line = app.waitFor(asked, from);
        const std::size_t end = line == std::string::npos ? line : app.waitFor("   [0]", line);
        if (end == std::string::npos) {
            break;
        }
        answer = app.output().substr(line + asked.size(), end - line - asked.size());
    }
    EXPECT_EQ("3232261150", answer);

    // The performance monitor publishes the I/O times once a second; the
    // minima start high, so the items are non-zero from its first pass.
    const std::string times = "Db value (DBI_PERF_IO_TIMES) = ";
    std::string firstTime;
    const auto timesDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while ((firstTime.empty() || firstTime == "0") && std::chrono::steady_clock::now() < timesDeadline) {
        const std::size_t from = app.output().size();
        app.type("\x11");
        app.type("GETDBVALUE DBI_PERF_IO_TIMES 0\r");
        const std::size_t line = app.waitFor(times, from);
        const std::size_t end = line == std::string::npos ? line : app.waitFor("   [0]", line);
        if (end == std::string::npos) {
            break;
        }
        firstTime = app.output().substr(line + times.size(), end - line - times.size());
    }
    EXPECT_FALSE(firstTime.empty() || firstTime == "0") << firstTime;
    // Two more heartbeats at least; App's output is read on meanwhile.
    const std::size_t seen = heartbeats.states().size();
    const auto heartbeatDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (heartbeats.states().size() < seen + 2 && std::chrono::steady_clock::now() < heartbeatDeadline) {
        app.waitFor("Program ended by signal", 0, std::chrono::milliseconds(100));
    }
    expectStartupHeartbeats(heartbeats.states());
    // App, the master of the main net, sends SYNC every 200 ms.
    const auto syncDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (heartbeats.syncs().size() < 12 && std::chrono::steady_clock::now() < syncDeadline) {
        app.waitFor("Program ended by signal", 0, std::chrono::milliseconds(100));
    }
    const auto syncs = heartbeats.syncs();
    ASSERT_GE(syncs.size(), 10u);
    const auto span = std::chrono::duration_cast<std::chrono::milliseconds>(syncs.back() - syncs[syncs.size() - 10]);
    EXPECT_GE(span.count(), 9 * 150);
    EXPECT_LE(span.count(), 9 * 300);

    app.signal(appSignal);
    EXPECT_EQ(0, app.waitForExit()) << app.output().substr(app.output().size() > 6000 ? app.output().size() - 6000 : 0);
    EXPECT_NE(std::string::npos, app.output().find("Program ended by signal " + std::to_string(appSignal)));
    master.signal(masterSignal);
    EXPECT_EQ(0, master.waitForExit());
    // With both programs gone the bus is left clean: a new connect opens
    // fresh nets, and nothing stays behind when it leaves.
    heartbeats.disconnect();
    EXPECT_TRUE(busIsGone(environment));
    {
        HeartbeatListener fresh(environment);
        EXPECT_TRUE(fresh.isConnected());
        EXPECT_TRUE(fresh.states().empty());
    }
    EXPECT_TRUE(busIsGone(environment));
}

// Each runs in a process of its own, on a bus of its own.
TEST(AppStartupSigtermTest, StartsAgainstTheDisplayMasterAndEndsOnSigterm)
{
    runAgainstTheDisplayMaster(SIGTERM, SIGINT);
}

TEST(AppStartupSigintTest, StartsAgainstTheDisplayMasterAndEndsOnSigint)
{
    runAgainstTheDisplayMaster(SIGINT, SIGTERM);
}

TEST(AppStartupProcessTest, AloneItEndsInConfigurationOnlyMode)
{
    Folder bus;
    Folder appFolder;
    ChildProgram app(KALDER_APP_PROGRAM, {"0"}, appFolder.path, busOf(bus));
    expectInOrder(app, {"I'm a net slave", "TIMEOUT: No configuration loaded"});
    app.signal(SIGTERM);
    EXPECT_EQ(0, app.waitForExit());
    const std::string log = app.output();
    EXPECT_NE(std::string::npos, log.find("Program ended by signal 15"));
    // The output is no terminal: each console line once, as a plain line,
    // and no frame of the full-screen console.
    EXPECT_EQ(log.find("I'm a net slave"), log.rfind("I'm a net slave")) << log.substr(0, 4000);
    EXPECT_EQ(std::string::npos, log.find("\u2502")) << log.substr(0, 4000);
}

} // namespace
