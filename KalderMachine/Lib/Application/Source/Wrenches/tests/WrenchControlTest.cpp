// The wrench control on a real sync context with the machine's items: the
// wrench in use by the drill direction, the upper lock, the open permission
// with its report, the drivehead wrenches and auxiliary-valve user 0.
#include "Wrenches/WrenchControl.h"

#include <gtest/gtest.h>

#include "MainDrillFSM/DrillFsmEvents.h"
#include "WrenchTestRig.h"

namespace {

using namespace kalder::wrenches;
using namespace wrenchtest;

} // namespace

// Follows one close request across a change of direction. The open interlock is on from the start,
// which the test needs: with opening permitted, updateHalf() would stop the halves instead of
// closing them.
TEST_F(WrenchControlTest, TheDrillDirectionSelectsTheWrenchAtEveryCall)
{
    EXPECT_EQ(1U, report.reports().size());
    EXPECT_EQ(Report::stateReport(kEvUpperWrenchMuckChuteDisableInterlock, false), report.reports().at(0))
        << "the disable parameter's first report";

    request([](WrenchCommandFlags& f) { f.closeFront = f.closeRear = true; });
    EXPECT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_LOWER_FRONT_CLOSE));
    EXPECT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_LOWER_REAR_CLOSE));
    EXPECT_FALSE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_CLOSE));
    EXPECT_TRUE(valve.held());

    // From here on front() and rear() return the upper halves. The lower ones are not called any
    // more, so their close outputs stay on from the cycle before.
    rig.setBool(DBI_KM_DRILL_DIRECTION_UPWARDS, true);
    rig.cycle();
    EXPECT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_CLOSE));
    EXPECT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_REAR_CLOSE));
    EXPECT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_LOWER_FRONT_CLOSE)) << "the lower wrench keeps its outputs";

    // Withdrawing the request stops the upper halves and leaves nothing driven, so the valve is
    // released.
    request([](WrenchCommandFlags& f) { f.closeFront = f.closeRear = false; });
    EXPECT_FALSE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_CLOSE));
    EXPECT_FALSE(valve.held());
    EXPECT_EQ(0, valve.foreignCalls());
}

// Walks the upper wrench through closing and locking, with the inputs set by hand in place of
// moving jaws.
TEST_F(WrenchControlTest, TheUpperLockIsAppliedOnlyWithBothUpperPartsClosed)
{
    rig.setBool(DBI_KM_DRILL_DIRECTION_UPWARDS, true);
    // Sets the flags once; they stay set, and each step's cycle acts on them again.
    rig.onContext([this] { control->close(); });
    struct Step {
        const char* what;
        std::function<void()> act;
        bool frontClose, rearClose, lock, valveHeld, upperClosed;
    };
    // The steps build on each other, as each changes one or two inputs and keeps the rest. In the
    // second, the front half is done but may not lock yet, and the rear half alone holds the
    // valve. In the fourth, the front withdraws its lock request first and the lock output goes
    // off only with the rear's. In the last, the lost locked input makes both halves lock again,
    // although the wrench already counts as closed.
    const Step steps[] = {
        {"both close", [] {}, true, true, false, true, false},
        {"the front is closed", [this] { rig.setBool(DBI_INP_V_WORKTABLE_WRENCH_UPPER_FRONT_CLOSED, true); }, false,
         true, false, true, false},
        {"both closed: the lock locks", [this] { rig.setBool(DBI_INP_V_WORKTABLE_WRENCH_UPPER_REAR_CLOSED, true); },
         false, false, true, true, false},
        {"locked: everything off", [this] { rig.setBool(DBI_INP_V_WORKTABLE_WRENCH_UPPER_LOCKED, true); }, false,
         false, false, false, true},
        {"closed without the lock when not required",
         [this] {
             rig.setBool(DBI_INP_V_WORKTABLE_WRENCH_UPPER_LOCKED, false);
             rig.setBool(DBI_REQUIRE_UPPER_WRENCH_LOCKED_TO_CONSIDER_IT_CLOSED, false);
         },
         false, false, true, true, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        rig.cycle();
        EXPECT_EQ(step.frontClose, out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_CLOSE));
        EXPECT_EQ(step.rearClose, out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_REAR_CLOSE));
        EXPECT_EQ(step.lock, out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_LOCK));
        EXPECT_FALSE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_UNLOCK));
        EXPECT_EQ(step.valveHeld, valve.held());
        EXPECT_EQ(step.upperClosed, upperClosed());
    }
}

