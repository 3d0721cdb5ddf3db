// The operator functions beside drilling on the rig as the run script ships
// it: the real App beside the real Helvik, the rig's parameter set written
// as the run script writes it, the panel's keys and levers played on
// the bus, and nothing else written in App but what an operator sets on the
// display. Each run goes through several functions in turn.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "RigRunSession.h"

namespace {

using namespace rigrun;
using std::chrono::milliseconds;
using std::chrono::seconds;

// The panel's first decoder's keys (decoder key numbers) of the bailing
// water and of the water pump.
constexpr int kBailingWaterKey = 3;
constexpr int kWaterPumpKey = 6;
// EV_WATER_PRESSURE_LOW, EV_WATER_PRESSURE_HIGH.
constexpr int kWaterPressureLow = 20635;
constexpr int kWaterPressureHigh = 20650;

// The event report's frame head on App's event channel ("A2:<id>,").
std::string eventHead(int id)
{
    char head[16];
    std::snprintf(head, sizeof(head), "A2:%08x,", static_cast<unsigned>(id));
    return head;
}

// The rig as an operator meets it: started with the rig's parameter set,
// the simulator's control variables and the four lines, panel 0 marked
// calibrated as the display marks it once its levers are.
class OperatorRun {
public:
    OperatorRun()
    {
        m_rig.startAsShipped();
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        m_list = m_rig.signalList();
        m_panel = std::make_unique<PanelOperator>(m_rig);
        EXPECT_TRUE(m_panel->isConnected());
        m_panel->markCalibrated([this] { return state(); });
    }
    ~OperatorRun()
    {
        if (m_panel) {
            m_rig.endApp();
            m_rig.endHelvik();
            EXPECT_EQ("", failedChecks(m_rig.app()));
            EXPECT_EQ("", failedChecks(m_rig.helvik()));
        }
    }
    OperatorRun(const OperatorRun&) = delete;
    OperatorRun& operator=(const OperatorRun&) = delete;

    bool started() const { return m_panel != nullptr; }
    ChildProgram& app() { return m_rig.app(); }
    PanelOperator& panel() { return *m_panel; }

    // An item set on the display (a parameter write through the OTA server,
    // with the value type's code): true once App took it.
    bool display(const std::string& item, const char* type, const std::string& value, int element = 0)
    {
        const std::size_t from = app().output().size();
        m_rig.otaLine().send(ota("10", "0," + item + "," + std::to_string(element) + "," + type + "," + value + ","));
        return app().waitFor("SetDbParam accepted!", from, seconds(10)) != std::string::npos;
    }
    std::string item(const std::string& name) { return appItemValue(app(), name); }
    std::string waitFor(const std::string& name, const std::string& value, seconds limit = seconds(30))
    {
        return waitForAppItem(app(), name, value, limit);
    }
    double number(const std::string& name) { return std::atof(item(name).c_str()); }

    // The value of the rig's signal (an output of App's as Helvik has it).
    std::string signal(const std::string& name)
    {
        return valueIn(rigValues(m_rig.hvkLine()), signalOf(m_list, name).name);
    }
    std::string waitForSignal(const std::string& name, const std::string& value, seconds limit = seconds(20))
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        std::string answer = signal(name);
        while (answer != value && std::chrono::steady_clock::now() < deadline) {
            app().waitFor("Program ended by signal", 0, milliseconds(300));
            answer = signal(name);
        }
        return answer;
    }

