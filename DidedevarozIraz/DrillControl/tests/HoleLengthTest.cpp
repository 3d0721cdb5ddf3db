// The hole length measurement: counting each stretch of hole once across
// make-ups and break-outs, up-reaming, steps against the movement, the
// length sensor's recovery and the persisted per-pipe values.
#include "Base/items/BaseDbTable.h"
#include "DrillControl/HoleLengthMeasurement.h"

#include <gtest/gtest.h>

#include <boost/intrusive_ptr.hpp>

#include "DrillControlTest/DrillFakes.h"
#include "GearboxTest/InMemoryDatapointServer.h"
#include "QuorSystem/RBSystemEvents.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommonTest/RecordingEventService.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

using namespace rb::drillControl;

// Each test drives a real measurement through fakes that live in the fixture. The measurement
// holds pointers and references into them, so it must be destroyed first, which the tests' local
// unique_ptr ensures. The points in the server outlive a measurement, so a second one built in the
// same test finds the values the first one left.
class HoleLengthTest : public ::testing::Test {
protected:
    std::unique_ptr<HoleLengthMeasurement> build()
    {
        return std::make_unique<HoleLengthMeasurement>(
            &events, &height, &crosshead, &direction, &logger, &server.boolPoint(DBI_HLM_ON),
            &point(DBI_HLM_POS_AT_MAKE), &point(DBI_HLM_BACKED_BEFORE_BREAK),
            &point(DBI_HLM_POS_AT_DEEPEST_DRILLED_WITH_CURRENT_PIPE), &point(DBI_HOLE_LENGTH_M),
            &server.boolPoint(BaseDbTable::DBI_DB_LOADING_PARAMETERS));
    }
    rb::test::InMemoryDatapointServer::Value<zel::datapoint::FloatDatapoint>& point(std::int32_t id)
    {
        return server.floatPoint(id);
    }
    // Takes ownership of the event passed as a plain new expression. Dispatch is followed by
    // delivery, so the effects can be checked right after the call.
    void publish(const boost::intrusive_ptr<zel::events::Event>& event)
    {
        events.dispatch(event);
        events.deliver();
    }
    // Built, started and advancing at the height (metres).
    std::unique_ptr<HoleLengthMeasurement> start(double metres)
    {
        // The height must be in place before the start event, because the reset on that event
        // takes the current position. The first update with the feed advancing then sees no
        // movement, so the hole length stays where it was.
        height.height = metres * 1000.0;
        auto hlm = build();
        publish(new rb::EvSystemUpAndRunning());
        direction.feed = 1;
        hlm->update();
        return hlm;
    }
    void at(HoleLengthMeasurement& hlm, double metres)
    {
        // The fake height is in millimetres while the positions and the hole length are in metres:
        // 2.9 becomes 2900.
        height.height = metres * 1000.0;
        hlm.update();
    }
    float holeLength() { return point(DBI_HOLE_LENGTH_M).get(); }
    bool printed(const std::string& text) const { return logger.has(text); }

    rb::test::InMemoryDatapointServer server;
    rigc::test::RecordingEventService events;
    drilltest::FakeHeight height;
    drilltest::FakeCrosshead crosshead;
    drilltest::FakeDirection direction;
    toolstest::TraceRecorder logger;
};

} // namespace

