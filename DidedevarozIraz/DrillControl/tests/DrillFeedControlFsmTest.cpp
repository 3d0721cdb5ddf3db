// The drill feed control machine over its context: starts, the valve
// passages, the flow ramp, the quantity changes, the length-sensor stop and
// the restart memory, with recording controllers.
#include "DrillControl/DrillFeedControlEvents.h"
#include "DrillControl/DrillFeedControlFsm.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DrillControlTest/DrillFakes.h"
#include "FeedControlRecorders.h"
#include "GearboxTest/InMemoryDatapointServer.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneralTest/ManualClocks.h"

using namespace rb::drillControl;
using namespace rb::drillControl::drillFeedControl;

namespace {

// Gives a fixed flow whatever the argument, so that the end of the flow ramp is known: 60.
class DfcFlowCalc : public IDFCFlowActuationCalc {
public:
    double calculateFlowActuation(double) override { return 60.0; }
};

// Turns each event into a short name in order of arrival, so a test can compare the whole
// sequence. An unexpected type is kept as "other" and makes that comparison fail instead of going
// unnoticed.
class DfcPublished : public zel::events::IEventDispatcher {
public:
    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event) override
    {
        if (dynamic_cast<const EvDFCBitforceActive*>(event.get()) != nullptr) {
            names.emplace_back("bit force active");
        } else if (dynamic_cast<const EvDFCPenetrationRateActive*>(event.get()) != nullptr) {
            names.emplace_back("pen rate active");
        } else if (dynamic_cast<const EvDrillLengthSensorError*>(event.get()) != nullptr) {
            names.emplace_back("length sensor error");
        } else {
            names.emplace_back("other");
        }
    }
    std::vector<std::string> names;
};

class DrillFeedControlFsmTest : public ::testing::Test {
protected:
    // The members are initialized in the order of their declaration, not of this list. The server
    // and both recorders must therefore stay declared ahead of restart and collaring, which are
    // built on them.
    explicit DrillFeedControlFsmTest(bool lengthSensorUsed = true)
        : restart(bitForce, server.boolPoint(DBI_DRI_DFC_IS_RESTART_LAST_ACTUATION_ACTIVE_DEBUG)),
          collaring(penRate, server.boolPoint(DBI_DRI_DFC_IS_RESTART_LAST_ACTUATION_ACTIVE_DEBUG))
    {
        // The tick count and the debug information are static and outlive a fixture, so they are
        // set afresh here. The destructor clears the debug information once more for tests
        // elsewhere.
        ManualTickCount::set(1000);
        DebugInfo::resetForTesting();
        input.setForce(100.0);
        DrillFeedControlFsmData::Inputs in;
        in.eventService = &published;
        in.bitForceControl = &bitForce;
        in.penRateControl = &penRate;
        in.flowActuationCalc = &flowCalc;
        in.penetrationRateCalculation = &rate;
        in.drillInput = &input;
        in.bitForceParam = &wob;
        in.restart = &restart;
        in.collaring = &collaring;
        in.lengthSensorUsed = lengthSensorUsed;
        in.lengthSensorOk = &server.boolPoint(DBI_INP_OK_LENGTH_SENS);
        in.stateDebug = &server.longPoint(DBI_DRI_DFC_STATE_DEBUG);
        in.debugLogger = &trace;
        in.developerLog = &devLog;
        in.ticks = &ManualTickCount::ticks;
        // The machine and its data refer to each other: the data takes the machine's address
        // first, then initialize receives the data and enters idle. The orders below are given on
        // the data once that is done.
        data = std::make_unique<DrillFeedControlFsmData>(&fsm, in);
        fsm.initialize(data.get());
        data->setOrderedBitForce(200.0);
        // With this offset the flow follows the pressure at 5 above it; the expected 47, 25 and 35
        // in the tests come from here.
        data->setFlowFollowOffset(5.0);
    }
    ~DrillFeedControlFsmTest() override { DebugInfo::resetForTesting(); }

    bool in(DrillFeedControlFsm::StateIndex index) const { return fsm.isInState(fsm.state(index)); }
    long stateDebug() { return server.longPoint(DBI_DRI_DFC_STATE_DEBUG).get(); }

