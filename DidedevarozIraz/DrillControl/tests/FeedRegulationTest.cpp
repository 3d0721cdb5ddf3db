// The feed valve regulators: the regulator step, the pilot/ream pair on
// its parameter items, and the open-loop flow actuation.
#include "DrillControl/DFCFlowActuationCalc.h"
#include "DrillControl/RBPidRegulator.h"

#include <gtest/gtest.h>

#include "GearboxTest/InMemoryDatapointServer.h"
#include "PilotReamItems.h"
#include "RBInterface/RigDataPointIds.h"

using namespace rb::drillControl::drillFeedControl;

// The regulator adds a change to its previous output at every step, so these tests first set up an
// output and an error history and then judge single steps. The pilot/ream tests never set
// parameters on the regulators directly: they write items on an in-memory server and check that
// the regulators, and sometimes the items themselves, follow. The flow actuation is tested the
// same way, through machine areas, the reaming switch and a calibration table held as items.
// Element 0 of a paired item belongs to piloting and element 1 to reaming.
TEST(RBPidRegulatorTest, StepsAsTable)
{
    struct Case {
        const char* name;
        double output;
        double previousError;
        double error;
        double deadband;
        double expected;
    };
    // Kp 0.5, Ti 2 s, T 0.1 s, Td 0, limits 0 .. 100.
    const Case cases[] = {
        {"integral only", 20.0, 4.0, 4.0, 0.0, 20.1},
        {"proportional and integral", 20.0, 2.0, 4.0, 0.0, 21.1},
        {"inside the dead band", 20.0, 2.0, 1.0, 1.0, 20.0},
        {"clamped at the maximum", 99.9, 0.0, 100.0, 0.0, 100.0},
        {"clamped at the minimum", 0.5, 0.0, -100.0, 0.0, 0.0},
    };
    // An error equal to the dead band still counts as inside, so the third row keeps 20. The
    // fourth would reach 99.9 + 50 + 2.5 = 152.4 and the fifth 0.5 - 50 - 2.5 = -52 without the
    // clamps.
    for (const Case& c : cases) {
        RBPidRegulator regulator(100.0);
        regulator.setGain(0.5);
        regulator.setIntegralTime(2.0);
        regulator.reset(c.output);
        regulator.setControlError(c.previousError);
        regulator.calculate(1.0e-12); // a step that only shifts the error history
        // The history step may have moved the output by a tiny amount, so it is put back before
        // the step that is judged.
        regulator.setOutput(c.output);
        regulator.setDeadband(c.deadband);
        regulator.setControlError(c.error);
        EXPECT_NEAR(c.expected, regulator.calculate(1.0), 1e-6) << c.name;
    }
}

TEST(RBPidRegulatorTest, DerivativeOnlyFromTheThirdStepAfterReset)
{
    RBPidRegulator regulator(100.0);
    regulator.setGain(1.0);
    // Makes the integral part about 1e-10 per step, far below the tolerance, so only P and D show.
    regulator.setIntegralTime(1.0e9);
    regulator.setDerivativeTime(0.1); // Td / h = 1
    regulator.reset(50.0);
    // With the error before the reset taken as 0, a derivative part would already add 1 - 0 + 0 =
    // 1 here and give 52. It is held back until two real earlier errors exist.
    regulator.setControlError(1.0);
    EXPECT_NEAR(51.0, regulator.calculate(1.0), 1e-6); // P 1
    regulator.setControlError(3.0);
    EXPECT_NEAR(53.0, regulator.calculate(1.0), 1e-6); // P 2
    regulator.setControlError(3.0);
    // P 0, D = 3 - 6 + 1 = -2
    EXPECT_NEAR(51.0, regulator.calculate(1.0), 1e-6);
}

