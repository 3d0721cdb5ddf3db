// The rig's run: the real App (module 0) with its configuration files beside
// the real Helvik playing display module 10, on a bus and serial lines of
// their own, each in its own temporary working folder. App's I/O cycles
// against the simulated rig, a test tool drives it through Helvik's HVK
// server and App's OTA server, and App ends cleanly on SIGTERM.
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "RigRunTools.h"
#include "ZelBasicTest/TestPorts.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// An HVK request frame of node 01.
std::string hvk(const std::string& command, const std::string& arguments)
{
    return "$01" + command + ":" + arguments + "*ABCD\r\n";
}

// An OTA request frame (checksums are not checked by default).
std::string ota(const std::string& type, const std::string& fields)
{
    return "$01" + type + ":" + fields + "*0000\r\n";
}

// One entry of the B1 signal list: "type,name,net,node,I/O text,mask,
// boom,mask,tag,"item name",module text".
struct Signal {
    std::string name;
    std::string net;
    std::string node;
};

// The signal of the item name in the B1 reply, or empty texts when the list
// lacks it.
Signal signalOf(const std::string& list, const std::string& itemName)
{
    const std::size_t body = list.find(',');
    std::vector<std::string> fields;
    for (std::size_t from = body + 1; body != std::string::npos && from < list.size();) {
        const std::size_t comma = list.find_first_of(",*", from);
        fields.push_back(list.substr(from, comma - from));
        from = comma == std::string::npos ? list.size() : comma + 1;
    }
    for (std::size_t entry = 0; entry + 11 <= fields.size(); entry += 11) {
        if (fields[entry + 9] == "\"" + itemName + "\"") {
            return {fields[entry + 1], fields[entry + 2], fields[entry + 3]};
        }
    }
    return {};
}

// The value of the signal in the B7 reply ("name,net,node,boom,"value"",
// each entry followed by ","), or empty.
std::string valueIn(const std::string& values, const std::string& name)
{
    const std::size_t at = values.find("," + name + ",");
    if (at == std::string::npos) {
        return std::string();
    }
    const std::size_t open = values.find('"', at);
    const std::size_t close = open == std::string::npos ? open : values.find('"', open + 1);
    return close == std::string::npos ? std::string() : values.substr(open + 1, close - open - 1);
}

// The signal's place in HVK requests: "net,node,boom,name".
std::string placeOf(const Signal& signal)
{
    return signal.net + "," + signal.node + ",B1M," + signal.name;
}

// Locks the signal to the test's values (request 35), and sets it (request
// 38), each acknowledged.
void lockSignal(TcpLine& line, const Signal& signal)
{
    line.send(hvk("35", "0001," + placeOf(signal) + ",1"));
    EXPECT_EQ("$01b5:ACK*ABCD\r\n", line.readBetween("$01b5:", "*ABCD\r\n")) << signal.name;
}
void setSignal(TcpLine& line, const Signal& signal, const std::string& value)
{
    line.send(hvk("38", "0001," + placeOf(signal) + "," + value));
    EXPECT_EQ("$01b8:ACK*ABCD\r\n", line.readBetween("$01b8:", "*ABCD\r\n")) << signal.name;
}

// The B7 reply of every signal of the rig, or empty.
std::string rigValues(TcpLine& line)
{
    line.send(hvk("37", "-1,-1,ALL"));
    return line.readBetween("$01B7:", "*0000\r\n", seconds(20));
}

// The keyboard frame of the panel's first decoder (DecT2 unit 0, node 88:
// function code 5, "00" and 35 key bits) with one key down or none, as
// Helvik's simulated decoder sends it.
std::vector<std::uint8_t> keyboardFrame(int key, bool pressed)
{
    std::vector<std::uint8_t> bytes(6, 0);
    if (pressed) {
        bytes[1 + key / 8] = static_cast<std::uint8_t>(1u << (key % 8));
    }
    return bytes;
}
constexpr std::uint32_t kPanelDecoderKeyboard = 5 * 128 + 88;

// The frames of the panel's second decoder (DecT2 unit 1, node 89), which
// carries the drill lever: its error-control frame, and on function code 3
// the digital frame (0x02 and the pin bits; pins 6 and 7 are the middle
// positions of the lever's Y and X axis) and the two analog frames (group
// number, the five low bytes of its channels, then their two high bits
// each; channels 6, 7 and 8 of group 1, its second to fourth, are the
// lever's Y, X and Z axis).
constexpr std::uint32_t kLeverDecoderInputs = 3 * 128 + 89;
constexpr std::uint32_t kLeverDecoderHeartbeat = 14 * 128 + 89;
constexpr int kLeverNeutral = 511;
// A group with all five channels in the middle (511).
std::vector<std::uint8_t> leverGroupFrame(int group)
{
    return {static_cast<std::uint8_t>(group), 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x55, 0x01};
}
// The digital frame with the middle-position pins of the X and Y axis.
std::vector<std::uint8_t> leverMiddleFrame(bool xMiddle, bool yMiddle)
{
    return {0x02, static_cast<std::uint8_t>((xMiddle ? 0x80 : 0x00) | (yMiddle ? 0x40 : 0x00)), 0x00, 0x00};
}
std::vector<std::uint8_t> leverAxesFrame(int x, int y, int z)
{
    const int n = kLeverNeutral;
    return {0x01,
            static_cast<std::uint8_t>(n & 0xFF),
            static_cast<std::uint8_t>(y & 0xFF),
            static_cast<std::uint8_t>(x & 0xFF),
            static_cast<std::uint8_t>(z & 0xFF),
            static_cast<std::uint8_t>(n & 0xFF),
            static_cast<std::uint8_t>((n >> 8 & 3) | (y >> 8 & 3) << 2 | (x >> 8 & 3) << 4 | (z >> 8 & 3) << 6),
            static_cast<std::uint8_t>(n >> 8 & 3)};
}

