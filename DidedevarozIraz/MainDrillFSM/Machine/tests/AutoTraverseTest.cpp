// The automatic traverse on real traverse positions and in-memory items,
// with recording feed valves and rotation drive: the target of each mode
// and direction, the ramp steps, the rate limit across the dead band, the
// run-down after a pause, stop with and without the jog feed, the rotation
// refused, and the AutoTraverseEvent of the own and of another node.
#include "MainDrillFSM/AutoTraverse.h"

#include <memory>
#include <string>
#include <vector>

#include <boost/uuid/nil_generator.hpp>
#include <gtest/gtest.h>

#include "Diagnostics/LubeMotor/ILubeMotorDiagnostics.h"
#include "DiagnosticsTest/FakeDiagnostics.h"
#include "DiagnosticsTest/ReadyLubeDiagnostics.h"
#include "DrillControl/IThrust.h"
#include "DrillControlTest/DrillFakes.h"
#include "MainDrillFSM/TraversePositions.h"
#include "RigCommonTest/InMemoryDatapoints.h"
#include "RigCommonTest/RecordingEventService.h"
#include "RotationMotorTest/RotationTestSupport.h"
#include "ZelGeneral/event/EventMetaData.h"

namespace {

using rb::autoTraverse::AutoTraverse;
using rb::autoTraverse::AutoTraverseEvent;
using FloatPoint = rigc::test::InMemoryDatapoint<zel::datapoint::FloatDatapoint>;
using BoolPoint = rigc::test::InMemoryDatapoint<zel::datapoint::BoolDatapoint>;

// Records "traverse 315" and "stopTraverse".
class TraverseValves : public rb::drillControl::IThrust {
public:
    bool isThrustOn() override { return true; }
    // Returns the requested current unchanged, like a feed that follows at once, and keeps it as
    // the present current.
    long traverse(long current) override
    {
        calls.push_back("traverse " + std::to_string(current));
        present = current;
        return current;
    }
    void stopTraverse() override
    {
        calls.push_back("stopTraverse");
        present = 0;
    }
    // Tests write present directly to pretend that a feed is already running when start is called.
    long getTraverseCurrent() override { return present; }
    // Flow, pressure and plain feed calls leave no trace in the record, so the expected lists hold
    // traverse calls only.
    void setFlow(long) override {}
    void setPressure(long) override {}
    void stop() override {}
    void feed(long, long, bool) override {}
    std::vector<std::string> calls;
    long present = 0;
};

// Sets the value without notifying, so a listener has not heard of it yet. The fixture sends the
// notifications afterwards.
std::unique_ptr<FloatPoint> traversePoint(std::int32_t id, float value)
{
    auto point = rigc::test::makeDatapoint<zel::datapoint::FloatDatapoint>(id);
    point->setWithoutNotify(value);
    return point;
}

// Puts the crosshead at 1000 between stops at 0 and 2000, with fast-traverse currents from 300 to
// 600 and a cycle of 50 ms. The numbers expected in the tests follow from these values.
class AutoTraverseTest : public ::testing::Test {
protected:
    explicit AutoTraverseTest(bool admitOtherNodes = false)
        : tolerance(traversePoint(1, 0.5f)),
          lower(traversePoint(2, 0.0f)),
          upper(traversePoint(3, 2000.0f)),
          positions(10, *tolerance),
          running(rigc::test::makeDatapoint<zel::datapoint::BoolDatapoint>(DBI_ROTATION_MOTOR_RUNNING)),
          rpm(traversePoint(DBI_DRI_REAMING_START_RPM, 0.5f)),
          torque(traversePoint(DBI_DRI_THREADING_TORQUE, 1.0f)),
          p(traversePoint(DBI_AUTO_TRAVERSE_REGULATOR_P, 0.07f)),
          i(traversePoint(DBI_AUTO_TRAVERSE_REGULATOR_I, 50.0f)),
          increase(traversePoint(DBI_FAST_TRAVERSE_INC_RAMP_TIME_MS, 0.9f)),
          decrease(traversePoint(DBI_FAST_TRAVERSE_DEC_RAMP_TIME_MS, 0.0f)),
          traverse(&events, &height, &crosshead, &positions, &valves, &drive, &diagnostics, &lube, &currents,
                   AutoTraverse::Datapoints{*running, *rpm, *torque, *p, *i, *increase, *decrease}, 50,
                   admitOtherNodes)
    {
        // The stops are added after traverse was built; it holds the address of positions and so
        // still finds them.
        positions.addPosition(lower.get(), true);
        positions.addPosition(upper.get(), true);
        for (FloatPoint* point : {tolerance.get(), lower.get(), upper.get(), rpm.get(), torque.get(), increase.get(),
                                  decrease.get()}) {
            // Writing a point's own value back raises the notification that setWithoutNotify held
            // back. Without it the ramp would take its whole span in one step, as
            // AutoTraverseRampTest shows.
            point->set(point->get());
        }
    }

