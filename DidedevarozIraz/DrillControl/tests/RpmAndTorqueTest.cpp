// The rotation speed and torque of the hydraulic and the converter drive,
// the efficiencies through make-ups and break-outs, the pressure and torque
// conversions and the specific torques.
#include "DrillControl/HydDriveRpmAndTorqueCalculator.h"
#include "DrillControl/HydMotorSpecificTorque.h"
#include "DrillControl/RBDriveMotorEfficiencyBuilder.h"
#include "DrillControl/RBRpmAndTorqueCalculatorBuilder.h"
#include "DrillControl/RpmAndTorqueCalculator.h"

#include <gtest/gtest.h>

#include <boost/intrusive_ptr.hpp>

#include "GearboxTest/InMemoryDatapointServer.h"
#include "GearboxTest/ScriptedGearControl.h"
#include "GearboxTest/TestConfiguration.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommonTest/RecordingEventService.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

using namespace rb::drillControl;

class FixedPulses : public rb::IDualPulseRpmSensorHandler {
public:
    void update() override {}
    double getRpm() const override { return rpm; }
    double getPulseCount() const override { return 0.0; }
    long getPulsesPerRevolution() const override { return 372; }
    long getDirection() const override { return -1; }
    double rpm = 0.0;
};

class FixedTorqueLoss : public ITorqueLoss {
public:
    double getTorqueLoss(long gear, double rpm) const override
    {
        lastGear = gear;
        lastRpm = rpm;
        return loss;
    }
    double loss = 0.0;
    mutable long lastGear = 0;
    mutable double lastRpm = 0.0;
};

class RpmAndTorqueTest : public ::testing::Test {
protected:
    RpmAndTorqueTest()
    {
        server.floatPoint(DBI_HYD_DRIVE_MOTOR1_STORQUE).set(50.0F);
        server.floatPoint(DBI_HYD_DRIVE_MOTOR2_STORQUE).set(100.0F);
    }
    std::unique_ptr<RBRpmAndTorqueCalculatorBuilder> build(long driveType, const ITorqueLoss* loss = nullptr)
    {
        return std::make_unique<RBRpmAndTorqueCalculatorBuilder>(driveType, true, &server, &events, &gears,
                                                                 &efficiency, &pulses, &specific, loss);
    }
    void pressures(float forward, float reverse)
    {
        server.floatPoint(DBI_INP_V_ROTATION_PRESSURE_FWD).set(forward);
        server.floatPoint(DBI_INP_V_ROTATION_PRESSURE_REW).set(reverse);
    }
    float item(std::int32_t id) { return server.floatPoint(id).get(); }
    void publish(const boost::intrusive_ptr<zel::events::Event>& event)
    {
        events.dispatch(event);
        events.deliver();
    }

    FailedChecks checks;
    rb::test::InMemoryDatapointServer server;
    rigc::test::RecordingEventService events;
    rb::test::ScriptedGearControl gears;
    FixedPulses pulses;
    DriveMotorEfficiency efficiency{0.87, 0.92};
    HydMotorSpecificTorque specific{false, false, &gears, server.floatPoint(DBI_HYD_DRIVE_MOTOR1_STORQUE),
                                    server.floatPoint(DBI_HYD_DRIVE_MOTOR2_STORQUE)};
};

} // namespace

