// The penetration-rate control machine: tolerance and bands, the states
// they lead to, the hysteresis shift between the outside bands, the boost
// above the order (and the boost curve it shares with the bit-force
// control), and the log line.
#include "DrillControl/PenetrationRateControlFSM.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "DrillControlTest/DrillFakes.h"
#include "FeedControlRecorders.h"
#include "PilotReamItems.h"
#include "GearboxTest/InMemoryDatapointServer.h"
#include "RBInterface/RigDataPointIds.h"

using namespace rb::drillControl::drillFeedControl;

namespace {

// Runs a PenetrationRateControlFSM on three valve regulator pairs whose items live in the
// in-memory server of the base class. A test passes the ordered and the measured rate to
// setValues(), starts the machine with an output and steps it with regulate(); the band of the
// measured rate decides the state, and the output comes from the selected pair. The base is built
// before the valves and the valves before the machine, since each is constructed on what precedes
// it. Gains and factors are changed through the items, not through the machine.
class PenetrationRateControlTest : public ::testing::Test, protected feedcontroltest::PilotReamServer {
protected:
    PenetrationRateControlTest()
        : pressure(server, DBI_DRI_PRESSURE_VALVE_MAX_ACTUATION_PERCENT, DBI_DRI_PRESSURE_VALVE_MIN_ACTUATION_PERCENT,
                   DBI_DRI_DFC_PENRATE_PRESSURE_VALVE_P, DBI_DRI_DFC_PENRATE_PRESSURE_VALVE_I,
                   DBI_DRI_DFC_PENRATE_PRESSURE_VALVE_D),
          flow(server, DBI_DRI_FLOW_VALVE_MAX_ACTUATION_PERCENT, DBI_DRI_FLOW_VALVE_MIN_ACTUATION_PERCENT,
               DBI_DRI_DFC_PENRATE_FLOW_VALVE_P, DBI_DRI_DFC_PENRATE_FLOW_VALVE_I, -1001),
          collaring(server, -1002, -1003, DBI_DRI_DFC_PENRATE_COLLARING_FLOW_VALVE_P,
                    DBI_DRI_DFC_PENRATE_COLLARING_FLOW_VALVE_I, DBI_DRI_DFC_PENRATE_COLLARING_FLOW_VALVE_D)
    {
        machine = std::make_unique<PenetrationRateControlFSM>(
            pressure.pair, flow.pair, collaring.pair, trace, vector(DBI_DRI_PRC_MIN_ABOVE_BELOW_ERR_ABS),
            vector(DBI_DRI_PRC_MIN_ABOVE_BELOW_ERR_PERCENT), vector(DBI_DRI_PRC_CONTROLER_DEADBAND_PERCENT),
            vector(DBI_DRI_PRC_REG_BOOST_FACTOR_ABOVE), vector(DBI_DRI_PRC_REG_BOOST_FACTOR_ABOVE_COLLARING),
            vector(kPressureHysteresis), vector(DBI_DRI_PEN_RATE_REG_FLOW_ACTUATION_HYST),
            server.longPoint(DBI_DRI_REAMING_ON));
        // The in-memory items deliver changes only.
        pair(DBI_DRI_PRC_MIN_ABOVE_BELOW_ERR_ABS, 0.15f);
        pair(DBI_DRI_PRC_MIN_ABOVE_BELOW_ERR_PERCENT, 5.0f);
        pair(DBI_DRI_PRC_CONTROLER_DEADBAND_PERCENT, 0.0f);
        pair(DBI_DRI_PRC_REG_BOOST_FACTOR_ABOVE, 3.0f);
        pair(DBI_DRI_PRC_REG_BOOST_FACTOR_ABOVE_COLLARING, 2.0f);
        // With 0.5 here, entering an outside band can move the output by 0.5; a test that checks
        // the plain regulator step has to set it to 0 first.
        pair(kPressureHysteresis, 0.5f);
        pair(DBI_DRI_PEN_RATE_REG_FLOW_ACTUATION_HYST, 0.0f);
        // Controller 0 steps the pressure pair, so pressure.setGain() shapes the output until a
        // test selects another controller.
        machine->selectController(0);
    }

    // The pressure hysteresis is read from a BFC item, not from a PRC one; the alias keeps the
    // constructor and the tests on the same id.
    static constexpr std::int32_t kPressureHysteresis = DBI_DRI_BFC_ACTUATION_HYST;

