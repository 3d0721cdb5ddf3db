// The run of the real App beside the real Helvik as the run script starts
// them (RigRun), and the test tool's means to drive it: HVK and OTA request
// frames, the rig's signal list and values, the panel decoders' key and
// lever frames, App's items through its OTA server, the programs' failed
// checks, and the operator's steps at panel 0 (PanelOperator).
#ifndef HELVIK_TESTS_RIGRUNSESSION_H
#define HELVIK_TESTS_RIGRUNSESSION_H

#include <signal.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "RigRunTools.h"
#include "ZelBasicTest/TestPorts.h"

// In a namespace of their own: the frame makers' short names stay clear of
// the protocol namespaces of the programs' headers.
namespace rigrun {

// An HVK request frame of node 01.
inline std::string hvk(const std::string& command, const std::string& arguments)
{
    return "$01" + command + ":" + arguments + "*ABCD\r\n";
}

// An OTA request frame (checksums are not checked by default).
// A request field in hexadecimal, as the request server reads the element.
inline std::string hexOf(int number)
{
    char text[16];
    std::snprintf(text, sizeof text, "%x", static_cast<unsigned>(number));
    return text;
}

// The parameter writer of the run script.
inline const std::string kParameterWriter =
    (std::filesystem::path(KALDER_RUN_SCRIPT).parent_path() / "write-parameters").string();

inline std::string ota(const std::string& type, const std::string& fields)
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
inline Signal signalOf(const std::string& list, const std::string& itemName)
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
inline std::string valueIn(const std::string& values, const std::string& name)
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
inline std::string placeOf(const Signal& signal)
{
    return signal.net + "," + signal.node + ",B1M," + signal.name;
}

// Locks the signal to the test's values (request 35), and sets it (request
// 38), each acknowledged.
inline void lockSignal(TcpLine& line, const Signal& signal)
{
    line.send(hvk("35", "0001," + placeOf(signal) + ",1"));
    EXPECT_EQ("$01b5:ACK*ABCD\r\n", line.readBetween("$01b5:", "*ABCD\r\n")) << signal.name;
}
inline void setSignal(TcpLine& line, const Signal& signal, const std::string& value)
{
    line.send(hvk("38", "0001," + placeOf(signal) + "," + value));
    EXPECT_EQ("$01b8:ACK*ABCD\r\n", line.readBetween("$01b8:", "*ABCD\r\n")) << signal.name;
}

// The B7 reply of every signal of the rig, or empty.
inline std::string rigValues(TcpLine& line)
{
    line.send(hvk("37", "-1,-1,ALL"));
    return line.readBetween("$01B7:", "*0000\r\n", std::chrono::seconds(20));
}

// The keyboard frame of the panel's first decoder (DecT2 unit 0, node 88:
// function code 5, "00" and 35 key bits) with one key down or none, as
// Helvik's simulated decoder sends it.
inline std::vector<std::uint8_t> keyboardFrame(int key, bool pressed)
{
    std::vector<std::uint8_t> bytes(6, 0);
    if (pressed) {
        bytes[1 + key / 8] = static_cast<std::uint8_t>(1u << (key % 8));
    }
    return bytes;
}
constexpr std::uint32_t kPanelDecoderKeyboard = 5 * 128 + 88;
// The keyboard frame of the panel's second decoder (DecT2 unit 1, node 89).
constexpr std::uint32_t kPanelSecondDecoderKeyboard = 5 * 128 + 89;

// The frames of the panel's decoders that carry its levers (DecT2 units 0
// and 1, nodes 88 and 89): the error-control frame, and on function code 3
// the digital frame (0x02 and the pin bits) and the two analog frames
// (group number, the five low bytes of its channels, then their two high
// bits each). The first decoder has the pipe-loader lever, the second the
// drill lever and the third lever: the pipe-loader lever's and the third
// lever's Y, X and Z axis are channels 0, 1 and 2 of group 0, the first
// three, and pins 0 and 1 the middle positions of their Y and X axis; the
// drill lever's are channels 6, 7 and 8 of group 1, its second to fourth,
// and pins 6 and 7.
constexpr std::uint32_t kLeverDecoderInputs = 3 * 128 + 89;
constexpr std::uint32_t kLeverDecoderHeartbeat = 14 * 128 + 89;
constexpr int kLeverNeutral = 511;
// The analog frame of the group with its five channels' raw values.
inline std::vector<std::uint8_t> analogGroupFrame(int group, const int (&channels)[5])
{
    std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(group), 0, 0, 0, 0, 0, 0, 0};
    for (int k = 0; k < 5; ++k) {
        bytes[1 + k] = static_cast<std::uint8_t>(channels[k] & 0xFF);
        bytes[6 + k / 4] |= static_cast<std::uint8_t>((channels[k] >> 8 & 3) << 2 * (k % 4));
    }
    return bytes;
}
// A group with all five channels in the middle (511).
inline std::vector<std::uint8_t> leverGroupFrame(int group)
{
    const int n = kLeverNeutral;
    return analogGroupFrame(group, {n, n, n, n, n});
}
// The digital frame with the middle-position pins 6 and 7 of the X and Y
// axis.
inline std::vector<std::uint8_t> leverMiddleFrame(bool xMiddle, bool yMiddle)
{
    return {0x02, static_cast<std::uint8_t>((xMiddle ? 0x80 : 0x00) | (yMiddle ? 0x40 : 0x00)), 0x00, 0x00};
}
inline std::vector<std::uint8_t> leverAxesFrame(int x, int y, int z)
{
    const int n = kLeverNeutral;
    return analogGroupFrame(1, {n, y, x, z, n});
}