TEST_F(HoleLengthTest, DrillingDownwardsCountsEachStretchOnce)
{
    auto hlm = start(3.0);
    EXPECT_TRUE(printed("HLM: System started"));
    EXPECT_TRUE(printed("HLM: Reset data. (Pos=3.000)")) << "items never written: a first start resets";
    EXPECT_FLOAT_EQ(9999.0F, point(DBI_HLM_POS_AT_MAKE).get());
    // Downwards the position falls as the hole gets deeper, so the start position 3.0 is the
    // deepest point so far and 2.9 adds 0.1.
    EXPECT_FLOAT_EQ(3.0F, point(DBI_HLM_POS_AT_DEEPEST_DRILLED_WITH_CURRENT_PIPE).get());
    at(*hlm, 2.9);
    EXPECT_NEAR(0.1, holeLength(), 1e-6);
    at(*hlm, 2.95);
    EXPECT_NEAR(0.1, holeLength(), 1e-6) << "backing is not counted";
    at(*hlm, 2.92);
    EXPECT_NEAR(0.1, holeLength(), 1e-6) << "above the deepest point";
    // The last position was 2.92, but the deepest was 2.9, so the step adds 2.9 - 2.85 = 0.05 and
    // not 0.07.
    at(*hlm, 2.85);
    EXPECT_NEAR(0.15, holeLength(), 1e-6) << "only below the deepest point";
    EXPECT_NEAR(2.85, hlm->getPosAtDeepestDrilledWithCurrentPipe(), 1e-9);

    // Break-out after backing 0.2 off the bottom, then a make-up at 2.0.
    direction.feed = 2;
    // The distance backed is the position at the break less the deepest one: 3.05 - 2.85 = 0.2. It
    // is what later locates the old bottom for the next pipe.
    at(*hlm, 3.05);
    publish(new rb::EvBreakInProgress(1));
    EXPECT_NEAR(0.2, point(DBI_HLM_BACKED_BEFORE_BREAK).get(), 1e-6);
    publish(new rb::EvBreakInProgress(1));
    EXPECT_TRUE(printed("HLM: Break ignored"));
    // The height changes without an update here, so the 2.0 expected after the make-up shows that
    // the event handling reads the height itself.
    height.height = 2000.0;
    publish(new rb::EvMakeupProgress(2));
    EXPECT_NEAR(2.85, point(DBI_HLM_POS_AT_DEEPEST_DRILLED_WITH_CURRENT_PIPE).get(), 1e-6) << "only a completed make";
    publish(new rb::EvMakeupProgress(3));
    EXPECT_FLOAT_EQ(2.0F, point(DBI_HLM_POS_AT_MAKE).get());
    // With nothing drilled by the new pipe the deepest point is 9999, which is higher than the
    // real positions, so downwards the first real one can replace it.
    EXPECT_FLOAT_EQ(9999.0F, point(DBI_HLM_POS_AT_DEEPEST_DRILLED_WITH_CURRENT_PIPE).get());
    direction.feed = 1;
    // The old bottom lies the backed distance past the make-up position: 2.0 - 0.2 = 1.80. Both
    // 1.85 and 1.81 are short of it. At 1.75 the step counts from 1.81, giving 0.15 + 0.06 = 0.21.
    at(*hlm, 2.0);
    at(*hlm, 1.85);
    at(*hlm, 1.81);
    EXPECT_NEAR(0.15, holeLength(), 1e-6) << "the new pipe drills down to the old bottom (1.80) first";
    at(*hlm, 1.75);
    EXPECT_NEAR(0.21, holeLength(), 1e-6) << "from min(deepest, last) 1.81";
    at(*hlm, 1.70);
    EXPECT_NEAR(0.26, holeLength(), 1e-6);
}

TEST_F(HoleLengthTest, UpwardsAndUpReaming)
{
    direction.upwards = true;
    auto hlm = start(1.0);
    // Upwards the position grows with depth, so the reset value is at the opposite end from the
    // 9999 used downwards.
    EXPECT_FLOAT_EQ(0.0F, point(DBI_HLM_POS_AT_MAKE).get());
    at(*hlm, 1.1);
    EXPECT_NEAR(0.1, holeLength(), 1e-6);
    direction.increasing = false;
    at(*hlm, 1.2);
    EXPECT_NEAR(0.0, holeLength(), 1e-6) << "up-reaming shortens the remaining hole";
    // The new length is written straight to the point and the next 0.05 is taken from it, 5.0 -
    // 0.05. The measurement must therefore read the point again and not keep a sum of its own.
    point(DBI_HOLE_LENGTH_M).set(5.0F);
    at(*hlm, 1.25);
    EXPECT_NEAR(4.95, holeLength(), 1e-6) << "an operator's correction is the base";
}