    // Events reported from now on: forgets those reported so far.
    void forgetEvents()
    {
        m_rig.eventLine().readFor(milliseconds(200));
        m_rig.eventLine().pending().clear();
    }
    // Waits for the event's report; true when it came.
    bool waitForEvent(int id, seconds limit = seconds(30))
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!hasEvent(id) && std::chrono::steady_clock::now() < deadline) {
            m_rig.eventLine().readFor(milliseconds(200));
        }
        return hasEvent(id);
    }
    bool hasEvent(int id)
    {
        m_rig.eventLine().readFor(milliseconds(0));
        return m_rig.eventLine().pending().find(eventHead(id)) != std::string::npos;
    }
    const std::string& events() { return m_rig.eventLine().pending(); }

    // The set-up mode, and the drilling mode, entered at the panel's keys.
    void enterSetUpMode()
    {
        m_panel->enterSetUpMode([this] { return state(); });
    }

    void enterDrillingMode()
    {
        m_panel->enterDrillingMode([this] { return state(); });
    }

    // The rig's sensor signal held at the value (Helvik's signal lock, as
    // the simulator's window holds a signal).
    void holdSignal(const std::string& name, const std::string& value)
    {
        const Signal held = signalOf(m_list, name);
        lockSignal(m_rig.hvkLine(), held);
        setSignal(m_rig.hvkLine(), held, value);
    }
    // Waits until the item's value, read as a number, passes the test; the
    // last value read.
    template <class Test>
    double waitForNumber(const std::string& name, Test passes, seconds limit = seconds(20))
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        double value = number(name);
        while (!passes(value) && std::chrono::steady_clock::now() < deadline) {
            app().waitFor("Program ended by signal", 0, milliseconds(200));
            value = number(name);
        }
        return value;
    }

    // The rotation from the drill lever's rotation axis, then the feed
    // towards the rock from its feed axis, each pushed and let go (both
    // keep running), until the feed valve's output is on.
    void drillFromTheLever()
    {
        m_panel->drillLever(kLeverNeutral, 900, kLeverNeutral);
        EXPECT_EQ("1", waitFor("DBI_DRILLING_ACTIVE", "1"));
        m_panel->drillLever(kLeverNeutral, kLeverNeutral, kLeverNeutral);
        app().waitFor("Program ended by signal", 0, seconds(1));
        m_panel->drillLever(900, kLeverNeutral, kLeverNeutral);
        EXPECT_EQ("1.000000e+000", waitForSignal("THRUST_CYL_FEED_DOWN", "1.000000e+000"));
        m_panel->drillLever(kLeverNeutral, kLeverNeutral, kLeverNeutral);
        app().waitFor("Program ended by signal", 0, seconds(1));
    }

    // What the test saw, for a failure's message.
    std::string state()
    {
        std::string text;
        for (const char* name :
             {"DBI_KM_MACHINE_MODE", "DBI_WATER_PUMP_STATE_ID", "DBI_INP_V_WATER_PRESSURE_BEFORE_PUMP",
              "DBI_INP_V_WATER_PRESSURE_AFTER_PUMP", "DBI_OUT_R_WATER_PUMP_PRES_CURR", "DBI_OUT_R_BAILING_WATER",
              "DBI_INP_V_WATER_FLOW", "DBI_HYDDRIVE_RUNNING", "DBI_THRUST_MOTOR_RUNNING", "DBI_LUBE_MOTOR_RUNNING",
              "DBI_DRILLING_ACTIVE", "DBI_INP_V_LENGTH_SENS", "DBI_DRI_AUTO_STOP_LIMIT_DOWNWARDS_DRILLING",
              "DBI_OUT_R_THRUST_CYL_FEED_DOWN", "DBI_OUT_R_THRUST_CYL_FEED_UP", "DBI_DRI_SIGNED_NET_FORCE_IN_KN",
              "DBI_STINGERS_STATE_ID", "DBI_HAS_ANY_STINGER_ROCK_CONTACT", "DBI_OUT_R_DERRICK_TRAVERSE",
              "DBI_OUT_R_DERRICK_ROTATION", "DBI_OUT_R_DERRICK_TILT", "DBI_ACTIVE_STINGER_PRESSURE_BAR",
              "DBI_DERRICK_ANGLE_DIFF", "DBI_STINGER_MOVE_ALARM_VOLUME_VALUE"}) {
            text += std::string(name) + "=" + item(name) + " ";
        }
        m_rig.eventLine().readFor(milliseconds(200));
        const std::string& reported = events();
        text += "\n" + reported.substr(reported.size() > 4000 ? reported.size() - 4000 : 0) + "\n";
        const std::string& output = app().output();
        return text + output.substr(output.size() > 8000 ? output.size() - 8000 : 0);
    }

private:
    RigRun m_rig;
    std::string m_list;
    std::unique_ptr<PanelOperator> m_panel;
};

// The base and the top stingers' four valves and pressure sensors each.
const char* const kBaseStingerOutputs[] = {"DBI_OUT_R_STINGER_BASE_FRONT_LEFT", "DBI_OUT_R_STINGER_BASE_FRONT_RIGHT",
                                           "DBI_OUT_R_STINGER_BASE_REAR_LEFT", "DBI_OUT_R_STINGER_BASE_REAR_RIGHT"};
const char* const kBaseStingerPressures[] = {"BASE_FRONT_LEFT_STINGER_PRESSURE", "BASE_FRONT_RIGHT_STINGER_PRESSURE",
                                             "BASE_REAR_LEFT_STINGER_PRESSURE", "BASE_REAR_RIGHT_STINGER_PRESSURE"};
const char* const kTopStingerOutputs[] = {"DBI_OUT_R_STINGER_TOP_FRONT_LEFT", "DBI_OUT_R_STINGER_TOP_FRONT_RIGHT",
                                          "DBI_OUT_R_STINGER_TOP_REAR_LEFT", "DBI_OUT_R_STINGER_TOP_REAR_RIGHT"};
const char* const kTopStingerPressures[] = {"TOP_FRONT_LEFT_STINGER_PRESSURE", "TOP_FRONT_RIGHT_STINGER_PRESSURE",
                                            "TOP_REAR_LEFT_STINGER_PRESSURE", "TOP_REAR_RIGHT_STINGER_PRESSURE"};

// One level of stingers: its valves, its pressure sensors, the item that
// tells all four in rock contact.
struct StingerLevel {
    const char* const (&outputs)[4];
    const char* const (&pressures)[4];
    const char* rockContact;
};
const StingerLevel kBaseStingers{kBaseStingerOutputs, kBaseStingerPressures, "DBI_ALL_BASE_STINGERS_ROCK_CONTACT"};
const StingerLevel kTopStingers{kTopStingerOutputs, kTopStingerPressures, "DBI_ALL_TOP_STINGERS_ROCK_CONTACT"};

