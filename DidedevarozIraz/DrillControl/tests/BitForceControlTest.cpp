// The bit-force control machine: bands, the ramped set-point and its
// display, the force-to-pressure set-point, hysteresis between the outside
// bands, the approach in below near, and the log line.
#include "DrillControl/BitForceControlFSM.h"

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "DrillControlTest/DrillFakes.h"
#include "FeedControlRecorders.h"
#include "PilotReamItems.h"
#include "GearboxTest/InMemoryDatapointServer.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneralTest/ManualClocks.h"

using namespace rb::drillControl::drillFeedControl;

namespace {

// The server comes from a base class because bases are built before members, and the valves and
// items below take their data points from it. The machine is declared last, so it goes before
// everything it refers to.
class BitForceControlTest : public ::testing::Test, protected feedcontroltest::PilotReamServer {
protected:
    BitForceControlTest()
        : pressure(server, -2000, -1999, -1998, -1997, -1996),
          flow(server, -2010, -2009, -2008, -2007, -2006),
          items{vector(DBI_DRI_BFC_REG_BOOST_FACTOR_ABOVE),
                vector(DBI_DRI_BFC_ACTUATION_HYST),
                vector(DBI_DRI_PEN_RATE_REG_FLOW_ACTUATION_HYST),
                vector(DBI_BFC_DRILL_RAMP_START_FORCE_SECOND),
                vector(DBI_BFC_TIMES_BELOW_ERR_STATES_BELOW),
                useRamp,
                server.longPoint(DBI_DRI_REAMING_ON),
                server.floatPoint(DBI_BFC_RAMP_SETPOINT_GUI_VALUE)}
    {
        // The clock, the band, the direction and the force are set before the machine is built, so
        // it starts from defined values: force 100, feeding, tick 1000.
        ManualTickCount::set(1000);
        bands.above = 4.0;
        direction.feed = 1;
        input.setForce(100.0);
        machine = std::make_unique<BitForceControlFSM>(pressure.pair, flow.pair, bands, direction, cylinder, trace,
                                                       input, items, &ManualTickCount::ticks);
        // The in-memory items deliver changes only.
        pair(DBI_DRI_BFC_REG_BOOST_FACTOR_ABOVE, 3.0f);
        pair(DBI_DRI_BFC_ACTUATION_HYST, 0.5f);
        pair(DBI_BFC_DRILL_RAMP_START_FORCE_SECOND, 5.0f);
        pair(DBI_BFC_TIMES_BELOW_ERR_STATES_BELOW, 3.0f);
        useRamp.at(0).set(true);
        useRamp.at(1).set(true);
        machine->usePressureValve();
    }

    ZelState* stateOf(BitForceControlFSM::StateIndex index) const { return machine->state(index); }
    float display() { return server.floatPoint(DBI_BFC_RAMP_SETPOINT_GUI_VALUE).get(); }

    feedcontroltest::PilotReamValve pressure;
    feedcontroltest::PilotReamValve flow;
    // Must stay above items, whose initialiser takes a reference to this vector; members are built
    // in the order of their declaration.
    rb::test::InMemoryBoolVector useRamp{DBI_BFC_USE_RAMP_SETPOINT, 2};
    drilltest::FakeBitForceParam bands;
    drilltest::FakeDirection direction;
    drilltest::FakeCylinders cylinder{20.0, 10.0}; // force units per bar on the cap and the rod side
    drilltest::FakeDrillInput input;
    toolstest::TraceRecorder trace;
    BitForceControlItems items;
    std::unique_ptr<BitForceControlFSM> machine;
};

} // namespace

TEST_F(BitForceControlTest, BandsOfTheForceError)
{
    // Each row is a force measured against an order of 200. With bands.above at 4, a force of 203
    // is 3 too high and still near, while 205 is 5 too high and outside. The first three rows have
    // the same force and differ only in the two switches that decide between bands 0 and 1.
    struct Case {
        const char* name;
        double force;
        bool restartWithLastActuation;
        bool useRampSetpoint;
        int band;
        bool onTarget;
    };
    const Case cases[] = {
        {"far below: ramp", 100.0, false, true, 0, false},
        {"far below, restart with the last actuation", 100.0, true, true, 1, false},
        {"far below, ramp not in use", 100.0, false, false, 1, false},
        {"below the ramp band", 175.0, false, true, 1, false},
        {"below near", 195.0, false, true, 2, false},
        {"below near, on target", 199.0, false, true, 2, true},
        {"above near", 203.0, false, true, 3, false},
        {"above outside", 205.0, false, true, 4, false},
    };
    // One machine runs through every row without a reset, so a band must follow from the present
    // inputs alone. The state stays idle because startControl() has not been called: regulate()
    // may work out the band without acting on it.
    for (const Case& c : cases) {
        input.setForce(c.force);
        machine->setRestartWithLastActuation(c.restartWithLastActuation);
        useRamp.at(0).set(c.useRampSetpoint);
        machine->regulate(200.0);
        EXPECT_EQ(c.band, machine->getBand()) << c.name;
        EXPECT_EQ(c.onTarget, machine->isOnTarget()) << c.name;
        EXPECT_EQ(stateOf(BitForceControlFSM::kIdle), machine->getCurrentState()) << c.name;
    }
}