// The value field of App's OTA reply 91 for the item's element, asked as
// the qualifier ("$0191:index,id,qualifier,type,value,*"), quotes taken
// off; empty when no reply came within the limit.
std::string otaValue(TcpLine& line, const std::string& item, int element,
                     std::chrono::milliseconds limit = seconds(10))
{
    line.send(ota("11", "0," + item + "," + std::to_string(element) + ","));
    const std::string reply = line.readBetween("$0191:", "\r\n", limit);
    std::size_t from = reply.find(':');
    for (int field = 0; field < 4 && from != std::string::npos; ++field) {
        from = reply.find(',', from + 1);
    }
    const std::size_t to = from == std::string::npos ? from : reply.find(',', from + 1);
    if (to == std::string::npos) {
        return std::string();
    }
    std::string value = reply.substr(from + 1, to - from - 1);
    if (value.size() >= 2 && value.front() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

// Asks until the item's element shows the value or the time is up; the
// last answer. A write has no reply, and the server drops a request that
// arrives while it waits for the write's answer from the machine: an
// unanswered question is asked again after a second.
std::string waitForOtaValue(TcpLine& line, const std::string& item, int element, const std::string& value)
{
    const auto deadline = std::chrono::steady_clock::now() + seconds(30);
    std::string answer = otaValue(line, item, element, seconds(1));
    while (answer != value && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(milliseconds(200));
        answer = otaValue(line, item, element, seconds(1));
    }
    return answer;
}

// Writes the item's element through the OTA server (a parameter write with
// the value type's code, "62" bool, "66" float, "6C" long) and asks until
// it reads back as readBack; the last answer.
std::string writeOtaValue(TcpLine& line, const std::string& item, int element, const char* type,
                          const std::string& value, const std::string& readBack)
{
    line.send(ota("10", "0," + item + "," + std::to_string(element) + "," + type + "," + value + ","));
    return waitForOtaValue(line, item, element, readBack);
}

// The lines of the failed checks ("ASSERT: ...") the program printed so far,
// each followed by a line end; empty when it printed none.
std::string failedChecks(ChildProgram& program)
{
    const std::string output = program.output();
    std::string lines;
    for (std::size_t at = output.find("ASSERT: "); at != std::string::npos; at = output.find("ASSERT: ", at + 1)) {
        lines += output.substr(at, output.find('\n', at) - at) + "\n";
    }
    return lines;
}

// Helvik and App started as the run script starts them.
class RigRun {
public:
    RigRun() : m_environment(rigEnvironmentOf(m_bus)), m_heartbeats(m_environment)
    {
        useOwnLoopback();
        m_helvikFolder.addRigConfiguration("Helvik");
        addAppConfiguration(m_appFolder);
    }
    ~RigRun() { const ShowProgramsOnFailure show({m_opSim.get(), m_helvik.get(), m_app.get()}, &m_heartbeats); }
    RigRun(const RigRun&) = delete;
    RigRun& operator=(const RigRun&) = delete;

    // The operator-panel instance ("Helvik -OpSim"), which simulates the
    // panels' decoders that the full simulator leaves out. The master sends
    // the configuration once, so it listens before the master starts: its
    // start-up mailbox exists once a second "Processes = " line counts
    // another number of mailboxes.
    void startOpSim()
    {
        m_opSim = std::make_unique<ChildProgram>(KALDER_HELVIK_PROGRAM,
                                                 std::vector<std::string>{"-OpSim", opSimTestPortArgument()},
                                                 m_opSimFolder.path, m_environment);
        std::size_t first = m_opSim->waitFor("mailboxes = ", 0, seconds(30));
        ASSERT_NE(std::string::npos, first) << m_opSim->output();
        const auto countAt = [this](std::size_t at) {
            return std::atoi(m_opSim->output().c_str() + at + std::string("mailboxes = ").size());
        };
        const auto deadline = std::chrono::steady_clock::now() + seconds(60);
        for (std::size_t next = first; std::chrono::steady_clock::now() < deadline; first = next) {
            next = m_opSim->waitFor("mailboxes = ", first + 1, seconds(30));
            ASSERT_NE(std::string::npos, next) << m_opSim->output();
            if (countAt(next) != countAt(first)) {
                return;
            }
        }
        FAIL() << "the operator-panel instance never waited for its configuration";
    }
    void endOpSim() { endHelvikTestProgram(*m_opSim, SIGTERM); }

    // The runs keep their HVK and OTA lines open between uses for longer
    // than the servers' default idle time: both programs get ten minutes.
    void startHelvik()
    {
        m_helvik = std::make_unique<ChildProgram>(
            KALDER_HELVIK_PROGRAM,
            std::vector<std::string>{helvikTestPortArgument(), "-hvkidle=" + kLongIdleSeconds},
            m_helvikFolder.path, m_environment);
        ASSERT_NE(std::string::npos, m_helvik->waitFor("I'm the net master"));
    }
    void startApp()
    {
        const std::vector<std::string> arguments{"0", appTestPortArgument(), appEvrBindArgument(),
                                                 "-evridle=" + kLongIdleSeconds};
        m_app = std::make_unique<ChildProgram>(KALDER_APP_PROGRAM, arguments, m_appFolder.path, m_environment);
    }
    void expectStarted()
    {
        expectHelvikOrder(*m_app, {"I'm a net slave", "Configuration loaded with CfgId = ", "System prestarted",
                                   "System start command received", "System started"});
    }
    // The test tool's lines to the programs, and the rig's parameter set
    // that the run script writes into a new run folder.
    enum Lines { kNoLines = 0, kHvkLine = 1, kOtaLine = 2, kEventLine = 4, kRigParameters = 8 };
    // Starts Helvik, then App, until App has started, and opens the lines
    // given: HVK once Helvik reports ready, OTA and the event reports once
    // App's servers serve. With kRigParameters the parameter set is written
    // first through App's request server, as the run script writes it. A
    // line stays open until the next start or closeLines.
    void start(int lines)
    {
        closeLines();
        ASSERT_NO_FATAL_FAILURE(startHelvik());
        startApp();
        expectStarted();
        if ((lines & kHvkLine) != 0) {
            m_hvkLine = std::make_unique<TcpLine>(testPort());
            ASSERT_TRUE(m_hvkLine->isConnected());
            ASSERT_TRUE(hvkReady(*m_hvkLine));
        }
        if ((lines & (kOtaLine | kEventLine | kRigParameters)) != 0) {
            ASSERT_NE(std::string::npos, m_app->waitFor("Server mode at port=4490"));
        }
        if ((lines & kRigParameters) != 0) {
            const std::string config = KALDER_APP_CONFIG;
            ChildProgram writer(kParameterWriter,
                                {"-a", testLoopbackAddress(), config + "/DATABASE.TXT", config + "/SERVICE.TXT"},
                                m_appFolder.path, m_environment);
            ASSERT_EQ(0, writer.waitForExit(std::chrono::minutes(5))) << writer.output();
        }
        if ((lines & kOtaLine) != 0) {
            m_otaLine = std::make_unique<TcpLine>(kAppOtaPort, testLoopbackAddress());
            ASSERT_TRUE(m_otaLine->isConnected());
        }
        // Every event report of the machine, pushed as it happens.
        if ((lines & kEventLine) != 0) {
            m_eventLine = std::make_unique<TcpLine>(kAppEventPort, testLoopbackAddress());
            ASSERT_TRUE(m_eventLine->isConnected());
        }
    }
    void closeLines()
    {
        m_hvkLine.reset();
        m_otaLine.reset();
        m_eventLine.reset();
    }
    TcpLine& hvkLine() { return *m_hvkLine; }
    TcpLine& otaLine() { return *m_otaLine; }
    TcpLine& eventLine() { return *m_eventLine; }
    // The B1 signal list of the rig (request 31).
    std::string signalList()
    {
        m_hvkLine->send(hvk("31", ""));
        return m_hvkLine->readBetween("$01B1:", "*0000\r\n", seconds(20));
    }
    // SIGTERM: App stops its outputs and ends with status 0 within 5 s.
    void endApp()
    {
        m_app->signal(SIGTERM);
        // -1 for an App still running after 5 s.
        const int status = m_app->waitForExit(seconds(5));
        EXPECT_EQ(0, status) << m_app->output().substr(m_app->output().size() > 6000 ? m_app->output().size() - 6000
                                                                                     : 0);
        const std::size_t ended = m_app->output().find("Program ended by signal 15");
        EXPECT_NE(std::string::npos, ended);
        // The outputs stopped as on a disable-output mail.
        EXPECT_NE(std::string::npos, m_app->output().find("Emergency stop in IOFSM", ended));
    }
    void endHelvik() { endHelvikTestProgram(*m_helvik, SIGTERM); }
    // App first, then Helvik.
    void end()
    {
        endApp();
        endHelvik();
    }
    // The simulator's control variables that the run script gives a new
    // run folder, on Helvik's disk 2; read when Helvik starts.
    void addRigControlVariables() const
    {
        const std::string disk = m_helvikFolder.path + "/Helvik/Slot1";
        std::filesystem::create_directories(disk);
        std::filesystem::copy_file(std::filesystem::path(KALDER_RIG_SYSCONF).parent_path() / "CONTROLVARIABLES.XML",
                                   disk + "/CONTROLVARIABLES.XML");
    }

    // The rig as the run script ships it (the simulator's control
    // variables, App's parameter set), with every line open.
    void startAsShipped()
    {
        addRigControlVariables();
        start(kHvkLine | kOtaLine | kEventLine | kRigParameters);
    }

    // Request 30 until Helvik reports "READY".
    bool hvkReady(TcpLine& line)
    {
        const auto deadline = std::chrono::steady_clock::now() + seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            line.send(hvk("30", ""));
            const std::string reply = line.readBetween("$01B0:", "*0000\r\n");
            if (reply == "$01B0:READY*0000\r\n") {
                return true;
            }
            std::this_thread::sleep_for(milliseconds(200));
        }
        return false;
    }

    const RigEnvironment& environment() const { return m_environment; }
    ChildProgram& app() { return *m_app; }
    ChildProgram& helvik() { return *m_helvik; }
    const HelvikTestFolder& appFolder() const { return m_appFolder; }

private:
    static inline const std::string kLongIdleSeconds = "600";
    static inline const std::string kParameterWriter =
        (std::filesystem::path(KALDER_RUN_SCRIPT).parent_path() / "write-parameters").string();

    HelvikTestFolder m_bus;
    HelvikTestFolder m_helvikFolder;
    HelvikTestFolder m_appFolder;
    HelvikTestFolder m_opSimFolder;
    RigEnvironment m_environment;
    RigHeartbeats m_heartbeats;
    std::unique_ptr<ChildProgram> m_opSim;
    std::unique_ptr<ChildProgram> m_helvik;
    std::unique_ptr<ChildProgram> m_app;
    std::unique_ptr<TcpLine> m_hvkLine;
    std::unique_ptr<TcpLine> m_otaLine;
    std::unique_ptr<TcpLine> m_eventLine;
};

TEST(HelvikAppRunTest, AppCyclesAgainstHelvikIsDrivenThroughHvkAndOtaAndEndsCleanly)
{
    RigRun rig;
    ASSERT_NO_FATAL_FAILURE(rig.start(RigRun::kHvkLine | RigRun::kOtaLine));
    TcpLine& line = rig.hvkLine();
    TcpLine& otaLine = rig.otaLine();

    // Transmit sync at every SYNC: one BF frame a cycle of 200 ms.
    line.send(hvk("3E", "1,0,1"));
    ASSERT_EQ("$01be:1*0000\r\n", line.readBetween("$01be:", "*0000\r\n"));
    ASSERT_NE("", line.readBetween("$01bf:", "*0000\r\n"));
    line.pending().clear();
    const auto start = std::chrono::steady_clock::now();
    line.readFor(seconds(6));
    const double cycles =
        std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - start).count() / 200.0;
    double frames = 0;
    for (std::size_t at = line.pending().find("$01bf:*0000\r\n"); at != std::string::npos;
         at = line.pending().find("$01bf:*0000\r\n", at + 1)) {
        ++frames;
    }
    // A loaded machine may hold a cycle back, never make one more: at most
    // one frame a cycle, and the frames keep coming.
    EXPECT_GE(frames, 1.0) << line.pending();
    EXPECT_LE(frames, cycles + 3.0) << line.pending();
    line.send(hvk("3E", "0,0,1"));
    EXPECT_NE("", line.readBetween("$01be:0", "*0000\r\n"));
    line.pending().clear();

    // The performance monitor's I/O times through the OTA server.
    std::string ioTimes;
    const auto timesDeadline = std::chrono::steady_clock::now() + seconds(30);
    while ((ioTimes.empty() || ioTimes.find("91:00,") == std::string::npos ||
            ioTimes.find(",00000000,*") != std::string::npos) &&
           std::chrono::steady_clock::now() < timesDeadline) {
        otaLine.send(ota("11", "0,DBI_PERF_IO_TIMES,0,"));
        ioTimes = otaLine.readBetween("$0191:", "\r\n");
        std::this_thread::sleep_for(milliseconds(300));
    }
    EXPECT_NE(std::string::npos, ioTimes.find("$0191:00,")) << ioTimes;
    EXPECT_EQ(std::string::npos, ioTimes.find(",00000000,*")) << ioTimes;
    // The event report holds the machine's events, their texts from the
    // string table shipped with App ("$01A1:id,..,\"name\",\"text\"").
    otaLine.send(ota("21", "1,1,"));
    const std::string latest = otaLine.readBetween("$01A1:", "\r\n");
    const std::size_t textAt = latest.rfind(",\"");
    ASSERT_NE(std::string::npos, textAt) << latest;
    const std::string text = latest.substr(textAt + 2, latest.find('"', textAt + 2) - textAt - 2);
    EXPECT_FALSE(text.empty()) << latest;
    EXPECT_EQ(std::string::npos, text.find("UNDEFINED")) << latest;

    // The rig's signals, set and read back.
    const std::string list = rig.signalList();
    for (const char* name : {"EMERGENCY_STOP", "THRUST_CYL_FEED_DOWN", "THRUST_CYL_FEED_UP", "DRIVE_OIL_FLOW"}) {
        EXPECT_NE("", signalOf(list, name).name) << name;
    }
    // The emergency stop locked to the test's values: pressed (0, the
    // contact open), then held released (1).
    const Signal stop = signalOf(list, "EMERGENCY_STOP");
    lockSignal(line, stop);
    setSignal(line, stop, "0.000000e+000");
    line.send(hvk("37", placeOf(stop)));
    EXPECT_EQ("0.000000e+000", valueIn(line.readBetween("$01B7:", "*0000\r\n"), stop.name));
    setSignal(line, stop, "1.000000e+000");
    const std::string values = rigValues(line);
    EXPECT_EQ("1.000000e+000", valueIn(values, stop.name));
    // The outputs of the feed and the rotation stand still.
    for (const char* name : {"THRUST_CYL_FEED_DOWN", "THRUST_CYL_FEED_UP", "DRIVE_OIL_FLOW"}) {
        EXPECT_EQ("0.000000e+000", valueIn(values, signalOf(list, name).name)) << name;
    }

    // The signal log on, and an NV item for the restart.
    EXPECT_EQ("1", setAppItem(rig.app(), "DBI_SIGNAL_LOGGING_ON", "1"));
    // A few cycles of samples, short of the log's own flush period.
    rig.app().waitFor("Program ended by signal", 0, seconds(2));

    rig.endApp();
    // The signal log on disk 2, with the samples of the last seconds.
    const std::string card = rig.appFolder().path + "/App1/Slot1";
    const auto signalLogs = filesEndingWith(card, ".sil");
    ASSERT_FALSE(signalLogs.empty());
    EXPECT_GT(signalLogs.front().second, 0u) << signalLogs.front().first;
    rig.endHelvik();
}

