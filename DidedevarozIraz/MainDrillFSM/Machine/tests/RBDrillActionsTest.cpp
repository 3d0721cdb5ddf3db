// The drill actions: the feed and its back-off from the set-point
// histories, the feed outputs of each cycle, the jog feed permission, the
// net-force reset, the stepping of a held rotation command, the catch-rope
// check and the refusal of a missing collaborator.
#include "MainDrillFSM/RBDrillActions.h"

#include <gtest/gtest.h>

#include "DrillActionsFixture.h"
#include "MainDrillFSM/DrillFsmEvents.h"
#include "QuorSystem/AutoEvents.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace {

using drillactionstest::DrillActionsFixture;

class RBDrillActionsTest : public ::testing::Test, public DrillActionsFixture {
protected:
    float item(std::int32_t id) { return readFloat(id); }
};

TEST_F(RBDrillActionsTest, BackOffAfterStartUpFeedsTheZeroMeansAgainstTheLastFeed)
{
    lever(40.0, 50.0);
    struct Case {
        bool forward;
        int backOffDirection;
        const char* backOffFeed;
    };
    // Pressure 400 and flow 500 of 1000 mA; the fresh histories give 0.
    const Case cases[] = {{true, 2, "feed 0 0 0"}, {false, 1, "feed 0 0 1"}};
    for (const Case& c : cases) {
        thrust.calls.clear();
        actions->startFeed(c.forward);
        EXPECT_EQ(c.forward ? 1 : 2, direction.feed);
        actions->startBackOffFeed();
        EXPECT_EQ(c.backOffDirection, direction.feed);
        EXPECT_TRUE(actions->isFeedHistoryFrozen());
        const std::vector<std::string> expected = {std::string("feed 400 500 ") + (c.forward ? "1" : "0"),
                                                   c.backOffFeed};
        EXPECT_EQ(expected, thrust.calls);
        actions->releaseFeedHistory();
    }
}

TEST_F(RBDrillActionsTest, FeedOutputsFollowTheLeverTheRegulationOrTheFrozenHistories)
{
    lever(40.0, 50.0);
    // Not feeding: the lever's set-points are shown, the valves are left.
    actions->updateFeedOutputs();
    EXPECT_TRUE(thrust.calls.empty());
    EXPECT_FLOAT_EQ(40.0f, item(DBI_USED_FEED_PRES));
    EXPECT_FLOAT_EQ(50.0f, item(DBI_USED_FEED_FLOW));

    actions->startFeed(true);
    actions->setFeedActive(true);
    thrust.calls.clear();
    for (int i = 0; i < 200; ++i) {
        actions->updateFeedOutputs();
    }
    EXPECT_EQ("pressure 400", thrust.calls[0]);
    EXPECT_EQ("flow 500", thrust.calls[1]);

    // Frozen: the means of the 200 samples, flow at the back-off 80 %; the
    // histories are not fed, so the regulation's values change nothing.
    actions->startBackOffFeed();
    regulation.active = true;
    regulation.pressure = 90.0;
    regulation.flow = 10.0;
    thrust.calls.clear();
    actions->updateFeedOutputs();
    actions->updateFeedOutputs();
    const std::vector<std::string> frozen = {"pressure 400", "flow 400", "pressure 400", "flow 400"};
    EXPECT_EQ(frozen, thrust.calls);
    EXPECT_FLOAT_EQ(40.0f, item(DBI_USED_FEED_PRES));
    EXPECT_FLOAT_EQ(40.0f, item(DBI_USED_FEED_FLOW));

    // Released while the drill feed control regulates: its actuations are
    // sent and fill the histories.
    server.boolPoint(DBI_DRI_DRILL_FEED_CONTROL_ON).set(true);
    ASSERT_TRUE(feedControl.isDrillFeedControlActive());
    actions->releaseFeedHistory();
    for (int i = 0; i < 200; ++i) {
        actions->updateFeedOutputs();
    }
    EXPECT_FLOAT_EQ(90.0f, item(DBI_USED_FEED_PRES));
    EXPECT_FLOAT_EQ(10.0f, item(DBI_USED_FEED_FLOW));
    thrust.calls.clear();
    actions->startBackOffFeed();
    EXPECT_EQ(std::vector<std::string>{"feed 900 80 0"}, thrust.calls);
}

