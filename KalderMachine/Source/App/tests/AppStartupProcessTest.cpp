// App started as module 0 against the display master on a simulated bus of
// its own, each program in its own temporary working folder.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AppAgainstTheMaster.h"
#include "ZelGeneralTest/ChildProgram.h"
#include "ZelGeneralTest/TestBusNode.h"

namespace {

namespace fs = std::filesystem;

// Listens on App's main net "MAIN/0" of the test's bus and keeps the state
// byte of every heartbeat of module 0 (identifier 0x760) and the arrival
// time of every SYNC frame (identifier 0x080, no data).
class HeartbeatListener {
public:
    static constexpr std::uint32_t kAppHeartbeat = 0x760;
    static constexpr std::uint32_t kSync = 0x080;

    bool isConnected() const { return m_node.isConnected(); }
    void disconnect() { m_node.disconnect(); }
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
    // Waits for the count of heartbeats or SYNC frames.
    bool waitForStates(std::size_t count)
    {
        return m_node.waitUntil([this, count] { return states().size() >= count; }, std::chrono::seconds(30));
    }
    bool waitForSyncs(std::size_t count)
    {
        return m_node.waitUntil([this, count] { return syncs().size() >= count; }, std::chrono::seconds(30));
    }

private:
    void take(const TrevoFrame& frame)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (frame.id == kAppHeartbeat && frame.length >= 1) {
            m_states.push_back(frame.data[0]);
        } else if (frame.id == kSync && frame.length == 0) {
            m_syncs.push_back(std::chrono::steady_clock::now());
        }
    }

