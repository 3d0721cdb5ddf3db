// The pipe loader control on a real sync context with the machine's items:
// the arm sensors and position answers, the teach commands, the swing and
// zoom currents within their limits, the clamp, plunge and gripper, the
// position events and valve user 3.
#include "Pipeloader/PipeloaderControl.h"

#include <cstdarg>
#include <functional>
#include <mutex>

#include <gtest/gtest.h>

#include "DrillTest/RecordingEventReport.h"
#include "KMInterface/KMItemIds.h"
#include "MiscTest/MachineCycleRig.h"
#include "MiscTest/OneUserAuxValve.h"
#include "MiscTest/SettableCommonData.h"
#include "KMEvents/KMModeEvents.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"

namespace {

using namespace kalder::pipeloader;
using Report = rb::test::RecordingEventReport;
using misctest::SettableCommonData;

// Drops the texts that the axes print on each update, so that they do not clutter the test output.
class SilentLogger : public ruDedu::tools::IDebugLogger {
public:
    void print(const char*, ...) override {}
    void printXY(int, int, const char*, ...) override {}
};

// The commands, changed on the context's thread only.
class SettableInput : public IKMPipeloaderInput {
public:
    PipeloaderMotionCommand getSwingCommand() override { return swing; }
    PipeloaderMotionCommand getZoomCommand() override { return zoom; }
    int getClampCommand() override { return clamp; }
    int getPlungeCommand() override { return plunge; }
    int getGripperCommand() override { return gripper; }
    bool isNeutral() override { return false; }
    PipeloaderMotionCommand swing;
    PipeloaderMotionCommand zoom;
    // In these three commands 0 asks for nothing. Clamp 2 opens and 1 closes, plunge 1 goes up and
    // 2 down, gripper 2 opens and 1 closes.
    int clamp = 0;
    int plunge = 0;
    int gripper = 0;
};

// Gives each test the same machine: the constructor writes the items, makes the control and runs
// one cycle without a command. A test then changes inputs through the rig or command() and
// compares the output items, the valve and the recorded reports.
class PipeloaderControlTest : public ::testing::TestWithParam<bool> {
protected:
    // The items are written before the control is made, because its parts already bind to their
    // datapoints while they are constructed.
    explicit PipeloaderControlTest(bool plunge = true)
    {
        DataBaseAccess& db = kmtest::machineDatabase();
        // The four directions have different limits, so a mix-up shows in the result: at full
        // speed they come to 700, 800, 900 and 600.
        const std::pair<std::int32_t, std::int32_t> longs[] = {
            {DBI_PIPELOADER_PLACEMENT, 0},
            {DBI_PIPE_LOADER_SWING_TO_DRILLCENTER_MIN_CURRENT, 500},
            {DBI_PIPE_LOADER_SWING_TO_DRILLCENTER_MAX_CURRENT, 700},
            {DBI_PIPE_LOADER_SWING_TO_PLUNGE_MIN_CURRENT, 400},
            {DBI_PIPE_LOADER_SWING_TO_PLUNGE_MAX_CURRENT, 800},
            {DBI_PIPELOADER_SWING_LOW_AREA_SPEED_PROCENT, 20},
            {DBI_PIPE_LOADER_ZOOM_EXTEND_MIN_CURRENT, 300},
            {DBI_PIPE_LOADER_ZOOM_EXTEND_MAX_CURRENT, 900},
            {DBI_PIPE_LOADER_ZOOM_RETRACT_MIN_CURRENT, 200},
            {DBI_PIPE_LOADER_ZOOM_RETRACT_MAX_CURRENT, 600},
            {DBI_PIPELOADER_ZOOM_LOW_AREA_SPEED_PROCENT, 50},
            {DBI_PLUNGE_POS_STORAGE, 0}};
        for (const auto& l : longs) {
            db.setLong(DataBaseIdent::own(l.first), l.second);
        }
        // With these values the swing runs from 0 to 180 and is slow up to 5 and from 175. The
        // zoom runs from 0 to 300 and is slow up to 30 and from 270. Near the plunge position the
        // zoom maximum drops to 200, and a zoom above 150 blocks the swing.
        const std::pair<std::int32_t, double> floats[] = {
            {DBI_INP_K_PIPELOADER_SWING_ANGLE, 1.0},       {DBI_INP_V_PIPELOADER_SWING_ANGLE, 90.0},
            {DBI_INP_V_PIPELOADER_GRIPPER_POS, 100.0},     {DBI_PIPELOADER_SWING_PLUNGE_POS, 0.0},
            {DBI_PIPELOADER_SWING_DRILL_CENTER_POS, 180.0}, {DBI_PIPELOADER_SWING_AWAY_FROM_CROSSHEAD_ANGLE, 157.0},
            {DBI_PIPELOADER_SWING_LOW_SPEED_AREA_SIZE, 5.0}, {DBI_PIPELOADER_ZOOM_MIN_POS, 0.0},
            {DBI_PIPELOADER_ZOOM_MAX_POS, 300.0},          {DBI_PIPELOADER_ZOOM_MAX_POS_NEAR_PLUNGE, 200.0},
            {DBI_PIPELOADER_ZOOM_LOW_SPEED_AREA_SIZE, 30.0}, {DBI_PIPELOADER_MAX_ZOOM_POS_AT_SWING, 150.0},
            {DBI_INP_V_PLUNGE_PRESSURE, 0.0},              {DBI_PLUNGE_PRESSURE_LIMIT, 0.0}};
        for (const auto& f : floats) {
            db.setFloat(DataBaseIdent::own(f.first), f.second);
        }
        // Cleared so that no test starts in the emergency mode or with one of these teach commands
        // pending.
        const std::int32_t falseItems[] = {DBI_PIPELOADER_NO_SENSORS_EMERGENCY_MODE,
                                           DBI_PIPELOADER_USE_CURRENT_AS_MIN_ZOOM_POS,
                                           DBI_PIPELOADER_USE_CURRENT_SWING_AS_DRILL_CENTER_POS};
        for (std::int32_t id : falseItems) {
            db.setBool(DataBaseIdent::own(id), false);
        }
        control = rig.make<PipeloaderControl>([this, plunge] {
            return new PipeloaderControl(rig.events(), &report, &common, rig.datapoints(), &valve, &input, &logger,
                                         plunge);
        });
        rig.setCycle([this] { control->update(); });
        rig.cycle();
    }