// The I/O path both ways: the emergency stop held through HVK is App's
// input, the drill lever moved on its decoder's frames is App's lever item,
// and an output item written in App is the simulated output that HVK reads.
TEST(HelvikAppRunTest, InputsReachAppAndAppsOutputsReachHelvik)
{
    RigRun rig;
    ASSERT_NO_FATAL_FAILURE(rig.start(RigRun::kHvkLine | RigRun::kOtaLine | RigRun::kEventLine));
    TcpLine& line = rig.hvkLine();
    TcpLine& otaLine = rig.otaLine();
    const std::string list = rig.signalList();

    // The emergency stop, locked: pressed (0) and released (1) in turn, as
    // App's raw input reads it (a bool, "%02x").
    const Signal stop = signalOf(list, "EMERGENCY_STOP");
    ASSERT_NE("", stop.name);
    lockSignal(line, stop);
    for (const auto& state : {std::make_pair("0.000000e+000", "00"), std::make_pair("1.000000e+000", "01"),
                              std::make_pair("0.000000e+000", "00")}) {
        setSignal(line, stop, state.first);
        EXPECT_EQ(state.second, waitForOtaValue(otaLine, "DBI_INP_R_EMERGENCY_STOP", 0, state.second))
            << state.first;
    }

    // The drill lever (decoder unit 1, element 1 of the lever items) out of
    // its middle and fully deflected, then back: its middle-position input
    // and its three axes as the decoder sends them. The full simulator leaves the
    // panels' decoders to the operator-panel instance, so the test plays
    // the lever's decoder here: alive (its error-control frame, state 5)
    // and, after each SYNC, its digital frame and both analog groups, which
    // App takes together.
    MainNetPeer panel(rig.environment());
    ASSERT_TRUE(panel.isConnected());
    for (const auto& position : {std::make_pair(false, 1000), std::make_pair(true, 511)}) {
        panel.answerSync({{kLeverDecoderHeartbeat, {0x05}},
                          {kLeverDecoderInputs, leverMiddleFrame(position.first, position.first)},
                          {kLeverDecoderInputs, leverGroupFrame(0)},
                          {kLeverDecoderInputs, leverAxesFrame(position.second, position.second, position.second)}});
        const std::string raw = position.second == 1000 ? "000003e8" : "000001ff";
        const std::string middle = position.first ? "01" : "00";
        for (const char* axis : {"DBI_LEV_R__X", "DBI_LEV_R__Y", "DBI_LEV_R__Z"}) {
            EXPECT_EQ(raw, waitForOtaValue(otaLine, axis, 1, raw)) << axis << " " << position.second;
        }
        EXPECT_EQ(middle, waitForOtaValue(otaLine, "DBI_LEV_MP_R__Y", 1, middle)) << position.second;
    }

    // The horn written in App (a bool through the OTA server), on and off:
    // Helvik's simulated output follows.
    const Signal horn = signalOf(list, "HORN");
    ASSERT_NE("", horn.name);
    for (const char* state : {"1", "0"}) {
        otaLine.send(ota("10", std::string("0,DBI_OUT_R_HORN,0,62,") + state + ","));
        const std::string expected = std::string(state) + ".000000e+000";
        std::string value;
        const auto deadline = std::chrono::steady_clock::now() + seconds(20);
        while (value != expected && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(milliseconds(200));
            line.send(hvk("37", placeOf(horn)));
            value = valueIn(line.readBetween("$01B7:", "*0000\r\n"), horn.name);
        }
        EXPECT_EQ(expected, value) << state;
    }

    rig.end();
}