    rb::test::InMemoryDatapointServer server;
    DrillFeedControlFsm fsm;
    DfcPublished published;
    feedcontroltest::BitForceControlRecorder bitForce;
    feedcontroltest::PenetrationRateControlRecorder penRate;
    DfcFlowCalc flowCalc;
    drilltest::FakePenetrationRate rate;
    drilltest::FakeDrillInput input;
    drilltest::FakeBitForceParam wob;
    DFCNetforceRestartLastActuations restart;
    DrillFeedControlDataCollaringPenrate collaring;
    toolstest::TraceRecorder trace;
    feedcontroltest::DeveloperLogRecorder devLog;
    // Declared last and so destroyed first, while the recorders and fakes it points to still
    // exist.
    std::unique_ptr<DrillFeedControlFsmData> data;
};

class DrillFeedControlWithoutLengthSensorTest : public DrillFeedControlFsmTest {
protected:
    // TEST_F builds its fixture without arguments, so switching the length sensor off needs a
    // class of its own.
    DrillFeedControlWithoutLengthSensorTest() : DrillFeedControlFsmTest(false) {}
};

} // namespace

TEST_F(DrillFeedControlFsmTest, InitializedIdle)
{
    const std::vector<std::string> expected = {"DFC::STop onEntry\n", "DFC::SIdle onEntry\n",
                                               "DFC::SIdle onEntry2\n"};
    EXPECT_EQ(expected, trace.lines);
    EXPECT_TRUE(in(DrillFeedControlFsm::kIdle));
    EXPECT_FALSE(fsm.isActive());
    // Neither a cycle nor a stop may leave idle, move the actuation or publish an event.
    fsm.execute();
    fsm.stop(); // dropped in idle
    EXPECT_TRUE(in(DrillFeedControlFsm::kIdle));
    EXPECT_DOUBLE_EQ(0.0, fsm.getPressureActuation());
    EXPECT_TRUE(published.names.empty());
}

TEST_F(DrillFeedControlFsmTest, BitForceStartPicksTheValveByThePressureMinimum)
{
    // The start pressure of 30 lies above the recorder's initial minimum, so control begins on the
    // pressure valve.
    fsm.startBitForceControl(30.0, 40.0);
    EXPECT_TRUE(in(DrillFeedControlFsm::kPressureBitForce));
    EXPECT_DOUBLE_EQ(30.0, fsm.getPressureActuation());
    EXPECT_DOUBLE_EQ(40.0, fsm.getFlowActuation());
    EXPECT_DOUBLE_EQ(30.0, bitForce.output); // started from the pressure actuation
    EXPECT_EQ(0, penRate.controller);
    EXPECT_EQ(1, stateDebug());

    // A start during active control is refused: it leaves one debug entry, and the actuation stays
    // at 30 instead of taking the new 50.
    fsm.startBitForceControl(50.0, 50.0); // while active
    EXPECT_EQ(1, DebugInfo::pendingCount());
    EXPECT_DOUBLE_EQ(30.0, fsm.getPressureActuation());
    EXPECT_TRUE(in(DrillFeedControlFsm::kPressureBitForce));

    fsm.stop();
    EXPECT_FALSE(fsm.isActive());
    EXPECT_DOUBLE_EQ(0.0, fsm.getPressureActuation());
    // The machine answers 0 while idle, but the data still holds the last pressure of 30 after the
    // stop.
    EXPECT_DOUBLE_EQ(30.0, data->pressureActuation());

    // Now the start pressure equals the minimum. Equal already counts as being at the minimum, so
    // the same start goes to the flow valve.
    bitForce.minimum = 30.0;
    trace.lines.clear();
    fsm.startBitForceControl(30.0, 40.0);
    EXPECT_TRUE(in(DrillFeedControlFsm::kFlowBitForce));
    EXPECT_DOUBLE_EQ(30.0, fsm.getPressureActuation());
    EXPECT_FALSE(bitForce.onPressureValve);
    EXPECT_EQ(1, penRate.controller);
    const std::vector<std::string> entries = {"DFC::SIdle onExit\n", "DFC::SActiveControl onEntry\n",
                                              "DFC::SFlowRegControl onEntry\n", "DFC::SFlowBitForce onEntry\n"};
    EXPECT_EQ(entries, trace.lines);
    // Two accepted starts, two events; the refused start in between published nothing.
    const std::vector<std::string> events = {"bit force active", "bit force active"};
    EXPECT_EQ(events, published.names);
}

