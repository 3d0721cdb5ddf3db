/*
 * Takes the locked drilling states through starting, feeding, refusal and stopping, using the step
 * helpers of the drilling fixture. Each step() gives one lever command, with 11 as the released
 * lever, and a longer time where a start has to be held. Rotation and feed start separately:
 * rotation alone leads to the no-feed state, feed alone to a plain feed state, and both to a
 * feed-and-rotation state. The tests follow these paths by state name, log text, dispatched events
 * and the start-step counters. Many need a released lever between two commands, because a held
 * command is often ignored.
 */
#include <gtest/gtest.h>

#include <functional>

#include "DrillingStatesFixture.h"
#include "MainDrillFSM/DrillFsmEvents.h"
#include "QuorSystem/AutoEvents.h"

namespace machinetest {
namespace {

using Lines = std::vector<std::string>;
using namespace rb::drillfsm;

class LockedDrillStatesTest : public ::testing::Test, public DrillingStatesFixture {};

TEST_F(LockedDrillStatesTest, RotationThenPilotFeedAfterTheOperatorLetGo)
{
    step(5);
    // The rotation command is first seen, then held for a second, and the step after that finds
    // the rotation started.
    step(5, 1000);
    step(5);
    EXPECT_EQ("DSSDrillNoFeed", current());
    EXPECT_TRUE(logged("DSuperiorStateDrillActive enter"));
    EXPECT_TRUE(logged("DStateDrillLockedDrill enter"));
    EXPECT_TRUE(readBool(DBI_DRI_LOCKED_DRILLING_ON));
    EXPECT_TRUE(fsm->rotationMotorIsRunning());
    EXPECT_EQ(1, events.dispatchedOf<EvDrillRotationNoFeedEnter>());

    step(11);
    step(3);
    // Step 1 means that the forward command was seen and is being timed; the feed starts only
    // after the 300 ms and one more step.
    EXPECT_EQ(1, noFeed.getFeedStartStep());
    step(3, 300);
    step(3);
    EXPECT_EQ("DSSDrillForwardFeedAndRota", current());
    EXPECT_TRUE(logged("DSSDrillNoFeed DSWM_WaitForPiloting"));
    EXPECT_EQ(1, events.dispatchedOf<EvDrillRotationAndFeedTowardsRockEnter>());
    ASSERT_FALSE(thrust.calls.empty());
    // Only the kind of the first thrust call is checked, not its value.
    EXPECT_EQ("feed", thrust.calls.front().substr(0, 4));
    EXPECT_TRUE(fsm->isFeedActive());

    // Still held, the command does not end the feeding; once let go it does.
    step(3);
    EXPECT_EQ("DSSDrillForwardFeedAndRota", current());
    // The release makes the next forward command a new one, and a new one ends the feed. The
    // rotation goes on.
    step(11);
    step(3);
    EXPECT_EQ("DSSDrillNoFeed", current());
    EXPECT_EQ(1, events.dispatchedOf<EvLockedDrillFeedOff>());
    EXPECT_FALSE(fsm->isFeedActive());
    EXPECT_TRUE(fsm->isAutoRotationOn());

    // The reverse command ends the feeding; held on, it starts nothing
    // until another command was seen.
    step(11);
    step(3);
    step(3, 300);
    step(3);
    ASSERT_EQ("DSSDrillForwardFeedAndRota", current());
    step(4);
    EXPECT_EQ("DSSDrillNoFeed", current());
    EXPECT_TRUE(logged("DSSDrillForwardFeedAndRota DrillCmd_StartFeedBackward"));
    step(4);
    step(4, 400);
    // Step 3 is the waiting step: even 400 ms of the held reverse command, more than a start
    // needs, do not begin a feed.
    EXPECT_EQ(3, noFeed.getFeedStartStep());
    EXPECT_EQ("DSSDrillNoFeed", current());
}

TEST_F(LockedDrillStatesTest, AFeedRefusedAtTheSecondLookWaitsForAnotherCommand)
{
    startRotation();
    step(4);
    EXPECT_EQ(2, noFeed.getFeedStartStep());
    // The first look has passed with step 2, so the refusal meets the second look after the 300 ms
    // and leads to the waiting step.
    diagnostics.set("checkDrillStart", false);
    step(4, 300);
    step(4);
    EXPECT_EQ(3, noFeed.getFeedStartStep());
    diagnostics.set("checkDrillStart", true);
    // The check allows the feed again and a full second passes, but the command was never let go,
    // so nothing starts. After a release the same sequence works.
    step(4, 1000);
    EXPECT_EQ("DSSDrillNoFeed", current());
    step(11);
    step(4);
    step(4, 300);
    step(4);
    EXPECT_EQ("DSSDrillBackwardFeedAndRota", current());
    EXPECT_EQ(1, events.dispatchedOf<EvDrillRotationAndFeedAwayFromRockEnter>());
}

TEST_F(LockedDrillStatesTest, RefusalsWhileFeedingWithRotation)
{
    struct Case {
        const char* what;
        // Changes one fixture value to cause the refusal; the loop sets all of them back before
        // the next row.
        std::function<void()> refuse;
        const char* state;
        // The complete list of reports expected, so an empty one means that the refusal reports
        // nothing.
        std::vector<std::int32_t> events;
        const char* text;
    };
    const Case cases[] = {
        {"lower limit", [this] { position.lowerLimit = true; }, "DSSDrillNoFeed", {188},
         "DSSDrillForwardFeedAndRota isSWLimitDownReached"},
        {"transport angle", [this] { position.tiltBelow = true; }, "DStateDrillIdlePumpOn", {189},
         "DSSDrillForwardFeedAndRota isTransportAngleLimitDown"},
        {"normal run", [this] { diagnostics.set("checkDrillContinue", false); }, "DStateDrillIdlePumpOn", {},
         "DStateDrillIdlePumpOn enter"},
        {"contactor", [this] { diagnostics.set("getHydDriveContactor", false); }, "DSSDrillNoFeed", {},
         "DSSDrillForwardFeedAndRota !getHydDriveContactor"},
        {"feed", [this] { diagnostics.set("checkDrillStart", false); }, "DSSDrillNoFeed", {},
         "DSSDrillForwardFeedAndRota !getAutoFeedOn || !isOkToFeed"},
        {"weight on bit", [this] { wobSupervision.tripped = true; }, "DSSDrillNoFeed", {501},
         "DSSDrillForwardFeedAndRota EvBitForceControlError"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Everything a row may have changed is restored before backToIdle(), since a refusal left
        // in place would also act on the next start.
        position = MachineLimits();
        diagnostics.set("checkDrillContinue", true);
        diagnostics.set("getHydDriveContactor", true);
        diagnostics.set("checkDrillStart", true);
        wobSupervision.tripped = false;
        backToIdle();
        ASSERT_EQ("DStateDrillIdlePumpOn", current());
        startFeedingWithRotation(true);
        ASSERT_EQ("DSSDrillForwardFeedAndRota", current());
        // Removes the traces of starting, so the reports and log lines below come from the refusal
        // alone.
        clear();
        c.refuse();
        // The lever is released, so the change of state can only come from the refusal and not
        // from a command.
        step(11);
        EXPECT_EQ(c.state, current());
        EXPECT_EQ(c.events, report.eventIds());
        EXPECT_TRUE(logged(c.text));
        // A refusal that ends in the no-feed state stops the feed only and the rotation must go
        // on; for rows ending in idle nothing is asked of it.
        EXPECT_TRUE(fsm->rotationMotorIsRunning() || std::string(c.state) == "DStateDrillIdlePumpOn");
    }
}

TEST_F(LockedDrillStatesTest, StopPositionEveryCycleAndNetForceResetKeepDrilling)
{
    startFeedingWithRotation(false);
    position.stopPosition = true;
    // The count is taken as a base, and two cycles at the stop position must add two events, one
    // for each cycle.
    const int before = events.dispatchedOf<EvDrillStopPosReached>();
    step(11);
    step(11);
    EXPECT_EQ(before + 2, events.dispatchedOf<EvDrillStopPosReached>());
    step(7);
    // The reset command is taken by the state, which leaves 11 in its place, and the feed goes on.
    EXPECT_EQ(11, drillInputManager.command);
    EXPECT_TRUE(fsm->isNetForceResetRunning());
    EXPECT_EQ("DSSDrillBackwardFeedAndRota", current());
}

TEST_F(LockedDrillStatesTest, StopCommands)
{
    // A quick stop is taken in the second step, before the sub-state.
    startFeedingWithRotation(true);
    step(0);
    EXPECT_EQ("DStateQuickStopRotationAndFeed", current());
    EXPECT_TRUE(logged("DStateDrillLockedDrill DrillCmd_QuickStopDrilling"));
    EXPECT_FALSE(readBool(DBI_DRI_LOCKED_DRILLING_ON));
    backToIdle();
    ASSERT_EQ("DStateDrillIdlePumpOn", current());

    // A normal stop waits for the lever's release in idle.
    startRotation();
    step(1);
    EXPECT_EQ("DStateDrillIdlePumpOn", current());
    EXPECT_TRUE(logged("DStateDrillLockedDrill DrillCmd_NormalStopDrilling_2"));
    // The lever has not been released since the stop, so the start step stays 0. After the 11 the
    // same command brings it to 4.
    step(5);
    EXPECT_EQ(0, idle.getStartStep());
    step(11);
    step(5);
    EXPECT_EQ(4, idle.getStartStep());
}

TEST_F(LockedDrillStatesTest, FeedWithoutRotationAddsTheRotationAfterOneSecond)
{
    step(3);
    step(3, 300);
    step(3);
    ASSERT_EQ("DSSDrillForwardFeed", current());
    EXPECT_EQ(1, events.dispatchedOf<EvDrillFeedTowardsRockNoRotaEnter>());
    // In a feed without rotation the rotation command is timed in the same way as in idle: step 4,
    // a second held, then the change of state.
    step(5);
    EXPECT_EQ(4, forwardFeed.getRotationStartStep());
    step(5, 1000);
    step(5);
    EXPECT_EQ("DSSDrillForwardFeedAndRota", current());
    EXPECT_TRUE(logged("DSSDrillForwardFeed DrillCmd_StartOrIncreaseRotation"));
    EXPECT_TRUE(fsm->rotationMotorIsRunning());

    // The other direction ends a feed without rotation in idle.
    backToIdle();
    step(4);
    step(4, 300);
    step(4);
    ASSERT_EQ("DSSDrillBackwardFeed", current());
    // With rotation running the opposite command leads to the no-feed state; here no rotation is
    // left to keep, so drilling ends.
    step(3);
    EXPECT_EQ("DStateDrillIdlePumpOn", current());
    EXPECT_TRUE(logged("DSSDrillBackwardFeed DrillCmd_StartFeedForward"));
}

// A sequence posts its feed start once; the feed state takes it, so that
// the stop it posts next (which enters only while nothing is pending) ends
// the feed.
TEST_F(LockedDrillStatesTest, APostedFeedStartIsTakenSoThatThePostedStopEndsTheFeed)
{
    struct Case {
        int command;
        const char* state;
    };
    const Case cases[] = {{4, "DSSDrillBackwardFeed"}, {3, "DSSDrillForwardFeed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        ASSERT_EQ("DStateDrillIdlePumpOn", current());
        drillInputManager.posted = true;
        // The command is set once and not again for each cycle, so whether it is still pending
        // shows if the state took it.
        drillInputManager.command = c.command;
        cycleWithRotation(50);
        cycleWithRotation(300);
        cycleWithRotation(50);
        ASSERT_EQ(c.state, current());
        ASSERT_TRUE(fsm->isFeedActive());
        cycleWithRotation(50);
        EXPECT_EQ(c.state, current());
        // 11 shows that the start was taken. Were it still pending, the stop posted below could
        // not enter and the feed would run on.
        ASSERT_EQ(11, drillInputManager.command) << "the posted feed start left pending";

        clear();
        drillInputManager.command = 1;
        cycleWithRotation(50);
        EXPECT_EQ("DStateDrillIdlePumpOn", current());
        EXPECT_TRUE(logged("DStateDrillLockedDrill DrillCmd_NormalStopDrilling_2"));
        EXPECT_FALSE(fsm->isFeedActive());
        // The whole list is compared: since clear() the stop must have given one thrust call and
        // no new feed.
        EXPECT_EQ(std::vector<std::string>{"stop"}, thrust.calls);
        EXPECT_EQ(0, direction.feed);
        // Put back so that the next pass starts from idle with a released lever.
        drillInputManager.posted = false;
        step(11);
    }
}

// The increase command steps a rotation that already ran as the state was
// entered at once, one the state's entry started only once the lever has
// been neutral.
TEST_F(LockedDrillStatesTest, TheLeverAdjustsTheRotationOfTheRotatingStates)
{
    // The maximum lies far above the start speed, so the increases below are not cut off.
    param(DBI_DRI_PILOTING_START_RPM, 20.0f);
    param(DBI_DRI_ROTA_MAX_RPM_PILOTING, 100.0f);
    db.setFloat(rotationtest::item(DBI_DRILL_RPM_INCDEC_PROCENT_MIN), 10.0);
    const auto setPoint = [this] { return fsm->getRotationMotor()->getSpeedSetPoint(); };
    struct Case {
        const char* what;
        std::function<void()> enter;
        const char* state;
        // Tells whether holding the command on after the entry already raises the set point.
        bool stepsAtOnce;
    };
    const Case cases[] = {
        {"rotation started in idle", [this] { step(5); step(5, 1000); step(5); }, "DSSDrillNoFeed", true},
        {"rotation running as the feed starts", [this] { startFeedingWithRotation(true); },
         "DSSDrillForwardFeedAndRota", true},
        {"rotation added to the feed", [this] { step(3); step(3, 300); step(3); step(5); step(5, 1000); step(5); },
         "DSSDrillForwardFeedAndRota", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        backToIdle();
        c.enter();
        ASSERT_EQ(c.state, current());
        const double entered = setPoint();
        step(5, 1000);
        step(5);
        const double held = setPoint();
        // In the last row the command that started the rotation is still held, so the set point
        // must not rise; in the other two it must.
        EXPECT_EQ(c.stepsAtOnce, held > entered);
        step(11);
        step(5);
        // After a release the increase has to work in each row, also where the held command did
        // nothing.
        EXPECT_GT(setPoint(), held);
    }
}

TEST_F(LockedDrillStatesTest, ACatchRopeStopEndsReamingInIdle)
{
    drillParamItem(rotationtest::longOrder(DBI_DRI_REAMING_ON, 1));
    drillParamItem(rotationtest::boolOrder(DBI_CHECK_DRILL_STRING_ON, true));
    drillParamItem(rotationtest::floatOrder(DBI_CHECK_DRILL_STRING_THRUST_LIMIT, 100.0f));
    startFeedingWithRotation(false);
    ASSERT_EQ("DSSDrillBackwardFeedAndRota", current());
    // The value must first be above the limit of 100 to arm the supervision; only then does the
    // fall from 160 to 90 count as a break and stop the drilling.
    sensors.cap = 160.0;
    step(11);
    step(11);
    EXPECT_TRUE(fsm->isCatchRopeArmed());
    sensors.cap = 90.0;
    step(11);
    step(11);
    EXPECT_EQ("DStateDrillIdlePumpOn", current());
    EXPECT_TRUE(logged("DStateDrillLockedDrill updateAndCheckCatchRopeStop"));
    EXPECT_TRUE(readBool(DBI_GUI_DRILL_STRING_BREAK));
    EXPECT_EQ(1, events.dispatchedOf<rb::EvDrillStingCatchRopeDrillStop>());
    EXPECT_FALSE(fsm->isFeedActive());
}

TEST_F(LockedDrillStatesTest, AnEmergencyStopWhileDrillingEndsInTheDrillEmergencyStop)
{
    startFeedingWithRotation(true);
    // Called directly and without a step after it, so the change of state and the end of the feed
    // must happen within the call.
    fsm->emergencyStop();
    EXPECT_EQ("DStateDrillEmergencyStop", current());
    EXPECT_FALSE(readBool(DBI_DRI_LOCKED_DRILLING_ON));
    EXPECT_FALSE(fsm->isFeedActive());
}

} // namespace
} // namespace machinetest