    // The cycle that follows lets the control act on the new command, so a test can look at the
    // outputs as soon as this returns.
    void command(const std::function<void(SettableInput&)>& set)
    {
        rig.onContext([this, set] { set(input); });
        rig.cycle();
    }
    // Asks on the context's thread, where the control works, and brings the answer back to the
    // test's thread for the EXPECT.
    bool ask(const std::function<bool(IPipeloaderPosition&)>& question)
    {
        return rig.fromContext([&] { return question(*control->getPipeloaderPosition()); });
    }
    std::int32_t swing() { return rig.getLong(DBI_OUT_R_PIPELOADER_SWING); }
    std::int32_t zoom() { return rig.getLong(DBI_OUT_R_PIPELOADER_ZOOM); }

    // The control receives the addresses of these members. They stand before the rig because
    // members are destroyed in reverse order, so the rig goes first and they are still there while
    // it shuts down.
    SettableCommonData common;
    // held() shows whether the control is asking for the valve, which is a separate matter from
    // the outputs: under forced output a swing current can remain while the valve is released.
    misctest::OneUserAuxValve valve{PipeloaderControl::kValveUser};
    SilentLogger logger;
    SettableInput input;
    Report report;
    kmtest::MachineCycleRig rig;
    PipeloaderControl* control = nullptr;
};

// TEST_F constructs its fixture without arguments, so leaving out the plunge mechanism takes a
// class of its own.
class PipeloaderWithoutPlungeTest : public PipeloaderControlTest {
protected:
    PipeloaderWithoutPlungeTest() : PipeloaderControlTest(false) {}
};

// Keeps the default argument, a control with the plunge mechanism.
class PipeloaderTest : public PipeloaderControlTest {};

} // namespace