TEST_F(DrillFeedControlFsmTest, FlowFollowsThePressureStepWithinItsLimits)
{
    fsm.startBitForceControl(30.0, 40.0);
    bitForce.nextOutput = 42.0;
    fsm.execute();
    EXPECT_DOUBLE_EQ(42.0, fsm.getPressureActuation());
    // 42 from the regulator plus the offset of 5. With the offset at 60 below, 102 would result
    // and is limited to 100.
    EXPECT_DOUBLE_EQ(47.0, fsm.getFlowActuation());
    fsm.setFlowFollowOffset(60.0);
    fsm.execute();
    EXPECT_DOUBLE_EQ(100.0, fsm.getFlowActuation());
    EXPECT_EQ(200.0, bitForce.lastOrdered);
}

TEST_F(DrillFeedControlFsmTest, PressureAtMinimumPassesToTheFlowValveInTheSameCycle)
{
    // Permits the passage from the pressure to the flow valve; without this call the machine stays
    // on the pressure valve even at the minimum.
    fsm.setControlType(0);
    fsm.startBitForceControl(30.0, 40.0);
    bitForce.nextOutput = 20.0;
    bitForce.minimum = 20.0;
    // The transitions are looked at before the regulator steps. This cycle still begins above the
    // minimum, so it only brings the pressure down to 20, and the next one changes the valve.
    fsm.execute(); // the step reaches the minimum
    EXPECT_TRUE(in(DrillFeedControlFsm::kPressureBitForce));
    const int steps = bitForce.steps;
    bitForce.nextOutput = 33.0;
    fsm.execute();
    EXPECT_TRUE(in(DrillFeedControlFsm::kFlowBitForce));
    EXPECT_EQ(steps + 1, bitForce.steps); // the first flow step in that cycle
    // The output of the shared bit force recorder now drives the flow, while the pressure stays
    // where the passage found it.
    EXPECT_DOUBLE_EQ(33.0, fsm.getFlowActuation());
    EXPECT_DOUBLE_EQ(20.0, fsm.getPressureActuation()); // held

    // More flow than the held pressure's follow value: back to the pressure valve.
    bitForce.nextOutput = 30.0; // above 20 + 5
    fsm.execute();
    EXPECT_TRUE(in(DrillFeedControlFsm::kPressureBitForce));
}

TEST_F(DrillFeedControlFsmTest, FlowDecreaseRampsBeforeFlowBitForce)
{
    fsm.setControlType(0);
    fsm.setUseFlowDecreaseAtStart(true);
    fsm.startBitForceControl(30.0, 40.0);
    bitForce.nextOutput = 20.0;
    bitForce.minimum = 20.0;
    fsm.execute();
    // The ramp begins at the follow value of the held pressure, 20 + 5 = 25, and ends at the 60 of
    // the flow calculation.
    fsm.execute(); // ramp from 25 to 60 over 800 ms
    EXPECT_TRUE(in(DrillFeedControlFsm::kAboveDecFlowActuation));
    EXPECT_EQ(3, stateDebug());
    EXPECT_DOUBLE_EQ(25.0, fsm.getFlowActuation());
    ManualTickCount::pass(400);
    fsm.execute();
    // Half of the 800 ms has passed: 25 + 35 / 2 = 42.5.
    EXPECT_DOUBLE_EQ(42.5, fsm.getFlowActuation());
    // 801 ms in total, just past the end of the ramp. That cycle still belongs to the ramp state
    // and puts out 60; the following one leaves it.
    ManualTickCount::pass(401);
    fsm.execute(); // finds the time passed: the end value
    EXPECT_DOUBLE_EQ(60.0, fsm.getFlowActuation());
    EXPECT_TRUE(in(DrillFeedControlFsm::kAboveDecFlowActuation));
    // A next output of -1 leaves the recorder's own value in place, so the check below sees the
    // value the regulator was started from: the ramp's end of 60, which avoids a jump in the flow.
    bitForce.nextOutput = -1.0;
    fsm.execute();
    EXPECT_TRUE(in(DrillFeedControlFsm::kFlowBitForce));
    EXPECT_DOUBLE_EQ(60.0, bitForce.output);
}