    // States are compared by address: the machine hands out its own state object for an index, the
    // same one getCurrentState() returns while that state is active.
    ZelState* stateOf(PenetrationRateControlFSM::StateIndex index) const { return machine->state(index); }

    feedcontroltest::PilotReamValve pressure;
    feedcontroltest::PilotReamValve flow;
    feedcontroltest::PilotReamValve collaring;
    toolstest::TraceRecorder trace;
    // Declared last and therefore destroyed first, while the pairs and the trace it was given
    // still exist.
    std::unique_ptr<PenetrationRateControlFSM> machine;
};

} // namespace

TEST_F(PenetrationRateControlTest, ToleranceBandAndTarget)
{
    struct Case {
        const char* name;
        double ordered;
        double measured;
        bool collaring;
        double tolerance;
        int band;
        // True on the order or above it within the tolerance: 10.0 and 10.05 pass, while 9.8 is
        // within its 0.49 but too low.
        bool onTarget;
    };
    // The tolerance is 5 % of the measured rate, not of the ordered one: 9.0 gives 0.45. A
    // measured 2.0 gives 0.1, which is raised to the absolute minimum of 0.15 except while
    // collaring. The band follows from it: 9.8 is 0.2 below the order and within 0.49, so band 1;
    // 11.0 is 1.0 above and beyond 0.55, so band 3.
    const Case cases[] = {
        {"percent above the minimum", 10.0, 9.0, false, 0.45, 0, false},
        {"percent below the minimum", 10.0, 2.0, false, 0.15, 0, false},
        {"collaring takes the percent", 10.0, 2.0, true, 0.1, 0, false},
        {"just above the order", 10.0, 10.05, false, 0.5025, 2, true},
        {"just below the order", 10.0, 9.8, false, 0.49, 1, false},
        {"on the order", 10.0, 10.0, false, 0.5, 1, true},
        {"far above the order", 10.0, 11.0, false, 0.55, 3, false},
        {"nothing measured", 10.0, 0.0, false, 0.15, 0, false},
        {"nothing measured while collaring", 10.0, 0.0, true, 0.0, 0, false},
    };
    for (const Case& c : cases) {
        // One machine serves all the cases, so the flag is set for each and cannot carry over from
        // the case before.
        machine->setCollaring(c.collaring);
        EXPECT_EQ(c.onTarget, machine->setValues(c.ordered, c.measured)) << c.name;
        machine->regulate();
        EXPECT_NEAR(c.tolerance, machine->getTolerance(), 1e-6) << c.name;
        EXPECT_EQ(c.band, machine->getBand()) << c.name;
        // The machine was never started: regulate() leaves it in idle although tolerance and band
        // are up to date.
        EXPECT_EQ(stateOf(PenetrationRateControlFSM::kIdle), machine->getCurrentState()) << c.name;
    }
}

TEST_F(PenetrationRateControlTest, StartEntersTheBandsStateAndStopReturnsToIdle)
{
    pressure.setGain(0.0f);
    const struct {
        double measured;
        PenetrationRateControlFSM::StateIndex state;
    } cases[] = {
        {8.0, PenetrationRateControlFSM::kBelowOutside},
        {9.8, PenetrationRateControlFSM::kBelowNear},
        {10.2, PenetrationRateControlFSM::kAboveNear},
        {12.0, PenetrationRateControlFSM::kAboveOutside},
    };
    for (const auto& c : cases) {
        machine->setValues(10.0, c.measured);
        // The state follows from the values set just before; no regulate() is needed to reach it.
        machine->startControl(30.0);
        EXPECT_EQ(stateOf(c.state), machine->getCurrentState()) << c.measured;
        machine->stop();
        EXPECT_EQ(stateOf(PenetrationRateControlFSM::kIdle), machine->getCurrentState()) << c.measured;
    }
    // Changes of the band move the running machine.
    machine->setValues(10.0, 8.0);
    machine->startControl(30.0);
    // From 2.0 below the order to 0.2 above it: a single regulate() takes the machine across the
    // near band below.
    machine->setValues(10.0, 10.2);
    machine->regulate();
    EXPECT_EQ(stateOf(PenetrationRateControlFSM::kAboveNear), machine->getCurrentState());

    // Unlike stop(), this also sets a final output; 120 is cut to 100, the maximum actuation
    // PilotReamValve writes.
    machine->stopControl(120.0);
    EXPECT_DOUBLE_EQ(100.0, machine->getOutput());
    EXPECT_EQ(stateOf(PenetrationRateControlFSM::kIdle), machine->getCurrentState());
    EXPECT_EQ("PRCStateIdle entry\n", trace.lines.back());
}

