// The automatic calibration and the manual positioning machines on the
// test rig: cylinder 0 moves at 0.01 once its current reaches 345.
#include <gtest/gtest.h>

#include <cstdlib>

#include "PosTestRig.h"
#include "Pos/AutoCalibrateFSM.h"
#include "Pos/ManualPosFSM.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "RigCommon/RigCommonEventIds.h"
#include "RigCommonTest/OutputCapture.h"

using postest::Report;

namespace {

// Each test gets its own rig, but the database and the list of reports are shared with other
// tests, so the constructor resets what an earlier one may have left there.
class CalibrationMachinesTest : public ::testing::Test {
protected:
    CalibrationMachinesTest()
    {
        // Taking the reports empties the list; the result is not needed.
        postest::Reports::instance().take();
        for (std::int32_t item : {DBI_MOVE_CALIBRATE_OUTPUT, DBI_MOVE_CALIBRATE_REGULATOR,
                                  DBI_MOVE_DEACT_MOVE_CONDITIONS}) {
            db.setBool(DataBaseIdent::own(item), false);
        }
        // moveRig reads the last currents before a machine has written any, so both cylinders need
        // a value from the start.
        rig.output->last = ZelVector<long>(2, 0);
    }

    // One cycle of the rig: the cylinders move by the currents last written.
    void moveRig()
    {
        // The clock advances by 50 ms, and the 0.05 below is the same cycle in seconds: a moving
        // cylinder shifts its sensor by 0.01 * 0.05 = 0.0005. Both have to change together, or
        // measured velocities would no longer be 0.01.
        postest::Ticks::pass(50);
        for (long i = 0; i < 2; ++i) {
            const long current = rig.output->last[i];
            // A current of 344 leaves the cylinder standing, 345 moves it at full 0.01, and -345
            // moves it the other way.
            const double velocity = std::labs(current) >= 345 ? (current > 0 ? 0.01 : -0.01) : 0.0;
            rig.position->sensors[i] += velocity * 0.05;
        }
        // Comes after the sensors, so that the position data takes in the new values of this
        // cycle.
        rig.position->update();
    }
    long current() const { return rig.output->last[0]; }
    std::int32_t readLong(std::int32_t item)
    {
        bool ok = false;
        return db.getLong(DataBaseIdent::own(item), ok);
    }
    double readFloat(std::int32_t item)
    {
        bool ok = false;
        return db.getFloat(DataBaseIdent::own(item), ok);
    }
    bool readBool(std::int32_t item)
    {
        bool ok = false;
        return db.getBool(DataBaseIdent::own(item), ok);
    }

    DataBaseAccess& db = rigc::test::TestDatabase::access();
    postest::TestMoveImplementations rig;
};

} // namespace

TEST_F(CalibrationMachinesTest, TheSearchHalvesItsWayToTheStartCurrent)
{
    rigc::test::OutputCapture output;
    AutoCalibrateFSM calibration(rig, true, &postest::Ticks::ticks);
    calibration.selectCylinder(0);
    EXPECT_FALSE(readBool(DBI_MOVE_CALIB_SAVE_ENABLE));
    EXPECT_STREQ("StandBy", calibration.getStateName());
    rig.functions->calibrationCommand = 1.0;

    std::vector<long> currents;
    bool zeroBetween = true;
    // The limit of 3000 cycles, 150 s of rig time, makes a search that finds nothing fail instead
    // of running forever.
    for (int i = 0; i < 3000 && !calibration.getCalibrationData(0).hasStartCurrent(1); ++i) {
        moveRig();
        calibration.sync();
        // Each change to a new non-zero current is recorded once, however many cycles it lasts,
        // and a zero marks the pause before the next.
        if (current() == 0) {
            zeroBetween = true;
        } else if (currents.empty() || currents.back() != current()) {
            // Coming back down from a moving current always passes a pause.
            EXPECT_TRUE(zeroBetween || currents.empty() || current() > currents.back()) << current();
            currents.push_back(current());
            zeroBetween = false;
        }
    }
    // 332 stands still and 364 moves. Steps down of 16 and 8 lead to 340, which stands still, so
    // the search goes back up by 8. It then tries 4 down to 344, 4 up again, 2 down and 1 down.
    // The last, 345, still moves and 344 did not, so 345 is the start current.
    EXPECT_EQ((std::vector<long>{332, 364, 348, 340, 348, 344, 348, 346, 345}), currents);
    EXPECT_EQ(345, calibration.getCalibrationData(0).getStartCurrent(1));
    EXPECT_EQ(AutoCalibrateFSM::kStatusSearch, readLong(DBI_MOVE_CALIB_STATUS));
    EXPECT_TRUE(output.entries().empty());

    // Measuring the next points, then the command released: the current
    // ramps down at a unit per 3 ms and ends below the start current.
    for (int i = 0; i < 400; ++i) {
        moveRig();
        calibration.sync();
    }
    EXPECT_STREQ("Measure", calibration.getStateName());
    EXPECT_GT(calibration.getCalibrationData(0).getPoints(1).getCount(), 0);
    const long before = current();
    // The ramp has to begin more than one step above 345, or the first step could already reach
    // the range where it ends.
    ASSERT_GT(before, 345 + 16);
    rig.functions->calibrationCommand = 0.0;
    moveRig();
    calibration.sync();
    // One cycle of 50 ms at 3 ms per unit gives 16 whole units.
    EXPECT_EQ(before - 16, current());
    for (int i = 0; i < 100 && current() != 0; ++i) {
        moveRig();
        calibration.sync();
    }
    EXPECT_EQ(0, current());
    // The state is checked one cycle after the current has reached 0, which gives the machine a
    // sync to leave the ramp.
    moveRig();
    calibration.sync();
    EXPECT_STREQ("StandBy", calibration.getStateName());
    EXPECT_EQ(AutoCalibrateFSM::kStatusNone, readLong(DBI_MOVE_CALIB_STATUS));
}