TEST(RBPidRegulatorTest, SettersRefuseValuesThatBreakTheStep)
{
    // A sample time of 0 is not accepted; the regulator falls back to 0.1 s.
    RBPidRegulator regulator(0.0);
    EXPECT_DOUBLE_EQ(0.1, regulator.getSampleTime());
    regulator.setSampleTimeMs(-5.0);
    // The integral part divides by this time, so zero must never be stored.
    regulator.setIntegralTime(0.0);
    regulator.setDeadband(-1.0);
    EXPECT_DOUBLE_EQ(0.1, regulator.getSampleTime());
    EXPECT_DOUBLE_EQ(0.1, regulator.getIntegralTime());
    regulator.setControlError(0.0);
    // reset() takes the output as it is, while setOutput() clamps it to the limits; callers of
    // reset() must keep the range themselves.
    regulator.reset(120.0); // not clamped
    EXPECT_DOUBLE_EQ(120.0, regulator.getOutput());
    regulator.setOutput(120.0);
    EXPECT_DOUBLE_EQ(100.0, regulator.getOutput());
}

namespace {

class PilotReamTest : public ::testing::Test {
protected:
    // The valve member already exists when this body runs, so the values reach the regulators as
    // item changes and not as starting values.
    PilotReamTest()
    {
        set(DBI_DRI_PRESSURE_VALVE_MAX_ACTUATION_PERCENT, 100, 90);
        set(DBI_DRI_PRESSURE_VALVE_MIN_ACTUATION_PERCENT, 0, 10);
        set(DBI_DRI_DFC_BITFORCE_PRESSURE_VALVE_P, 0.5, 0.7);
        set(DBI_DRI_DFC_BITFORCE_PRESSURE_VALVE_I, 2, 3);
        set(DBI_DRI_DFC_BITFORCE_PRESSURE_VALVE_D, 0, 0.1);
    }

    void set(std::int32_t id, float pilotValue, float reamValue)
    {
        feedcontroltest::setPilotReam(server, id, pilotValue, reamValue);
    }

    // Must stay declared before valve, which is built on it and has to be destroyed first.
    rb::test::InMemoryDatapointServer server;
    feedcontroltest::PilotReamValve valve{server,
                                          DBI_DRI_PRESSURE_VALVE_MAX_ACTUATION_PERCENT,
                                          DBI_DRI_PRESSURE_VALVE_MIN_ACTUATION_PERCENT,
                                          DBI_DRI_DFC_BITFORCE_PRESSURE_VALVE_P,
                                          DBI_DRI_DFC_BITFORCE_PRESSURE_VALVE_I,
                                          DBI_DRI_DFC_BITFORCE_PRESSURE_VALVE_D};
    RBPidRegulator& pilot = valve.pilot;
    RBPidRegulator& ream = valve.ream;
    FeedPilotReamRegulator& pair = valve.pair;
};

} // namespace

TEST_F(PilotReamTest, ParametersOfBothModesFollowTheirItems)
{
    EXPECT_DOUBLE_EQ(0.5, pilot.getGain());
    // The item holds a float, and 0.7 has no exact float form, so the comparison is made in float.
    EXPECT_FLOAT_EQ(0.7f, static_cast<float>(ream.getGain()));
    EXPECT_DOUBLE_EQ(3.0, ream.getIntegralTime());
    EXPECT_DOUBLE_EQ(90.0, ream.getMaxOutput());
    EXPECT_DOUBLE_EQ(10.0, ream.getMinOutput());
    EXPECT_EQ(&pilot, &pair.active());
}

TEST_F(PilotReamTest, ReamingSwitchActivatesTheReamRegulatorAtZero)
{
    // A non-zero output beforehand makes the 0 after the switch proof of a reset.
    ream.reset(40.0);
    server.longPoint(DBI_DRI_REAMING_ON).set(1);
    EXPECT_EQ(&ream, &pair.active());
    // The output is 0 although the ream minimum is 10: the switch does not lift it to the lower
    // limit.
    EXPECT_DOUBLE_EQ(0.0, ream.getOutput());
    EXPECT_DOUBLE_EQ(90.0, pair.getMaxOutput());
    // Unlike reset() on a single regulator, resetTo() clamps to the active maximum and returns the
    // value really used.
    EXPECT_DOUBLE_EQ(90.0, pair.resetTo(120.0));
    EXPECT_DOUBLE_EQ(90.0, ream.getOutput());
    pair.limitMaxOutput(95.0); // above the mode's maximum: refused
    EXPECT_DOUBLE_EQ(90.0, pair.getMaxOutput());
    // The limit only covers the mode's maximum; restoreMaxOutput() brings back the 90 from the
    // item.
    pair.limitMaxOutput(60.0);
    EXPECT_DOUBLE_EQ(60.0, pair.getMaxOutput());
    pair.restoreMaxOutput();
    EXPECT_DOUBLE_EQ(90.0, pair.getMaxOutput());
    server.longPoint(DBI_DRI_REAMING_ON).set(0);
}