TEST_F(RBDrillActionsTest, JogFeedOnlyWithThePermissionOfItsCurrent)
{
    actions->jogFeed(-300);
    jogPermission.allowed = false;
    actions->jogFeed(250);
    actions->jogFeed(0);
    actions->stopJogFeed();
    const std::vector<std::string> expected = {"traverse -300", "traverse 0", "traverse 0", "traverse 0"};
    EXPECT_EQ(expected, thrust.calls);
    actions->stopFeed();
    EXPECT_EQ(0, direction.feed);
    EXPECT_EQ("stop", thrust.calls.back());
}

TEST_F(RBDrillActionsTest, NetForceResetMakesTheMeanForceTheOffsetAfterFiveSeconds)
{
    sensors.cap = 30.0;
    sensors.rod = 10.0;
    actions->startNetForceReset();
    EXPECT_EQ(1, events.dispatchedOf<rb::drillfsm::EvNetForceResetStart>());
    EXPECT_EQ(std::vector<std::string>{"set 89 2"}, keyLed.calls);
    for (int ms = 0; ms < 5000; ms += 50) {
        advance(50);
        actions->runNetForceReset();
        ASSERT_EQ(0, events.dispatchedOf<rb::drillfsm::EvNetForceResetDone>()) << ms;
    }
    sensors.cap = 40.0; // a sample of 30 among 100 of 20
    advance(50);
    actions->runNetForceReset();
    EXPECT_EQ(1, events.dispatchedOf<rb::drillfsm::EvNetForceResetDone>());
    EXPECT_NEAR(20.0 + 10.0 / 101.0, drillInput.getNetForceOffset(), 1e-9);
    EXPECT_EQ("off 89", keyLed.calls.back());
    EXPECT_FALSE(actions->isNetForceResetRunning());
    advance(50);
    actions->runNetForceReset();
    EXPECT_EQ(1, events.dispatchedOf<rb::drillfsm::EvNetForceResetDone>());
}

TEST_F(RBDrillActionsTest, AHeldIncreaseStepsAtOnceAndThenEvery300Ms)
{
    param(DBI_DRI_PILOTING_START_RPM, 20.0f);
    param(DBI_DRI_ROTA_MAX_RPM_PILOTING, 100.0f);
    db.setFloat(rotationtest::item(DBI_DRILL_RPM_INCDEC_PROCENT_MIN), 10.0);
    db.setFloat(rotationtest::item(DBI_DRILL_RPM_INCDEC_PROCENT_MIDDLE), 10.0);
    db.setFloat(rotationtest::item(DBI_DRILL_RPM_INCDEC_PROCENT_MAX), 10.0);
    toIdle();
    actions->startRotation(0);
    ASSERT_TRUE(is(Fsm::kNormalStart));
    actions->setAutoRotationOn(true);

    struct Case {
        bool rampActive;
        int steps;
    };
    for (const Case& c : {Case{false, 4}, Case{true, 0}}) {
        drillParamItem(rotationtest::boolOrder(DBI_DRIVE_RPM_RAMP_ACTIVE, c.rampActive));
        drillInputManager.command = 11;
        actions->repeatRotationStep();
        drillInputManager.command = 5;
        int steps = 0;
        double speed = fsm->getSpeedSetPoint();
        // Cycles of 50 ms: steps at 0, 350, 700 and 1050 ms (a watch expires
        // once more than its 300 ms have passed).
        for (int ms = 0; ms < 1100; ms += 50) {
            actions->repeatRotationStep();
            if (fsm->getSpeedSetPoint() != speed) {
                ++steps;
                speed = fsm->getSpeedSetPoint();
            }
            advance(50);
        }
        EXPECT_EQ(c.steps, steps) << c.rampActive;
    }
}