// The panels' decoders come from the operator-panel instance beside the
// full simulator, which lists none of their signals: App reads the panel's
// levers in their middle, as that instance starts them.
TEST(HelvikAppRunTest, TheOperatorPanelInstanceServesThePanelDecodersToApp)
{
    RigRun rig;
    ASSERT_NO_FATAL_FAILURE(rig.startOpSim());
    ASSERT_NO_FATAL_FAILURE(rig.start(RigRun::kHvkLine | RigRun::kOtaLine));
    TcpLine& otaLine = rig.otaLine();
    const std::string list = rig.signalList();
    EXPECT_NE("", signalOf(list, "EMERGENCY_STOP").name);
    EXPECT_EQ(std::string::npos, list.find("OP_LEV_")) << list;

    // Elements 0 and 1: the pipe-loader lever (decoder 0) and the drill
    // lever (decoder 1).
    for (int element : {0, 1}) {
        EXPECT_EQ("01", waitForOtaValue(otaLine, "DBI_LEV_OK_Y", element, "01")) << element;
        EXPECT_EQ("01", waitForOtaValue(otaLine, "DBI_LEV_MP_R__X", element, "01")) << element;
        EXPECT_EQ("01", waitForOtaValue(otaLine, "DBI_LEV_MP_R__Y", element, "01")) << element;
        EXPECT_EQ("000001ff", waitForOtaValue(otaLine, "DBI_LEV_R__Y", element, "000001ff")) << element;
    }

    rig.end();
    rig.endOpSim();
}

// The length sensor "Len" on the boom net: App configures it by SDO and
// starts it by NMT, and its control runs (state 14) on the readings that
// follow every SYNC, without reporting the sensor as initialising.
TEST(HelvikAppRunTest, AppStartsTheLengthSensorAndKeepsItRunning)
{
    RigRun rig;
    ASSERT_NO_FATAL_FAILURE(rig.start(RigRun::kHvkLine | RigRun::kOtaLine));
    TcpLine& otaLine = rig.otaLine();

    EXPECT_EQ("0000000e", waitForOtaValue(otaLine, "DBI_LENGTH_SENS_STATE", 0, "0000000e"));
    EXPECT_EQ("01", waitForOtaValue(otaLine, "DBI_INP_OK_LENGTH_SENS", 0, "01"));
    EXPECT_NE(std::string::npos, rig.helvik().output().find("Len : m_running"));
    // The readings keep it running.
    rig.app().waitFor("Program ended by signal", 0, seconds(3));
    EXPECT_EQ("0000000e", otaValue(otaLine, "DBI_LENGTH_SENS_STATE", 0));
    EXPECT_EQ(std::string::npos, rig.app().output().find("Length sensor is initializing."));

    rig.end();
}

// The swing yoke's absolute encoder B377 on the boom net: App configures it
// by SDO and starts it by NMT, its position frames keep it OK, and a preset
// requested through its calibration item zeroes the encoder in Helvik and
// ends with the request item back at false.
TEST(HelvikAppRunTest, AppStartsTheSwingYokeEncoderAndPresetsIt)
{
    RigRun rig;
    ASSERT_NO_FATAL_FAILURE(rig.start(RigRun::kOtaLine));
    TcpLine& otaLine = rig.otaLine();

    EXPECT_NE(std::string::npos, rig.helvik().waitFor("SwingYorkAngle m_running"));
    EXPECT_EQ("01", waitForOtaValue(otaLine, "DBI_INP_OK_SWING_YOKE_ANGLE", 0, "01"));
    otaLine.send(ota("10", "0,DBI_ABS_SWING_YOKE_ANGLE_ENC_CALIBRATION,0,62,1,"));
    EXPECT_NE(std::string::npos, rig.helvik().waitFor("SwingYorkAngleCustomIo reset sensor"));
    EXPECT_EQ("00", waitForOtaValue(otaLine, "DBI_ABS_SWING_YOKE_ANGLE_ENC_CALIBRATION", 0, "00"));
    EXPECT_EQ("01", otaValue(otaLine, "DBI_INP_OK_SWING_YOKE_ANGLE", 0));

    rig.end();
}

// Each element of a two-element item written through the OTA server reads
// back as written, the element chosen by the request's qualifier field. Its
// index field names the unit's copy (0 and 1 the own one): a write to the
// second unit, which this node does not hold, is refused, not acknowledged
// and lost, and a read of it is answered as an unknown element.
TEST(HelvikAppRunTest, EachElementOfAnItemIsWrittenAndReadBackThroughTheOtaServer)
{
    RigRun rig;
    ASSERT_NO_FATAL_FAILURE(rig.start(RigRun::kOtaLine));
    TcpLine& otaLine = rig.otaLine();
    EXPECT_EQ("1.0000e+003", writeOtaValue(otaLine, "DBI_DRI_BFC_USER_MAX_WOB", 1, "66", "1000.0", "1.0000e+003"));
    EXPECT_EQ("2.5000e+002", writeOtaValue(otaLine, "DBI_DRI_BFC_USER_MAX_WOB", 0, "66", "250.0", "2.5000e+002"));
    EXPECT_EQ("1.0000e+003", otaValue(otaLine, "DBI_DRI_BFC_USER_MAX_WOB", 1));

    const std::size_t from = rig.app().output().size();
    otaLine.send(ota("10", "2,DBI_DRI_BFC_USER_MAX_WOB,0,66,500.0,"));
    ASSERT_NE(std::string::npos, rig.app().waitFor("SetDbParam rejected!", from, seconds(10)));
    otaLine.send(ota("11", "2,DBI_DRI_BFC_USER_MAX_WOB,0,"));
    EXPECT_EQ("$0191:01,ffffffff,00,ff,*", otaLine.readBetween("$0191:01,", "*", seconds(10)));
    EXPECT_EQ("2.5000e+002", otaValue(otaLine, "DBI_DRI_BFC_USER_MAX_WOB", 0));

    rig.end();
}

// The bailing-flow set point (an NV item, 345 = 0x159) as App's OTA server
// reads it: its value reply, or empty.
std::string bailingFlowThroughOta(TcpLine& line)
{
    line.send(ota("11", "0,DBI_WATER_WANTED_BAILING_FLOW,0,"));
    return line.readBetween("$0191:", "\r\n");
}

