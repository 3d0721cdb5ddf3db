// The mechanical gearbox of the electric drive: the initial read, shifts
// confirmed only by the target gear's sensor, and the 20 s supervision.
#include "Gearbox/MechGearboxForElectricDrive.h"

#include <memory>

#include "GearboxTestFixture.h"
#include "RBInterface/RigDataPointIds.h"

namespace {

using rb::gearbox::MechGearboxForElectricDrive;

// Each test calls make() itself, so it can preset a sensor before the gearbox exists.
class MechGearboxForElectricDriveTest : public GearboxTestFixture {
protected:
    std::unique_ptr<MechGearboxForElectricDrive> make()
    {
        return std::make_unique<MechGearboxForElectricDrive>(
            server.boolPoint(DBI_OUT_R_GEAR_SHIFT_1_IN), server.boolPoint(DBI_OUT_R_GEAR_SHIFT_1_OUT),
            server.boolPoint(DBI_INP_V_GEAR_1), server.boolPoint(DBI_INP_V_GEAR_2),
            server.floatPoint(DBI_MACHINE_GEAR_RATIO_GEAR_1), server.floatPoint(DBI_MACHINE_GEAR_RATIO_GEAR_2), &events,
            &timers, &valve, &report);
    }
    // The first shift output belongs to gear 1 and the second to gear 2, although their item ids
    // end in IN and OUT.
    bool out1() { return server.boolPoint(DBI_OUT_R_GEAR_SHIFT_1_IN).get(); }
    bool out2() { return server.boolPoint(DBI_OUT_R_GEAR_SHIFT_1_OUT).get(); }
    void sensor(int gear, bool on) { server.boolPoint(gear == 1 ? DBI_INP_V_GEAR_1 : DBI_INP_V_GEAR_2).set(on); }
};

} // namespace

TEST_F(MechGearboxForElectricDriveTest, TheGearIsReadThreeSecondsAfterStart)
{
    // The sensor is set without a notification, so gear 2 can only come from the gearbox's own
    // read at 3000 ms.
    server.boolPoint(DBI_INP_V_GEAR_2).setWithoutNotify(true);
    auto gearbox = make();
    advance(2999);
    EXPECT_EQ(0, gearbox->getState());
    advance(1);
    EXPECT_EQ(2, gearbox->getState());
}

TEST_F(MechGearboxForElectricDriveTest, OnlyTheTargetGearConfirmsAShift)
{
    auto gearbox = make();
    sensor(2, true);
    advance(3000);
    EXPECT_EQ(2, gearbox->getState());

    gearbox->shiftToGear1();
    EXPECT_TRUE(out1());
    EXPECT_FALSE(out2());
    EXPECT_TRUE(valve.isHeld(2));
    sensor(2, false);
    // With the old sensor off and the new one not yet on, no gear is engaged, while the shift
    // itself goes on.
    EXPECT_EQ(0, gearbox->getState());
    sensor(1, true);
    EXPECT_EQ(1, gearbox->getState());
    EXPECT_FALSE(out1());
    EXPECT_FALSE(valve.isHeld(2));
    EXPECT_TRUE(report.reports().empty());

    // No shift runs: a sensor going off leaves the gear, one coming on
    // without a shift to it changes nothing.
    sensor(1, false);
    EXPECT_EQ(0, gearbox->getState());
    sensor(2, true);
    EXPECT_EQ(0, gearbox->getState());
}

TEST_F(MechGearboxForElectricDriveTest, ALateConfirmationStillEndsATimedOutShift)
{
    auto gearbox = make();
    gearbox->shiftToGear1();
    // The 20000 ms also pass the initial read at 3000 ms, which finds both sensors off and does
    // not end the shift.
    advance(20000);
    EXPECT_EQ(3, gearbox->getState());
    EXPECT_EQ(1, report.countOf(36));
    EXPECT_FALSE(out1());
    EXPECT_FALSE(valve.isHeld(2));
    EXPECT_EQ(0.0, gearbox->getRatio());
    advance(5000);
    // The sensor comes on 25000 ms after the shift began, and state 3 still gives way to gear 1.
    sensor(1, true);
    EXPECT_EQ(1, gearbox->getState());
}

TEST_F(MechGearboxForElectricDriveTest, StopReportsOnlyAPendingShift)
{
    auto gearbox = make();
    // No shift has begun, so stop() has nothing to report.
    gearbox->stop();
    EXPECT_TRUE(report.reports().empty());
    gearbox->shiftToGear2();
    gearbox->onEmergencyStop();
    EXPECT_FALSE(out2());
    EXPECT_FALSE(valve.isHeld(2));
    EXPECT_EQ(1, report.countOf(36));
    EXPECT_EQ(0, gearbox->getState());
    // 30000 ms exceed the 20000 ms supervision, so a timer left running would raise the count to 2
    // or change the state to 3.
    advance(30000);
    EXPECT_EQ(1, report.countOf(36));
    EXPECT_EQ(0, gearbox->getState());
}