TEST_F(PenetrationRateControlTest, HysteresisShiftsOnceBetweenTheOutsideBands)
{
    pressure.setGain(0.0f); // the steps hold the output
    machine->setValues(10.0, 12.0);
    machine->startControl(40.5);
    EXPECT_DOUBLE_EQ(40.0, machine->getOutput()); // entered above outside from idle: down by 0.5
    // Crossing to the other outside band takes the shift back: 40.0 + 0.5 = 40.5.
    machine->setValues(10.0, 8.0);
    EXPECT_DOUBLE_EQ(40.5, machine->regulate());
    machine->setValues(10.0, 9.8); // below near and back: no second shift
    machine->regulate();
    // The last shift already went this way, so re-entering the band leaves 40.5 and does not make
    // it 41.0.
    machine->setValues(10.0, 8.0);
    EXPECT_DOUBLE_EQ(40.5, machine->regulate());
    EXPECT_EQ(stateOf(PenetrationRateControlFSM::kBelowOutside), machine->getCurrentState());
}

TEST_F(PenetrationRateControlTest, StepsAboveTheOrderAreBoosted)
{
    pressure.setGain(1.0f);
    collaring.setGain(1.0f);
    // 11.0 is beyond its tolerance of 0.55, so the start enters an outside band; a hysteresis of
    // 0.5 would mix its shift into the step checked here.
    pair(kPressureHysteresis, 0.0f);
    // First step after the reset with gain 1 and Ti = T: u = u0 + e (1 + boost), e = -1.
    machine->setValues(10.0, 11.0);
    machine->startControl(50.0);
    machine->setValues(10.0, 11.0);
    // The exponent is the factor times the relative excess, 3.0 * (11 - 10) / 10 = 0.3, so the
    // step ends at about 48.22.
    const double boost = 3.0 * (1.0 - std::exp(-0.3));
    EXPECT_NEAR(0.778, boost, 1e-3);
    EXPECT_NEAR(50.0 - 1.0 - boost, machine->regulate(), 1e-6);

    machine->stop();
    // Controller 2 steps the collaring pair, whose factor is added whole instead of through the
    // curve: 50 - 1 - 2 = 47.
    machine->selectController(2);
    machine->startControl(50.0);
    machine->setValues(10.0, 11.0);
    EXPECT_NEAR(50.0 - 1.0 - 2.0, machine->regulate(), 1e-6); // the collaring factor as it is

    machine->selectController(7); // unknown: the collaring pair stays
    machine->stopControl(120.0);
    EXPECT_DOUBLE_EQ(100.0, collaring.pilot.getOutput());
}

// The boost curve both band machines step with above the band: 0 on the
// order, rising towards the boost factor.
TEST(AboveBandBoostTest, CurveAsTable)
{
    // The expected values fit k * (1 - exp(-k * (measured - ordered) / ordered)). For 5, 200 and
    // 220 the exponent is 0.5, giving 5 * (1 - 0.606531) = 1.967347.
    const struct {
        double k;
        double ordered;
        double measured;
        double expected;
    } cases[] = {
        {3.0, 10.0, 10.0, 0.0},        // on the order
        {3.0, 10.0, 11.0, 0.777545},   // 10 % above
        {1.0, 10.0, 20.0, 0.632121},   // twice the order
        {5.0, 200.0, 220.0, 1.967347}, // the bit force's default factor
        {2.0, 1.0, 1001.0, 2.0},       // far above: the factor itself
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.expected, aboveBandBoost(c.k, c.ordered, c.measured), 1e-6)
            << c.k << " " << c.ordered << " " << c.measured;
    }
}

TEST_F(PenetrationRateControlTest, EveryFourthLogCallWritesALine)
{
    feedcontroltest::DeveloperLogRecorder sink;
    machine->setValues(10.0, 9.0);
    machine->regulate();
    for (int i = 0; i < 8; ++i) {
        machine->log(&sink);
    }
    ASSERT_EQ(2u, sink.lines.size());
    EXPECT_EQ("PenRate \t0 \t0 \t10.00 \t9.00 \t0.00", sink.lines[0]);
    for (int i = 0; i < 4; ++i) {
        // A null sink is accepted; four calls are enough for a line to fall due.
        machine->log(nullptr);
    }
    EXPECT_EQ(2u, sink.lines.size());
}