    // Members are built in this order and destroyed in reverse. traverse takes addresses and
    // references of the others, so it has to stay last, and tolerance has to stay ahead of
    // positions.
    rigc::test::RecordingEventService events;
    drilltest::FakeHeight height{-5000.0};
    drilltest::FakeCrosshead crosshead{1000.0};
    std::unique_ptr<FloatPoint> tolerance, lower, upper;
    rb::autoTraverse::TraversePositions positions;
    TraverseValves valves;
    rotationtest::Drive drive;
    rb::test::FakeDiagnostics diagnostics;
    rb::test::ReadyLubeDiagnostics lube;
    drilltest::FixedFastTraverse currents{300, 600};
    std::unique_ptr<BoolPoint> running;
    std::unique_ptr<FloatPoint> rpm, torque, p, i, increase, decrease;
    AutoTraverse traverse;
};

// In modes -2 and -1 the direction picks the stop: above 0 leads to 0, anything else to 2000, and
// a direction of exactly 0 goes with the negative ones. Mode 1 leads to 2000 either way. Modes 0,
// -3 and 2 are refused.
TEST_F(AutoTraverseTest, TargetsOfEachModeAndDirection)
{
    struct Case {
        float direction;
        int mode;
        bool runs;
        float target;
    };
    const Case cases[] = {{1.0f, -2, true, 0.0f},  {-1.0f, -2, true, 2000.0f}, {1.0f, -1, true, 0.0f},
                          {-1.0f, -1, true, 2000.0f}, {1.0f, 1, true, 2000.0f}, {-1.0f, 1, true, 2000.0f},
                          {5.0f, -1, true, 0.0f},   {0.0f, -1, true, 2000.0f}, {1.0f, 0, false, 0.0f},
                          {1.0f, -3, false, 0.0f},  {1.0f, 2, false, 0.0f}};
    for (const Case& c : cases) {
        // Back to idle before each case, so that no case inherits the run of the one before.
        traverse.stop(false);
        EXPECT_EQ(c.runs, traverse.start(c.direction, c.mode, false)) << c.direction << " " << c.mode;
        if (c.runs) {
            EXPECT_FLOAT_EQ(c.target, traverse.getTarget()) << c.direction << " " << c.mode;
        }
    }
    // Within twice the tolerance of the stop ahead: no target, nothing changes.
    traverse.stop(false);
    // The stop at 0 is 0.8 away, less than 2 * 0.5 = 1.0.
    crosshead.position = 0.8;
    EXPECT_FALSE(traverse.start(1.0f, -2, false));
    EXPECT_TRUE(traverse.isIdle());
}

TEST_F(AutoTraverseTest, RampStepsAndTheRateLimitAcrossTheDeadBand)
{
    ASSERT_TRUE(traverse.start(1.0f, -1, false));
    // 20 samples of 50 ms make 1.0 s, the 0.9 s of the point plus 0.1 s. The span 600 - 300 = 300
    // over 20 samples gives the step of 15; a decrease time of 0 still leaves 0.1 s, hence 300 / 2
    // = 150.
    EXPECT_FLOAT_EQ(20.0f, traverse.getIncreaseSamples());
    EXPECT_EQ(15, traverse.getIncreaseStep());
    EXPECT_EQ(150, traverse.getDecreaseStep()); // 0.1 s: two cycles
    // From standstill the current begins at the lower limit of 300, not at 0.
    EXPECT_EQ(300, traverse.getCurrent());

    // Taken over from a feed at -100 (currents 50 to 350 then: step 15),
    // forward output: the limit -85 lies in the dead band and becomes 515.
    traverse.stop(false);
    // With a lower limit of 50, the -100 set next lies outside the dead band and is taken over as
    // a running feed.
    currents.set(50, 350);
    valves.present = -100;
    ASSERT_TRUE(traverse.start(1.0f, -1, false));
    EXPECT_EQ(-100, traverse.getCurrent());
    // Raising the limits after the start puts the next step, -100 + 15 = -85, inside the dead band
    // from -300 to 300. Adding the width of the band leads out on the other side: -85 + 600 = 515.
    // The step stays 15, as both ranges span 300.
    currents.set(300, 600);
    valves.calls.clear();
    traverse.cycle();
    EXPECT_EQ(std::vector<std::string>{"traverse 515"}, valves.calls);
    traverse.cycle();
    EXPECT_EQ("traverse 530", valves.calls.back());

    // At the target the output is 0, which counts as backward.
    traverse.stop(false);
    // Mode 1 accepts a start right at its target. With no distance left, the output is the lowest
    // backward current, -300.
    crosshead.position = 2000.0;
    ASSERT_TRUE(traverse.start(1.0f, 1, false));
    traverse.cycle();
    EXPECT_EQ("traverse -300", valves.calls.back());
    EXPECT_TRUE(traverse.isTargetReached());

    // A start while the feed runs at -450 continues from there.
    traverse.stop(true);
    // stop(true) leaves the valves alone, so this stands for a feed that goes on. -450 lies
    // between -300 and -600 and is taken over unchanged.
    valves.present = -450;
    ASSERT_TRUE(traverse.start(-1.0f, -1, false));
    EXPECT_EQ(-450, traverse.getCurrent());
}

TEST_F(AutoTraverseTest, PauseRunsDownThenGoesIdle)
{
    currents.set(300, 500);
    valves.present = 600;
    ASSERT_TRUE(traverse.start(1.0f, -1, false));
    // The span is now 500 - 300 = 200, spread over two cycles.
    EXPECT_EQ(100, traverse.getDecreaseStep());
    traverse.pause();
    EXPECT_TRUE(traverse.isPaused());
    valves.calls.clear();
    // Three steps of 100 lead from 600 to 300. The fourth would give 200, below the lower limit,
    // so the feed is stopped instead and the traverse goes idle.
    for (int cycle = 0; cycle < 4; ++cycle) {
        traverse.cycle();
    }
    const std::vector<std::string> expected = {"traverse 500", "traverse 400", "traverse 300", "stopTraverse"};
    EXPECT_EQ(expected, valves.calls);
    EXPECT_TRUE(traverse.isIdle());
}

TEST_F(AutoTraverseTest, StopKeepsOrStopsTheJogFeedAndNothingWhenIdle)
{
    // Stopping an idle traverse must reach neither the valves nor the rotation drive.
    traverse.stop(false);
    EXPECT_TRUE(valves.calls.empty());
    EXPECT_TRUE(drive.calls.empty());
    ASSERT_TRUE(traverse.start(1.0f, -1, false));
    traverse.cycle();
    valves.calls.clear();
    traverse.stop(true);
    // With true the valves get no call and keep their feed, yet the current held by the traverse
    // goes back to 0.
    EXPECT_TRUE(valves.calls.empty());
    EXPECT_EQ(0, traverse.getCurrent());
    ASSERT_TRUE(traverse.start(1.0f, -1, false));
    traverse.stop(false);
    // The single entry also shows that start alone sends nothing to the valves; the first output
    // comes from cycle.
    EXPECT_EQ(std::vector<std::string>{"stopTraverse"}, valves.calls);
    EXPECT_FALSE(running->get());
}

TEST_F(AutoTraverseTest, RotationRunsWhenPermittedAndARefusalStopsTheTraverse)
{
    // The third argument asks for rotation. The recorded ramps carry the 0.5 of the rpm point and
    // the 1.0 of the torque point, speed first and torque last.
    ASSERT_TRUE(traverse.start(-1.0f, -2, true));
    EXPECT_TRUE(running->get());
    EXPECT_EQ("rampTorque 1 1", drive.calls.back());
    EXPECT_EQ("rampRpm 1 0.5", drive.calls[drive.calls.size() - 2]);

    // The traverse from the first start is still running here. A refused rotation therefore has to
    // fail the new start and also stop the feed, clear the running point and ramp the torque down.
    lube.ready = false;
    drive.calls.clear();
    EXPECT_FALSE(traverse.start(1.0f, -2, true));
    EXPECT_TRUE(traverse.isIdle());
    EXPECT_FALSE(running->get());
    EXPECT_EQ("stopTraverse", valves.calls.back());
    EXPECT_EQ("rampTorque 0.1 0", drive.calls.back());
}

TEST_F(AutoTraverseTest, ALostTraversePermissionStopsTheFeed)
{
    ASSERT_TRUE(traverse.start(1.0f, -1, false));
    // Losing the permission stops the feed within one execute event, without the run-down that
    // follows a pause.
    diagnostics.set("isTertiaryConditionMet", false);
    traverse.handle(zel::activecxt::RunExecuteEvent());
    EXPECT_TRUE(traverse.isIdle());
    EXPECT_EQ("stopTraverse", valves.calls.back());
}

TEST_F(AutoTraverseTest, AnEventOfAnotherNodeIsIgnoredByDefault)
{
    AutoTraverseEvent remote(1.0f, -1);
    // The net GUID entry marks the event as coming from another node, here with the nil UUID as
    // its value. The second event has no such entry, counts as the node's own and starts the
    // traverse.
    remote.getMetaData().set<zel::events::NetGuidEntry>(zel::events::NetGuidKey, boost::uuids::nil_uuid());
    traverse.handle(remote);
    EXPECT_TRUE(traverse.isIdle());
    traverse.handle(AutoTraverseEvent(1.0f, -1));
    EXPECT_TRUE(traverse.isRunning());
}

// The same setup with events of other nodes admitted. It needs a class of its own because TEST_F
// creates its fixture without arguments.
class AutoTraverseAdmittingTest : public AutoTraverseTest {
protected:
    AutoTraverseAdmittingTest() : AutoTraverseTest(true) {}
};

TEST_F(AutoTraverseAdmittingTest, AnEventOfAnotherNodeStartsWhenAdmitted)
{
    AutoTraverseEvent remote(-1.0f, 1);
    remote.getMetaData().set<zel::events::NetGuidEntry>(zel::events::NetGuidKey, boost::uuids::nil_uuid());
    traverse.handle(remote);
    EXPECT_TRUE(traverse.isRunning());
    EXPECT_FLOAT_EQ(2000.0f, traverse.getTarget());
}

// Works without the fixture, whose constructor sends the notifications that must be missing here.
// The ramp times then have no effect, and the span 600 - 300 = 300 is taken in one step both up
// and down.
TEST(AutoTraverseRampTest, AnUnnotifiedRampTakesTheWholeStepAtOnce)
{
    rigc::test::RecordingEventService events;
    drilltest::FakeHeight height{-5000.0};
    drilltest::FakeCrosshead crosshead{1000.0};
    auto tolerance = traversePoint(1, 0.5f);
    auto lower = traversePoint(2, 0.0f);
    rb::autoTraverse::TraversePositions positions(10, *tolerance);
    positions.addPosition(lower.get(), true);
    TraverseValves valves;
    rotationtest::Drive drive;
    rb::test::FakeDiagnostics diagnostics;
    rb::test::ReadyLubeDiagnostics lube;
    drilltest::FixedFastTraverse currents{300, 600};
    auto running = rigc::test::makeDatapoint<zel::datapoint::BoolDatapoint>(DBI_ROTATION_MOTOR_RUNNING);
    auto rpm = traversePoint(DBI_DRI_REAMING_START_RPM, 0.5f);
    auto torque = traversePoint(DBI_DRI_THREADING_TORQUE, 1.0f);
    auto p = traversePoint(DBI_AUTO_TRAVERSE_REGULATOR_P, 0.07f);
    auto i = traversePoint(DBI_AUTO_TRAVERSE_REGULATOR_I, 50.0f);
    auto increase = traversePoint(DBI_FAST_TRAVERSE_INC_RAMP_TIME_MS, 0.9f);
    auto decrease = traversePoint(DBI_FAST_TRAVERSE_DEC_RAMP_TIME_MS, 0.0f);
    AutoTraverse traverse(&events, &height, &crosshead, &positions, &valves, &drive, &diagnostics, &lube, &currents,
                          AutoTraverse::Datapoints{*running, *rpm, *torque, *p, *i, *increase, *decrease}, 50);
    // Only the stop is notified, not the ramp times, so the start below has its target while the
    // ramp stays at one step.
    lower->set(0.0f);
    ASSERT_TRUE(traverse.start(1.0f, -1, false));
    EXPECT_EQ(300, traverse.getIncreaseStep());
    EXPECT_EQ(300, traverse.getDecreaseStep());
}

} // namespace