TEST_F(RpmAndTorqueTest, HydraulicDriveEachCycle)
{
    struct Case {
        const char* name;
        long gear;
        double ratio;
        float forward;
        float reverse;
        double motorRpm;
        double loss;
        float actualRpm;
        float rpm;
        float torque;
        std::size_t asserts;
    };
    // Gear 1: specific torque 150, efficiency 0.92 outside make-ups.
    const Case cases[] = {
        {"no gear", 0, 4.5, 100, 0, 900, 0, 0, 0, 0, 0},
        {"forward", 1, 4.5, 100, 0, 900, 0, 200, 200, 100 * 0.92F * 150 * 4.5F, 0},
        {"reverse", 1, 2.0, 0, 100, -600, 0, -300, 300, 100 * 0.92F * 150 * 2, 0},
        {"ratio 0", 1, 0.0, 100, 0, 900, 0, 0, 0, 0, 1},
        {"loss above torque", 1, 1.0, 10, 0, 100, 5000, 100, 100, 0, 0},
        {"loss", 1, 1.0, 10, 0, 100, 380, 100, 100, 10 * 0.92F * 150 - 380, 0},
    };
    FixedTorqueLoss loss;
    auto builder = build(0, &loss);
    for (const Case& c : cases) {
        checks.clear();
        gears.gear = c.gear;
        gears.ratio = c.ratio;
        pressures(c.forward, c.reverse);
        pulses.rpm = c.motorRpm;
        loss.loss = c.loss;
        server.floatPoint(DBI_DRI_ACTUAL_TORQUE).set(-1.0F);
        builder->getRpmAndTorqueCalculator()->calculate();
        EXPECT_FLOAT_EQ(c.actualRpm, item(DBI_DRI_ACTUAL_STRING_RPM)) << c.name;
        EXPECT_FLOAT_EQ(c.rpm, item(DBI_DRI_STRING_RPM)) << c.name;
        EXPECT_NEAR(c.torque, item(DBI_DRI_ACTUAL_TORQUE), 0.05) << c.name;
        EXPECT_DOUBLE_EQ(c.actualRpm, builder->getRpmAndTorqueCalculator()->getRpm()) << c.name;
        EXPECT_EQ(c.asserts, checks.count("HydDriveRpmAndTorqueCalculator@65")) << c.name;
        EXPECT_EQ(c.asserts, checks.count()) << c.name;
    }
    EXPECT_EQ(1, loss.lastGear);
    EXPECT_EQ(100.0, loss.lastRpm);
}

TEST_F(RpmAndTorqueTest, TheFirstGearEfficiencyHoldsWhileAMakeupOrBreakOutRuns)
{
    auto builder = build(0);
    EXPECT_EQ(1u, events.subscriptions().size());
    const double higher = 0.92;
    const double first = 0.87;
    struct Step {
        boost::intrusive_ptr<zel::events::Event> event;
        double active;
    };
    const Step steps[] = {
        {new rb::EvMakeupProgress(1), first}, {new rb::EvBreakInProgress(1), first},
        {new rb::EvMakeupProgress(3), first}, {new rb::EvBreakInProgress(0), higher},
        {new rb::EvMakeupProgress(2), first}, {new rb::EvMakeupProgress(4), higher},
    };
    int n = 0;
    for (const Step& step : steps) {
        publish(step.event);
        EXPECT_EQ(step.active, efficiency.getActiveEfficiency()) << "step " << n++;
    }
}

TEST_F(RpmAndTorqueTest, PressureAndTorqueConversions)
{
    auto builder = build(0);
    rb::IHydDriveRpmAndTorqueCalculations& hyd = *builder->getHydDriveRpmAndTorqueCalculations();
    gears.ratio1 = 10.0;
    gears.ratio = 4.0;
    EXPECT_DOUBLE_EQ(0.87 * 100 * 150 * 10, hyd.pressureToTorque(100, 1));
    EXPECT_DOUBLE_EQ(0.92 * 100 * 50 * 4, hyd.pressureToTorque(100, 2));
    EXPECT_DOUBLE_EQ(100.0, hyd.torqueToPressure(hyd.pressureToTorque(100, 3), 3));
    EXPECT_EQ(0.0, hyd.pressureToTorque(100, 0));
    EXPECT_EQ(0.0, hyd.pressureToTorque(100, 4));
    EXPECT_EQ(0.0, hyd.torqueToPressure(100, 4));
    EXPECT_EQ(0u, checks.count()) << "other gears answer 0 without a report";
    EXPECT_EQ(0.0, hyd.pressureToTorque(-1, 1));
    EXPECT_EQ(0.0, hyd.torqueToPressure(-1, 1));
    EXPECT_EQ((std::vector<std::string>{"HydDriveRpmAndTorqueCalculator@93", "HydDriveRpmAndTorqueCalculator@121"}),
              checks.texts());

    gears.gear = 1;
    EXPECT_DOUBLE_EQ(6000.0 / (4.0 * 150.0), hyd.torqueToPressureInCurrentGear(6000));
    gears.ratioValid = false;
    EXPECT_EQ(0.0, hyd.pressureToTorque(100, 1));
    EXPECT_EQ(0.0, hyd.torqueToPressureInCurrentGear(6000));
    EXPECT_EQ(3u, checks.count());
    EXPECT_TRUE(checks.hasExactly("HydDriveRpmAndTorqueCalculator", 155));

    pressures(120, 20);
    EXPECT_DOUBLE_EQ(100 * 0.92, hyd.getEffectivePressure());
}