TEST_F(CalibrationMachinesTest, StopRampsDownInActiveAndEndsAtOnceElsewhere)
{
    AutoCalibrateFSM calibration(rig, true, &postest::Ticks::ticks);
    calibration.selectCylinder(0);
    // In standby there is no current to ramp down, so Idle follows without a further cycle.
    calibration.stop();
    EXPECT_STREQ("Idle", calibration.getStateName());

    calibration.selectCylinder(0);
    rig.functions->calibrationCommand = 1.0;
    // Twenty cycles, one second of rig time, are enough to bring the machine into the search.
    for (int i = 0; i < 20; ++i) {
        moveRig();
        calibration.sync();
    }
    ASSERT_STREQ("SearchStartCurrent", calibration.getStateName());
    calibration.stop();
    // Stopping a search may need further syncs, so the test allows three cycles before it expects
    // Idle and no current.
    for (int i = 0; i < 3; ++i) {
        moveRig();
        calibration.sync();
    }
    EXPECT_STREQ("Idle", calibration.getStateName());
    EXPECT_EQ(0, current());

    // A move request leads to Move instead of a calibration. That state switches the move
    // conditions off in the database, so leaving it by stop has to switch them on again.
    rig.functions->moveRequest = true;
    calibration.selectCylinder(1);
    moveRig();
    calibration.sync();
    EXPECT_STREQ("Move", calibration.getStateName());
    EXPECT_TRUE(readBool(DBI_MOVE_DEACT_MOVE_CONDITIONS));
    calibration.stop();
    EXPECT_STREQ("Idle", calibration.getStateName());
    EXPECT_FALSE(readBool(DBI_MOVE_DEACT_MOVE_CONDITIONS));
}

TEST_F(CalibrationMachinesTest, ManualPositioningFollowsTheLeversOnlyWhileStarted)
{
    ManualPosFSM manual(rig, &postest::Ticks::ticks);
    rig.functions->lever[0] = 0.05;
    // Comparing the count of writes shows that the idle machine writes nothing at all; the current
    // alone would be 0 in either case.
    const int writes = rig.output->writes;
    moveRig();
    manual.onMoveSync();
    EXPECT_EQ(writes, rig.output->writes);

    // Started twice on purpose: the second call must not disturb the running state.
    manual.startManual();
    manual.startManual();
    moveRig();
    manual.onMoveSync();
    EXPECT_STREQ("NonParallell", manual.getStateName());
    // A lever of 0.05 becomes 450, the same pair as in the velocity to current test with limits of
    // 350 and 550.
    EXPECT_EQ(450, current());
    manual.stopManual();
    EXPECT_STREQ("Idle", manual.getStateName());
    // No sync follows stopManual, so the zero has to be written by the stop itself.
    EXPECT_EQ(0, current());
}

TEST_F(CalibrationMachinesTest, CalibrationsAreRefusedWhileIdle)
{
    ManualPosFSM manual(rig, &postest::Ticks::ticks);
    for (std::int32_t item : {DBI_MOVE_CALIBRATE_OUTPUT, DBI_MOVE_CALIBRATE_REGULATOR}) {
        // The item is set first, as the order alone does not change the database; only then does
        // reading false prove that the refusal took it back.
        db.setBool(DataBaseIdent::own(item), true);
        manual.handleOrder(postest::boolOrder(item, true));
        EXPECT_FALSE(readBool(item));
        // Taking the reports also empties the list, so the second item is compared with its own
        // report alone.
        EXPECT_EQ((std::vector<Report>{{EV_POS_NOT_ALLOCATED, true}}), postest::Reports::instance().take());
    }
    EXPECT_STREQ("Idle", manual.getStateName());
}