    std::mutex m_mutex;
    std::vector<int> m_states;
    std::vector<std::chrono::steady_clock::time_point> m_syncs;
    TestBusNode m_node{appBusLibrary(), "MAIN/0", [this](const TrevoFrame& frame) { take(frame); }};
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

// App started against the display master through every start-up operation
// to "System started"; the signal ends App, SIGINT or SIGTERM the master.
void runAgainstTheDisplayMaster(int appSignal, int masterSignal)
{
    AppAgainstTheMaster system;
    system.startMaster();
    ChildProgram& master = *system.master;
    HeartbeatListener heartbeats;
    ASSERT_TRUE(heartbeats.isConnected());
    const auto started = system.startApp();
    ChildProgram& app = *started;

    expectInOrder(app, {"I'm a net slave", "Configuration loaded with CfgId = ", "db isInitReady",
                        "Sync pulse interval = 200", "Wait for io init ", "System prestarted",
                        "System start command received", "System started", "Storage module DI_1"});
    expectInOrder(master, {"Got PreOperational Mail from App1", "Io init done in App1", "System started"});
    // The master's heartbeat came during the wait.
    EXPECT_EQ(std::string::npos, app.output().find("No net master answers"));
    // One line for each configuration frame that the master sent.
    EXPECT_GE(occurrences(app.output(), "Configuration loaded with CfgId = "), 2u);
    EXPECT_NE(std::string::npos, master.waitFor("-", master.waitFor("System started")));

    // The file of the master is rewritten in the two-value form beside its
    // backup.
    EXPECT_TRUE(fs::exists(system.masterFolder.path + "/SYSCONF.BAK"));
    EXPECT_NE(std::string::npos, system.masterFolder.read("SYSCONF.TXT").find("BOOM_1"));

    // The console takes a command line after Ctrl-Q.
    app.type("\x11");
    app.type("GETDBVALUE DBI_STARTUP_FINISHED\r");
    EXPECT_NE(std::string::npos, app.waitFor("Db value (DBI_STARTUP_FINISHED) = 1"));
    // One Ethernet port: the network control process gives it module 0's
    // default address 192.168.100.30. It does so on its own thread, so the
    // item is asked for until it shows the address.
    EXPECT_EQ("3232261150", dbValue(app, "DBI_TCPIP_ETHERNET_INTERFACE1_IP_ADDRESS", "3232261150"));

    // The performance monitor publishes the I/O times once a second; the
    // minima start high, so the items are non-zero from its first pass.
    const std::string firstTime = dbValueOnceAccepted(
        app, "DBI_PERF_IO_TIMES", [](const std::string& time) { return !time.empty() && time != "0"; },
        std::chrono::seconds(30));
    EXPECT_FALSE(firstTime.empty() || firstTime == "0") << firstTime;
    // Two more heartbeats at least.
    heartbeats.waitForStates(heartbeats.states().size() + 2);
    expectStartupHeartbeats(heartbeats.states());
    // App, the master of the main net, sends SYNC every 200 ms.
    heartbeats.waitForSyncs(12);
    const auto syncs = heartbeats.syncs();
    ASSERT_GE(syncs.size(), 10u);
    const auto span = std::chrono::duration_cast<std::chrono::milliseconds>(syncs.back() - syncs[syncs.size() - 10]);
    EXPECT_GE(span.count(), 9 * 150);
    EXPECT_LE(span.count(), 9 * 300);

    app.signal(appSignal);
    EXPECT_EQ(0, app.waitForExit()) << tailOf(app);
    EXPECT_NE(std::string::npos, app.output().find("Program ended by signal " + std::to_string(appSignal)));
    master.signal(masterSignal);
    EXPECT_EQ(0, master.waitForExit());
    // With both programs gone the bus is left clean: a new connect opens
    // fresh nets, and nothing stays behind when it leaves.
    heartbeats.disconnect();
    EXPECT_TRUE(busIsGone(system.environment));
    {
        HeartbeatListener fresh;
        EXPECT_TRUE(fresh.isConnected());
        EXPECT_TRUE(fresh.states().empty());
    }
    EXPECT_TRUE(busIsGone(system.environment));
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

// Without a net master App says once that none answers on its bus, then
// times out into configuration-only mode.
TEST(AppStartupProcessTest, AloneItEndsInConfigurationOnlyMode)
{
    AppTestFolder bus("appbus");
    AppTestFolder appFolder("app");
    ChildProgram app(KALDER_APP_PROGRAM, {"0", appEvrBindArgument()}, appFolder.path, appBusEnvironment(bus));
    const std::string silent = "No net master answers on the bus \"" + bus.bus() + "\"";
    expectInOrder(app, {"I'm a net slave", silent, "TIMEOUT: No configuration loaded"});
    app.signal(SIGTERM);
    EXPECT_EQ(0, app.waitForExit());
    const std::string log = app.output();
    EXPECT_NE(std::string::npos, log.find("Program ended by signal 15"));
    EXPECT_EQ(log.find(silent), log.rfind(silent));
    // The output is no terminal: each console line once, as a plain line,
    // and no frame of the full-screen console.
    EXPECT_EQ(log.find("I'm a net slave"), log.rfind("I'm a net slave")) << log.substr(0, 4000);
    EXPECT_EQ(std::string::npos, log.find("\u2502")) << log.substr(0, 4000);
}

// A signal while App waits for its configuration ends it there, as an
// orderly end: the wait's time-out never comes.
TEST(AppStartupProcessTest, ASignalDuringTheWaitForTheConfigurationEndsItThere)
{
    for (int signal : {SIGTERM, SIGINT}) {
        AppTestFolder bus("appbus");
        AppTestFolder appFolder("app");
        ChildProgram app(KALDER_APP_PROGRAM, {"0", appEvrBindArgument()}, appFolder.path, appBusEnvironment(bus));
        ASSERT_NE(std::string::npos, app.waitFor("I'm a net slave")) << app.output();
        app.signal(signal);
        EXPECT_EQ(0, app.waitForExit()) << app.output();
        const std::string log = app.output();
        EXPECT_NE(std::string::npos, log.find("Program ended by signal " + std::to_string(signal))) << log;
        EXPECT_EQ(std::string::npos, log.find("TIMEOUT: No configuration loaded")) << log;
        EXPECT_EQ(std::string::npos, log.find("ASSERT")) << log;
    }
}

} // namespace