// Opens with every permission given, so that only the order of unlocking and opening is tested.
TEST_F(WrenchControlTest, OpeningTheUpperWrenchUnlocksFirstThenOpensUntilTheSensors)
{
    rig.setBool(DBI_KM_DRILL_DIRECTION_UPWARDS, true);
    rig.setBool(DBI_INP_V_MUCK_SHUTE_60_MM_UP, true);
    rig.setBool(DBI_WRENCH_OPEN_INTERLOCKED, false);
    request([](WrenchCommandFlags& f) { f.openFront = f.openRear = true; });
    EXPECT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_UNLOCK));
    EXPECT_FALSE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_OPEN));

    // Until this input comes, open() drives the unlock output and keeps the jaws off. Once it is
    // on, both halves withdraw their unlock requests, and the jaws start in the same cycle.
    rig.setBool(DBI_INP_V_WORKTABLE_WRENCH_UPPER_UNLOCKED, true);
    rig.cycle();
    EXPECT_FALSE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_UNLOCK));
    EXPECT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_OPEN));
    EXPECT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_REAR_OPEN));

    // Each half watches its own opened input: the front stops while the rear goes on.
    rig.setBool(DBI_INP_V_WORKTABLE_WRENCH_UPPER_FRONT_OPENED, true);
    rig.cycle();
    EXPECT_FALSE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_OPEN));
    EXPECT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_REAR_OPEN));
    // The front's opened input is still on, so its output can come back only because the sensor is
    // ignored.
    rig.setBool(DBI_IGNORE_WRENCH_OPEN_SENSOR_WHEN_OPENING, true);
    rig.cycle();
    EXPECT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_OPEN)) << "the opened sensor ignored";
    EXPECT_EQ(0U, interlockReports());
}

// Takes the two conditions of the open permission one at a time. While the open interlock is on, a
// refusal makes no report, as the muck chute is not the only obstacle.
TEST_F(WrenchControlTest, TheOpenPermissionAndItsReportMadeOnce)
{
    rig.setBool(DBI_KM_DRILL_DIRECTION_UPWARDS, true);
    request([](WrenchCommandFlags& f) { f.openFront = f.openRear = true; });
    EXPECT_FALSE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_UNLOCK)) << "the operator's interlock";
    EXPECT_EQ(0U, interlockReports());

    // Three cycles with two halves ask six times, and only the first refusal reports.
    rig.setBool(DBI_WRENCH_OPEN_INTERLOCKED, false);
    rig.cycle(3);
    EXPECT_FALSE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_UNLOCK)) << "the muck chute is not 60 mm up";
    EXPECT_FALSE(valve.held());
    EXPECT_EQ(1U, interlockReports());

    // No cycle runs between the two changes: the report is armed by the datapoint change itself,
    // not by update().
    rig.setBool(DBI_WRENCH_OPEN_INTERLOCKED, true);
    rig.setBool(DBI_WRENCH_OPEN_INTERLOCKED, false);
    rig.cycle();
    EXPECT_EQ(2U, interlockReports()) << "armed again by the interlock";

    rig.setBool(DBI_UPPER_WRENCH_DISABLE_INTERLOCK_MUCK_SHUTE60MMUP, true);
    rig.cycle();
    EXPECT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_UNLOCK)) << "the muck chute condition disabled";
    EXPECT_EQ(Report::stateReport(kEvUpperWrenchMuckChuteDisableInterlock, true), report.reports().back());

    // The muck chute condition is disabled and the open interlock off, so opening is permitted and
    // the close request just stops the halves. Setting the interlock again takes the permission
    // away and lets them close; the report count stays at 2 because the chute condition is still
    // met.
    request([](WrenchCommandFlags& f) {
        f.openFront = f.openRear = false;
        f.closeFront = f.closeRear = true;
    });
    EXPECT_FALSE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_CLOSE)) << "no closing while opening is permitted";
    EXPECT_FALSE(valve.held());
    rig.setBool(DBI_WRENCH_OPEN_INTERLOCKED, true);
    rig.cycle();
    EXPECT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_CLOSE));
    EXPECT_EQ(2U, interlockReports());
}