// Reads the item through the OTA server until it shows the value or the
// time is up; the last reply.
std::string waitForBailingFlowThroughOta(TcpLine& line, const std::string& value)
{
    const auto deadline = std::chrono::steady_clock::now() + seconds(30);
    std::string reply = bailingFlowThroughOta(line);
    while (reply.find(value) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(milliseconds(200));
        reply = bailingFlowThroughOta(line);
    }
    return reply;
}

// The item is written through the OTA server right before SIGTERM, and the
// next App in the same working folder reads it back.
TEST(HelvikAppRestartTest, ARestartKeepsAnNvItemWrittenBeforeTheEnd)
{
    const std::string written = ",6c,00000159,*";
    RigRun rig;
    ASSERT_NO_FATAL_FAILURE(rig.start(RigRun::kOtaLine));
    {
        TcpLine& otaLine = rig.otaLine();
        // The default first, so the write below is a change.
        EXPECT_NE(std::string::npos, waitForBailingFlowThroughOta(otaLine, ",6c,00000064,*").find(",6c,00000064,*"));
        const std::size_t from = rig.app().output().size();
        otaLine.send(ota("10", "0,DBI_WATER_WANTED_BAILING_FLOW,0,6C,159,"));
        EXPECT_NE(std::string::npos, rig.app().waitFor("SetDbParam accepted!", from, seconds(10)));
        EXPECT_NE(std::string::npos, bailingFlowThroughOta(otaLine).find(written));
        rig.closeLines();
    }
    rig.end();

    ASSERT_NO_FATAL_FAILURE(rig.start(RigRun::kOtaLine));
    TcpLine& otaLine = rig.otaLine();
    const std::string kept = waitForBailingFlowThroughOta(otaLine, written);
    EXPECT_NE(std::string::npos, kept.find(written)) << kept << "\n" << rig.app().output().substr(0, 20000);
    rig.end();
}

// The net master killed while App runs under its alive supervision: App
// stops its outputs once the master's heartbeat has been missing for the
// unit's time-out, and says once that the net master is lost. A new master started beside the running App does not
// wait for ever on App's heartbeats: it reports App, which is past its
// start, as not answering and serves its requests.
TEST(HelvikAppRestartTest, ALostMasterStopsTheOutputsAndANewMasterServes)
{
    RigRun rig;
    ASSERT_NO_FATAL_FAILURE(rig.start(RigRun::kNoLines));
    ASSERT_NE(std::string::npos, rig.app().waitFor("useAliveSupervision ON", 0, seconds(90)));
    const std::size_t armed = rig.app().output().size();
    EXPECT_EQ(std::string::npos, rig.app().output().find("Emergency stop in IOFSM"));
    rig.helvik().signal(SIGKILL);
    rig.helvik().waitForExit();
    EXPECT_NE(std::string::npos, rig.app().waitFor("Emergency stop in IOFSM", armed, seconds(30)))
        << rig.app().output().substr(armed);
    // App says why, once.
    const std::string lost = "Net master Disp1 lost: its heartbeat stopped";
    const std::size_t said = rig.app().waitFor(lost, armed, seconds(10));
    EXPECT_NE(std::string::npos, said) << rig.app().output().substr(armed);
    EXPECT_EQ(said, rig.app().output().rfind(lost));

    ASSERT_NO_FATAL_FAILURE(rig.startHelvik());
    EXPECT_NE(std::string::npos, rig.helvik().waitFor("Disable App1 in SystemConfiguration", 0, seconds(60)))
        << rig.helvik().output();
    std::unique_ptr<TcpLine> line = std::make_unique<TcpLine>(testPort());
    const auto deadline = std::chrono::steady_clock::now() + seconds(30);
    while (!line->isConnected() && std::chrono::steady_clock::now() < deadline) {
        rig.helvik().waitFor("Program ended by signal", 0, milliseconds(200));
        line = std::make_unique<TcpLine>(testPort());
    }
    ASSERT_TRUE(line->isConnected()) << rig.helvik().output();
    EXPECT_TRUE(rig.hvkReady(*line)) << rig.helvik().output();
    // The outputs are stopped already; the end stops nothing more.
    endHelvikTestProgram(rig.app(), SIGTERM);
    rig.endHelvik();
}

// Panel 0 as the operator works it, played on the bus: the full simulator
// leaves the panel's decoders to the operator-panel instance. The keyboard
// decoder (node 88) sends the keys; the lever decoder (node 89) answers
// every SYNC with the drill lever's axes (lever 1; the pipe-loader lever and
// the third lever stay in their middles). The drill lever starts in its
// middle.
class PanelOperator {
public:
    PanelOperator(RigRun& rig) : m_rig(rig), m_panel(rig.environment())
    {
        lever(kLeverNeutral, kLeverNeutral, kLeverNeutral);
    }
    bool isConnected() const { return m_panel.isConnected(); }
    // The drill lever's axes from the next SYNC on (pins 0 and 1 of each
    // decoder tell the axes in their middles).
    void lever(int x, int y, int z)
    {
        const auto inMiddle = [](int axis) { return axis > kLeverNeutral - 20 && axis < kLeverNeutral + 20; };
        const std::uint8_t pins = leverMiddleFrame(inMiddle(x), inMiddle(y))[1];
        m_panel.answerSync({{kLeverDecoderHeartbeat - 1, {0x05}},
                            {kLeverDecoderInputs - 1, {0x02, 0x03, 0x00, 0x00}},
                            {kLeverDecoderInputs - 1, leverGroupFrame(0)},
                            {kLeverDecoderInputs - 1, leverGroupFrame(1)},
                            {kLeverDecoderHeartbeat, {0x05}},
                            {kLeverDecoderInputs, {0x02, static_cast<std::uint8_t>(pins | 0x03), 0x00, 0x00}},
                            {kLeverDecoderInputs, leverGroupFrame(0)},
                            {kLeverDecoderInputs, leverAxesFrame(x, y, z)}});
    }
    // A decoder key pressed and released.
    void press(int key)
    {
        m_panel.send(kPanelDecoderKeyboard, keyboardFrame(key, true));
        m_rig.app().waitFor("Program ended by signal", 0, milliseconds(400));
        m_panel.send(kPanelDecoderKeyboard, keyboardFrame(key, false));
        m_rig.app().waitFor("Program ended by signal", 0, milliseconds(600));
    }
    // The drill lever calibrated as the operator does it on the display (the
    // calibration switched on with the lever in its middle, each axis moved
    // to both ends and back, the calibration switched off) and panel 0
    // marked calibrated, as the display marks it once its levers are (the
    // motor keys wait for it).
    void calibrate(const std::function<std::string()>& state)
    {
        TcpLine& otaLine = m_rig.otaLine();
        ASSERT_EQ("01", writeOtaValue(otaLine, "DBI_LEV_OP_IN_CALIB_MODE", 0, "62", "1", "01"));
        for (const int end : {1000, 20, kLeverNeutral}) {
            lever(end, end, end);
            m_rig.app().waitFor("Program ended by signal", 0, seconds(1));
        }
        otaLine.send(ota("10", "0,DBI_LEV_OP_IN_CALIB_MODE,0,62,0,"));
        for (const char* calibrated : {"DBI_LEV_IC_X", "DBI_LEV_IC_Y", "DBI_LEV_IC_Z"}) {
            ASSERT_EQ("01", waitForOtaValue(otaLine, calibrated, 1, "01")) << calibrated << "\n" << state();
        }
        ASSERT_EQ("01", writeOtaValue(otaLine, "DBI_PANEL_IS_CALIBRATED", 0, "62", "1", "01"));
    }
    // Allocation, drive motor, thrust motor, set-up and drilling mode:
    // decoder keys 0, 1, 2, 13 and 17, each pressed and released.
    void startDrillingMode(const std::function<std::string()>& state)
    {
        press(0);
        EXPECT_EQ("2", waitForAppItem(m_rig.app(), "DBI_KM_MACHINE_MODE", "2")) << state();
        press(1);
        ASSERT_EQ("1", waitForAppItem(m_rig.app(), "DBI_HYDDRIVE_RUNNING", "1")) << state();
        press(2);
        EXPECT_EQ("1", waitForAppItem(m_rig.app(), "DBI_THRUST_MOTOR_RUNNING", "1")) << state();
        press(13);
        EXPECT_EQ("3", waitForAppItem(m_rig.app(), "DBI_KM_MACHINE_MODE", "3")) << state();
        press(17);
        ASSERT_EQ("4", waitForAppItem(m_rig.app(), "DBI_KM_MACHINE_MODE", "4")) << state();
    }

private:
    RigRun& m_rig;
    MainNetPeer m_panel;
};