// The level's four stinger pressures held at the raw value, until App reads
// each as the value in bar (the modules send their inputs in their own
// time, and a stinger seen in rock contact stays so while it moves out).
void holdStingerPressures(OperatorRun& run, const char* const (&pressures)[4], const char* raw, const char* bar)
{
    for (const char* pressure : pressures) {
        run.holdSignal(pressure, raw);
    }
    for (const char* pressure : pressures) {
        EXPECT_EQ(bar, run.waitFor(std::string("DBI_INP_V_") + pressure, bar)) << pressure << run.state();
    }
}

// The level's stingers moved out by the lever (startMoving) with their
// pressures held low, the stingers hanging free (20 bar over the sensors'
// offset of 100 counts): the first valve opens and two seconds on, past the
// cycles from which the contact test holds, all four are at an out current
// between the parameter set's least and most, as long as the pressures stay
// below the rock contact pressure (from the rock contact force). Each output
// is read until it shows such a current, for a few seconds at most: the top
// level's action stops its stingers and moves them again within each cycle,
// so one console read can fall between the two and see 0, while a stinger
// taken for in contact stays at 0. Then the pressures held at 150 bar, above
// it: the level is in rock contact.
void moveOutToRockContact(OperatorRun& run, const StingerLevel& level, const std::function<void()>& startMoving)
{
    holdStingerPressures(run, level.pressures, "1.200000e+002", "20.000");
    startMoving();
    EXPECT_GT(run.waitForNumber(level.outputs[0], [](double v) { return v != 0.0; }), 0.0) << run.state();
    run.app().waitFor("Program ended by signal", 0, seconds(2));
    const auto outCurrent = [](double v) { return v >= 300.0 && v <= 1200.0; };
    for (const char* output : level.outputs) {
        const double current = run.waitForNumber(output, outCurrent, seconds(3));
        EXPECT_GE(current, 300.0) << output << run.state();
        EXPECT_LE(current, 1200.0) << output << run.state();
    }
    EXPECT_EQ("0", run.item(level.rockContact));
    holdStingerPressures(run, level.pressures, "2.500000e+002", "150.000");
    EXPECT_EQ("1", run.waitFor(level.rockContact, "1")) << run.state();
}

// The base stingers out from the drill lever's third axis in the set-up
// mode: with the selector centred the lever moves all active base stingers
// (the stinger manager in SBaseOutDown, state 7) until their rock contact,
// where their valves close.
void moveTheBaseStingersOutInSetUp(OperatorRun& run)
{
    ASSERT_NO_FATAL_FAILURE(run.enterSetUpMode());
    const double contact = run.number("DBI_BASE_STINGER_ROCK_CONTACT_OK_PRESSURE");
    EXPECT_GT(contact, 20.0) << run.state();
    EXPECT_LT(contact, 150.0) << run.state();
    EXPECT_EQ("7", run.waitFor("DBI_STINGERS_STATE_ID", "7")) << run.state();
    moveOutToRockContact(run, kBaseStingers, [&] { run.panel().drillLever(kLeverNeutral, kLeverNeutral, 100); });
    for (const char* output : kBaseStingerOutputs) {
        EXPECT_EQ("0", run.waitFor(output, "0")) << output << run.state();
    }
    run.panel().drillLever(kLeverNeutral, kLeverNeutral, kLeverNeutral);
    run.app().waitFor("Program ended by signal", 0, seconds(1));
}

// The top stingers out from the pipe-loader lever's third axis in the
// set-up mode, once the base stingers hold the rock: the stinger manager
// moves them (STopOutUp, state 9) until their rock contact; then, being
// the level that holds the rig while drilling upwards, they wait to be
// pressed against the rock (STopPressurizedStart, state 13), their valves
// closed once the lever is back in its middle.
void moveTheTopStingersOutInSetUp(OperatorRun& run)
{
    ASSERT_NO_FATAL_FAILURE(run.enterSetUpMode());
    ASSERT_EQ("1", run.item("DBI_ALL_BASE_STINGERS_ROCK_CONTACT")) << run.state();
    moveOutToRockContact(run, kTopStingers, [&] {
        run.panel().pipeLoaderLever(kLeverNeutral, kLeverNeutral, 900);
        EXPECT_EQ("9", run.waitFor("DBI_STINGERS_STATE_ID", "9")) << run.state();
    });
    EXPECT_EQ("13", run.waitFor("DBI_STINGERS_STATE_ID", "13")) << run.state();
    run.panel().pipeLoaderLever(kLeverNeutral, kLeverNeutral, kLeverNeutral);
    for (const char* output : kTopStingerOutputs) {
        EXPECT_EQ("0", run.waitFor(output, "0")) << output << run.state();
    }
    EXPECT_EQ("13", run.item("DBI_STINGERS_STATE_ID")) << run.state();
    // The mode keys wait for the panel's levers seen in their middles.
    EXPECT_EQ("1", run.waitFor("DBI_LEV_OP_IS_CENTERED", "1")) << run.state();
}