// Tries the latch on both wrenches: the lower one can lose its permission only to the open
// interlock, the upper one also to the muck chute.
TEST_F(WrenchControlTest, AStartedOpeningGoesOnWhileItsRequestStays)
{
    rig.setBool(DBI_WRENCH_OPEN_INTERLOCKED, false);
    request([](WrenchCommandFlags& f) { f.openFront = f.openRear = true; });
    EXPECT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_LOWER_FRONT_OPEN));
    rig.setBool(DBI_WRENCH_OPEN_INTERLOCKED, true);
    rig.cycle();
    EXPECT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_LOWER_FRONT_OPEN)) << "the lower wrench goes on opening";

    // One cycle without a request clears the latch. The same request made again is then a new one
    // and finds the interlock on.
    request([](WrenchCommandFlags& f) { f.openFront = f.openRear = false; });
    request([](WrenchCommandFlags& f) { f.openFront = f.openRear = true; });
    EXPECT_FALSE(out(DBI_OUT_R_WORKTABLE_WRENCH_LOWER_FRONT_OPEN)) << "a new request waits for the permission";

    // The upper wrench, unlocked, opening with the chute up.
    request([](WrenchCommandFlags& f) { f.openFront = f.openRear = false; });
    // The upper lock is already reported as unlocked here, so the first cycle drives the jaws and
    // needs no unlocking step.
    rig.setItems({{DBI_KM_DRILL_DIRECTION_UPWARDS, true},
                  {DBI_INP_V_WORKTABLE_WRENCH_UPPER_UNLOCKED, true},
                  {DBI_INP_V_MUCK_SHUTE_60_MM_UP, true},
                  {DBI_WRENCH_OPEN_INTERLOCKED, false}});
    request([](WrenchCommandFlags& f) { f.openFront = f.openRear = true; });
    ASSERT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_OPEN));
    rig.setBool(DBI_WRENCH_OPEN_INTERLOCKED, true);
    rig.cycle();
    EXPECT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_OPEN)) << "the interlock key released";
    // Now both conditions are gone, and only the latch keeps the jaws opening.
    rig.setBool(DBI_INP_V_MUCK_SHUTE_60_MM_UP, false);
    rig.cycle();
    EXPECT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_OPEN)) << "the muck chute dropped: still opening";
    EXPECT_TRUE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_REAR_OPEN));
    EXPECT_TRUE(valve.held());

    request([](WrenchCommandFlags& f) { f.openFront = f.openRear = false; });
    EXPECT_FALSE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_OPEN)) << "the request withdrawn: stopped";
    EXPECT_FALSE(valve.held());
    request([](WrenchCommandFlags& f) { f.openFront = f.openRear = true; });
    EXPECT_FALSE(out(DBI_OUT_R_WORKTABLE_WRENCH_UPPER_FRONT_OPEN)) << "a new request waits for the muck chute";
}