// The value field of App's OTA reply 91 for the item's element, asked as
// the qualifier ("$0191:index,id,qualifier,type,value,*"), quotes taken
// off; empty when no reply came within the limit.
inline std::string otaValue(TcpLine& line, const std::string& item, int element,
                            std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    line.send(ota("11", "0," + item + "," + hexOf(element) + ","));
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
inline std::string waitForOtaValue(TcpLine& line, const std::string& item, int element, const std::string& value)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::string answer = otaValue(line, item, element, std::chrono::seconds(1));
    while (answer != value && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        answer = otaValue(line, item, element, std::chrono::seconds(1));
    }
    return answer;
}

// Writes the item's element through the OTA server (a parameter write with
// the value type's code, "62" bool, "66" float, "6C" long) and asks until
// it reads back as readBack; the last answer.
inline std::string writeOtaValue(TcpLine& line, const std::string& item, int element, const char* type,
                                 const std::string& value, const std::string& readBack)
{
    line.send(ota("10", "0," + item + "," + hexOf(element) + "," + type + "," + value + ","));
    return waitForOtaValue(line, item, element, readBack);
}

// The lines of the failed checks ("ASSERT: ...") the program printed so far,
// each followed by a line end; empty when it printed none.
inline std::string failedChecks(ChildProgram& program)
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
    ~RigRun()
    {
        const ShowProgramsOnFailure show(
            {{"Helvik -OpSim", m_opSim.get()}, {"Helvik", m_helvik.get()}, {"App", m_app.get()}}, m_environment,
            &m_heartbeats);
    }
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
        std::size_t first = m_opSim->waitFor("mailboxes = ", 0, std::chrono::seconds(30));
        ASSERT_NE(std::string::npos, first) << m_opSim->output();
        const auto countAt = [this](std::size_t at) {
            return std::atoi(m_opSim->output().c_str() + at + std::string("mailboxes = ").size());
        };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (std::size_t next = first; std::chrono::steady_clock::now() < deadline; first = next) {
            next = m_opSim->waitFor("mailboxes = ", first + 1, std::chrono::seconds(30));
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
            KALDER_HELVIK_PROGRAM, std::vector<std::string>{helvikTestPortArgument(), "-hvkidle=" + kLongIdleSeconds},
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
        expectHelvikOrder(*m_app,
                          {"I'm a net slave", "Configuration loaded with CfgId = ", "System prestarted",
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
        return m_hvkLine->readBetween("$01B1:", "*0000\r\n", std::chrono::seconds(20));
    }
    // SIGTERM (or the signal given): App stops its outputs and ends with
    // status 0 within 5 s.
    void endApp(int signal = SIGTERM)
    {
        m_app->signal(signal);
        // -1 for an App still running after 5 s.
        const int status = m_app->waitForExit(std::chrono::seconds(5));
        EXPECT_EQ(0, status) << m_app->output().substr(m_app->output().size() > 6000 ? m_app->output().size() - 6000
                                                                                     : 0);
        const std::size_t ended = m_app->output().find("Program ended by signal " + std::to_string(signal));
        EXPECT_NE(std::string::npos, ended);
        // The outputs stopped as on a disable-output mail.
        EXPECT_NE(std::string::npos, m_app->output().find("Emergency stop in IOFSM", ended));
    }
    void endHelvik(int signal = SIGTERM) { endHelvikTestProgram(*m_helvik, signal); }
    // App first, then Helvik.
    void end(int signal = SIGTERM)
    {
        endApp(signal);
        endHelvik(signal);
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
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            line.send(hvk("30", ""));
            const std::string reply = line.readBetween("$01B0:", "*0000\r\n");
            if (reply == "$01B0:READY*0000\r\n") {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return false;
    }

    const RigEnvironment& environment() const { return m_environment; }
    ChildProgram& app() { return *m_app; }
    ChildProgram& helvik() { return *m_helvik; }
    const HelvikTestFolder& appFolder() const { return m_appFolder; }

private:
    static inline const std::string kLongIdleSeconds = "600";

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

// Panel 0 as the operator works it, played on the bus as the operator-panel
// instance would send it: the full simulator leaves the panel's decoders
// out. The first decoder (node 88) sends the keys; after each SYNC both
// decoders send their frames with the levers as set. The levers start in
// their middles.
class PanelOperator {
public:
    explicit PanelOperator(RigRun& rig) : m_rig(rig), m_peer(rig.environment()) { sendLevers(); }

    bool isConnected() const { return m_peer.isConnected(); }

    // A lever's raw axes (20 to 1000, kLeverNeutral its middle) from the
    // next SYNC on: the drill lever's, the pipe-loader lever's, the third
    // lever's.
    void drillLever(int x, int y, int z) { setLever(m_drillLever, x, y, z); }
    void pipeLoaderLever(int x, int y, int z) { setLever(m_pipeLoaderLever, x, y, z); }
    void thirdLever(int x, int y, int z) { setLever(m_thirdLever, x, y, z); }

    // The key of the first decoder, or of the second, pressed for 400 ms
    // and released, then 600 ms for App to take the release.
    void press(int key) { pressOn(kPanelDecoderKeyboard, key); }
    void pressOnSecondDecoder(int key) { pressOn(kPanelSecondDecoderKeyboard, key); }

    // The drill lever calibrated as the operator does it on the display (the
    // calibration switched on with the lever in its middle, each axis moved
    // to both ends and back, the calibration switched off) and panel 0
    // marked calibrated, as the display marks it once its levers are (the
    // motor keys wait for it). state tells what the test saw on a failure.
    void calibrate(const std::function<std::string()>& state)
    {
        ASSERT_NO_FATAL_FAILURE(waitForTheLeversInApp(state));
        TcpLine& otaLine = m_rig.otaLine();
        ASSERT_EQ("01", writeOtaValue(otaLine, "DBI_LEV_OP_IN_CALIB_MODE", 0, "62", "1", "01"));
        for (const int end : {1000, 20, kLeverNeutral}) {
            drillLever(end, end, end);
            m_rig.app().waitFor("Program ended by signal", 0, std::chrono::seconds(1));
        }
        otaLine.send(ota("10", "0,DBI_LEV_OP_IN_CALIB_MODE,0,62,0,"));
        for (const char* calibrated : {"DBI_LEV_IC_X", "DBI_LEV_IC_Y", "DBI_LEV_IC_Z"}) {
            ASSERT_EQ("01", waitForOtaValue(otaLine, calibrated, 1, "01")) << calibrated << "\n" << state();
        }
        markCalibrated(state);
    }
    // App takes the levers once the decoders' frames reach it, which is
    // some seconds after its start: until then the levers read as not
    // centred, and a motor key or a calibration is refused.
    void waitForTheLeversInApp(const std::function<std::string()>& state)
    {
        ASSERT_EQ("01", waitForOtaValue(m_rig.otaLine(), "DBI_LEV_OP_IS_CENTERED", 0, "01")) << state();
    }
    // Panel 0 marked calibrated on the display.
    void markCalibrated(const std::function<std::string()>& state)
    {
        ASSERT_EQ("01", writeOtaValue(m_rig.otaLine(), "DBI_PANEL_IS_CALIBRATED", 0, "62", "1", "01")) << state();
    }

    // Allocation, drive and thrust motors and the set-up mode, as the
    // operator's keys 0, 1, 2 and 13 give them; each key only while its
    // function is not there yet (the drilling mode is left as it is).
    void enterSetUpMode(const std::function<std::string()>& state)
    {
        ChildProgram& app = m_rig.app();
        if (appItemValue(app, "DBI_KM_MACHINE_MODE") == "0") {
            press(0);
            ASSERT_EQ("2", waitForAppItem(app, "DBI_KM_MACHINE_MODE", "2")) << state();
        }
        ASSERT_NO_FATAL_FAILURE(waitForTheLeversInApp(state));
        for (const auto& motor :
             {std::make_pair(1, "DBI_HYDDRIVE_RUNNING"), std::make_pair(2, "DBI_THRUST_MOTOR_RUNNING")}) {
            if (appItemValue(app, motor.second) != "1") {
                press(motor.first);
                ASSERT_EQ("1", waitForAppItem(app, motor.second, "1")) << state();
            }
        }
        const std::string mode = appItemValue(app, "DBI_KM_MACHINE_MODE");
        if (mode != "3" && mode != "4") {
            press(13);
            ASSERT_EQ("3", waitForAppItem(app, "DBI_KM_MACHINE_MODE", "3")) << state();
        }
    }
    // From the set-up mode on, the drilling mode with key 17.
    void enterDrillingMode(const std::function<std::string()>& state)
    {
        ASSERT_NO_FATAL_FAILURE(enterSetUpMode(state));
        ChildProgram& app = m_rig.app();
        if (appItemValue(app, "DBI_KM_MACHINE_MODE") == "3") {
            press(17);
        }
        ASSERT_EQ("4", waitForAppItem(app, "DBI_KM_MACHINE_MODE", "4")) << state();
    }

private:
    struct LeverAxes {
        int x = kLeverNeutral;
        int y = kLeverNeutral;
        int z = kLeverNeutral;
    };

    void pressOn(std::uint32_t keyboard, int key)
    {
        m_peer.send(keyboard, keyboardFrame(key, true));
        m_rig.app().waitFor("Program ended by signal", 0, std::chrono::milliseconds(400));
        m_peer.send(keyboard, keyboardFrame(key, false));
        m_rig.app().waitFor("Program ended by signal", 0, std::chrono::milliseconds(600));
    }
    void setLever(LeverAxes& lever, int x, int y, int z)
    {
        lever = {x, y, z};
        sendLevers();
    }
    // Both decoders' frames after each SYNC, with the levers as set.
    void sendLevers()
    {
        const auto inMiddle = [](int axis) { return axis > kLeverNeutral - 20 && axis < kLeverNeutral + 20; };
        // The middle-position pins 6 and 7 of the lever, or shifted to 0 and 1.
        const auto pins = [&](const LeverAxes& lever, int shift) {
            return static_cast<std::uint8_t>(leverMiddleFrame(inMiddle(lever.x), inMiddle(lever.y))[1] >> shift);
        };
        const auto firstGroup = [](const LeverAxes& lever) {
            const int n = kLeverNeutral;
            return analogGroupFrame(0, {lever.y, lever.x, lever.z, n, n});
        };
        m_peer.answerSync(
            {{kLeverDecoderHeartbeat - 1, {0x05}},
             {kLeverDecoderInputs - 1, {0x02, pins(m_pipeLoaderLever, 6), 0x00, 0x00}},
             {kLeverDecoderInputs - 1, firstGroup(m_pipeLoaderLever)},
             {kLeverDecoderInputs - 1, leverGroupFrame(1)},
             {kLeverDecoderHeartbeat, {0x05}},
             {kLeverDecoderInputs,
              {0x02, static_cast<std::uint8_t>(pins(m_drillLever, 0) | pins(m_thirdLever, 6)), 0x00, 0x00}},
             {kLeverDecoderInputs, firstGroup(m_thirdLever)},
             {kLeverDecoderInputs, leverAxesFrame(m_drillLever.x, m_drillLever.y, m_drillLever.z)}});
    }

    RigRun& m_rig;
    MainNetPeer m_peer;
    LeverAxes m_pipeLoaderLever;
    LeverAxes m_drillLever;
    LeverAxes m_thirdLever;
};

} // namespace rigrun

#endif