TEST_F(RBDrillActionsTest, CatchRopeCheckArmsAboveOneAndAHalfLimitsAndStopsBelowTheLimit)
{
    drillParamItem(rotationtest::longOrder(DBI_DRI_REAMING_ON, 1));
    drillParamItem(rotationtest::boolOrder(DBI_CHECK_DRILL_STRING_ON, true));
    drillParamItem(rotationtest::floatOrder(DBI_CHECK_DRILL_STRING_THRUST_LIMIT, 100.0f));
    struct Step {
        double totalForce;
        bool armed;
        bool goOn;
    };
    // The force of the feed-output step, sign dropped.
    const Step steps[] = {{-150.0, false, true}, {-151.0, true, true}, {120.0, true, true}, {100.0, true, true},
                          {99.0, false, false}, {99.0, false, true}};
    for (const Step& s : steps) {
        sensors.cap = s.totalForce;
        actions->updateInputs();
        actions->updateFeedOutputs();
        EXPECT_EQ(s.goOn, actions->checkCatchRopeStop()) << s.totalForce;
        EXPECT_EQ(s.armed, actions->isCatchRopeArmed()) << s.totalForce;
    }
    EXPECT_EQ(1, events.dispatchedOf<rb::EvDrillStingCatchRopeDrillStop>());
    ASSERT_EQ(1u, report.reports().size());
    EXPECT_EQ(95, report.reports()[0].eventId);

    // Without reaming the check never arms.
    drillParamItem(rotationtest::longOrder(DBI_DRI_REAMING_ON, 0));
    sensors.cap = 1000.0;
    actions->updateFeedOutputs();
    EXPECT_TRUE(actions->checkCatchRopeStop());
    EXPECT_FALSE(actions->isCatchRopeArmed());
}

TEST_F(RBDrillActionsTest, CyclicInputsForcesAndSupervisions)
{
    sensors.cap = 50.0;
    sensors.rod = 20.0;
    drillInput.setNetForceOffset(40.0);
    actions->updateInputs();
    EXPECT_EQ(1, drillInputManager.updates);
    EXPECT_EQ(1, jogInputManager.panel.updates);
    actions->updateForces();
    EXPECT_FLOAT_EQ(-10.0f, item(DBI_DRI_SIGNED_NET_FORCE_IN_KN));
    EXPECT_FLOAT_EQ(30.0f, item(DBI_DRI_SIGNED_TOTAL_FORCE_IN_KN));
    actions->superviseFeed();
    EXPECT_EQ(std::vector<double>{10.0}, wobSupervision.values);
    EXPECT_TRUE(rateSupervision.values.empty()); // penetration-rate supervision off
    actions->resetFeedSupervisions();
    EXPECT_EQ(1, wobSupervision.resets);
    EXPECT_EQ(1, rateSupervision.resets);
}

TEST_F(RBDrillActionsTest, BackOffTimerOfZeroStartsNothing)
{
    actions->startBackOffTimer(100);
    advance(150);
    EXPECT_TRUE(actions->isBackOffTimerExpired());
    actions->startBackOffTimer(0);
    EXPECT_TRUE(actions->isBackOffTimerExpired());
    actions->startBackOffTimer(1000);
    EXPECT_FALSE(actions->isBackOffTimerExpired());
}

TEST_F(RBDrillActionsTest, RemoteIndicatorNeedsARemoteControl)
{
    db.setBool(rotationtest::item(DBI_REMOTE_OUT_FK11), false);
    actions->setRemoteIndicator(true);
    EXPECT_FALSE(readBool(DBI_REMOTE_OUT_FK11));
    EXPECT_EQ(nullptr, actions->getRemoteLeverPair());
}

TEST(RBDrillActionsConstructionTest, AMissingCollaboratorIsNamed)
{
    DrillActionsFixture fixture;
    RBDrillActions::Collaborators parts = fixture.collaborators;
    parts.thrust = nullptr;
    try {
        RBDrillActions actions(parts, RBDrillActions::Options(), &ManualTickCount::ticks);
        FAIL() << "built without feed valves";
    } catch (const zel::assert::AssertNotNullFailure& failure) {
        EXPECT_NE(std::string::npos, std::string(failure.what()).find("'RBDrillActions::m_pThrust' must not be null."));
    }
    DrillActionsFixture remote(true);
    EXPECT_NE(nullptr, remote.actions->getRemoteLeverPair());
    remote.db.setBool(rotationtest::item(DBI_REMOTE_OUT_FK11), false);
    remote.actions->setRemoteIndicator(true);
    EXPECT_TRUE(remote.readBool(DBI_REMOTE_OUT_FK11));
}

} // namespace
