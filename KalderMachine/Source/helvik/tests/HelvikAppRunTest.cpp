// The rig's run: the real App (module 0) with its configuration files beside
// the real Helvik playing display module 10, on a bus and serial lines of
// their own, each in its own temporary working folder. App's I/O cycles
// against the simulated rig, a test tool drives it through Helvik's HVK
// server and App's OTA server, and App ends cleanly on SIGTERM.
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "RigRunSession.h"

namespace {

using namespace rigrun;
using std::chrono::milliseconds;
using std::chrono::seconds;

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

// The parameter writer as the run script starts it, over App's request
// server: an element from 10 on reaches that element (the request takes it
// in hexadecimal) and a unit is the unit's copy (0 the own one, 1 the
// second, which this node does not hold). A writing stopped by a signal
// says so and names the first line not written, blaming no value.
TEST(HelvikParameterWriterTest, ReachesEveryElementAndSaysWhenItIsStopped)
{
    const std::string item = "DBI_CALIBRATION_POINTS_Y155_CURRENT";
    RigRun rig;
    ASSERT_NO_FATAL_FAILURE(rig.start(RigRun::kNoLines));
    ASSERT_NE(std::string::npos, rig.app().waitFor("Server mode at port=4490"));
    std::string sixteen;
    {
        TcpLine otaLine(kAppOtaPort, testLoopbackAddress());
        sixteen = otaValue(otaLine, item, 16);
        ASSERT_NE("", sixteen);
        ASSERT_NE("1.2345e+003", sixteen);
    }
    const std::string folder = rig.appFolder().path;
    std::ofstream(folder + "/elements.txt") << item << " 0 10 = 1234.5\n"
                                            << item << " 0 13 = 1200.5\n"
                                            << item << " 1 2 = 5\n";
    {
        ChildProgram writer(kParameterWriter, {"-a", testLoopbackAddress(), folder + "/elements.txt"}, folder,
                            rig.environment());
        EXPECT_EQ(1, writer.waitForExit(std::chrono::minutes(1))) << writer.output();
        const std::string said = writer.output();
        EXPECT_NE(std::string::npos, said.find(item + " 0 10 = 1234.5\n")) << said;
        EXPECT_NE(std::string::npos, said.find(item + " 0 13 = 1200.5\n")) << said;
        EXPECT_NE(std::string::npos, said.find("elements.txt:3: App has no element 2 of " + item + " on unit 1"))
            << said;
        EXPECT_NE(std::string::npos,
                  said.find("the parameters are written but for what is said above: 2 values, "
                            "1 line not\n"))
            << said;
    }
    {
        TcpLine otaLine(kAppOtaPort, testLoopbackAddress());
        EXPECT_EQ("1.2345e+003", otaValue(otaLine, item, 10));
        EXPECT_EQ("1.2005e+003", otaValue(otaLine, item, 13));
        EXPECT_EQ(sixteen, otaValue(otaLine, item, 16));
    }

    {
        std::ofstream many(folder + "/many.txt");
        for (int i = 0; i < 20000; ++i) {
            many << item << " 0 " << i % 50 << " = " << 100 + i % 7 << "\n";
        }
    }
    ChildProgram writer(kParameterWriter, {"-a", testLoopbackAddress(), folder + "/many.txt"}, folder,
                        rig.environment());
    ASSERT_NE(std::string::npos, writer.waitFor(item + " 0 1 = 101\n", 0, seconds(60))) << writer.output();
    writer.signal(SIGTERM);
    EXPECT_EQ(128 + SIGTERM, writer.waitForExit()) << writer.output();
    const std::string said = writer.output();
    EXPECT_NE(std::string::npos, said.find("the run was stopped (SIGTERM) while the parameters were written: "))
        << said;
    EXPECT_NE(std::string::npos, said.find(" not (the first of them " + folder + "/many.txt:")) << said;
    EXPECT_EQ(std::string::npos, said.find("outside its limits")) << said;
    EXPECT_EQ(std::string::npos, said.find("the parameters are written")) << said;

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

// The item is written through the OTA server right before the signal that
// ends App and Helvik, and the next App in the same working folder reads it
// back.
void restartKeepsAnNvItemWrittenBeforeTheEnd(int signal)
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
    rig.end(signal);

    ASSERT_NO_FATAL_FAILURE(rig.start(RigRun::kOtaLine));
    TcpLine& otaLine = rig.otaLine();
    const std::string kept = waitForBailingFlowThroughOta(otaLine, written);
    EXPECT_NE(std::string::npos, kept.find(written)) << kept << "\n" << rig.app().output().substr(0, 20000);
    rig.end();
}

TEST(HelvikAppRestartTest, ARestartKeepsAnNvItemWrittenBeforeTheEnd)
{
    restartKeepsAnNvItemWrittenBeforeTheEnd(SIGTERM);
}

// A closed terminal (SIGHUP) ends both programs as SIGTERM does: their end
// line, the NV-RAM brought up to date.
TEST(HelvikAppRestartTest, AClosedTerminalEndsBothProgramsAndKeepsWhatWasWritten)
{
    restartKeepsAnNvItemWrittenBeforeTheEnd(SIGHUP);
}

// The net master killed while App runs under its alive supervision: App
// stops its outputs once the master's heartbeat has been missing for the
// unit's time-out, and says once that the net master is lost. A new master
// started beside the running App does not wait for ever on App's
// heartbeats: it reports App, which is past its start, as not answering and
// serves its requests.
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
    // What follows from the loss, the length sensor no longer running among
    // it, is no fault of the program.
    EXPECT_EQ(std::string::npos, rig.app().output().find("ASSERT: CrossheadPos", armed))
        << rig.app().output().substr(armed);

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
    const auto lever = [&](int x, int y, int z) { panel.drillLever(x, y, z); };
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
    ASSERT_NO_FATAL_FAILURE(panel.enterDrillingMode(state));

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
// Started again with the stop position a little below the crosshead, it
// runs through the net force reset to the stop position, and its orderly
// end backs off, stops the drill and its feed and finishes the sequence.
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
    ASSERT_NO_FATAL_FAILURE(panel.enterDrillingMode(state));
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
    // "NAME=value " of each of the rig's outputs named, once they read as
    // wanted or 10 s on.
    const auto outputsOf = [&](std::initializer_list<const char*> names, const std::string& wanted) {
        std::string outputs;
        for (const auto until = deadline(10); outputs != wanted && std::chrono::steady_clock::now() < until;) {
            const std::string values = rigValues(line);
            outputs.clear();
            for (const char* name : names) {
                outputs += std::string(name) + "=" + valueIn(values, signalOf(list, name).name) + " ";
            }
        }
        return outputs;
    };
    const std::string allOff = "DRIVE_OIL_FLOW=0.000000e+000 THRUST_CYL_FEED_DOWN=0.000000e+000 ";
    EXPECT_EQ(allOff, outputsOf({"DRIVE_OIL_FLOW", "THRUST_CYL_FEED_DOWN"}, allOff)) << state();
    EXPECT_FALSE(reported("000000fd", "01")) << state();