// The reading of a stinger drawn in (the sensors' offset: 0 bar).
const char kStingerDrawnIn[] = "1.000000e+002";
// EV_POSITIONING_INTERLOCK_BASE_STINGER.
constexpr int kPositioningInterlock = 20630;

// One move of the derrick from the third lever: the lever's raw axes, the
// link's valve output in App and in the rig, the link's position as App
// reads it, and the output's sign. The lever's Y axis swings the derrick
// (its rotation against the axis), with the third axis off its middle it
// traverses the derrick (with the axis), and the X axis tilts it (against
// the axis); the rig moves each link the way of its valve.
struct DerrickMove {
    const char* link;
    int x;
    int y;
    int z;
    const char* output;
    const char* rigOutput;
    const char* position;
    double sign;
};
const DerrickMove kDerrickMoves[] = {
    {"rotation", kLeverNeutral, 900, kLeverNeutral, "DBI_OUT_R_DERRICK_ROTATION", "DERRICK_ROTATION",
     "DBI_INP_V_SWING_YOKE_ANGLE", -1.0},
    {"traverse", kLeverNeutral, 900, 900, "DBI_OUT_R_DERRICK_TRAVERSE", "DERRICK_TRAVERSE", "DBI_INP_V_TRAVERSE_POS",
     1.0},
    {"tilt", 900, kLeverNeutral, kLeverNeutral, "DBI_OUT_R_DERRICK_TILT", "DERRICK_TILT",
     "DBI_INP_V_DERRICK_INCLINATION_X", -1.0},
};

// The derrick positioned from the third lever in the set-up mode. While a
// stinger stands out the stinger interlock holds every link
// (EV_POSITIONING_INTERLOCK_BASE_STINGER) and no valve opens. The stingers
// drawn in (their pressures held at the sensors' zero, the top stingers
// moved in from the pipe-loader lever's third axis, then the base stingers
// from the drill lever's), each lever function moves its link alone: its
// valve current, of the link's direction, lies between the catalog's least
// and most cylinder currents (350 and 550), the rig's valve gets it and
// the link's position follows; the lever back in its middle closes the
// valve.
void positionTheDerrickFromTheThirdLever(OperatorRun& run)
{
    ASSERT_NO_FATAL_FAILURE(run.enterSetUpMode());
    run.forgetEvents();
    run.panel().thirdLever(kLeverNeutral, 900, kLeverNeutral);
    EXPECT_TRUE(run.waitForEvent(kPositioningInterlock, seconds(10))) << run.state();
    for (const DerrickMove& move : kDerrickMoves) {
        EXPECT_EQ("0", run.item(move.output)) << move.link;
    }
    run.panel().thirdLever(kLeverNeutral, kLeverNeutral, kLeverNeutral);

    holdStingerPressures(run, kBaseStingerPressures, kStingerDrawnIn, "0.000");
    holdStingerPressures(run, kTopStingerPressures, kStingerDrawnIn, "0.000");
    run.panel().pipeLoaderLever(kLeverNeutral, kLeverNeutral, 100);
    EXPECT_LT(run.waitForNumber(kTopStingerOutputs[0], [](double v) { return v < 0.0; }), 0.0)
        << run.state();
    run.panel().pipeLoaderLever(kLeverNeutral, kLeverNeutral, kLeverNeutral);
    EXPECT_EQ("0", run.waitFor(kTopStingerOutputs[0], "0")) << run.state();
    run.panel().drillLever(kLeverNeutral, kLeverNeutral, 900);
    EXPECT_LT(run.waitForNumber(kBaseStingerOutputs[0], [](double v) { return v < 0.0; }), 0.0) << run.state();
    run.panel().drillLever(kLeverNeutral, kLeverNeutral, kLeverNeutral);
    EXPECT_EQ("0", run.waitFor(kBaseStingerOutputs[0], "0")) << run.state();
    ASSERT_EQ("0", run.waitFor("DBI_HAS_ANY_STINGER_ROCK_CONTACT", "0")) << run.state();

    for (const DerrickMove& move : kDerrickMoves) {
        SCOPED_TRACE(move.link);
        const double from = run.number(move.position);
        run.panel().thirdLever(move.x, move.y, move.z);
        const double current =
            move.sign * run.waitForNumber(move.output, [&](double v) { return move.sign * v > 0.0; });
        EXPECT_GE(current, 350.0) << run.state();
        EXPECT_LE(current, 550.0) << run.state();
        const auto rigOutput = [&] { return move.sign * std::atof(run.signal(move.rigOutput).c_str()); };
        const auto deadline = std::chrono::steady_clock::now() + seconds(10);
        while (rigOutput() < 350.0 && std::chrono::steady_clock::now() < deadline) {
            run.app().waitFor("Program ended by signal", 0, milliseconds(200));
        }
        EXPECT_GE(rigOutput(), 350.0) << run.state();
        EXPECT_LE(rigOutput(), 550.0) << run.state();
        EXPECT_GT(move.sign * (run.waitForNumber(move.position, [&](double v) { return move.sign * (v - from) > 0.0; }) -
                               from),
                  0.0)
            << run.state();
        for (const DerrickMove& other : kDerrickMoves) {
            if (&other != &move) {
                EXPECT_EQ("0", run.item(other.output)) << other.link << run.state();
            }
        }
        run.panel().thirdLever(kLeverNeutral, kLeverNeutral, kLeverNeutral);
        EXPECT_EQ("0", run.waitFor(move.output, "0")) << run.state();
        EXPECT_EQ("0.000000e+000", run.waitForSignal(move.rigOutput, "0.000000e+000")) << run.state();
    }
}