TEST_F(RpmAndTorqueTest, ConversionsNeedBothSpecificTorques)
{
    rb::test::InMemoryDatapointServer own;
    HydMotorSpecificTorque fresh(false, false, &gears, own.floatPoint(1), own.floatPoint(2));
    rb::drillControl::rpmAndTorqueCalc::drives::HydDriveRpmAndTorqueCalculator hyd(
        &fresh, &efficiency, &gears, &pulses, own.floatPoint(3), own.floatPoint(4));
    own.floatPoint(1).set(50.0F);
    EXPECT_EQ(0.0, hyd.pressureToTorque(100, 1));
    own.floatPoint(2).set(0.0F);
    EXPECT_DOUBLE_EQ(0.87 * 100 * 50, hyd.pressureToTorque(100, 1));
}

TEST_F(RpmAndTorqueTest, SpecificTorquePerGear)
{
    struct Case {
        bool threeGears;
        bool motor2Alone;
        double gear1;
        double gear2;
        double gear3;
    };
    const Case cases[] = {{false, false, 150, 50, 50}, {false, true, 150, 100, 50}, {true, false, 150, 150, 50}};
    for (const Case& c : cases) {
        HydMotorSpecificTorque s(c.threeGears, c.motor2Alone, &gears, server.floatPoint(DBI_HYD_DRIVE_MOTOR1_STORQUE),
                                 server.floatPoint(DBI_HYD_DRIVE_MOTOR2_STORQUE));
        EXPECT_FALSE(s.isValid());
        server.floatPoint(DBI_HYD_DRIVE_MOTOR1_STORQUE).set(50.0F);
        server.floatPoint(DBI_HYD_DRIVE_MOTOR2_STORQUE).set(100.0F);
        EXPECT_TRUE(s.isValid());
        EXPECT_EQ(c.gear1, s.getSpecificTorque(1));
        EXPECT_EQ(c.gear2, s.getSpecificTorque(2));
        EXPECT_EQ(c.gear3, s.getSpecificTorque(3));
        gears.gear = 2;
        EXPECT_EQ(c.gear2, s.getCurrentSpecificTorque());
    }
    EXPECT_EQ(0.0, specific.getSpecificTorque(0));
    EXPECT_EQ(std::vector<std::string>{"HydMotorSpecificTorque(0)@84"}, checks.texts());
}

TEST_F(RpmAndTorqueTest, ConverterDrive)
{
    auto builder = build(1);
    server.floatPoint(DBI_DC_VF_DRIVE_MAX_TORQUE).set(30000.0F);
    server.longPoint(DBI_VF_DRIVE_RAW_RPM).set(-1500);
    server.longPoint(DBI_VF_DRIVE_RAW_TORQUE).set(-1500);
    gears.ratio = 10.0;
    builder->getRpmAndTorqueCalculator()->calculate();
    EXPECT_FLOAT_EQ(-150.0F, item(DBI_DRI_ACTUAL_STRING_RPM));
    EXPECT_FLOAT_EQ(150000.0F, item(DBI_DRI_ACTUAL_TORQUE));
    EXPECT_EQ(0.0, builder->getHydDriveRpmAndTorqueCalculations()->pressureToTorque(100, 1));
    gears.ratio = 0.0;
    builder->getRpmAndTorqueCalculator()->calculate();
    EXPECT_EQ(0.0F, item(DBI_DRI_ACTUAL_TORQUE));
    EXPECT_EQ(std::vector<std::string>{"VFDriveRpmAndTorqueCalculator@42"}, checks.texts());

    EXPECT_THROW(build(2), zel::exception::IllegalStateException);
}

TEST(DriveMotorEfficiencyBuilderTest, EfficienciesOfTheDrive)
{
    struct Case {
        long driveType;
        long variant;
        double first;
        double higher;
    };
    const Case cases[] = {{1, 32, 1.0, 1.0},     {0, 32, 0.87, 0.92}, {0, 64, 0.87, 0.92}, {0, 512, 0.87, 0.92},
                          {0, 256, 0.92, 0.93}, {0, 1, 0.97, 0.97}};
    for (const Case& c : cases) {
        rb::test::TestConfiguration conf;
        conf.getDriveTypeValue = c.driveType;
        conf.getDriveVariantValue = c.variant;
        RBDriveMotorEfficiencyBuilder builder(&conf);
        EXPECT_EQ(c.first, builder.getDriveMotorEfficiency()->getFirstGearEfficiency()) << c.variant;
        EXPECT_EQ(c.higher, builder.getDriveMotorEfficiency()->getHigherGearEfficiency()) << c.variant;
    }
}