// The same stretches by depth, drilled down from 3 m and up from 2 m: going
// back and forth within the hole, a new feed start short of the deepest point,
// and, after a break 0.2 off the bottom and a make-up at 1 m deep, the new
// pipe's way to the old bottom count nothing; past it the hole grows from
// the last point, 1.19 m deep.
TEST_F(HoleLengthTest, EachStretchCountsOnceInBothDirections)
{
    // A make-up is published before the step's update and a break after it, since the backed
    // distance needs the position that the update has just reached.
    enum Then { kNothing, kBreak, kMakeUp };
    struct Step {
        double depth;
        int feed;
        Then then;
        double holeLength;
    };
    // The columns are depth, feed (1 advancing, 2 backing), event and expected length. The break
    // at 0.0 after a deepest 0.2 gives 0.2 backed, so after the make-up at 1.0 the old bottom is
    // at 1.2. Then 1.25 adds 0.06 from 1.19, and 1.3 adds 0.05.
    const Step steps[] = {
        {0.1, 1, kNothing, 0.1},   {0.05, 1, kNothing, 0.1}, {0.08, 1, kNothing, 0.1}, {0.15, 1, kNothing, 0.15},
        {0.05, 2, kNothing, 0.15}, {0.1, 1, kNothing, 0.15}, {0.2, 1, kNothing, 0.2},  {0.0, 2, kBreak, 0.2},
        {1.0, 1, kMakeUp, 0.2},    {1.15, 1, kNothing, 0.2}, {1.19, 1, kNothing, 0.2}, {1.25, 1, kNothing, 0.26},
        {1.3, 1, kNothing, 0.31},
    };
    for (const bool upwards : {false, true}) {
        direction.upwards = upwards;
        const double top = upwards ? 2.0 : 3.0;
        const auto positionAt = [&](double depth) { return upwards ? top + depth : top - depth; };
        // The points keep their values from the first pass, and a reset leaves the hole length
        // alone, so without this the upward pass would begin at 0.31.
        point(DBI_HOLE_LENGTH_M).set(0.0F);
        point(DBI_HLM_POS_AT_MAKE).set(0.0F);
        point(DBI_HLM_BACKED_BEFORE_BREAK).set(0.0F);
        point(DBI_HLM_POS_AT_DEEPEST_DRILLED_WITH_CURRENT_PIPE).set(0.0F);
        auto hlm = start(top);
        for (const Step& step : steps) {
            direction.feed = step.feed;
            if (step.then == kMakeUp) {
                height.height = positionAt(step.depth) * 1000.0;
                publish(new rb::EvMakeupProgress(3));
            }
            at(*hlm, positionAt(step.depth));
            if (step.then == kBreak) {
                publish(new rb::EvBreakInProgress(1));
            }
            EXPECT_NEAR(step.holeLength, holeLength(), 1e-6) << (upwards ? "up " : "down ") << step.depth;
        }
        // Depth 1.3 is position 1.7 downwards and 3.3 upwards.
        EXPECT_NEAR(positionAt(1.3), hlm->getPosAtDeepestDrilledWithCurrentPipe(), 1e-6) << upwards;
    }
}

TEST_F(HoleLengthTest, ASetupChangeAndTheSensorRecoveryReBase)
{
    auto hlm = start(3.0);
    crosshead.ok = false;
    at(*hlm, 2.9);
    EXPECT_NEAR(0.1, holeLength(), 1e-6);
    // The position jumps 1.4 m while the sensor is coming back. The first update with the sensor
    // ok only takes 1.5 as the new base, and the following step to 1.4 adds 0.1.
    height.height = 1500.0;
    crosshead.ok = true;
    hlm->update();
    EXPECT_NEAR(0.1, holeLength(), 1e-6) << "a jump while the sensor was not ok adds nothing";
    at(*hlm, 1.4);
    EXPECT_NEAR(0.2, holeLength(), 1e-6);

    logger.lines.clear();
    direction.upwards = true;
    // The changed direction is noticed in the update, which resets at 1.3. The movement from 1.4
    // to 1.3 is therefore not counted in either direction.
    at(*hlm, 1.3);
    EXPECT_TRUE(printed("HLM: Setup changed"));
    EXPECT_FLOAT_EQ(0.0F, point(DBI_HLM_POS_AT_MAKE).get());
    EXPECT_NEAR(0.2, holeLength(), 1e-6) << "a reset keeps the hole length";
    // The check has to stop the test, because the unsigned size less 3 would wrap around with
    // fewer entries and index far outside the vector.
    ASSERT_GE(logger.positioned.size(), 3u);
    EXPECT_EQ("1,1:HLM: holeLength=0.200, pipeDeepestDrilled=1.300, breaks=0        ",
              logger.positioned[logger.positioned.size() - 3]);
    EXPECT_EQ("1,3:HLM: posAtMake=0.000, backedBB=0.000, drillStatus=1          ", logger.positioned.back());
}