// The auto stinger key: the second decoder's key 0. EV_STINGER_AUTO_STINGER
// (on while the top stingers are pressed in the automatic stinger mode) and
// EV_AUTO_STINGER_ON_TO_DRILL (a drill start refused without it).
constexpr int kAutoStingerKey = 0;
constexpr int kAutoStingerOn = 20640;
constexpr int kAutoStingerOnToDrill = 20611;

// A lever out let go back to its middle (letGo), before a mode key. The
// mode keys read the levers' centring, which the lever process looks at
// every 500 ms (DBI_LEV_OP_IS_CENTERED): a lever out for less than that
// may not have been seen out yet, and a centring read just after letting
// go may be the one from before the lever went out, so that the key comes
// before the next look, which sees the lever still out (it reaches App
// from the next SYNC on) and refuses it. So the lever stays out until the
// centring tells it out, and the centring then telling the middle is the
// look after the lever came back.
void letGoOfTheLever(OperatorRun& run, const std::function<void()>& letGo)
{
    EXPECT_EQ("0", run.waitFor("DBI_LEV_OP_IS_CENTERED", "0")) << run.state();
    letGo();
    EXPECT_EQ("1", run.waitFor("DBI_LEV_OP_IS_CENTERED", "1")) << run.state();
}

// What the mode key's way from the drilling mode back to the set-up mode
// asks, the drill lever let go from where it is out: the levers in their
// middles, no drilling and no thrust on, the thrust motor running.
void waitForTheWayBackToSetUp(OperatorRun& run)
{
    letGoOfTheLever(run, [&] { run.panel().drillLever(kLeverNeutral, kLeverNeutral, kLeverNeutral); });
    EXPECT_EQ("0", run.waitFor("DBI_DRILLING_ACTIVE", "0")) << run.state();
    EXPECT_EQ("0", run.waitFor("DBI_GUI_THRUST_ON", "0")) << run.state();
    EXPECT_EQ("1", run.waitFor("DBI_THRUST_MOTOR_RUNNING", "1")) << run.state();
}

// Drilling on the top stingers pressed against the rock, with the stingers
// no longer ignored at a drill start (the service setting off on the
// display). With the base, then the top stingers out to their rock
// contact but not pressed, the drill lever starts nothing
// (EV_AUTO_STINGER_ON_TO_DRILL). Back in the set-up mode, the derrick's
// start angles taken on the display, the auto stinger key and the top
// stingers' lever out ramp their pressure up (STopRampUpPressure, state 14)
// and hold it with the auto-press valve open (STopValveOpenAuto, state 15,
// EV_STINGER_AUTO_STINGER). Then the drill lever starts the drilling, which
// goes on while the stingers hold, until the lever's bar stops it; in the
// set-up mode the auto stinger key again closes the valve (STopValveClosed,
// state 16).
void drillOnTheTopStingersInTheAutomaticMode(OperatorRun& run)
{
    ASSERT_TRUE(run.display("DBI_IGNORE_STINGERS_AT_DRILLING", "62", "0"));
    ASSERT_NO_FATAL_FAILURE(moveTheBaseStingersOutInSetUp(run));
    ASSERT_NO_FATAL_FAILURE(moveTheTopStingersOutInSetUp(run));
    ASSERT_NO_FATAL_FAILURE(run.enterDrillingMode());
    run.forgetEvents();
    run.panel().drillLever(kLeverNeutral, 900, kLeverNeutral);
    EXPECT_TRUE(run.waitForEvent(kAutoStingerOnToDrill, seconds(10))) << run.state();
    EXPECT_EQ("0", run.item("DBI_DRILLING_ACTIVE")) << run.state();
    ASSERT_NO_FATAL_FAILURE(waitForTheWayBackToSetUp(run));
    run.panel().press(13);
    ASSERT_EQ("3", run.waitFor("DBI_KM_MACHINE_MODE", "3")) << run.state();

    ASSERT_TRUE(run.display("DBI_TRIG_SET_DERRICK_INC_START_VALUES", "62", "1"));
    run.forgetEvents();
    run.panel().pressOnSecondDecoder(kAutoStingerKey);
    run.panel().pipeLoaderLever(kLeverNeutral, kLeverNeutral, 900);
    EXPECT_EQ("15", run.waitFor("DBI_STINGERS_STATE_ID", "15")) << run.state();
    EXPECT_TRUE(run.waitForEvent(kAutoStingerOn, seconds(10))) << run.state();
    letGoOfTheLever(run, [&] { run.panel().pipeLoaderLever(kLeverNeutral, kLeverNeutral, kLeverNeutral); });

    ASSERT_NO_FATAL_FAILURE(run.enterDrillingMode());
    ASSERT_NO_FATAL_FAILURE(run.drillFromTheLever());
    run.app().waitFor("Program ended by signal", 0, seconds(5));
    EXPECT_EQ("15", run.item("DBI_STINGERS_STATE_ID")) << run.state();
    EXPECT_EQ("1", run.item("DBI_DRILLING_ACTIVE")) << run.state();
    EXPECT_NE("0", run.item("DBI_OUT_R_THRUST_CYL_FEED_DOWN")) << run.state();

    run.panel().drillLever(kLeverNeutral, kLeverNeutral, 900);
    EXPECT_EQ("0", run.waitFor("DBI_DRILLING_ACTIVE", "0")) << run.state();
    EXPECT_EQ("0", run.waitFor("DBI_OUT_R_THRUST_CYL_FEED_DOWN", "0")) << run.state();
    ASSERT_NO_FATAL_FAILURE(waitForTheWayBackToSetUp(run));
    EXPECT_EQ("15", run.item("DBI_STINGERS_STATE_ID")) << run.state();

    run.panel().press(13);
    ASSERT_EQ("3", run.waitFor("DBI_KM_MACHINE_MODE", "3")) << run.state();
    run.panel().pressOnSecondDecoder(kAutoStingerKey);
    EXPECT_EQ("16", run.waitFor("DBI_STINGERS_STATE_ID", "16")) << run.state();
}

