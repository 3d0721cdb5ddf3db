// The states of the orderly end driven one by one over the data object; the
// hole-end test runs them through the machine.
#include "../src/AutoDrillingStates.h"
#include "AutoDrillingDataBench.h"
#include "RBInterface/RigEventIds.h"

namespace {

using drilltest::DataBench;

// Runs single states and their actions without the machine's transitions: what they dispatch is
// only recorded, and the test itself chooses the next step.
class EndBench : public DataBench {
public:
    template <class S>
    void enter()
    {
        // The state object is gone when enter() returns, and act() builds a new action each time.
        // Whatever a step must remember, such as its start time, therefore has to live outside
        // them.
        S state(&data);
        state.enter(*rb::autoDrilling::EvDone::prototype());
    }
    template <class A>
    void act()
    {
        A action(&data);
        action.executeAction(*rb::autoDrilling::EvExecute::prototype());
    }
    // The machine's own events dispatched since the last call.
    template <class Ev>
    bool dispatchedOnly()
    {
        // Prototypes are shared objects, so comparing addresses identifies the event. No event or
        // a second one gives false, and the list is emptied in either case so that the next check
        // sees new events only.
        const bool only = fsm.dispatched.size() == 1 && fsm.dispatched[0].get() == Ev::prototype().get();
        fsm.dispatched.clear();
        return only;
    }
    bool nothingDispatched() const { return fsm.dispatched.empty(); }
};

TEST(AutoDrillingOrderlyEnd, TheFeedStopsWithinThreeAndAHalfSeconds)
{
    using namespace rb::autoDrilling;
    // 0 is a feed that has stopped, 1 one that still runs towards the rock.
    for (int feedAfter : {0, 1}) {
        EndBench b;
        b.server.boolPoint(DBI_DRI_ANTI_JAM_ON).set(true);
        b.direction.feed = 1;
        b.enter<SStopFeed>();
        EXPECT_EQ((std::vector<int>{1}), b.broker.posted);
        EXPECT_FALSE(b.server.boolPoint(DBI_DRI_ANTI_JAM_ON).get());
        ASSERT_EQ(1U, b.timers.cancelled().size());
        // Left pending, this time-out could still arrive while the end is running.
        EXPECT_EQ(EvNetForceResetTimeoutTimerExpired::prototype().get(), b.timers.cancelled()[0].get());
        b.direction.feed = feedAfter;
        b.clock.advance(3499);
        b.act<SStopFeedAction>();
        EXPECT_TRUE(b.nothingDispatched());
        // The verdict falls at 3500 ms in both cases. A feed that stopped early does not shorten
        // the wait, and one still running is not reported before.
        b.clock.advance(1);
        b.act<SStopFeedAction>();
        if (feedAfter == 0) {
            EXPECT_TRUE(b.dispatchedOnly<EvDone>());
        } else {
            EXPECT_TRUE(b.dispatchedOnly<EvQuit>());
            EXPECT_EQ(1, b.report.countOf(EV_DRILL_FEED_WARNING));
        }
    }
}

TEST(AutoDrillingOrderlyEnd, TheBackOffStartsAwayFromTheRockAndMustRun)
{
    using namespace rb::autoDrilling;
    for (int feedAfter : {2, 0}) {
        EndBench b;
        b.crosshead.position = 1000.0;
        b.enter<SStartBackOffFromRock>();
        EXPECT_EQ((std::vector<int>{10}), b.broker.posted);
        // The position is stored on entry because the next state measures its 80 mm from it.
        EXPECT_DOUBLE_EQ(1000.0, b.data.getBackOffStartPos());
        b.direction.feed = feedAfter;
        b.clock.advance(3500);
        b.act<SStartBackOffFromRockAction>();
        if (feedAfter != 0) {
            EXPECT_TRUE(b.dispatchedOnly<EvDone>());
        } else {
            EXPECT_TRUE(b.dispatchedOnly<EvQuit>());
            EXPECT_EQ(1, b.report.countOf(EV_DRILL_FEED_WARNING));
        }
    }
}

TEST(AutoDrillingOrderlyEnd, BackedOffEightyMillimetresInTheDrillModesDirectionOnceTheRotationIsDown)
{
    using namespace rb::autoDrilling;
    struct Case {
        std::int32_t reaming;
        double notYet;
        double backedOff;
    };
    // From 1000, reaming backs off towards smaller positions, 1000 - 80 = 920, and piloting
    // towards larger ones, 1000 + 80 = 1080. notYet is 1 mm short in each case.
    for (const Case& c : {Case{1, 921.0, 920.0}, Case{0, 1079.0, 1080.0}}) {
        EndBench b;
        b.server.longPoint(DBI_DRI_REAMING_ON).set(c.reaming);
        b.server.floatPoint(DBI_DRI_REAMING_START_RPM).set(10.0F);
        b.server.floatPoint(DBI_DRI_PILOTING_START_RPM).set(10.0F);
        b.data.setBackOffStartPos(1000.0);
        b.enter<SBackOffAndRampDownRotation>();
        // The second value is 0 because this test sets no ramp-down time.
        EXPECT_EQ((drilltest::RpmChange{10.0, 0.0}), b.supplier.rpmChanges.back());
        b.crosshead.position = c.backedOff;
        // Each condition is missed once on its own: first the distance is reached at 12 rpm, then
        // 11 rpm is reached 1 mm short. Only both together give EvDone, and 11 passes for a start
        // speed of 10.
        b.rpm.rpm = 12.0;
        b.act<SBackOffAndRampDownRotationAction>();
        EXPECT_TRUE(b.nothingDispatched()) << c.reaming;
        b.rpm.rpm = 11.0;
        b.crosshead.position = c.notYet;
        b.act<SBackOffAndRampDownRotationAction>();
        EXPECT_TRUE(b.nothingDispatched()) << c.reaming;
        b.crosshead.position = c.backedOff;
        b.act<SBackOffAndRampDownRotationAction>();
        EXPECT_TRUE(b.dispatchedOnly<EvDone>()) << c.reaming;
        // Speed and distance still fulfil the end here, yet only EvQuit comes: after 180 s the
        // time-out takes precedence.
        b.clock.advance(180000);
        b.act<SBackOffAndRampDownRotationAction>();
        EXPECT_TRUE(b.dispatchedOnly<EvQuit>());
        EXPECT_EQ(1, b.report.countOf(EV_TIMEOUT_WARNING));
    }
}

TEST(AutoDrillingOrderlyEnd, DrillingMustHaveStoppedAfterTheStopRampAndFinishingReportsDone)
{
    using namespace rb::autoDrilling;
    EndBench b;
    b.supplier.stopRampTime = 2.0;
    b.enter<SStopDrilling>();
    EXPECT_EQ((std::vector<int>{1}), b.broker.posted);
    b.server.boolPoint(DBI_DRILLING_ACTIVE).set(true);
    // The limit is the stop ramp of 2.0 s plus 3.5 s, 5500 ms after entry.
    b.clock.advance(5499);
    b.act<SStopDrillingAction>();
    EXPECT_TRUE(b.nothingDispatched());
    b.clock.advance(1);
    b.act<SStopDrillingAction>();
    EXPECT_TRUE(b.dispatchedOnly<EvQuit>());
    // The clock stands still, so the changed answer comes from the item alone: it is read afresh
    // at every call once the time is over.
    b.server.boolPoint(DBI_DRILLING_ACTIVE).set(false);
    b.act<SStopDrillingAction>();
    EXPECT_TRUE(b.dispatchedOnly<EvDone>());

    b.server.boolPoint(DBI_DRI_ANTI_JAM_ON).set(true);
    // True is saved and the item then set to false, so the true found after SDrillFinishedOk can
    // only be the saved value.
    b.data.saveAntiJam();
    b.server.boolPoint(DBI_DRI_ANTI_JAM_ON).set(false);
    // Finishing must clear the flag, or an error from this sequence would still be set for the
    // next one.
    b.data.setExternalError(true);
    b.enter<SDrillFinishedOk>();
    EXPECT_TRUE(b.dispatchedOnly<EvDone>());
    EXPECT_TRUE(b.server.boolPoint(DBI_DRI_ANTI_JAM_ON).get());
    EXPECT_FALSE(b.data.hasExternalError());
    ASSERT_EQ(1U, b.events.published().size());
    EXPECT_EQ(rb::EvAutoDrillingDone::prototype().get(), b.events.published()[0].get());
    EXPECT_FALSE(b.reported());
}

} // namespace