    // The hole's end a few centimetres below the crosshead: the operator
    // stores where the crosshead stands as the stop position, sets it 30 mm
    // lower and starts again. The sequence runs its steps: the rotation (3),
    // the feed started towards the rock (5), the wait before the net force
    // reset (6), the reset (7; 8 until the drill's 5 s reset is done), its
    // delay (9) and the wait for rock contact (10), the bit's penetration
    // rate below the highest before rock contact; the feed reaches the stop
    // position, and the orderly end stops the feed (17), starts the back-off
    // (18), backs off (19: the feed up) and stops the drill (20), which ends
    // the feed away from the rock; the sequence finishes (21, which passes
    // within its cycle) and waits for the next start (1), EV_AUTO_ON off,
    // without the sequence failed (378), the penetration rate too high (381)
    // or the weight on bit (501).
    ASSERT_EQ("00", writeOtaValue(otaLine, "DBI_STORE_CURRENT_AS_AUTO_STOP_POS", 0, "62", "1", "00")) << state();
    const double crosshead = std::atof(appItemValue(rig.app(), "DBI_DRI_AUTO_STOP_LIMIT_DOWNWARDS_DRILLING").c_str());
    ASSERT_TRUE(writeAccepted("0,DBI_DRI_AUTO_STOP_LIMIT_DOWNWARDS_DRILLING,0,66," + std::to_string(crosshead - 30.0) +
                              ","))
        << state();
    readEvents();
    events.clear();
    ASSERT_TRUE(writeAccepted("0,DBI_TRIG_AUTO_DRILLING_SEQUENCE,0,62,1,")) << state();
    // The states in the order App entered them, each once (the start check,
    // 2, passes within its cycle), until the sequence is back in its idle.
    // Leaving its running steps writes their 3 once more just before the
    // idle's 1: that one is no state entered.
    std::vector<int> steps{1};
    std::string feedUp;
    for (const auto until = deadline(90);
         (steps.size() == 1 || steps.back() != 1) && std::chrono::steady_clock::now() < until;) {
        const int now = static_cast<int>(sequenceState());
        const bool leavingTheSteps = now == 3 && steps.back() >= 17;
        // The finish (21) passes within a cycle: a sample sees it or not.
        const bool finishing = now == 21;
        if (now != steps.back() && now != 0 && now != 2 && !leavingTheSteps && !finishing) {
            steps.push_back(now);
        }
        if (now == 19) {
            const std::string value = valueIn(rigValues(line), signalOf(list, "THRUST_CYL_FEED_UP").name);
            feedUp = value == "1.000000e+000" ? value : feedUp;
        }
    }
    EXPECT_EQ("1.000000e+000", feedUp) << state();
    EXPECT_EQ((std::vector<int>{1, 3, 5, 6, 7, 8, 9, 10, 17, 18, 19, 20, 1}), steps) << state();
    EXPECT_TRUE(reported("00000122", "00")) << state();
    for (const char* failed : {"0000017a", "0000017d", "000001f5"}) {
        EXPECT_FALSE(reported(failed, "01")) << failed << "\n" << state();
    }
    // The drill stopped: no rotation and no feed either way on the rig.
    EXPECT_EQ("0", waitForAppItem(rig.app(), "DBI_DRILLING_ACTIVE", "0")) << state();
    const std::string stopped = allOff + "THRUST_CYL_FEED_UP=0.000000e+000 ";
    EXPECT_EQ(stopped, outputsOf({"DRIVE_OIL_FLOW", "THRUST_CYL_FEED_DOWN", "THRUST_CYL_FEED_UP"}, stopped))
        << state();
    EXPECT_EQ("0", appItemValue(rig.app(), "DBI_OUT_R_THRUST_CYL_FEED_UP")) << state();

    rig.end();
    EXPECT_EQ("", failedChecks(rig.app()));
    EXPECT_EQ("", failedChecks(rig.helvik()));
}

} // namespace