TEST_F(PilotReamTest, LimitsThatCrossAreWrittenBackInside)
{
    auto& maximum = server.floatVector(DBI_DRI_PRESSURE_VALVE_MAX_ACTUATION_PERCENT, 2);
    auto& minimum = server.floatVector(DBI_DRI_PRESSURE_VALVE_MIN_ACTUATION_PERCENT, 2);
    maximum.at(0).set(30.0f);
    // The element written last gives way and ends 1 inside the other limit: 40 against a maximum
    // of 30 becomes 29. Item and regulator must both show it.
    minimum.at(0).set(40.0f);
    EXPECT_FLOAT_EQ(29.0f, minimum.at(0).get());
    EXPECT_DOUBLE_EQ(29.0, pilot.getMinOutput());
    maximum.at(1).set(5.0f); // below the ream minimum 10
    EXPECT_FLOAT_EQ(11.0f, maximum.at(1).get());
    EXPECT_DOUBLE_EQ(11.0, ream.getMaxOutput());
}

namespace {

// The server comes first among the members because the table reference and the calculation are
// both taken from it.
struct FlowCalcFixture {
    FlowCalcFixture()
        : table(server.floatVector(DBI_DRI_PEN_RATE_FLOW_CALIB_TABLE, 5)),
          calc(server.floatPoint(DBI_MACHINE_ROD_END_AREA), server.floatPoint(DBI_MACHINE_CAP_END_AREA),
               server.longPoint(DBI_DRI_REAMING_ON), table)
    {
    }
    rb::test::InMemoryDatapointServer server;
    rb::test::InMemoryDatapointServer::FloatVector& table;
    DFCFlowActuationCalc calc;
};

} // namespace

TEST(DFCFlowActuationCalcTest, FlowActuationThroughTheCalibrationTable)
{
    FlowCalcFixture f;
    // The flow points of the table; 2.5 stands for 10 percent and 6.0 for 15 percent.
    const float defaults[] = {1.0f, 2.5f, 6.0f, 11.0f, 59.0f};
    for (int i = 0; i < 5; ++i) {
        f.table.at(i).set(defaults[i]);
    }
    f.server.floatPoint(DBI_MACHINE_ROD_END_AREA).set(600.0f);
    // Twice the rod end area, so half the speed needs the same flow when reaming.
    f.server.floatPoint(DBI_MACHINE_CAP_END_AREA).set(1200.0f);
    EXPECT_DOUBLE_EQ(0.0, f.calc.calculateFlowActuation(0.0));
    EXPECT_DOUBLE_EQ(0.0, f.calc.calculateFlowActuation(-2.0));
    // 3.4 lies 0.9 above the point 2.5 in a section 3.5 wide that rises by 5 percent, which gives
    // about 11.29.
    EXPECT_NEAR(10.0 + 0.9 * 5.0 / 3.5, f.calc.calculateFlowActuation(3.4), 1e-6); // q = 3.4 l/min
    EXPECT_DOUBLE_EQ(100.0, f.calc.calculateFlowActuation(1000.0));
    f.server.longPoint(DBI_DRI_REAMING_ON).set(1);
    EXPECT_NEAR(10.0 + 0.9 * 5.0 / 3.5, f.calc.calculateFlowActuation(1.7), 1e-6); // the cap end area
    // The calculation must follow a changed table point without being built again.
    f.table.at(1).set(3.0f);
    EXPECT_DOUBLE_EQ(3.0, f.calc.table().getX(1));
}
