// The mechanical gearbox of the hydraulic drive: proportional shift output,
// gear sensors, auxiliary valve and the 30 s shift supervision.
#include "Gearbox/MechGearboxForHydDrive.h"

#include <memory>

#include "GearboxTestFixture.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelBasic/AssertionFailure.h"

namespace {

using rb::gearbox::MechGearboxForHydDrive;

class MechGearboxForHydDriveTest : public GearboxTestFixture {
protected:
    // The gearbox is built before each test body runs, so each sensor or ratio set in a test
    // reaches it as a notification.
    MechGearboxForHydDriveTest()
        : gearbox(std::make_unique<MechGearboxForHydDrive>(
              server.longPoint(DBI_OUT_R_MECHANICAL_GEARBOX), server.boolPoint(DBI_INP_V_MECH_GEAR_1),
              server.boolPoint(DBI_INP_V_MECH_GEAR_2), server.floatPoint(DBI_MACHINE_GEAR_RATIO_GEAR_1),
              server.floatPoint(DBI_MACHINE_GEAR_RATIO_GEAR_2), &events, &timers, &valve, &report))
    {
    }
    std::int32_t output() { return server.longPoint(DBI_OUT_R_MECHANICAL_GEARBOX).get(); }
    void sensor(int gear, bool on)
    {
        server.boolPoint(gear == 1 ? DBI_INP_V_MECH_GEAR_1 : DBI_INP_V_MECH_GEAR_2).set(on);
    }

    // As a member of the derived fixture it is destroyed before the base fixture's services, to
    // which it was given pointers.
    std::unique_ptr<MechGearboxForHydDrive> gearbox;
};

} // namespace

TEST_F(MechGearboxForHydDriveTest, NullServicesAreRefused)
{
    try {
        MechGearboxForHydDrive(server.longPoint(1), server.boolPoint(2), server.boolPoint(3), server.floatPoint(4),
                               server.floatPoint(5), &events, &timers, nullptr, &report);
        // This is reached only when the constructor accepts the null valve; without it the test
        // would pass with no exception thrown.
        ADD_FAILURE() << "a null auxiliary valve is refused";
    } catch (const zel::assert::AssertNotNullFailure& failure) {
        EXPECT_STREQ("MechGearboxForHydDrive", failure.getFile());
        // The expected file and line are fixed here, so a change to what the null check reports
        // must be matched in this test.
        EXPECT_EQ(42, failure.getLine());
    }
}

TEST_F(MechGearboxForHydDriveTest, AShiftEndsWhenTheSensorReportsTheGear)
{
    // Unlike the electric drive's gearbox, this one takes a gear from its sensor at once, with no
    // shift running.
    sensor(1, true);
    EXPECT_EQ(1, gearbox->getState());
    gearbox->shiftToGear2();
    // The state drops to 0 as soon as the shift starts, although the sensor of gear 1 is still on.
    EXPECT_EQ(0, gearbox->getState());
    EXPECT_EQ(1500, output());
    EXPECT_TRUE(valve.isHeld(2));
    EXPECT_TRUE(timers.isPending(MechGearboxForHydDrive::EvTimeoutTimerExpired::prototype().get()));
    sensor(1, false);
    EXPECT_EQ(0, gearbox->getState());
    sensor(2, true);
    EXPECT_EQ(2, gearbox->getState());
    EXPECT_EQ(0, output());
    EXPECT_FALSE(valve.isHeld(2));
    EXPECT_FALSE(timers.isPending(MechGearboxForHydDrive::EvTimeoutTimerExpired::prototype().get()));
    // 40000 ms exceed the 30 s supervision, so a timer that outlived the shift would have reported
    // by now.
    advance(40000);
    EXPECT_TRUE(report.reports().empty());

    // The count is copied first, so that a request made by the redundant shift would show as a
    // difference.
    const int requests = valve.requests[2];
    gearbox->shiftToGear2();
    EXPECT_EQ(requests, valve.requests[2]) << "already in gear 2";
    EXPECT_EQ(2, gearbox->getState());

    gearbox->shiftToGear1();
    // The sign of the output selects the gear: 1500 moves towards gear 2 and -1500 towards gear 1.
    EXPECT_EQ(-1500, output());
}

TEST_F(MechGearboxForHydDriveTest, NoConfirmationWithinThirtySecondsIsAFault)
{
    gearbox->shiftToGear1();
    // 29999 ms is the last step before the limit; one more makes 30000 and the shift fails.
    advance(29999);
    EXPECT_EQ(0, gearbox->getState());
    advance(1);
    EXPECT_EQ(3, gearbox->getState());
    EXPECT_EQ(0, output());
    EXPECT_FALSE(valve.isHeld(2));
    // Comparing the whole list proves that 36 was reported once and that nothing else was.
    EXPECT_EQ(std::vector<Report::Report>{Report::eventReport(36)}, report.reports());
    gearbox->stop();
    EXPECT_EQ(1, report.countOf(36)) << "no shift runs any more";
    // The failed state is not final: a sensor coming on later still sets the gear.
    sensor(1, true);
    EXPECT_EQ(1, gearbox->getState());
}

TEST_F(MechGearboxForHydDriveTest, StopDuringAShift)
{
    gearbox->shiftToGear1();
    gearbox->stop();
    EXPECT_EQ(0, output());
    EXPECT_FALSE(valve.isHeld(2));
    EXPECT_EQ(0, gearbox->getState());
    // Stopping a running shift reports 36 at once, without waiting for the time limit.
    EXPECT_EQ(1, report.countOf(36));
    advance(60000);
    EXPECT_EQ(1, report.countOf(36)) << "the timer was cancelled";
    gearbox->onEmergencyStop();
    EXPECT_EQ(1, report.countOf(36));
}

TEST_F(MechGearboxForHydDriveTest, SensorsAndRatios)
{
    sensor(2, true);
    // The off notification of gear 1 must not clear the gear that the other sensor has set.
    sensor(1, false);
    EXPECT_EQ(2, gearbox->getState()) << "gear 1 off while gear 2 is on";
    EXPECT_FALSE(valve.isHeld(2));
    sensor(2, false);
    EXPECT_EQ(0, gearbox->getState());

    EXPECT_FALSE(gearbox->isRatioValid());
    // A ratio of 0.0 counts as received, but validity needs both ratios, and that of gear 2 has
    // not come yet.
    server.floatPoint(DBI_MACHINE_GEAR_RATIO_GEAR_1).set(0.0F);
    EXPECT_FALSE(gearbox->isRatioValid());
    server.floatPoint(DBI_MACHINE_GEAR_RATIO_GEAR_2).set(30.0F);
    EXPECT_TRUE(gearbox->isRatioValid());
    // No gear is engaged, so the current ratio is 0.0 even though gear 2's own ratio reads 30.
    EXPECT_EQ(0.0, gearbox->getRatio());
    EXPECT_EQ(30.0, gearbox->getRatioGear2());
    server.floatPoint(DBI_MACHINE_GEAR_RATIO_GEAR_1).set(100.0F);
    sensor(1, true);
    EXPECT_EQ(100.0, gearbox->getRatio());
}