TEST_F(PipeloaderTest, TheRawAngleIsUnwrappedOnceIntoTheWindow)
{
    // The window reaches from -60 to 300 with both ends included. One full turn brings an outside
    // angle in: -61 + 360 = 299 and 301 - 360 = -59, while -60 and 300 stay as they are.
    const std::pair<double, double> cases[] = {{-61.0, 299.0}, {301.0, -59.0}, {-60.0, -60.0}, {300.0, 300.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        rig.setFloat(DBI_INP_V_PIPELOADER_SWING_ANGLE, c.first);
        rig.cycle();
        EXPECT_DOUBLE_EQ(c.second, rig.getFloat(DBI_PIPELOADER_CALCULATED_SWING_ANGLE));
    }
}

TEST_F(PipeloaderTest, ThePlacementForcesTheSignOfTheGain)
{
    struct Case {
        std::int32_t placement;
        double gain;
        double expected;
    };
    // Placements 1 and 2 make the gain negative, 0 and 3 make it positive, and the magnitude is
    // kept: 2.5 becomes -2.5 under placement 1. With 4 the positive gain stays as it was.
    const Case cases[] = {{1, 2.5, -2.5}, {0, -2.5, 2.5}, {0, 2.5, 2.5}, {2, -2.5, -2.5}, {3, -1.0, 1.0}, {4, 2.5, 2.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        kmtest::machineDatabase().setFloat(DataBaseIdent::own(DBI_INP_K_PIPELOADER_SWING_ANGLE), c.gain);
        rig.setLong(DBI_PIPELOADER_PLACEMENT, c.placement);
        rig.cycle();
        EXPECT_DOUBLE_EQ(c.expected, rig.getFloat(DBI_INP_K_PIPELOADER_SWING_ANGLE));
        // Two neighbouring cases both use placement 0. Moving to another value in between makes
        // the next setLong a real change, so the gain is corrected again.
        rig.setLong(DBI_PIPELOADER_PLACEMENT, 5);
    }
}

TEST_F(PipeloaderTest, ThePositionAnswersFromTheTaughtParameters)
{
    struct Case {
        double angle;
        double zoom;
        bool atPlunge, atDrillCenter, nearPlunge, nearDrillCenter, away, zoomAtMax, zoomBeyond;
    };
    // The rows sit on both sides of each boundary, and the zoom columns depend on the angle too.
    // At 5.0 the swing still counts as near the plunge position, so the maximum is 200 and a zoom
    // of 300 lies outside 200 to 205; at 5.1 the maximum is 300 and the same zoom is at it. A zoom
    // of exactly 150 is not yet beyond the swing limit, and 157 still counts as away from the
    // crosshead.
    const Case cases[] = {
        {-5.0, 195.0, true, false, true, false, true, false, true},
        {0.0, 200.0, true, false, true, false, true, true, true},
        {0.1, 205.0, false, false, true, false, true, true, true},
        {5.0, 300.0, false, false, true, false, true, false, true},
        {5.1, 300.0, false, false, false, false, true, true, true},
        {157.0, 150.0, false, false, false, false, true, false, false},
        {175.0, 0.0, false, false, false, true, false, false, false},
        {180.0, 0.0, false, true, false, true, false, false, false},
        {185.0, 0.0, false, true, false, true, false, false, false},
        {185.1, 0.0, false, false, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        rig.setFloat(DBI_INP_V_PIPELOADER_SWING_ANGLE, c.angle);
        rig.setFloat(DBI_INP_V_PIPELOADER_GRIPPER_POS, c.zoom);
        rig.cycle();
        EXPECT_EQ(c.atPlunge, ask([](IPipeloaderPosition& p) { return p.isSwingAtPlungePos(5.0); }));
        EXPECT_EQ(c.atDrillCenter, ask([](IPipeloaderPosition& p) { return p.isSwingAtDrillCenter(5.0); }));
        EXPECT_EQ(c.nearPlunge, ask([](IPipeloaderPosition& p) { return p.isSwingNearPlungePos(); }));
        EXPECT_EQ(c.nearDrillCenter, ask([](IPipeloaderPosition& p) { return p.isSwingNearDrillCenter(); }));
        EXPECT_EQ(c.away, ask([](IPipeloaderPosition& p) { return p.isSwingAwayFromCrosshead(); }));
        EXPECT_EQ(c.zoomAtMax, ask([](IPipeloaderPosition& p) { return p.isZoomAtMaxPos(5.0); }))
            << "the maximum near the plunge position is 200, else 300";
        EXPECT_EQ(c.zoomBeyond, ask([](IPipeloaderPosition& p) { return p.isZoomBeyondSwingLimit(); }));
    }
}

TEST_F(PipeloaderWithoutPlungeTest, WithoutThePlungeMechanismTheZoomMaximumIsAlwaysTheSame)
{
    // Angle 0 is the plunge position, where a control with the mechanism would take 200 as its
    // maximum.
    rig.setFloat(DBI_INP_V_PIPELOADER_SWING_ANGLE, 0.0);
    rig.setFloat(DBI_INP_V_PIPELOADER_GRIPPER_POS, 200.0);
    rig.cycle();
    EXPECT_FALSE(ask([](IPipeloaderPosition& p) { return p.isZoomAtMaxPos(5.0); }));
    // No cycle follows this change, since the position is worked out when it is asked for.
    rig.setFloat(DBI_INP_V_PIPELOADER_GRIPPER_POS, 300.0);
    EXPECT_TRUE(ask([](IPipeloaderPosition& p) { return p.isZoomAtMaxPos(5.0); }));
}

TEST_F(PipeloaderTest, TheTeachCommandsStoreThePresentPosition)
{
    // The position is set before the command, because the reading is taken at the moment the
    // command is seen. The parameter is stored as a float; 12.5 and 178.0 are exact in that type,
    // so the comparisons below need no tolerance.
    rig.setFloat(DBI_INP_V_PIPELOADER_GRIPPER_POS, 12.5);
    rig.setBool(DBI_PIPELOADER_USE_CURRENT_AS_MIN_ZOOM_POS, true);
    rig.cycle();
    EXPECT_DOUBLE_EQ(12.5, rig.getFloat(DBI_PIPELOADER_ZOOM_MIN_POS));
    // The command resets itself, which makes it ready for the next teach.
    EXPECT_FALSE(rig.getBool(DBI_PIPELOADER_USE_CURRENT_AS_MIN_ZOOM_POS));

    rig.setFloat(DBI_INP_V_PIPELOADER_SWING_ANGLE, 178.0);
    rig.setBool(DBI_PIPELOADER_USE_CURRENT_SWING_AS_DRILL_CENTER_POS, true);
    rig.cycle();
    EXPECT_DOUBLE_EQ(178.0, rig.getFloat(DBI_PIPELOADER_SWING_DRILL_CENTER_POS));
    // With a tolerance of 0 only the exact position passes, so this also shows that the position
    // object's own copy of the parameter has followed the teach.
    EXPECT_TRUE(ask([](IPipeloaderPosition& p) { return p.isSwingAtDrillCenter(0.0); }));
}

TEST_F(PipeloaderTest, TheSwingCurrentWithinItsLimits)
{
    // Stays below the swing limit of 150, as otherwise each row would give 0.
    rig.setFloat(DBI_INP_V_PIPELOADER_GRIPPER_POS, 50.0);
    struct Case {
        const char* what;
        double angle;
        std::int32_t placement;
        std::int32_t direction, speed;
        std::int32_t output;
        bool held;
    };
    // The current is the minimum plus the speed's share of the range: 500 + 200 * 50 / 100 = 600.
    // In the slow zone the speed is first cut to 20 percent, so 50 becomes 10 and gives 520, and
    // toward the plunge position 100 becomes 20 and gives 400 + 400 * 20 / 100 = 480. With
    // placement 0 the way to the drill center is negative and the way to the plunge position
    // positive; placements 1 and 2 swap the signs. An unknown placement gives no current at all.
    const Case cases[] = {
        {"toward the drill center, far from the ends", 90.0, 0, 1, 50, -600, true},
        {"in the slow zone before the drill center", 176.0, 0, 1, 50, -520, true},
        {"at the drill center", 181.0, 0, 1, 50, 0, false},
        {"speed -50 as 50", 90.0, 0, 1, -50, -600, true},
        {"speed 101 stops", 90.0, 0, 1, 101, 0, false},
        {"speed -101 stops", 90.0, 0, 1, -101, 0, false},
        {"toward the plunge position", 90.0, 0, 2, 100, 800, true},
        {"the slow zone before the plunge position", 4.0, 0, 2, 100, 480, true},
        {"at the plunge position with tolerance 100", 0.0, 0, 2, 100, 0, false},
        {"placement 1 mirrors", 90.0, 1, 1, 50, 600, true},
        {"placement 2 mirrors", 90.0, 2, 2, 50, -600, true},
        {"placement 3 as 0", 90.0, 3, 1, 50, -600, true},
        {"unknown placement", 90.0, 4, 1, 50, 0, false},
        {"no direction", 90.0, 0, 0, 50, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kmtest::machineDatabase().setLong(DataBaseIdent::own(DBI_PIPELOADER_PLACEMENT), c.placement);
        rig.setFloat(DBI_INP_V_PIPELOADER_SWING_ANGLE, c.angle);
        command([c](SettableInput& in) { in.swing = {c.direction, c.speed}; });
        rig.cycle();
        EXPECT_EQ(c.output, swing());
        // In these rows the valve is held exactly when a current flows, so a refused command must
        // also release it.
        EXPECT_EQ(c.held, valve.held());
    }
}

TEST_F(PipeloaderTest, TheZoomOutBeyondTheSwingLimitStopsTheSwingInNormalModeOnly)
{
    // Just above the limit of 150. The swing itself stands at 90, far from both ends, so only the
    // zoom can be the cause of the 0.
    rig.setFloat(DBI_INP_V_PIPELOADER_GRIPPER_POS, 151.0);
    command([](SettableInput& in) { in.swing = {1, 50}; });
    EXPECT_EQ(0, swing());
    rig.setBool(DBI_PIPELOADER_NO_SENSORS_EMERGENCY_MODE, true);
    // Beyond the drill center at 180, where normal mode would stop. The zoom is still at 151, so
    // one result shows that both limits are ignored. The full 600 shows that the slow zone is
    // ignored as well, since it would give 520.
    rig.setFloat(DBI_INP_V_PIPELOADER_SWING_ANGLE, 182.0);
    rig.cycle();
    EXPECT_EQ(-600, swing()) << "no position limits in the emergency mode";
}

TEST_F(PipeloaderTest, TheZoomCurrentWithinItsLimits)
{
    struct Case {
        const char* what;
        double position;
        std::int32_t direction, speed;
        std::int32_t output;
    };
    // The swing stays at 90, so the maximum is 300 and the slow zones are 270 and up for extending
    // and 30 and down for retracting. The low area speed is 50 percent: extending gives 300 + 600
    // * 50 / 100 = 600 at 275, retracting gives 200 + 400 * 50 / 100 = 400 at 20. Extending is
    // negative and retracting positive. The position -50 still counts as the minimum because the
    // tolerance of 100 reaches below 0.
    const Case cases[] = {
        {"extend at full speed", 100.0, 1, 100, -900},
        {"extend at half speed", 100.0, 1, 50, -600},
        {"extend in the slow zone", 275.0, 1, 100, -600},
        {"at the maximum", 300.0, 1, 100, 0},
        {"retract", 100.0, 2, 100, 600},
        {"retract in the slow zone", 20.0, 2, 100, 400},
        {"at the minimum with tolerance 100", -50.0, 2, 100, 0},
        {"speed 101", 100.0, 1, 101, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rig.setFloat(DBI_INP_V_PIPELOADER_GRIPPER_POS, c.position);
        command([c](SettableInput& in) { in.zoom = {c.direction, c.speed}; });
        rig.cycle();
        EXPECT_EQ(c.output, zoom());
    }
}

TEST_F(PipeloaderTest, ForcedOutputsAreLeftAloneAndAnEmergencyStopSwitchesOff)
{
    command([](SettableInput& in) {
        in.swing = {1, 50};
        in.clamp = 2;
    });
    // The rest of the test depends on outputs that are really on, hence ASSERT.
    ASSERT_EQ(-600, swing());
    ASSERT_TRUE(rig.getBool(DBI_OUT_R_PIPELOADER_CLAMP_OPEN));
    common.forced = true;
    // The commands are withdrawn while the outputs are forced. Current and clamp must stay as they
    // were, yet the valve is given back.
    command([](SettableInput& in) {
        in.swing = {};
        in.clamp = 0;
    });
    EXPECT_EQ(-600, swing());
    EXPECT_TRUE(rig.getBool(DBI_OUT_R_PIPELOADER_CLAMP_OPEN));
    EXPECT_FALSE(valve.held());
    common.forced = false;
    common.emergencyStop = true;
    // The swing is commanded again and the clamp is asked to close, so the outputs that are off
    // come from the emergency stop and not from a lack of commands.
    command([](SettableInput& in) {
        in.swing = {1, 50};
        in.clamp = 1;
    });
    EXPECT_EQ(0, swing());
    EXPECT_FALSE(rig.getBool(DBI_OUT_R_PIPELOADER_CLAMP_OPEN));
    EXPECT_FALSE(rig.getBool(DBI_OUT_R_PIPELOADER_CLAMP_CLOSE));
    EXPECT_FALSE(valve.held());
}

TEST_F(PipeloaderTest, ThePlungeEndPositionGatesTheGripper)
{
    // The stored position is 1 at the upper end, 2 at the lower end and 0 in between. An end
    // counts as reached when the pressure comes up to this limit while the plunge is driven.
    rig.setFloat(DBI_PLUNGE_PRESSURE_LIMIT, 80.0);
    command([](SettableInput& in) { in.plunge = 1; });
    EXPECT_TRUE(rig.getBool(DBI_OUT_R_PIPELOADER_PLUNGE_UP));
    EXPECT_EQ(0, rig.getLong(DBI_PLUNGE_POS_STORAGE));
    EXPECT_TRUE(valve.held());
    // Exactly the limit is enough.
    rig.setFloat(DBI_INP_V_PLUNGE_PRESSURE, 80.0);
    rig.cycle();
    EXPECT_EQ(1, rig.getLong(DBI_PLUNGE_POS_STORAGE));

    // The plunge is no longer driven here, so the gripper can open only because the end position
    // is remembered.
    command([](SettableInput& in) {
        in.plunge = 0;
        in.gripper = 2;
    });
    rig.cycle();
    EXPECT_TRUE(rig.getBool(DBI_OUT_R_PLUNGE_GRIPPER_OPEN)) << "at the upper end";
    EXPECT_FALSE(rig.getBool(DBI_OUT_R_PIPELOADER_PLUNGE_UP));

    // The pressure is still 80 from the way up, so the lower end is taken as reached within the
    // one cycle that command() runs.
    command([](SettableInput& in) {
        in.plunge = 2;
        in.gripper = 0;
    });
    EXPECT_EQ(2, rig.getLong(DBI_PLUNGE_POS_STORAGE));
    // Below the limit while still driving down, so the plunge has left the end and the stored
    // position falls back to 0.
    rig.setFloat(DBI_INP_V_PLUNGE_PRESSURE, 10.0);
    rig.cycle();
    EXPECT_EQ(0, rig.getLong(DBI_PLUNGE_POS_STORAGE));
    // The same gripper command as before, now between the ends: neither gripper output switches
    // and the valve is not asked for.
    command([](SettableInput& in) {
        in.plunge = 0;
        in.gripper = 2;
    });
    rig.cycle();
    EXPECT_FALSE(rig.getBool(DBI_OUT_R_PLUNGE_GRIPPER_OPEN));
    EXPECT_FALSE(rig.getBool(DBI_OUT_R_PLUNGE_GRIPPER_CLOSE));
    EXPECT_FALSE(valve.held());
}

TEST_F(PipeloaderTest, APressureLimitOfZeroMarksNoEndPosition)
{
    // The fixture leaves both the pressure and the limit at 0. Without an end position the gripper
    // stays blocked, as the second half shows.
    command([](SettableInput& in) { in.plunge = 1; });
    rig.cycle();
    EXPECT_EQ(0, rig.getLong(DBI_PLUNGE_POS_STORAGE)) << "every pressure is at least 0";
    command([](SettableInput& in) {
        in.plunge = 0;
        in.gripper = 2;
    });
    rig.cycle();
    EXPECT_FALSE(rig.getBool(DBI_OUT_R_PLUNGE_GRIPPER_OPEN)) << "the gripper does not open anywhere";
}

TEST_F(PipeloaderWithoutPlungeTest, WithoutThePlungeMechanismPlungeAndGripperAreNotAsked)
{
    // Both commands are given, so the outputs that stay off and the free valve come from the
    // absent mechanism.
    command([](SettableInput& in) {
        in.plunge = 1;
        in.gripper = 1;
    });
    EXPECT_FALSE(rig.getBool(DBI_OUT_R_PIPELOADER_PLUNGE_UP));
    EXPECT_FALSE(valve.held());
}

TEST_F(PipeloaderTest, ThePositionEventsInDrillingMode)
{
    // The ids used here are 20651 for zoom in position, 20652 for swing in position, 20654 for
    // free from the crosshead, 20655 for the emergency mode and 20656 for its event log entry.
    const Report::Report swingIn = Report::stateReport(20652, true);
    const Report::Report free = Report::stateReport(20654, true);
    const Report::Report zoomIn = Report::stateReport(20651, true);
    // 182 lies within 180 to 185 and a zoom of 0 is at the minimum, so both are in position before
    // drilling mode begins.
    rig.setFloat(DBI_INP_V_PIPELOADER_SWING_ANGLE, 182.0);
    rig.setFloat(DBI_INP_V_PIPELOADER_GRIPPER_POS, 0.0);
    rig.cycle();
    EXPECT_TRUE(report.reports().empty()) << "not in drilling mode";

    rig.publish(km::EvKMModeDrilling::prototype());
    rig.cycle();
    // The vectors also fix the order of the reports: update() shows swing, then free, then zoom.
    EXPECT_EQ((std::vector<Report::Report>{swingIn, zoomIn}), report.reports());
    report.clear();

    // Within -5 to 0, so the swing is again in position. That state was already reported and the
    // zoom has not moved, which leaves free as the only change.
    rig.setFloat(DBI_INP_V_PIPELOADER_SWING_ANGLE, -2.0);
    rig.cycle(2);
    EXPECT_EQ((std::vector<Report::Report>{free}), report.reports()) << "at the plunge position with the mechanism";
    report.clear();

    rig.setBool(DBI_PIPELOADER_NO_SENSORS_EMERGENCY_MODE, true);
    rig.cycle();
    // The emergency mode is reported first, then the positions are withdrawn in the order zoom,
    // swing, free.
    EXPECT_EQ((std::vector<Report::Report>{Report::stateReport(20655, true), Report::stateReport(20651, false),
                                           Report::stateReport(20652, false), Report::stateReport(20654, false)}),
              report.reports())
        << "the event log is not told before the system is up";
    report.clear();

    // From here on the event log is told as well. The 20655 report comes from update() having left
    // drilling mode, and the 20656 report from the callback on the emergency mode datapoint. The
    // positions were already withdrawn and give no report.
    rig.publish(rb::EvSystemUpAndRunning::prototype());
    rig.publish(km::EvKMModeIdle::prototype());
    rig.setBool(DBI_PIPELOADER_NO_SENSORS_EMERGENCY_MODE, false);
    rig.cycle(2);
    EXPECT_EQ((std::vector<Report::Report>{Report::stateReport(20655, false), Report::stateReport(20656, false)}),
              report.reports());
}