TEST_F(DrillFeedControlFsmTest, WithoutValveSwitchingAFlowStartReturnsToThePressureValve)
{
    bitForce.minimum = 30.0;
    fsm.startBitForceControl(30.0, 40.0);
    EXPECT_TRUE(in(DrillFeedControlFsm::kFlowBitForce));
    // The start flow of 40 is above the follow value 30 + 5 = 35, so the first cycle goes back to
    // the pressure valve. This way back does not need valve switching to be permitted.
    fsm.execute();
    EXPECT_TRUE(in(DrillFeedControlFsm::kPressureBitForce));
    bitForce.nextOutput = 30.0;
    // Two cycles on purpose: the first puts the pressure at the minimum of 30, and the second is
    // the one that would change the valve.
    fsm.execute();
    fsm.execute();
    EXPECT_TRUE(in(DrillFeedControlFsm::kPressureBitForce)); // at the minimum, but no switching
    // The change of the valve publishes the event again, although bit force is regulated
    // throughout.
    const std::vector<std::string> events = {"bit force active", "bit force active"};
    EXPECT_EQ(events, published.names);
}

TEST_F(DrillFeedControlFsmTest, QuantityFollowsTheLimitReached)
{
    fsm.setOrderedPenetrationRate(1.2);
    fsm.startBitForceControl(30.0, 40.0);
    // The order is a force of 200 and a rate of 1.2. At most one of the two conditions holds in a
    // row, and in the last row neither does, so the regulated quantity would stay as it is.
    const struct {
        double force;
        double rate;
        bool penRate;
        bool bitForce;
    } cases[] = {
        {202.0, 1.6, true, false},  // force within the band, rate ahead
        {206.0, 1.6, false, true},  // force above the band
        {202.0, 1.3, false, false}, // rate within its tolerance
    };
    // The conditions are asked on the data without running a cycle, so the machine stays in its
    // bit force state for the whole table.
    for (const auto& c : cases) {
        input.setForce(c.force);
        rate.rate = -c.rate; // the magnitude counts
        EXPECT_EQ(c.penRate, data->isPenetrationRateRequired()) << c.force << " " << c.rate;
        EXPECT_EQ(c.bitForce, data->isBitForceRequired()) << c.force << " " << c.rate;
    }
    input.setForce(202.0);
    rate.rate = 1.6;
    const int steps = bitForce.steps;
    fsm.execute();
    EXPECT_TRUE(in(DrillFeedControlFsm::kPressurePenRate));
    EXPECT_EQ(steps, bitForce.steps); // no step in the changing cycle
    input.setForce(206.0);
    fsm.execute();
    EXPECT_TRUE(in(DrillFeedControlFsm::kPressureBitForce));
    const std::vector<std::string> events = {"bit force active", "pen rate active", "bit force active"};
    EXPECT_EQ(events, published.names);
}

TEST_F(DrillFeedControlWithoutLengthSensorTest, PenetrationRateGivesWayAtOnce)
{
    fsm.startCollaringControl(30.0, 40.0);
    EXPECT_TRUE(in(DrillFeedControlFsm::kFlowPenRate));
    EXPECT_EQ(2, penRate.controller); // the collaring flow regulator
    // A force of 0 is far from exceeding the order, so the handover to bit force below cannot come
    // from the force limit; it comes from the missing length sensor.
    input.setForce(0.0);
    rate.rate = 5.0;
    // The flow (start value 40) is above the follow value 35 of the collaring
    // pressure: back to the pressure valve, still on the rate while
    // collaring; then bit force at once.
    fsm.execute();
    EXPECT_TRUE(in(DrillFeedControlFsm::kPressureBitForce));
    const std::vector<std::string> events = {"pen rate active", "pen rate active", "bit force active"};
    EXPECT_EQ(events, published.names);

    // Bit-force control never hands over to the rate.
    fsm.stop();
    fsm.clearStoredActuations();
    fsm.startBitForceControl(30.0, 40.0);
    // The fake still delivers the rate of 5 during these cycles, and it must not draw the control
    // away from bit force.
    for (int i = 0; i < 3; ++i) {
        fsm.execute();
    }
    EXPECT_TRUE(in(DrillFeedControlFsm::kPressureBitForce));
}