// The water pump and the bailing water from the operator's keys, with the
// drive motor running: the water pump key enables the pump (state 3, idle:
// no water wanted), the bailing key asks for water, so the pump starts and
// runs on the pressure after it (states 4 and 5) with its output at the
// pump current, which the rig's pump valve gets, and the bailing valve
// opens; the bailing key again closes the valve, the pump goes back to idle
// with its output off, and the water pump key stops it (state 7). No water pressure event on the way.
void runTheWaterPumpForTheBailingWater(OperatorRun& run)
{
    ASSERT_NO_FATAL_FAILURE(run.enterDrillingMode());
    run.forgetEvents();
    EXPECT_EQ("7", run.waitFor("DBI_WATER_PUMP_STATE_ID", "7")) << run.state();
    run.panel().press(kWaterPumpKey);
    EXPECT_EQ("3", run.waitFor("DBI_WATER_PUMP_STATE_ID", "3")) << run.state();
    EXPECT_EQ("0", run.item("DBI_OUT_R_WATER_PUMP_PRES_CURR"));

    run.panel().press(kBailingWaterKey);
    EXPECT_EQ("5", run.waitFor("DBI_WATER_PUMP_STATE_ID", "5")) << run.state();
    EXPECT_EQ("800", run.item("DBI_OUT_R_WATER_PUMP_PRES_CURR")) << run.state();
    EXPECT_EQ("8.000000e+002", run.waitForSignal("WATER_PUMP_PRES_CURR", "8.000000e+002")) << run.state();
    EXPECT_GT(run.number("DBI_OUT_R_BAILING_WATER"), 0.0) << run.state();

    run.panel().press(kBailingWaterKey);
    EXPECT_EQ("3", run.waitFor("DBI_WATER_PUMP_STATE_ID", "3")) << run.state();
    EXPECT_EQ("0", run.item("DBI_OUT_R_WATER_PUMP_PRES_CURR"));
    EXPECT_EQ("0.000000e+000", run.waitForSignal("WATER_PUMP_PRES_CURR", "0.000000e+000")) << run.state();
    EXPECT_LT(run.number("DBI_OUT_R_BAILING_WATER"), 0.0) << run.state();
    run.panel().press(kWaterPumpKey);
    EXPECT_EQ("7", run.waitFor("DBI_WATER_PUMP_STATE_ID", "7")) << run.state();
    EXPECT_FALSE(run.hasEvent(kWaterPressureLow)) << run.state();
    EXPECT_FALSE(run.hasEvent(kWaterPressureHigh)) << run.state();
}

// EV_EMOTOR_LUBEMOTOR_ERROR (the lube motor not running when a drive
// function asks for it) and EV_HYD_DRIVE_CHARGE_PUMP1_ERROR.
constexpr int kLubeMotorError = 50;
constexpr int kChargePumpError = 117;

// How often the event was reported among the events read so far.
int timesReported(OperatorRun& run, int id)
{
    run.hasEvent(id);
    int count = 0;
    const std::string head = eventHead(id);
    for (std::size_t at = run.events().find(head); at != std::string::npos; at = run.events().find(head, at + 1)) {
        ++count;
    }
    return count;
}