TEST_F(HoleLengthTest, ThePerPipeValuesSurviveARebuild)
{
    {
        auto hlm = start(3.0);
        at(*hlm, 2.5);
        // The break at 2.6 after drilling to 2.5 stores 0.1 backed, and the make-up at 2.6 stores
        // that as its position. The rebuilt measurement can work out the old bottom from these two
        // points: 2.6 - 0.1 = 2.5.
        height.height = 2600.0;
        publish(new rb::EvBreakInProgress(1));
        publish(new rb::EvMakeupProgress(3));
    }
    events.clear();
    height.height = 2600.0;
    auto rebuilt = build();
    rebuilt->update();
    EXPECT_NEAR(0.5, holeLength(), 1e-6) << "nothing runs before the system start";
    publish(new rb::EvSystemUpAndRunning());
    // The completed make-up left 9999 in the point. A reset would have replaced it with the
    // current position, 2.6.
    EXPECT_NEAR(9999.0, rebuilt->getPosAtDeepestDrilledWithCurrentPipe(), 1e-9) << "loaded, not reset";
    direction.feed = 1;
    at(*rebuilt, 2.6);
    at(*rebuilt, 2.52);
    EXPECT_NEAR(0.5, holeLength(), 1e-6) << "the old bottom 2.5 is known after the rebuild";
    // This is the first position past the old bottom, and it counts from the last one: 2.52 - 2.45
    // = 0.07 on top of 0.5.
    at(*rebuilt, 2.45);
    EXPECT_NEAR(0.57, holeLength(), 1e-6);

    // A parameter load brings other values.
    point(DBI_HLM_POS_AT_DEEPEST_DRILLED_WITH_CURRENT_PIPE).set(2.0F);
    // Writing false marks the end of the load, and on it the measurement takes over the values now
    // in its points.
    server.boolPoint(BaseDbTable::DBI_DB_LOADING_PARAMETERS).set(false);
    EXPECT_NEAR(2.0, rebuilt->getPosAtDeepestDrilledWithCurrentPipe(), 1e-6);
}

TEST_F(HoleLengthTest, SwitchingOffStopsAndSwitchingOnResets)
{
    auto hlm = start(3.0);
    server.boolPoint(DBI_HLM_ON).set(false);
    // While off, neither the movement to 2.0 nor the make-up has an effect. Switching on then
    // resets at the present height, so the deepest point becomes 2.0 and the metre passed in
    // between is not counted.
    at(*hlm, 2.0);
    publish(new rb::EvMakeupProgress(3));
    EXPECT_EQ(0.0F, holeLength());
    EXPECT_FLOAT_EQ(9999.0F, point(DBI_HLM_POS_AT_MAKE).get()) << "no make while off";
    server.boolPoint(DBI_HLM_ON).set(true);
    EXPECT_FLOAT_EQ(2.0F, point(DBI_HLM_POS_AT_DEEPEST_DRILLED_WITH_CURRENT_PIPE).get());
    logger.lines.clear();
    publish(new rb::EvHoleIsStartedOrStopped(false));
    EXPECT_TRUE(logger.lines.empty());
    publish(new rb::EvHoleIsStartedOrStopped(true));
    EXPECT_TRUE(printed("HLM: Received hole started"));
    // The height is the one null argument, so it is what the constructor must reject.
    EXPECT_THROW(HoleLengthMeasurement(&events, nullptr, &crosshead, &direction, &logger, &server.boolPoint(1),
                                       &point(2), &point(3), &point(4), &point(5), &server.boolPoint(6)),
                 zel::assert::AssertNotNullFailure);
}

TEST_F(HoleLengthTest, SwitchedOnBeforeTheSensorRunsItMeasuresFromWhereTheSensorFirstReads)
{
    server.boolPoint(DBI_HLM_ON).set(false);
    auto hlm = start(0.0);
    crosshead.ok = false;
    hlm->update();
    // There is no valid reading yet at switch-on, and the height still says 0.0. Kept as the
    // deepest point, 0.0 would lie below the real positions and downward drilling would add
    // nothing. The reset therefore has to take effect at the first ok reading, 26.9.
    server.boolPoint(DBI_HLM_ON).set(true);
    height.height = 26900.0;
    crosshead.ok = true;
    hlm->update();
    EXPECT_FLOAT_EQ(26.9F, point(DBI_HLM_POS_AT_DEEPEST_DRILLED_WITH_CURRENT_PIPE).get());
    at(*hlm, 26.8);
    // The point holds floats, which near 27 are about 2e-6 apart, so the tolerance is wider than
    // in the other tests.
    EXPECT_NEAR(0.1, holeLength(), 1e-5) << "downwards from the first real position";
    crosshead.ok = false;
    hlm->update();
    crosshead.ok = true;
    // The recovery makes 26.75 the new base without counting the 0.05 passed since 26.8. The next
    // step to 26.7 is counted from there.
    at(*hlm, 26.75);
    EXPECT_NEAR(0.1, holeLength(), 1e-5) << "a sensor drop after a real reset keeps the deepest point";
    at(*hlm, 26.7);
    EXPECT_NEAR(0.15, holeLength(), 1e-5);
}