TEST_F(CalibrationMachinesTest, TheManualOutputCalibrationShowsTheSelectedCylinder)
{
    ManualPosFSM manual(rig, &postest::Ticks::ticks);
    manual.startManual();
    // The order carries just true or false, so the number of the cylinder is put into the database
    // beforehand.
    db.setLong(DataBaseIdent::own(DBI_MOVE_SELECTED_CYLINDER), 0);
    db.setBool(DataBaseIdent::own(DBI_MOVE_CALIBRATE_OUTPUT), true);
    manual.handleOrder(postest::boolOrder(DBI_MOVE_CALIBRATE_OUTPUT, true));
    EXPECT_STREQ("CalibrateOutput", manual.getStateName());
    rig.functions->lever[0] = 0.05;
    for (int i = 0; i < 10; ++i) {
        moveRig();
        manual.onMoveSync();
    }
    EXPECT_EQ(450, readLong(DBI_MOVE_CALIB_OUTPUT_CYL_CURR));
    EXPECT_NEAR(0.05, readFloat(DBI_MOVE_CALIB_CYL_REFERENCE_VEL), 1e-7);
    // The relative velocity is the measured one over the reference: the rig moves at 0.01 while
    // the lever asks for 0.05, which gives 0.2.
    EXPECT_NEAR(0.01 / 0.05, readFloat(DBI_MOVE_CALIB_CYL_RELATIVE_VELOCITY), 1e-6);

    manual.handleOrder(postest::boolOrder(DBI_MOVE_CALIBRATE_OUTPUT, false));
    EXPECT_STREQ("NonParallell", manual.getStateName());
    // Leaving the calibration clears the displayed values and its item, so that nothing old stays
    // on show.
    EXPECT_EQ(0, readLong(DBI_MOVE_CALIB_OUTPUT_CYL_CURR));
    EXPECT_EQ(0.0, readFloat(DBI_MOVE_CALIB_CYL_REFERENCE_VEL));
    EXPECT_FALSE(readBool(DBI_MOVE_CALIBRATE_OUTPUT));

    // With the automatic method the calibration alone writes the currents.
    manual.handleOrder(postest::longOrder(DBI_MOVE_CALIB_METHOD, 1));
    db.setBool(DataBaseIdent::own(DBI_MOVE_CALIBRATE_OUTPUT), true);
    manual.handleOrder(postest::boolOrder(DBI_MOVE_CALIBRATE_OUTPUT, true));
    EXPECT_TRUE(manual.isAutomaticMethod());
    moveRig();
    manual.onMoveSync();
    EXPECT_STREQ("StandBy", manual.getAutoCalibration().getStateName());
    // The lever still stands at 0.05, so a current of 0 shows that it no longer reaches the
    // output.
    EXPECT_EQ(0, current());
}

TEST_F(CalibrationMachinesTest, TheRegulatorCalibrationShowsThePositionError)
{
    rig.link(1).setClosedLoop(1);
    // The functions are built again now that link 1 has a closed loop. Reusing the same storage
    // keeps rig.functions pointing at a live object; the old one has to be destroyed before the
    // new one takes its place.
    rig.functions->~ScriptedRigPosFunctions();
    new (rig.functions) postest::ScriptedRigPosFunctions(rig.getLinks(), rig.getCylinders(), 50, rig.position, &rig,
                                                         &postest::Ticks::ticks);
    // The rebuilt object gets levers at zero, so that no lever shifts the reference during the
    // test.
    rig.functions->lever = ZelVector<double>(2, 0.0);
    ManualPosFSM manual(rig, &postest::Ticks::ticks);
    manual.startManual();
    // The position at the start of the calibration becomes the reference, so the sensor and the
    // update come before the order.
    rig.position->sensors[1] = 0.2;
    moveRig();
    db.setLong(DataBaseIdent::own(DBI_MOVE_SELECTED_LINK), 1);
    db.setBool(DataBaseIdent::own(DBI_MOVE_CALIBRATE_REGULATOR), true);
    manual.handleOrder(postest::boolOrder(DBI_MOVE_CALIBRATE_REGULATOR, true));
    EXPECT_STREQ("CalibrateRegulators", manual.getStateName());
    rig.position->sensors[1] = 0.25;
    moveRig();
    manual.onMoveSync();
    EXPECT_NEAR(0.2, readFloat(DBI_MOVE_CALIB_REG_REF_POS), 1e-6);
    // The error is position minus reference: 0.25 - 0.2 = 0.05.
    EXPECT_NEAR(0.05, readFloat(DBI_MOVE_CALIB_REG_POS_ERROR), 1e-6);

    manual.handleOrder(postest::boolOrder(DBI_MOVE_CALIBRATE_REGULATOR, false));
    EXPECT_STREQ("NonParallell", manual.getStateName());
    EXPECT_EQ(0.0, readFloat(DBI_MOVE_CALIB_REG_POS_ERROR));
    EXPECT_EQ(0.0, readFloat(DBI_MOVE_CALIB_REG_REF_POS));
    EXPECT_FALSE(readBool(DBI_MOVE_CALIBRATE_REGULATOR));
}