// Checks when an output may be written at all, with one jaw and the drivehead wrench requested
// together. Every case but the first changes a single condition of the moving one.
TEST_F(WrenchControlTest, TheMotionPermission)
{
    struct Case {
        const char* what;
        bool emergencyStop, forced, drillingMode, auxRunning;
        bool closeOutput;
        std::int32_t current;
    };
    // Missing permission and forced mechanics differ in the current: the first writes 0, the
    // second leaves the 77 that was put there before the cycle.
    const Case cases[] = {
        {"moves", false, false, true, true, true, -500},
        {"emergency stop", true, false, true, true, false, 0},
        {"not a drilling mode", false, false, false, true, false, 0},
        {"auxiliary system stopped", false, false, true, false, false, 0},
        {"forced: nothing written", false, true, true, true, false, 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A value that none of the commands would write, so an untouched output can be told from
        // one set to 0.
        kmtest::machineDatabase().setLong(kmtest::machineItem(DBI_OUT_R_DRIVEHEAD_WRENCH_ENGAGE_RETRACT), 77);
        common.emergencyStop = c.emergencyStop;
        common.forced = c.forced;
        common.drillingMode = c.drillingMode;
        common.auxRunning = c.auxRunning;
        request([](WrenchCommandFlags& f) {
            f.closeFront = true;
            f.engageDriveheadWrench = true;
        });
        EXPECT_EQ(c.closeOutput, out(DBI_OUT_R_WORKTABLE_WRENCH_LOWER_FRONT_CLOSE));
        EXPECT_EQ(c.current, current());
        EXPECT_EQ(c.closeOutput, valve.held());
        // Ends each case with a stop cycle that is not forced, which switches the outputs off.
        // Otherwise a close output left on by one case could be kept by a forced one.
        common.forced = false;
        common.emergencyStop = true;
        rig.cycle();
    }
}

// Engaging shows as a negative current and retracting as a positive one, and each motion ends at
// its own position: engaging at 100, retracting at 10.
TEST_F(WrenchControlTest, TheDriveheadWrenchWithoutSeal)
{
    struct Step {
        const char* what;
        double position;
        bool engage, retract, ignored;
        std::int32_t current, status;
        bool engaged, retracted;
    };
    // The status follows the position and not the request: 2 when engaged, 1 when retracted, 0
    // between them. In the third row the wrench is asked to retract but still stands at 100, so
    // the status is 2 and the current already 500. With the sensors ignored both queries answer
    // true, the status is 1, and the current flows past either limit.
    const Step steps[] = {
        {"engaging", 50.0, true, false, false, -500, 0, false, false},
        {"engaged", 100.0, true, false, false, 0, 2, true, false},
        {"retracting", 100.0, false, true, false, 500, 2, true, false},
        {"at the fully retracted position", 10.0, false, true, false, 0, 1, false, true},
        {"no request", 50.0, false, false, false, 0, 0, false, false},
        {"sensors ignored: no limits", 100.0, true, false, true, -500, 1, true, true},
        {"sensors ignored, retract", 5.0, false, true, true, 500, 1, true, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        rig.setFloat(DBI_INP_V_DRIVEHEAD_WRENCH_POSITION, s.position);
        rig.setBool(DBI_DRIVHEAD_WRENCH_MANUAL_CONTROL_SENSORS_IGNORED, s.ignored);
        request([s](WrenchCommandFlags& f) {
            f.engageDriveheadWrench = s.engage;
            f.retractDriveheadWrench = s.retract;
        });
        EXPECT_EQ(s.current, current());
        EXPECT_EQ(s.status, rig.getLong(DBI_DRIVEHEAD_WRENCH_GUI_STATUS));
        // Only a flowing current holds the valve; a request whose end position is reached does
        // not.
        EXPECT_EQ(s.current != 0, valve.held());
        bool engaged = false;
        bool retracted = false;
        rig.onContext([&] {
            engaged = control->isDriveheadWrenchEngaged();
            retracted = control->isDriveheadWrenchRetracted();
        });
        EXPECT_EQ(s.engaged, engaged);
        EXPECT_EQ(s.retracted, retracted);
    }
}

// Shows that the status is compared with the last one written, not with the datapoint.
TEST_F(WrenchControlTest, TheGuiStatusIsWrittenOnlyWhenItChanges)
{
    request([](WrenchCommandFlags& f) { f.engageDriveheadWrench = true; });
    // Overwrites the datapoint behind the wrench's back. The status stays 0 over two cycles, so
    // the 2 survives; at position 5.0 it becomes 1, which differs from the remembered 0 and is
    // written.
    kmtest::machineDatabase().setLong(kmtest::machineItem(DBI_DRIVEHEAD_WRENCH_GUI_STATUS), 2);
    rig.cycle(2);
    EXPECT_EQ(2, rig.getLong(DBI_DRIVEHEAD_WRENCH_GUI_STATUS)) << "status 0 unchanged, not written again";
    rig.setFloat(DBI_INP_V_DRIVEHEAD_WRENCH_POSITION, 5.0);
    rig.cycle();
    EXPECT_EQ(1, rig.getLong(DBI_DRIVEHEAD_WRENCH_GUI_STATUS));
}

namespace {

class SealedDriveheadWrenchTest : public WrenchControlTest {
protected:
    SealedDriveheadWrenchTest() : WrenchControlTest(true) {}
    // Fulfils all the conditions for the sealed sector together; the tests then take them away one
    // by one.
    void inSector()
    {
        rig.setBool(DBI_KM_DRILL_DIRECTION_UPWARDS, true);
        rig.setBool(DBI_DRI_LOCKED_DRILLING_ON, true);
        crosshead.position = 150.7;
    }
};

} // namespace

// Within the sector the wrench works with a current of 200 instead of 500 and comes to rest in a
// band short of full retraction.
TEST_F(SealedDriveheadWrenchTest, InTheSealedSectorTheWrenchRestsAtTheSealedBand)
{
    struct Step {
        const char* what;
        double position;
        bool retract;
        std::int32_t current;
    };
    inSector();
    // At 60.0 the wrench is above the band and retracts; at 45.0 it has arrived, and the same
    // request gives 0. At 34.0 it has gone too far and is driven outwards even without a request.
    // At 10.0, with the retraction requested, there is no such correction.
    const Step steps[] = {
        {"retracting at the sealed current", 60.0, true, 200},
        {"at the band's upper edge", 45.0, true, 0},
        {"no request within the band", 38.0, false, 0},
        {"below the band: moved back out", 34.0, false, -200},
        {"at the fully retracted position", 10.0, true, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        rig.setFloat(DBI_INP_V_DRIVEHEAD_WRENCH_POSITION, s.position);
        request([s](WrenchCommandFlags& f) { f.retractDriveheadWrench = s.retract; });
        EXPECT_EQ(s.current, current());
    }
}

// Leaves the sector first by the crosshead position and then by the drilling state, with the
// current telling which way of retracting is in use.
TEST_F(SealedDriveheadWrenchTest, OutsideTheSectorTheWrenchRetractsFully)
{
    inSector();
    // The position is cut to a whole number before it is compared, so 200.9 still counts as 200
    // and only 201.0 lies outside.
    crosshead.position = 200.9;
    rig.setFloat(DBI_INP_V_DRIVEHEAD_WRENCH_POSITION, 34.0);
    rig.cycle();
    EXPECT_EQ(-200, current()) << "200.9 truncates to the sector's maximum";

    crosshead.position = 201.0;
    rig.cycle();
    EXPECT_EQ(500, current()) << "the full retraction completed without a request";
    // Still outside the sector, a real request at 60.0 also gets the full current, where the
    // sealed sector would give 200.
    request([](WrenchCommandFlags& f) { f.retractDriveheadWrench = true; });
    rig.setFloat(DBI_INP_V_DRIVEHEAD_WRENCH_POSITION, 60.0);
    rig.cycle();
    EXPECT_EQ(500, current());

    // The crosshead is back in range, but without locked drilling that is not enough. A jam can
    // stand in for it, and the shutdown event ends its effect, which brings the current back to
    // 500.
    crosshead.position = 150.0;
    rig.setBool(DBI_DRI_LOCKED_DRILLING_ON, false);
    rig.cycle();
    EXPECT_EQ(500, current()) << "no locked drilling and no jam";
    rig.publish(new rb::drillfsm::EvJamConditionChanged(true, 1));
    rig.cycle();
    EXPECT_EQ(200, current()) << "a jam makes the sector sealed";
    rig.publish(rb::drillfsm::EvJamShutDownEnter::prototype());
    rig.cycle();
    EXPECT_EQ(500, current());
}
