// The drill data supplier over the real drill input, thrust lever and
// rotation motor: refusals before init, the clamped feed set-points, the
// bit force, the ramp times and the speed change reaching the drive.
#include "Auto/DrillDataSupplier.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "DrillControlTest/DrillFakes.h"
#include "MainDrillFSM/RBDrillInput.h"
#include "MainDrillFSM/RBThrustLeverFSM.h"
#include "RotationMotorTest/RotationTestSupport.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

// The fakes are declared before drillInput and thrustLever, which are constructed with their
// addresses. Both feed items start at 40.0, a value that differs from a refused getter's 0.0 and
// from the 70.0 a refused setter is given.
class DrillDataSupplierTest : public ::testing::Test, public rotationtest::RotationMotorFixture {
protected:
    DrillDataSupplierTest() : drillInput(&cylinders, &sensors, &compensation), thrustLever(&changeSpeed, false)
    {
        db.setFloat(rotationtest::item(DBI_THRUST_LEVER_FEED_PRES), 40.0);
        db.setFloat(rotationtest::item(DBI_THRUST_LEVER_FEED_FLOW), 40.0);
    }
    // A null bit force parameter will do, since init only stores that pointer and no accessor of
    // the supplier reads it.
    void init() { supplier.init(&drillInput, nullptr, fsm.get(), &thrustLever); }

    drilltest::FakeCylinders cylinders;
    drilltest::FakeCylinderSensors sensors;
    drilltest::ZeroCompensation compensation;
    drilltest::FakeChangeSpeed changeSpeed;
    RBDrillInput drillInput;
    RBThrustLeverFSM thrustLever;
    DrillDataSupplier supplier;
};

TEST_F(DrillDataSupplierTest, EveryOperationBeforeInitIsRefusedWithAReport)
{
    // Gives the drill input a non-zero force, so the 0.0 expected below shows the refusal and not
    // an idle input.
    drillInput.setNetForceOffset(30.0);
    drillInput.update();
    toIdle();
    fsm->startRotationMotor(0);
    // Drops what starting the motor recorded; otherwise the check for empty drive calls could not
    // show that changeRPM was held back.
    clearRecords();
    FailedChecks checks;

    EXPECT_EQ(0.0, supplier.getBitForce());
    EXPECT_EQ(0.0, supplier.getDrillStartRampTime());
    EXPECT_EQ(0.0, supplier.getDrillStopRampTime());
    EXPECT_EQ(0.0, supplier.getFeedPressure());
    EXPECT_EQ(0.0, supplier.getFeedFlow());
    supplier.setFeedPressure(70.0);
    supplier.setFeedFlow(70.0);
    supplier.changeRPM(50.0, 1.0);

    // One report for each call above: five getters and three setters make eight.
    EXPECT_EQ(std::vector<std::string>(8, "DrillDataSupplier"), checks.files());
    EXPECT_FLOAT_EQ(40.0f, readFloat(DBI_THRUST_LEVER_FEED_PRES));
    EXPECT_FLOAT_EQ(40.0f, readFloat(DBI_THRUST_LEVER_FEED_FLOW));
    EXPECT_TRUE(drive.calls.empty());
    EXPECT_FALSE(supplier.isInitialised());
}

TEST_F(DrillDataSupplierTest, FeedSetPointsAreClampedStoredAndWritten)
{
    init();
    struct Case {
        double pressure, flow, expectedPressure, expectedFlow;
    };
    // The first two rows push pressure and flow past opposite limits, so 120.0 and -5.0 become
    // 100.0 and 0.0, and exchanged channels would show up. The last row is in range and must come
    // back unchanged.
    const Case cases[] = {{120.0, -5.0, 100.0, 0.0}, {-1.0, 100.5, 0.0, 100.0}, {37.5, 62.25, 37.5, 62.25}};
    for (const Case& c : cases) {
        supplier.setFeedPressure(c.pressure);
        supplier.setFeedFlow(c.flow);
        EXPECT_DOUBLE_EQ(c.expectedPressure, supplier.getFeedPressure()) << c.pressure;
        EXPECT_DOUBLE_EQ(c.expectedFlow, supplier.getFeedFlow()) << c.flow;
        EXPECT_FLOAT_EQ(static_cast<float>(c.expectedPressure), readFloat(DBI_THRUST_LEVER_FEED_PRES));
        EXPECT_FLOAT_EQ(static_cast<float>(c.expectedFlow), readFloat(DBI_THRUST_LEVER_FEED_FLOW));
    }
}

TEST_F(DrillDataSupplierTest, BitForceRampTimesAndSpeedChangeComeFromTheDrillingObjects)
{
    // The two ramp times differ, so a getter reading the wrong one fails.
    param(DBI_DRI_DRILL_START_RAMP_TIME, 8.0f);
    param(DBI_DRI_DRILL_STOP_RAMP_TIME, 5.0f);
    param(DBI_DRI_ROTA_MAX_RPM_PILOTING, 100.0f);
    init();
    ASSERT_TRUE(supplier.isInitialised());

    drillInput.setNetForceOffset(30.0);
    drillInput.update();
    EXPECT_DOUBLE_EQ(30.0, supplier.getBitForce()); // a net force of -30 kN
    EXPECT_DOUBLE_EQ(8.0, supplier.getDrillStartRampTime());
    EXPECT_DOUBLE_EQ(5.0, supplier.getDrillStopRampTime());

    toIdle();
    fsm->startRotationMotor(0);
    ASSERT_TRUE(is(Fsm::kNormalStart));
    // Cleared after the start, so the ramp looked for below can only come from changeRPM.
    clearRecords();
    supplier.changeRPM(60.0, 2.0);
    EXPECT_DOUBLE_EQ(60.0, fsm->getSpeedSetPoint());
    // The record puts the ramp time before the speed, the reverse of changeRPM's arguments: (60.0,
    // 2.0) is found as "rampRpm 2 60". Other recorded calls are tolerated.
    EXPECT_NE(drive.calls.end(), std::find(drive.calls.begin(), drive.calls.end(), "rampRpm 2 60"));
}

} // namespace