// The drilling of docs/functions.md's automatic shutdown, in the words of
// the README's drilling walk-through: the drill lever's knob to the left
// edge (its rotation axis) starts the rotation, from there to the middle of
// the top edge (its feed axis alone) the feed, and with the knob back in
// the middle (a double click in its field) the feed and the rotation hold
// on by themselves: the feed is locked, which the sequence needs to stop
// it.
void drillAndCentreTheLever(OperatorRun& run)
{
    run.panel().drillLever(kLeverNeutral, 900, kLeverNeutral);
    EXPECT_EQ("1", run.waitFor("DBI_DRILLING_ACTIVE", "1")) << run.state();
    run.panel().drillLever(900, kLeverNeutral, kLeverNeutral);
    EXPECT_EQ("1.000000e+000", run.waitForSignal("THRUST_CYL_FEED_DOWN", "1.000000e+000")) << run.state();
    letGoOfTheLever(run, [&] { run.panel().drillLever(kLeverNeutral, kLeverNeutral, kLeverNeutral); });
    EXPECT_EQ("1.000000e+000", run.signal("THRUST_CYL_FEED_DOWN")) << run.state();
    EXPECT_EQ("1", run.item("DBI_DRILLING_ACTIVE")) << run.state();
}

// The walk-through of the automatic shutdown (docs/functions.md): switched
// on, the feed locked as above, the stop position stored where the
// crosshead stands. The sequence stops the feed (EV_DRILL_STOP_POS_REACHED),
// backs off the set distance (EV_AUTO_SHUTDOWN_START_BACKING_OFF), stops
// the drill (EV_AUTO_SHUTDOWN_ROTATION) and turns off the rotation pump,
// the thrust pump and the lube pump (EV_AUTO_SHUTDOWN_ROTATION_PUMP,
// _THRUST_PUMP, _LUBE_PUMP): the drive, thrust and lube motors stop, with
// neither EV_AUTO_SHUTDOWN_FAILED nor a lube motor error. Then, with the
// back-off distance set to 0 for the next hole, the same without backing
// off, the motors started again from their keys.
void shutDownAsTheWalkThroughSays(OperatorRun& run)
{
    ASSERT_TRUE(run.display("DBI_AUTOSHUTDOWN_ACTIVE", "62", "1"));
    for (const bool backOff : {true, false}) {
        SCOPED_TRACE(backOff ? "with back-off" : "without back-off");
        if (!backOff) {
            ASSERT_TRUE(run.display("DBI_AUTO_SHUTDOWN_BACK_OFF_DISTANCE", "66", "0"));
        }
        ASSERT_NO_FATAL_FAILURE(run.enterDrillingMode());
        ASSERT_NO_FATAL_FAILURE(drillAndCentreTheLever(run));
        run.forgetEvents();
        ASSERT_TRUE(run.display("DBI_STORE_CURRENT_AS_AUTO_STOP_POS", "62", "1"));
        ASSERT_TRUE(run.waitForEvent(179)) << run.state();
        // The crosshead where the feed stopped (the length sensor reads whole
        // millimetres), before the back-off, and where the drill stopped.
        EXPECT_EQ("0", run.waitFor("DBI_OUT_R_THRUST_CYL_FEED_DOWN", "0")) << run.state();
        const double stopped = run.number("DBI_INP_V_LENGTH_SENS") * 1000.0;
        EXPECT_EQ(backOff, run.waitForEvent(185, seconds(backOff ? 30 : 10))) << run.state();
        ASSERT_TRUE(run.waitForEvent(183, seconds(60))) << run.state();
        EXPECT_EQ("0", run.waitFor("DBI_DRILLING_ACTIVE", "0")) << run.state();
        const double backed = run.number("DBI_INP_V_LENGTH_SENS") * 1000.0 - stopped;
        if (backOff) {
            EXPECT_GE(backed, 19.0) << run.state();
        } else {
            EXPECT_LT(backed, 1.0) << run.state();
        }
        EXPECT_TRUE(run.waitForEvent(181, seconds(30))) << run.state();
        EXPECT_TRUE(run.waitForEvent(182, seconds(5))) << run.state();
        EXPECT_TRUE(run.waitForEvent(184, seconds(5))) << run.state();
        EXPECT_EQ("0", run.waitFor("DBI_HYDDRIVE_RUNNING", "0")) << run.state();
        EXPECT_EQ("0", run.waitFor("DBI_THRUST_MOTOR_RUNNING", "0")) << run.state();
        EXPECT_EQ("0", run.waitFor("DBI_LUBE_MOTOR_RUNNING", "0")) << run.state();
        // The sequence is back in its idle 20 s after its end; the motors
        // stay off, and nothing asks for the lube motor meanwhile.
        run.app().waitFor("Program ended by signal", 0, seconds(20));
        EXPECT_EQ("0", run.item("DBI_THRUST_MOTOR_RUNNING")) << run.state();
        EXPECT_FALSE(run.hasEvent(187)) << run.state();
        EXPECT_EQ(0, timesReported(run, kLubeMotorError)) << run.state();
    }
    ASSERT_NO_FATAL_FAILURE(run.enterDrillingMode());
    EXPECT_EQ("1", run.waitFor("DBI_LUBE_MOTOR_RUNNING", "1")) << run.state();
}