TEST_F(DrillFeedControlFsmTest, LengthSensorErrorStopsOnce)
{
    fsm.startBitForceControl(30.0, 40.0);
    // The error is the change from true to false. A point that was never true does not stop the
    // control, as the other tests with the sensor in use show.
    server.boolPoint(DBI_INP_OK_LENGTH_SENS).set(true);
    server.boolPoint(DBI_INP_OK_LENGTH_SENS).set(false);
    fsm.execute();
    EXPECT_TRUE(in(DrillFeedControlFsm::kIdle));
    EXPECT_FALSE(fsm.isActive());
    // A second cycle with the sensor still false must not publish the error again.
    fsm.execute();
    const std::vector<std::string> events = {"bit force active", "length sensor error"};
    EXPECT_EQ(events, published.names);
}

TEST_F(DrillFeedControlFsmTest, LastActuationIsKeptForTheRestart)
{
    fsm.startBitForceControl(30.0, 40.0);
    bitForce.nextOutput = 55.0;
    input.setForce(150.0);
    fsm.execute(); // recorded while below the force
    // The 55 of this cycle is not yet offered for a restart, because the force of 150 is below 200
    // - 10 = 190. The next cycle at 195 passes that limit and makes it valid.
    EXPECT_FALSE(fsm.hasLastActuation());
    input.setForce(195.0); // above 200 - 10
    fsm.execute();
    EXPECT_TRUE(fsm.hasLastActuation());
    EXPECT_DOUBLE_EQ(55.0, restart.getStoredActuation());
    fsm.stop();

    // A small change of the order, from 200 to 201, keeps the memory, and so does the stop before
    // it.
    fsm.setOrderedBitForce(201.0);
    EXPECT_TRUE(fsm.hasLastActuation());
    fsm.restartBitForceControl(20.0, 30.0);
    EXPECT_TRUE(restart.isActive());
    fsm.stop();
    // Stopping ends the restart phase but not the memory; the later change of the order does that.
    EXPECT_FALSE(restart.isActive());
    // 2.5 away from the order the value was stored under and 1.5 from the last one: too far for
    // the old actuation, so it is dropped.
    fsm.setOrderedBitForce(202.5);
    EXPECT_FALSE(fsm.hasLastActuation());
}

TEST_F(DrillFeedControlFsmTest, DeveloperLogNamesTheStateEntered)
{
    // Must come before the start, or the entry into the state would not be logged.
    fsm.setDeveloperLogOn(true);
    fsm.startCollaringControl(30.0, 40.0);
    EXPECT_EQ(5, stateDebug());
    // Stops the test on an empty log, since back() on an empty vector is undefined.
    ASSERT_FALSE(devLog.lines.empty());
    EXPECT_EQ("DrillFeedControlFsm: onEntry SFlowPenRate", devLog.lines.back());
}

TEST_F(DrillFeedControlFsmTest, CollaringEnteredWhileBitForceSwitchesToFlowPenRate)
{
    fsm.startBitForceControl(30.0, 40.0);
    // Marks the collaring as active but changes no state; the machine reacts in its next cycle, so
    // up to then only the event of the start has been published.
    fsm.enterCollaring(40.0);
    EXPECT_TRUE(collaring.isActive());
    // The pressure that the bit force start had set, not the 40 passed to enterCollaring.
    EXPECT_DOUBLE_EQ(30.0, collaring.getCollaringPenRate());
    EXPECT_TRUE(published.names.size() == 1u);
    // The pressure of 30 is not at the recorder's minimum, as this start on the pressure valve
    // shows, and setControlType was not called. Active collaring makes both conditions true by
    // itself, and the next cycle needs them to reach the flow valve.
    EXPECT_TRUE(data->isPressureAtMinimum());
    EXPECT_TRUE(data->isValveSwitchingAllowed());
    fsm.execute();
    EXPECT_TRUE(in(DrillFeedControlFsm::kFlowPenRate));
}