TEST_F(BitForceControlTest, RampLimitsTheSetpointAndIsShown)
{
    // With a gain of 0 the regulator does not move the output, so the test sees the set-point
    // alone.
    pressure.setGain(0.0f);
    // regulate() runs before startControl() throughout these tests. startControl() is given only
    // an output, so the state it enters rests on the force and order of the regulate() before it.
    machine->regulate(200.0);
    machine->startControl(30.0); // ramp from 105 to 200 over 19000 ms
    EXPECT_EQ(stateOf(BitForceControlFSM::kBelowRampSetpoint), machine->getCurrentState());
    EXPECT_EQ(1, machine->getStateCode());
    EXPECT_EQ("BFCStateBelowRampSetpoint entry\n", trace.lines.back());
    ManualTickCount::pass(1000);
    machine->regulate(200.0);
    // The ramp starts at the force 100 plus 5 and rises by 95 in 19000 ms, which is 5 per second;
    // after 1 s it stands at 110. At 10 per bar this is 11 bar.
    EXPECT_NEAR(110.0, machine->getEffectiveSetpoint(), 1e-9);
    EXPECT_FLOAT_EQ(110.0f, display());
    EXPECT_NEAR(11.0, machine->getPressureSetpoint(), 1e-9); // second side, 10 per bar

    // Below outside stays in the ramp state; an order under the ramp value
    // is taken as it is.
    input.setForce(50.0);
    // The -1 is a marker: if it is still there after regulate(), nothing was written to the
    // display while the order lay under the ramp.
    server.floatPoint(DBI_BFC_RAMP_SETPOINT_GUI_VALUE).set(-1.0f);
    ManualTickCount::pass(1000);
    machine->regulate(112.0); // ramp at 115
    EXPECT_EQ(stateOf(BitForceControlFSM::kBelowRampSetpoint), machine->getCurrentState());
    EXPECT_NEAR(112.0, machine->getEffectiveSetpoint(), 1e-9);
    EXPECT_FLOAT_EQ(-1.0f, display());

    // Upwards the first side carries the force, with the offset added.
    direction.upwards = true;
    input.offset = 8.0;
    machine->regulate(112.0);
    // The cap side gives 20 per bar, and the offset of 8 is added to the order: (112 + 8) / 20 =
    // 6.
    EXPECT_NEAR(6.0, machine->getPressureSetpoint(), 1e-9);

    // The ramp runs out at 200; the order 112 differs, so it ramps again
    // from 50 + 5 to 112 over 11400 ms.
    ManualTickCount::pass(20000);
    // This call finds the old ramp finished and starts the new one, so the second after it is
    // counted from here: 55 + 5 = 60.
    machine->regulate(112.0);
    ManualTickCount::pass(1000);
    machine->regulate(112.0);
    EXPECT_NEAR(60.0, machine->getEffectiveSetpoint(), 1e-9);

    input.setForce(108.0);
    machine->regulate(112.0);
    EXPECT_EQ(stateOf(BitForceControlFSM::kBelowNear), machine->getCurrentState());
    // A ramp still running would be at about 65 after this second. The full 112 shows that it
    // ended when the state was left.
    ManualTickCount::pass(1000);
    machine->regulate(112.0);
    EXPECT_NEAR(112.0, machine->getEffectiveSetpoint(), 1e-9); // leaving stopped the ramp
}

TEST_F(BitForceControlTest, ForcesWithoutPositiveCylinderForceGiveNoPressure)
{
    pressure.setGain(0.0f);
    input.setForce(150.0);
    machine->regulate(170.0);
    machine->startControl(30.0);
    // The offset is larger than the order, so the cylinder force would be negative. The set-point
    // must then be 0, not a negative pressure.
    input.offset = 200.0; // 170 - 200 < 0 on the second side
    machine->regulate(170.0);
    EXPECT_DOUBLE_EQ(0.0, machine->getPressureSetpoint());

    // Cleared first so that the count of 1 below can come only from the level direction, and
    // cleared again at the end so that nothing is left for other tests.
    DebugInfo::resetForTesting();
    direction.level = true;
    machine->regulate(170.0);
    EXPECT_DOUBLE_EQ(0.0, machine->getPressureSetpoint());
    EXPECT_EQ(1, DebugInfo::pendingCount()); // neither side carries the thrust
    DebugInfo::resetForTesting();
}