// The hole drilled as an operator drills it: the operator keys pressed as
// the panel's decoder sends them, the drill lever (lever 1 of panel 0, on
// the panel's second decoder) calibrated, the rotation and then the feed on
// that lever in manual mode, then automatic drilling; the hole grows in
// both. Then the emergency stop pressed while drilling stops the drill and
// its outputs. The full simulator leaves the panel's decoders to the
// operator-panel instance, so the test plays them on the bus: the keyboard
// decoder's key frames and the lever decoder's frames after each SYNC.
// Through HVK only the emergency stop is set, as the operator's hand does;
// every other input is the simulated rig's own.
//
// The rig's parameters are the set that the run script writes into a new
// run folder (App's configuration, DATABASE.TXT and SERVICE.TXT, each value
// with its reason), written the same way, and the simulator's control
// variables the file that the run script gives it (the lube oil flowing,
// the crosshead above the bottom of its travel).
// The rest is what the operator does on the display: the signal log
// switched on, the lever calibration switched on and off, the panel marked
// calibrated, automatic drilling enabled and started. A run of more than a minute (the suite's longer time-out).
TEST(HelvikAppDrillTest, AHoleIsDrilledInManualAndAutomaticMode)
{
    RigRun rig;
    ASSERT_NO_FATAL_FAILURE(rig.startAsShipped());
    TcpLine& line = rig.hvkLine();
    TcpLine& otaLine = rig.otaLine();
    TcpLine& eventLine = rig.eventLine();
    const std::string list = rig.signalList();
    // Inputs locked to the test's values.
    const auto hold = [&](const std::string& itemName, const std::string& value) {
        const Signal signal = signalOf(list, itemName);
        ASSERT_NE("", signal.name) << itemName;
        lockSignal(line, signal);
        setSignal(line, signal, value);
    };
    const auto state = [&] {
        std::string text;
        for (const char* item : {"DBI_INP_R_EMERGENCY_STOP", "DBI_INP_I_EMERGENCY_STOP", "DBI_EMERGENCY_STOP_ACTIVATED",
                                 "DBI_KM_MACHINE_MODE", "DBI_HYDDRIVE_RUNNING", "DBI_THRUST_MOTOR_RUNNING",
                                 "DBI_LUBE_MOTOR_RUNNING", "DBI_INP_V_LUBE_OIL_FLOW", "DBI_CURRENT_GEAR",
                                 "DBI_DRILLING_ACTIVE", "DBI_LEV_OP_IS_CENTERED", "DBI_INP_R_PIPELOADER_SWING_ANGLE",
                                 "DBI_INP_V_PIPELOADER_SWING_ANGLE", "DBI_PIPELOADER_CALCULATED_SWING_ANGLE",
                                 "DBI_PIPELOADER_SWING_AWAY_FROM_CROSSHEAD_ANGLE", "DBI_INP_K_PIPELOADER_SWING_ANGLE",
                                 "DBI_INP_V_LENGTH_SENS", "DBI_LENGTH_SENS_STATE", "DBI_THRUST_SW_LIMIT_DOWN",
                                 "DBI_HOLE_LENGTH_M", "DBI_OUT_R_THRUST_OIL_FLOW", "DBI_OUT_R_THRUST_OIL_PRES"}) {
            text += std::string(item) + "=" + appItemValue(rig.app(), item) + " ";
        }
        for (const char* item : {"DBI_LEV_V__X", "DBI_LEV_V__Y", "DBI_LEV_V__Z", "DBI_LEV_MP_V__X", "DBI_LEV_MP_V__Y",
                                 "DBI_LEV_R__X", "DBI_LEV_R__Y", "DBI_LEV_R__Z", "DBI_LEV_MP_R__X", "DBI_LEV_ST_Y",
                                 "DBI_LEV_IC_Y", "DBI_LEV_Z__Y", "DBI_LEV_KP_Y", "DBI_LEV_KN_Y",
                                 "DBI_LEV_ST_X", "DBI_LEV_ST_Z", "DBI_LEVER_V_Y"}) {
            text += std::string(item) + "=" + otaValue(otaLine, item, 0) + "/" + otaValue(otaLine, item, 1) + "/" +
                    otaValue(otaLine, item, 2) + " ";
        }
        // The lever error is one value, not one a lever.
        text += "DBI_CONNECTED_LEVER_ERROR=" + otaValue(otaLine, "DBI_CONNECTED_LEVER_ERROR", 0) + " ";
        for (const char* item : {"DBI_DIGLEV_V___RIGHT", "DBI_DIGLEV_V____LEFT", "DBI_DIGLEV_V______UP",
                                 "DBI_DIGLEV_V____DOWN", "DBI_DIGLEV_V__BUTTON"}) {
            text += std::string(item) + "=" + otaValue(otaLine, item, 1) + " ";
        }
        // The rig's side of the motors: pump outputs and contactor answers.
        const std::string values = rigValues(line);
        for (const char* signal : {"DRIVE_HYD_PUMP", "AC_CONT_HYD_DRIVE_PUMP", "THRUST_HYD_PUMP",
                                   "THRUST_PUMP_CONTACTOR", "CHARGE_PRESSURE"}) {
            text += std::string(signal) + "=" + valueIn(values, signalOf(list, signal).name) + " ";
        }
        for (const char* item : {"DBI_OUT_R_DRIVE_CONTACTOR_QUOR4", "DBI_INP_V_AC_CONT_HYD_DRIVE_PUMP",
                                 "DBI_OUT_R_DRIVE_OIL_FLOW", "DBI_DRIVE_RPM", "DBI_OUT_R_DRIVE_OIL_PRESSURE",
                                 "DBI_OUT_R_THRUST_CYL_FEED_DOWN", "DBI_OUT_R_THRUST_CYL_FEED_UP"}) {
            text += std::string(item) + "=" + appItemValue(rig.app(), item) + " ";
        }
        // The events reported so far.
        eventLine.readFor(milliseconds(300));
        const std::string& events = eventLine.pending();
        text += "\n" + events.substr(events.size() > 6000 ? events.size() - 6000 : 0);
        // The failed checks the programs printed.
        return text + failedChecks(rig.app()) + failedChecks(rig.helvik());
    };

    // The emergency stop released and the oil tank filled, as the simulated
    // rig starts.
    ASSERT_EQ("0", waitForAppItem(rig.app(), "DBI_INP_V_EMERGENCY_STOP", "0")) << state();
    EXPECT_EQ("1.000000e+003", valueIn(rigValues(line), signalOf(list, "THRUST_OIL_LEVEL").name));
    EXPECT_EQ("1000", waitForAppItem(rig.app(), "DBI_INP_R_THRUST_OIL_LEVEL", "1000")) << state();
    // The drill lever's decoder alive, the lever in its middle.
    PanelOperator panel(rig);
    ASSERT_TRUE(panel.isConnected());
    const auto lever = [&](int x, int y, int z) { panel.lever(x, y, z); };
    // The rig's parameter set is in: the parked pipe loader is seen at 50
    // degrees, away from the crosshead; the drive's highest torque in gear 1
    // follows from the motors' specific torques (0.97 x 305 bar x (4 + 4) x
    // 4.5), and the drilling's limit of the engaged gear is the torque
    // supervision's.
    EXPECT_EQ("50.000", waitForAppItem(rig.app(), "DBI_PIPELOADER_CALCULATED_SWING_ANGLE", "50.000")) << state();
    EXPECT_EQ("1.0651e+004", waitForOtaValue(otaLine, "DBI_DRIVE_MAX_TORQUE_GEAR_1", 0, "1.0651e+004"));
    EXPECT_EQ("1.0000e+004", waitForOtaValue(otaLine, "DBI_DRILL_MAX_RUN_TORQUE_VIEW", 0, "1.0000e+004"));
    // The signal log of the drilling signals switched on, as the operator
    // does on the display.
    ASSERT_EQ("01", writeOtaValue(otaLine, "DBI_SIGNAL_LOGGING_ON", 0, "62", "1", "01"));
    ASSERT_NO_FATAL_FAILURE(panel.calibrate(state));
    ASSERT_NO_FATAL_FAILURE(panel.startDrillingMode(state));

    // The rotation axis forward: the drill rotates; then the feed axis
    // forward with the rotation axis back in its middle: the feed follows
    // and the rotation stays on.
    lever(kLeverNeutral, 900, kLeverNeutral);
    ASSERT_EQ("1", waitForAppItem(rig.app(), "DBI_DRILLING_ACTIVE", "1")) << state();
    lever(900, kLeverNeutral, kLeverNeutral);
    std::string values;
    std::string feedDown;
    std::string feedUp;
    std::string rotation;
    const auto outputsDeadline = std::chrono::steady_clock::now() + seconds(20);
    do {
        rig.app().waitFor("Program ended by signal", 0, milliseconds(300));
        values = rigValues(line);
        rotation = valueIn(values, signalOf(list, "DRIVE_OIL_FLOW").name);
        feedDown = valueIn(values, signalOf(list, "THRUST_CYL_FEED_DOWN").name);
        feedUp = valueIn(values, signalOf(list, "THRUST_CYL_FEED_UP").name);
    } while ((rotation == "0.000000e+000" || feedDown != "1.000000e+000") &&
             std::chrono::steady_clock::now() < outputsDeadline);
    EXPECT_NE("0.000000e+000", rotation) << state();
    EXPECT_EQ("1.000000e+000", feedDown) << state();
    EXPECT_EQ("0.000000e+000", feedUp);
    // The crosshead goes down: the hole grows.
    const auto drilledDeadline = std::chrono::steady_clock::now() + seconds(20);
    while (std::atof(appItemValue(rig.app(), "DBI_HOLE_LENGTH_M").c_str()) <= 0.0 &&
           std::chrono::steady_clock::now() < drilledDeadline) {
        rig.app().waitFor("Program ended by signal", 0, milliseconds(500));
    }
    EXPECT_GT(std::atof(appItemValue(rig.app(), "DBI_HOLE_LENGTH_M").c_str()), 0.0) << state();

    // Automatic drilling through the OTA server (parameter writes, bool).
    // The server drops what comes while a request awaits the handler's
    // answer, and a write's answer is only App's line: each write waits for
    // it before the next request (the item may read as written before it).
    const auto writeAccepted = [&](const std::string& payload) {
        const std::size_t from = rig.app().output().size();
        otaLine.send(ota("10", payload));
        return rig.app().waitFor("SetDbParam accepted!", from, seconds(10)) != std::string::npos;
    };
    ASSERT_TRUE(writeAccepted("0,DBI_AUTO_DRILLING_ENABLED,0,62,1,")) << state();
    EXPECT_EQ("1", waitForAppItem(rig.app(), "DBI_AUTO_DRILLING_ENABLED", "1"));
    const std::string holeBefore = appItemValue(rig.app(), "DBI_HOLE_LENGTH_M");
    ASSERT_TRUE(writeAccepted("0,DBI_TRIG_AUTO_DRILLING_SEQUENCE,0,62,1,")) << state();
    // EV_AUTO_ON (290) pushed on the event channel ("$nnA2:id,boom,state,").
    eventLine.pending().clear();
    EXPECT_NE("", eventLine.readBetween("A2:00000122,", "\r\n", seconds(30))) << state();
    // The automatic drilling goes on down: the hole grows.
    const auto autoDeadline = std::chrono::steady_clock::now() + seconds(30);
    while (std::atof(appItemValue(rig.app(), "DBI_HOLE_LENGTH_M").c_str()) <= std::atof(holeBefore.c_str()) &&
           std::chrono::steady_clock::now() < autoDeadline) {
        rig.app().waitFor("Program ended by signal", 0, milliseconds(500));
    }
    EXPECT_GT(std::atof(appItemValue(rig.app(), "DBI_HOLE_LENGTH_M").c_str()), std::atof(holeBefore.c_str()))
        << holeBefore << "\n"
        << state();

    // The emergency stop pressed while drilling (its contact opens, 0): the
    // machine takes the emergency stop, the drill stops and the rig's
    // outputs of the rotation and the feed go off.
    hold("EMERGENCY_STOP", "0.000000e+000");
    EXPECT_EQ("1", waitForAppItem(rig.app(), "DBI_EMERGENCY_STOP_ACTIVATED", "1")) << state();
    EXPECT_EQ("0", waitForAppItem(rig.app(), "DBI_DRILLING_ACTIVE", "0")) << state();
    const std::string allOff = "DRIVE_OIL_FLOW=0.000000e+000 THRUST_CYL_FEED_DOWN=0.000000e+000 "
                               "THRUST_CYL_FEED_UP=0.000000e+000 THRUST_OIL_FLOW=0.000000e+000 ";
    std::string outputs;
    const auto stoppedDeadline = std::chrono::steady_clock::now() + seconds(20);
    do {
        rig.app().waitFor("Program ended by signal", 0, milliseconds(300));
        const std::string values = rigValues(line);
        outputs.clear();
        for (const char* name : {"DRIVE_OIL_FLOW", "THRUST_CYL_FEED_DOWN", "THRUST_CYL_FEED_UP", "THRUST_OIL_FLOW"}) {
            outputs += std::string(name) + "=" + valueIn(values, signalOf(list, name).name) + " ";
        }
    } while (outputs != allOff && std::chrono::steady_clock::now() < stoppedDeadline);
    EXPECT_EQ(allOff, outputs)
        << state();

    rig.endApp();
    const std::string card = rig.appFolder().path + "/App1/Slot1";
    EXPECT_FALSE(filesEndingWith(card, "BasicContextLog.txt").empty());
    EXPECT_FALSE(filesEndingWith(card, ".sil").empty());
    rig.endHelvik();
    // A run on the rig's parameter set is free of failed checks, from the
    // start to the end of both programs.
    EXPECT_EQ("", failedChecks(rig.app()));
    EXPECT_EQ("", failedChecks(rig.helvik()));
}