// Automatic drilling (the README's words) with the automatic shutdown
// switched on: the sequence feeds towards the rock (step 10, the wait for
// rock contact), and the stop position stored where the crosshead stands
// ends it; the shutdown takes the hole's end over and goes through to the
// motors, as after manual drilling, while automatic drilling stays enabled.
void endAutomaticDrillingInTheShutdown(OperatorRun& run)
{
    ASSERT_TRUE(run.display("DBI_AUTOSHUTDOWN_ACTIVE", "62", "1"));
    ASSERT_NO_FATAL_FAILURE(run.enterDrillingMode());
    ASSERT_TRUE(run.display("DBI_AUTO_DRILLING_ENABLED", "62", "1"));
    ASSERT_TRUE(run.display("DBI_TRIG_AUTO_DRILLING_SEQUENCE", "62", "1"));
    ASSERT_EQ("10.000", run.waitFor("DBI_TEMPORARY_AUTO_DRILLING_FSM_STATE_DEBUG_PRINTOUT", "10.000", seconds(60)))
        << run.state();
    EXPECT_EQ("1", run.item("DBI_OUT_R_THRUST_CYL_FEED_DOWN")) << run.state();
    run.forgetEvents();
    ASSERT_TRUE(run.display("DBI_STORE_CURRENT_AS_AUTO_STOP_POS", "62", "1"));
    ASSERT_TRUE(run.waitForEvent(179)) << run.state();
    EXPECT_EQ("0", run.waitFor("DBI_OUT_R_THRUST_CYL_FEED_DOWN", "0")) << run.state();
    EXPECT_TRUE(run.waitForEvent(183, seconds(60))) << run.state();
    EXPECT_TRUE(run.waitForEvent(182, seconds(30))) << run.state();
    EXPECT_EQ("0", run.waitFor("DBI_HYDDRIVE_RUNNING", "0")) << run.state();
    EXPECT_EQ("0", run.waitFor("DBI_THRUST_MOTOR_RUNNING", "0")) << run.state();
    EXPECT_EQ("0", run.waitFor("DBI_LUBE_MOTOR_RUNNING", "0")) << run.state();
    EXPECT_EQ("1.000", run.item("DBI_TEMPORARY_AUTO_DRILLING_FSM_STATE_DEBUG_PRINTOUT")) << run.state();
    EXPECT_FALSE(run.hasEvent(187)) << run.state();
}

// The drive motor's charge pump supervised while the drive runs: the
// charge pressure held at 0 in the rig, the charge pump fault is reported
// once it has stood its time, once for the one fault.
void loseTheChargePressure(OperatorRun& run)
{
    ASSERT_EQ("1", run.item("DBI_HYDDRIVE_RUNNING")) << run.state();
    run.forgetEvents();
    run.holdSignal("CHARGE_PRESSURE", "0.000000e+000");
    EXPECT_EQ("0.000", run.waitFor("DBI_INP_V_CHARGE_PRESSURE", "0.000")) << run.state();
    ASSERT_TRUE(run.waitForEvent(kChargePumpError)) << run.state();
    run.app().waitFor("Program ended by signal", 0, seconds(3));
    EXPECT_EQ(1, timesReported(run, kChargePumpError)) << run.state();
}

// One run of App and Helvik for the functions in turn: the stingers in the
// set-up mode first (the base stingers, then on them the top stingers),
// then the water in the drilling mode, the automatic shutdown, which ends
// with the motors off, and with the motors started again the charge
// pressure lost.
TEST(HelvikAppFunctionTest, StingersWaterAndTheAutomaticShutdownFromThePanel)
{
    OperatorRun run;
    ASSERT_TRUE(run.started());
    {
        SCOPED_TRACE("base stingers in set-up");
        moveTheBaseStingersOutInSetUp(run);
    }
    {
        SCOPED_TRACE("top stingers in set-up");
        moveTheTopStingersOutInSetUp(run);
    }
    {
        SCOPED_TRACE("water pump and bailing");
        runTheWaterPumpForTheBailingWater(run);
    }
    {
        SCOPED_TRACE("automatic shutdown");
        shutDownAsTheWalkThroughSays(run);
    }
    loseTheChargePressure(run);
}

// The end of automatic drilling in a run of its own.
TEST(HelvikAppFunctionTest, AutomaticDrillingEndsInTheAutomaticShutdown)
{
    OperatorRun run;
    ASSERT_TRUE(run.started());
    endAutomaticDrillingInTheShutdown(run);
}

// The derrick's positioning in a run of its own: it starts with the
// stingers as the rig stands at its start.
TEST(HelvikAppFunctionTest, TheDerrickPositionedFromTheThirdLever)
{
    OperatorRun run;
    ASSERT_TRUE(run.started());
    positionTheDerrickFromTheThirdLever(run);
}

// Drilling on the stingers in a run of its own.
TEST(HelvikAppFunctionTest, DrillingOnTheTopStingersInTheAutomaticMode)
{
    OperatorRun run;
    ASSERT_TRUE(run.started());
    drillOnTheTopStingersInTheAutomaticMode(run);
}

} // namespace