TEST_F(BitForceControlTest, HysteresisShiftsOnceBetweenTheOutsideBands)
{
    pressure.setGain(0.0f); // the steps hold the output
    input.setForce(210.0);
    machine->regulate(200.0);
    machine->startControl(40.0);
    EXPECT_EQ(stateOf(BitForceControlFSM::kAboveOutside), machine->getCurrentState());
    // Entering above outside lowers the output by the hysteresis of 0.5, and the opposite band
    // puts it back to 40. A detour through above near must not lower it again, so it ends at 39.5
    // and not at 39.
    EXPECT_DOUBLE_EQ(39.5, machine->getOutput());
    input.setForce(185.0);
    machine->regulate(200.0);
    EXPECT_EQ(stateOf(BitForceControlFSM::kBelowOutside), machine->getCurrentState());
    EXPECT_DOUBLE_EQ(40.0, machine->getOutput());
    input.setForce(210.0);
    machine->regulate(200.0);
    input.setForce(203.0); // above near and back: no second shift
    machine->regulate(200.0);
    input.setForce(210.0);
    machine->regulate(200.0);
    EXPECT_DOUBLE_EQ(39.5, machine->getOutput());

    // The shift itself is not clamped; the regulator restarts at its limit.
    machine->stopControl(100.0);
    // One step up adds 0.5 to 100 and gives 100.5 for the machine, while the pilot's own output
    // remains at 100.
    machine->hysteresisStep(+1);
    EXPECT_DOUBLE_EQ(100.5, machine->getOutput());
    EXPECT_DOUBLE_EQ(100.0, pressure.pilot.getOutput());
}

TEST_F(BitForceControlTest, BelowNearRegulatesOnlyWhenApproaching)
{
    pressure.setGain(1.0f);
    // The rod side gives 10 per bar, so an order of 200 needs 20 bar. The measured 30 bar is too
    // much, and a regulating step must therefore lower the output.
    input.pressure2 = 30.0; // the set-point for 200 is 20 bar: error -10
    input.setForce(203.0);
    machine->regulate(200.0);
    machine->startControl(50.0);
    EXPECT_EQ(stateOf(BitForceControlFSM::kAboveNear), machine->getCurrentState());
    input.setForce(196.0);
    machine->regulate(200.0);
    EXPECT_EQ(stateOf(BitForceControlFSM::kBelowNear), machine->getCurrentState());
    EXPECT_DOUBLE_EQ(50.0, machine->getOutput()); // entered from above near: held

    input.setForce(210.0);
    machine->regulate(200.0);
    // Taken after the entry into above outside, so its hysteresis shift is already in the number
    // and the next comparison shows only what below near does.
    const double afterAbove = machine->getOutput();
    input.setForce(196.0);
    machine->regulate(200.0);
    EXPECT_LT(machine->getOutput(), afterAbove); // entered from above outside: steps
    input.setForce(199.0); // on target: one more step, then held
    machine->regulate(200.0);
    const double onTarget = machine->getOutput();
    machine->regulate(200.0);
    EXPECT_DOUBLE_EQ(onTarget, machine->getOutput());
}

TEST_F(BitForceControlTest, AboveOutsideStepsAreBoosted)
{
    pressure.setGain(1.0f);
    // Without hysteresis the output changes by the regulator's steps alone, which lets the
    // expected value be calculated exactly.
    pair(DBI_DRI_BFC_ACTUATION_HYST, 0.0f);
    input.pressure2 = 21.0; // error -1 bar
    input.setForce(220.0);
    machine->regulate(200.0);
    machine->startControl(50.0);
    machine->regulate(200.0);
    // The 3 is the boost factor from the fixture. The boost is about 0.78, so the output falls
    // from 50 by the plain step of 1 and the boost to about 48.22.
    const double boost = 3.0 * (1.0 - std::exp(-0.3));
    EXPECT_NEAR(50.0 - 1.0 - boost, machine->getOutput(), 1e-6);
}

TEST_F(BitForceControlTest, EveryFourthLogCallWritesALine)
{
    feedcontroltest::DeveloperLogRecorder sink;
    // Calls without a log must be harmless and must not bring a line forward: after these four,
    // three calls with a log still write nothing and the fourth does.
    for (int i = 0; i < 4; ++i) {
        machine->log(nullptr);
    }
    for (int i = 0; i < 3; ++i) {
        machine->log(&sink);
    }
    EXPECT_TRUE(sink.lines.empty());
    input.pressure1 = 3.0;
    input.pressure2 = 4.0;
    machine->log(&sink);
    ASSERT_EQ(1u, sink.lines.size());
    // pressure2 comes before pressure1 in the line: the 4.00 stands ahead of the 3.00. The two
    // differ so that swapped columns would be noticed.
    EXPECT_EQ("BFC:\t0\t0\t0.00\t100.00\t0.00\t0.00\t4.00\t3.00\t0.00\t0.00", sink.lines[0]);
}