// Automatic drilling as an operator runs it from the panel, on the rig's
// parameter set and the simulator's control variables as the run script
// ships them: the lever calibrated and the motors and the drilling mode
// switched on at the panel's keys, then, on the display, automatic drilling
// enabled and started, the first start right after the drilling mode was
// entered. The sequence turns the drill, sees the rotation reach half its
// start speed and goes on to start the feed towards the rock; the
// operator's quit ends it through its failure end, which stops the drill.
// Started again with the stop position where the crosshead stands, it
// begins its orderly end at once and backs off.
TEST(HelvikAppDrillTest, AutomaticDrillingTurnsTheDrillFeedsAndEndsAtTheOperatorsQuit)
{
    RigRun rig;
    ASSERT_NO_FATAL_FAILURE(rig.startAsShipped());
    TcpLine& line = rig.hvkLine();
    TcpLine& otaLine = rig.otaLine();
    TcpLine& eventLine = rig.eventLine();
    const std::string list = rig.signalList();
    // The sequence's state number, as App writes it on each state's entry.
    const auto sequenceState = [&] {
        return std::atof(appItemValue(rig.app(), "DBI_TEMPORARY_AUTO_DRILLING_FSM_STATE_DEBUG_PRINTOUT").c_str());
    };
    // Every event reported since the start, kept.
    std::string events;
    const auto readEvents = [&] {
        eventLine.readFor(milliseconds(100));
        events += eventLine.pending();
        eventLine.pending().clear();
        return events;
    };
    const auto state = [&] {
        std::string text;
        for (const char* item : {"DBI_TEMPORARY_AUTO_DRILLING_FSM_STATE_DEBUG_PRINTOUT", "DBI_DRI_ACTUAL_STRING_RPM",
                                 "DBI_KM_MACHINE_MODE", "DBI_DRILLING_ACTIVE", "DBI_INP_V_HYD_RPM_DUAL_PULSE_PICKUP_SENSOR",
                                 "DBI_DRI_SIGNED_NET_FORCE_IN_KN", "DBI_OUT_R_DRIVE_OIL_FLOW",
                                 "DBI_OUT_R_THRUST_CYL_FEED_DOWN", "DBI_OUT_R_THRUST_CYL_FEED_UP"}) {
            text += std::string(item) + "=" + appItemValue(rig.app(), item) + " ";
        }
        return text + "\n" + readEvents() + failedChecks(rig.app()) + failedChecks(rig.helvik());
    };
    ASSERT_EQ("0", waitForAppItem(rig.app(), "DBI_INP_V_EMERGENCY_STOP", "0")) << state();
    PanelOperator panel(rig);
    ASSERT_TRUE(panel.isConnected());
    ASSERT_NO_FATAL_FAILURE(panel.calibrate(state));
    ASSERT_NO_FATAL_FAILURE(panel.startDrillingMode(state));
    const auto writeAccepted = [&](const std::string& payload) {
        const std::size_t from = rig.app().output().size();
        otaLine.send(ota("10", payload));
        return rig.app().waitFor("SetDbParam accepted!", from, seconds(10)) != std::string::npos;
    };
    ASSERT_TRUE(writeAccepted("0,DBI_AUTO_DRILLING_ENABLED,0,62,1,")) << state();
    EXPECT_EQ("1", waitForAppItem(rig.app(), "DBI_AUTO_DRILLING_ENABLED", "1"));
    readEvents();
    events.clear();
    ASSERT_TRUE(writeAccepted("0,DBI_TRIG_AUTO_DRILLING_SEQUENCE,0,62,1,")) << state();
    // EV_AUTO_ON (290) on, the sequence in its first step.
    const auto reported = [&](const char* id, const char* onOrOff) {
        return readEvents().find(std::string("A2:") + id + ",00," + onOrOff) != std::string::npos;
    };
    const auto deadline = [](int s) { return std::chrono::steady_clock::now() + seconds(s); };
    for (const auto until = deadline(10); !reported("00000122", "01") && std::chrono::steady_clock::now() < until;) {
    }
    ASSERT_TRUE(reported("00000122", "01")) << state();

    // The rotation turns and its speed reaches half the start speed (10
    // rpm): the sequence goes on to the feed (states 5 and on) without
    // EV_ROTATION_WARNING (253), within its step time of twice the start
    // ramp and 2 s.
    double step = sequenceState();
    std::string rotation;
    for (const auto until = deadline(10); step < 5.0 && std::chrono::steady_clock::now() < until;
         step = sequenceState()) {
        const std::string value = valueIn(rigValues(line), signalOf(list, "DRIVE_OIL_FLOW").name);
        rotation = value != "0.000000e+000" ? value : rotation;
    }
    EXPECT_NE("", rotation) << state();
    ASSERT_GE(step, 5.0) << state();
    EXPECT_GE(std::atof(appItemValue(rig.app(), "DBI_DRI_ACTUAL_STRING_RPM").c_str()), 5.0) << state();
    EXPECT_FALSE(reported("000000fd", "01")) << state();
    // The feed started towards the rock (down, piloting) with the rotation on.
    std::string feedDown;
    for (const auto until = deadline(10); feedDown != "1.000000e+000" && std::chrono::steady_clock::now() < until;) {
        feedDown = valueIn(rigValues(line), signalOf(list, "THRUST_CYL_FEED_DOWN").name);
    }
    EXPECT_EQ("1.000000e+000", feedDown) << state();

    // The operator quits while the sequence still runs its steps (before
    // its ends, states 17 and on): the failure end stops the drill, reports
    // the sequence failed (378) and EV_AUTO_ON off, and the sequence waits
    // for the next start (state 1).
    step = sequenceState();
    EXPECT_TRUE(step >= 5.0 && step < 17.0) << state();
    EXPECT_FALSE(reported("0000017a", "01")) << state();
    ASSERT_TRUE(writeAccepted("0,DBI_TRIG_QUIT_AUTO_SEQUENCE,0,62,1,")) << state();
    for (const auto until = deadline(20); !reported("00000122", "00") && std::chrono::steady_clock::now() < until;) {
    }
    EXPECT_TRUE(reported("0000017a", "01")) << state();
    EXPECT_TRUE(reported("00000122", "00")) << state();
    EXPECT_EQ("1.000", waitForAppItem(rig.app(), "DBI_TEMPORARY_AUTO_DRILLING_FSM_STATE_DEBUG_PRINTOUT", "1.000"))
        << state();
    EXPECT_EQ("0", waitForAppItem(rig.app(), "DBI_DRILLING_ACTIVE", "0")) << state();
    const std::string allOff = "DRIVE_OIL_FLOW=0.000000e+000 THRUST_CYL_FEED_DOWN=0.000000e+000 ";
    std::string outputs;
    for (const auto until = deadline(10); outputs != allOff && std::chrono::steady_clock::now() < until;) {
        const std::string values = rigValues(line);
        outputs.clear();
        for (const char* name : {"DRIVE_OIL_FLOW", "THRUST_CYL_FEED_DOWN"}) {
            outputs += std::string(name) + "=" + valueIn(values, signalOf(list, name).name) + " ";
        }
    }
    EXPECT_EQ(allOff, outputs) << state();
    EXPECT_FALSE(reported("000000fd", "01")) << state();

    // The hole's end: the operator stores where the crosshead stands as the
    // stop position and starts again. The feed reaches it at its start, and
    // the sequence begins its orderly end (states 17 and on, not the failure
    // end's 22 to 24): the feed stops and backs off, up.
    ASSERT_EQ("00", writeOtaValue(otaLine, "DBI_STORE_CURRENT_AS_AUTO_STOP_POS", 0, "62", "1", "00")) << state();
    readEvents();
    events.clear();
    ASSERT_TRUE(writeAccepted("0,DBI_TRIG_AUTO_DRILLING_SEQUENCE,0,62,1,")) << state();
    std::string feedUp;
    step = sequenceState();
    for (const auto until = deadline(30); feedUp.empty() && std::chrono::steady_clock::now() < until;) {
        const std::string value = valueIn(rigValues(line), signalOf(list, "THRUST_CYL_FEED_UP").name);
        feedUp = value == "1.000000e+000" ? value : feedUp;
        step = feedUp.empty() ? sequenceState() : step;
    }
    EXPECT_EQ("1.000000e+000", feedUp) << state();
    EXPECT_TRUE(step >= 17.0 && step < 22.0) << step << "\n" << state();
    EXPECT_FALSE(reported("0000017a", "01")) << state();

    rig.end();
    EXPECT_EQ("", failedChecks(rig.app()));
    EXPECT_EQ("", failedChecks(rig.helvik()));
}

} // namespace
