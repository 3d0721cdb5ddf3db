/*
 * Runs the auto-drilling state machine on a bench of recording doubles and compares the states it
 * enters with the commands, settings, timers and reports it leaves behind. A test sets inputs,
 * calls build, then moves the machine by cycles, raised events or elapsed time. entered() hands
 * out the names gathered since its last call, so a bare call discards the earlier ones, while the
 * lists of feed control calls and broker posts keep growing through a test. The last test checks
 * instead that the manager's constructor refuses null inputs.
 */
#include <cmath>

#include "AutoDrillingRig.h"
#include "RBInterface/RigEventIds.h"
#include "ZelBasic/AssertionFailure.h"

namespace {

using drilltest::DrillBench;
using drilltest::RpmChange;
using Names = std::vector<std::string>;

TEST(AutoDrillingSequence, AfterBuildOnlyTheInactivatedStateAndTheTopAreActive)
{
    DrillBench b;
    b.permission.permitted = false;
    b.build();
    EXPECT_EQ("SAutoInactivated", b.state());
    for (const char* name : {"SAutoActivated", "SIdle", "SDrillingActive", "SNetForceReset"}) {
        EXPECT_FALSE(b.manager->fsm().isInState(b.manager->fsm().stateNamed(name))) << name;
    }
    EXPECT_TRUE(b.manager->fsm().isInState(b.manager->fsm().stateNamed("STop")));
    // Not permitted: every cycle enters the inactivated state again.
    b.cycles(2);
    // Two cycles give two names, so the entry made by build is not in the list.
    EXPECT_EQ((Names{"SAutoInactivated", "SAutoInactivated"}), b.entered());
    EXPECT_TRUE(b.completed("Inactivated -> Inactivated (EvExecute)"));
    EXPECT_EQ(0.0F, b.floatItem(DBI_TEMPORARY_AUTO_DRILLING_FSM_STATE_DEBUG_PRINTOUT));
    ASSERT_EQ(1U, b.positions.added.size());
    EXPECT_EQ(&b.server.floatPoint(DBI_AUTO_DRILL_AUTOTRAVERSE_TO_START_DRILLFEED_POS), b.positions.added[0]);
}

TEST(AutoDrillingSequence, PermittedTheFirstCycleActivatesAndAnEmergencyStopDeactivates)
{
    DrillBench b;
    b.permission.permitted = false;
    b.build();
    // Granting the permission after build is enough: the next cycle re-enters SAutoInactivated and
    // goes on through SAutoActivated to SIdle within the same cycle.
    b.permission.permitted = true;
    b.cycle();
    EXPECT_EQ((Names{"SAutoInactivated", "SAutoActivated", "SIdle"}), b.entered());
    EXPECT_TRUE(b.completed("Inactivated -> Activated (EvAutoMode)"));
    EXPECT_EQ(1.0F, b.floatItem(DBI_TEMPORARY_AUTO_DRILLING_FSM_STATE_DEBUG_PRINTOUT));
    b.cycle();
    EXPECT_EQ((Names{"SIdle"}), b.entered());
    b.setBool(DBI_EMERGENCY_STOP_ACTIVATED, true);
    // The first cycle re-enters SIdle and leaves it by EvQuit, the second re-enters
    // SAutoInactivated. permitted is still true here, so it is the emergency stop that keeps the
    // machine from activating again.
    b.cycles(2);
    EXPECT_EQ((Names{"SIdle", "SAutoInactivated", "SAutoInactivated"}), b.entered());
    EXPECT_TRUE(b.completed("Idle -> Inactivated (EvQuit)"));
    EXPECT_EQ("SAutoInactivated", b.state());
}

TEST(AutoDrillingSequence, ARequestRunsTheSequenceToRegulatedDrillingWithItsCommandsAndSettings)
{
    DrillBench b;
    b.build();
    b.setLong(DBI_DRI_PRC_CONTROL_TYPE, 2);
    b.cycle();
    b.entered();
    b.requestStart();
    EXPECT_EQ((Names{"SIdle", "SCheckStartConditions", "SDrillingActive", "SStartRotation"}), b.entered());
    EXPECT_TRUE(b.completed("Idle -> CheckStartConditions (EvStartSeq)"));
    EXPECT_TRUE(b.boolItem(DBI_DRI_ANTI_JAM_ON));
    EXPECT_EQ(1, b.events.publishedOf<rb::autoDrilling::EvAutoDrillingStarted>());
    EXPECT_EQ((std::vector<int>{5}), b.broker.posted);
    EXPECT_EQ((std::vector<std::string>{"type 2"}), b.feedControl.calls);
    EXPECT_EQ(1, b.report.countOf(EV_AUTO_ON));

    // Half the start speed: on to the fast traverse to 5000 - 300 mm.
    b.rpm.rpm = 4.9;
    // The limit is inclusive: 4.9 keeps waiting, 5.0 goes on.
    b.cycle();
    EXPECT_EQ("SStartRotation", b.state());
    b.rpm.rpm = 5.0;
    b.cycle();
    EXPECT_EQ((Names{"SFastTraverse"}), b.entered());
    EXPECT_TRUE(b.completed("StartRotation -> WaitForRotation (EvDone)"));
    EXPECT_EQ(4700.0F, b.floatItem(DBI_AUTO_DRILL_AUTOTRAVERSE_TO_START_DRILLFEED_POS));
    EXPECT_EQ((std::vector<float>{0.5F}), b.traverse.starts);
    EXPECT_EQ((std::vector<int>{-2}), b.traverse.modes);
    EXPECT_FALSE(b.traverse.rotation);

    b.traverse.reached = true;
    b.cycle();
    EXPECT_EQ((Names{"SStartFeed"}), b.entered());
    EXPECT_EQ(1, b.traverse.stops);
    EXPECT_EQ((std::vector<std::string>{"type 2", "force 20", "penrate 1", "collaring 40 50"}), b.feedControl.calls);
    EXPECT_EQ((std::vector<int>{5, 9}), b.broker.posted);

    b.direction.feed = 1;
    // A feed direction of 1 is not enough; the feed control must be active as well before the net
    // force reset begins.
    b.cycle();
    EXPECT_EQ("SStartFeed", b.state());
    b.feedControl.active = true;
    b.cycle();
    EXPECT_EQ((Names{"SNetForceReset", "SWaitBeforeStartNetForceReset"}), b.entered());

    b.waitOut(1000, "SWaitBeforeStartNetForceReset");
    EXPECT_EQ((Names{"SStartNetForceReset"}), b.entered());
    // The 10 s time-out of the reset is the one timer pending. It must not outlive the reset,
    // which is checked again on reaching SWaitForRockContact.
    ASSERT_EQ(1U, b.timers.scheduled().size());
    EXPECT_EQ(10000, b.timers.scheduled()[0].milliseconds);

    // The mean of 25 samples from zeros: 5 kN, below the highest net force
    // before rock contact (15 kN), is stable once within 1.5 kN of the
    // mean, at the 18th.
    b.cycles(17);
    EXPECT_EQ("SStartNetForceReset", b.state());
    // After 17 samples the mean is 17 * 5 / 25 = 3.4 kN, 1.6 away from 5 and too far. The 18th
    // makes it 3.6 kN, 1.4 away and within the 1.5 allowed.
    b.cycle();
    EXPECT_EQ((Names{"SWaitForNetForceReset"}), b.entered());
    EXPECT_EQ((std::vector<int>{5, 9, 7}), b.broker.posted);
    b.cycle();
    EXPECT_TRUE(b.completed("WaitForNetForceReset -> WaitForNetForceReset (EvExecute)"));

    b.raise(rb::drillfsm::EvNetForceResetDone::prototype());
    EXPECT_EQ((Names{"SWaitForNetForceReset", "SDelay"}), b.entered());
    b.waitOut(250, "SDelay");
    EXPECT_EQ((Names{"SWaitForRockContact"}), b.entered());
    EXPECT_FALSE(b.timers.isPending(rb::autoDrilling::EvNetForceResetTimeoutTimerExpired::prototype().get()));

    b.supplier.netForce = 25.0;
    b.raise(rb::drillControl::drillFeedControl::EvDFCBitforceActive::prototype());
    EXPECT_EQ((Names{"SIncreaseRpmToDrillSpeed"}), b.entered());
    EXPECT_EQ((std::vector<RpmChange>{{20.0, 30.0}}), b.supplier.rpmChanges);
    // The limit is 16, 80 % of the 20 asked for, and it is exclusive: 16.0 waits, 16.1 goes on.
    b.rpm.rpm = 16.0;
    b.cycle();
    EXPECT_EQ("SIncreaseRpmToDrillSpeed", b.state());
    b.rpm.rpm = 16.1;
    b.cycle();
    EXPECT_EQ((Names{"SRampUpFeedAboveVoidDetection"}), b.entered());
    EXPECT_EQ("force 50", b.feedControl.calls[b.feedControl.calls.size() - 2]);
    EXPECT_EQ("penrate 3", b.feedControl.calls.back());

    // (40 - 25) * 1000 / (2 * 5) ms.
    b.waitOut(1500, "SRampUpFeedAboveVoidDetection");
    EXPECT_EQ((Names{"SDrillWithRegulatorsAtNormalSettings"}), b.entered());
    EXPECT_EQ(14.0F, b.floatItem(DBI_TEMPORARY_AUTO_DRILLING_FSM_STATE_DEBUG_PRINTOUT));
    b.cycles(3);
    EXPECT_EQ("SDrillWithRegulatorsAtNormalSettings", b.state());
    // reported() leaves out EV_AUTO_ON, which was counted once above, so an empty list means that
    // the run raised no warning.
    EXPECT_TRUE(b.reported().empty());
}

// The net force of each cycle in SStartNetForceReset (the first value also
// the one stored before it), the tolerance 10 % and the highest net force
// before rock contact 15 kN: the sample at which the reset is commanded, or
// 0 for none before the time-out, which then fails the sequence.
TEST(AutoDrillingSequence, TheNetForceResetWaitsForASteadyForceAlsoNearZero)
{
    struct Case {
        const char* name;
        // Sample 0 is the force before the reset state is reached; the samples from 1 on are set
        // one per cycle.
        double (*force)(int sample);
        int stableAt;
    };
    // The tolerance is 10 % of the mean, but not less than 10 % of 15 kN = 1.5 kN. At 100 kN the
    // 22nd mean is 88, 12 away with 8.8 allowed; the 23rd is 92, 8 away with 9.2 allowed. With 2
    // and 4 kN in turn the 5th mean is 14 / 25 = 0.56, and the sample of 2 is 1.44 away from it.
    const Case cases[] = {
        {"100 kN: within 10 % of the mean of 25 from zeros at the 23rd", [](int) { return 100.0; }, 23},
        {"0 kN", [](int) { return 0.0; }, 1},
        // After an earlier reset the rig's smoothed pressures take the free
        // bit's force down to 0 by a factor each cycle: halved, it is 1.67
        // times the mean at the 4th sample and 0.81 times at the 5th, and
        // never within 10 % of it again.
        {"halved each cycle towards 0", [](int k) { return 2.0 * std::pow(0.5, k); }, 1},
        {"2 and 4 kN in turn", [](int k) { return k % 2 == 1 ? 2.0 : 4.0; }, 5},
        // 2.4 kN above the mean once the zeros are gone, and always more.
        {"rising by 0.2 kN a cycle", [](int k) { return 5.0 + 0.2 * k; }, 0},
    };
    for (const Case& c : cases) {
        DrillBench b;
        b.build();
        b.supplier.netForce = c.force(0);
        b.runToNetForceReset();
        int stableAt = 0;
        // Sixty samples fill the mean of 25 more than twice, so the zeros it starts from no longer
        // matter in the case that never settles.
        for (int k = 1; k <= 60 && stableAt == 0; ++k) {
            b.supplier.netForce = c.force(k);
            b.cycle();
            stableAt = b.state() == "SStartNetForceReset" ? 0 : k;
        }
        EXPECT_EQ(c.stableAt, stableAt) << c.name;
        if (c.stableAt != 0) {
            EXPECT_EQ("SWaitForNetForceReset", b.state()) << c.name;
            EXPECT_EQ(7, b.broker.posted.back()) << c.name;
            continue;
        }
        b.advance(10000);
        EXPECT_EQ(1, b.report.countOf(EV_NET_FORCE_RESET_FAILED)) << c.name;
        EXPECT_EQ("SRampDownRotationAtFailed", b.state()) << c.name;
    }
}

TEST(AutoDrillingSequence, ReamingUsesTheReamingValues)
{
    DrillBench b;
    b.build();
    // Reaming is switched on after build, so the values are chosen when the sequence runs: 4500 in
    // place of the 4700 of piloting, and collaring 45 55 in place of 40 50.
    b.setLong(DBI_DRI_REAMING_ON, 1);
    b.startTraverse();
    EXPECT_EQ(4500.0F, b.floatItem(DBI_AUTO_DRILL_AUTOTRAVERSE_TO_START_DRILLFEED_POS));
    b.traverse.reached = true;
    b.cycle();
    EXPECT_EQ("collaring 45 55", b.feedControl.calls.back());
    EXPECT_EQ(0, b.bailing.asked);
}

TEST(AutoDrillingSequence, TheStepTimersFollowTheRampTimes)
{
    struct Case {
        double startRampTime;
        std::uint64_t rotationMs;
    };
    // The time-out is twice the start ramp time plus 2 s: 2 * 8 + 2 = 18 s, and 2 s for a ramp
    // time of 0. The test does not raise the rotation speed, so the timer ends the state.
    for (const Case& c : {Case{8.0, 18000}, Case{0.0, 2000}}) {
        DrillBench b;
        b.supplier.startRampTime = c.startRampTime;
        b.build();
        b.startSequence();
        b.waitOut(c.rotationMs, "SStartRotation");
        EXPECT_EQ("SRampDownRotationAtFailed", b.state()) << c.startRampTime;
        EXPECT_EQ(1, b.report.countOf(EV_ROTATION_WARNING));
    }
}

TEST(AutoDrillingSequence, TheRotationRampToWorkSpeedTimesOutAfterTwiceTheRampUpTime)
{
    DrillBench b;
    b.build();
    b.runToRockContactWait();
    b.supplier.netForce = 25.0;
    b.raise(rb::drillControl::drillFeedControl::EvDFCBitforceActive::prototype());
    b.waitOut(60000, "SIncreaseRpmToDrillSpeed");
    EXPECT_EQ("SRampDownRotationAtFailed", b.state());
    EXPECT_EQ(1, b.report.countOf(EV_ROTATION_WARNING));
}

TEST(AutoDrillingSequence, TheFastTraverseGivesUpAfterSixtySeconds)
{
    DrillBench b;
    b.build();
    b.startTraverse();
    b.waitOut(60000, "SFastTraverse");
    EXPECT_EQ("SRampDownRotationAtFailed", b.state());
    EXPECT_EQ(1, b.report.countOf(EV_DRILL_FEED_WARNING));
    EXPECT_EQ(2, b.traverse.stops);
}

TEST(AutoDrillingSequence, WithoutAnAutomaticTraverseTheFeedStartsWhereTheCrossheadStands)
{
    for (const bool thrustReady : {true, false}) {
        DrillBench b;
        // The argument false leaves out the automatic traverse: SFastTraverse is not waited in,
        // and thrust readiness decides here between the feed and the failure end, with no time-out
        // to wait for.
        b.build(false);
        b.diagnostics.set("isThrustReady", thrustReady);
        b.startTraverse();
        EXPECT_EQ(thrustReady ? "SStartFeed" : "SRampDownRotationAtFailed", b.state());
        EXPECT_EQ(thrustReady ? 0 : 1, b.report.countOf(EV_DRILL_FEED_WARNING));
    }
}

TEST(AutoDrillingSequence, LostRockContactRampsDownAndWaitsForContactAgain)
{
    DrillBench b;
    b.build();
    b.runToRegulatedDrilling();
    b.entered();
    b.supplier.netForce = 19.0;
    // At 19 kN the contact counts as lost: one cycle sets pressure and flow to 0 and asks for the
    // start speed of 10 again.
    b.cycle();
    EXPECT_EQ((Names{"SDecreaseRpmToStartDrillingSpeed"}), b.entered());
    EXPECT_EQ((std::vector<double>{0.0}), b.supplier.pressures);
    EXPECT_EQ((std::vector<double>{0.0}), b.supplier.flows);
    EXPECT_EQ((RpmChange{10.0, 30.0}), b.supplier.rpmChanges.back());
    // The limit is 12, the start speed plus 20 %, and it is exclusive: 12.0 waits, 11.9 goes on.
    // The sequence resumes at the wait for contact, without a new net force reset.
    b.rpm.rpm = 12.0;
    b.cycle();
    EXPECT_EQ("SDecreaseRpmToStartDrillingSpeed", b.state());
    b.rpm.rpm = 11.9;
    b.cycle();
    EXPECT_EQ((Names{"SWaitForRockContact"}), b.entered());
    EXPECT_TRUE(b.completed("SDecreaseRpmToStartDrillingSpeed -> WaitForRockContact (EvDone)"));
}

TEST(AutoDrillingSequence, AQuitEndsThroughTheFailureEndWithOneFailedReport)
{
    DrillBench b;
    b.build();
    b.runToRegulatedDrilling();
    b.entered();
    b.rpm.rpm = 20.0;
    b.direction.feed = 1;
    b.requestQuit();
    EXPECT_EQ((Names{"SRampDownRotationAtFailed"}), b.entered());
    EXPECT_FALSE(b.boolItem(DBI_DRI_ANTI_JAM_ON));
    EXPECT_EQ((RpmChange{10.0, 30.0}), b.supplier.rpmChanges.back());
    // Here 12.0 is low enough, unlike in the ramp after lost rock contact, which needs less than
    // 12.0.
    b.rpm.rpm = 12.0;
    b.cycle();
    EXPECT_EQ((Names{"SStopDrillingAtFailed"}), b.entered());
    EXPECT_EQ(1, b.broker.posted.back());
    // Stop ramp 2 s + 3.5 s, drilling stopped or not.
    b.setBool(DBI_DRILLING_ACTIVE, true);
    b.waitOut(5500, "SStopDrillingAtFailed");
    EXPECT_EQ((Names{"SDrillFailed", "SIdle"}), b.entered());
    EXPECT_EQ(1, b.report.countOf(EV_AUTO_DRILL_SEQUENCE_FAILED));
    // The failed event published on the way to SIdle is what frees the trigger: EV_AUTO_ON is
    // reported a second time, now off, and the request item is cleared.
    EXPECT_EQ(1, b.events.publishedOf<rb::EvAutoDrillingFailed>());
    EXPECT_EQ(1, b.events.publishedOf<rb::autoDrilling::EvAutoDrillingStopped>());
    EXPECT_EQ("stop", b.feedControl.calls.back());
    EXPECT_FALSE(b.boolItem(DBI_DRI_ANTI_JAM_ON));
    EXPECT_EQ(2, b.report.countOf(EV_AUTO_ON));
    EXPECT_FALSE(b.trigger->isSequenceStarted());
    EXPECT_FALSE(b.boolItem(DBI_TRIG_AUTO_DRILLING_SEQUENCE));
}

TEST(AutoDrillingSequence, TheFailureRampUsesTheQuickStopUnderAnEmergencyStopAndTimesOut)
{
    DrillBench b;
    b.build();
    b.runToRockContactWait();
    b.rpm.rpm = 20.0;
    b.setBool(DBI_EMERGENCY_STOP_ACTIVATED, true);
    b.requestQuit();
    EXPECT_EQ("SRampDownRotationAtFailed", b.state());
    // The emergency stop changes the request from 10.0, 30.0 to 0.0, 1.0. The list has one entry
    // because the run stopped before the raise to work speed.
    EXPECT_EQ((std::vector<RpmChange>{{0.0, 1.0}}), b.supplier.rpmChanges);
    // Ramp-down 30 s + 2 s.
    b.waitOut(32000, "SRampDownRotationAtFailed");
    // The time-out still counts with the 30 s ramp, although the quick stop asks for 1.0.
    EXPECT_EQ("SStopDrillingAtFailed", b.state());
}

TEST(AutoDrillingSequence, ARotationAlreadyDownEndsTheFailureRampAtTheFirstAction)
{
    DrillBench b;
    b.build();
    b.startSequence();
    b.rpm.rpm = 3.0;
    b.requestQuit();
    EXPECT_TRUE(b.supplier.rpmChanges.empty());
    b.cycle();
    EXPECT_EQ("SStopDrillingAtFailed", b.state());
}

TEST(AutoDrillingSequence, AQuitDuringTheFailureEndRestartsTheRampDown)
{
    DrillBench b;
    b.build();
    b.startSequence();
    b.rpm.rpm = 20.0;
    b.requestQuit();
    b.entered();
    b.raise(rb::EvQuitAutoSequence::prototype());
    EXPECT_EQ((Names{"SRampDownRotationAtFailed"}), b.entered());
    b.rpm.rpm = 5.0;
    b.cycle();
    // This time the machine's own EvQuit is dispatched to it directly. Neither quit leaves
    // SDrillingActive, so that state is not entered again and EvAutoDrillingStarted stays at one.
    b.manager->fsmData().dispatch(rb::autoDrilling::EvQuit::prototype());
    b.deliver();
    EXPECT_EQ((Names{"SStopDrillingAtFailed", "SRampDownRotationAtFailed"}), b.entered());
    EXPECT_TRUE(b.manager->fsm().isInState(b.manager->fsm().stateNamed("SDrillingActive")));
    EXPECT_EQ(1, b.events.publishedOf<rb::autoDrilling::EvAutoDrillingStarted>());
}

} // namespace

namespace {

TEST(AutoDrillingManager, ANullConfigurationOrDatapointServerIsRefused)
{
    drilltest::DrillBench b;
    auto make = [&b](rb::IConfiguration* conf, zel::datapoint::IDatapointServer* server) {
        AutoDrillingFsmManager::Inputs inputs = b.inputs();
        inputs.conf = conf;
        inputs.datapointServer = server;
        AutoDrillingFsmManager manager(inputs);
    };
    EXPECT_THROW(make(nullptr, &b.server), zel::assert::AssertNotNullFailure);
    EXPECT_THROW(make(&b.conf, nullptr), zel::assert::AssertNotNullFailure);
    // The refusal comes before the manager asks for its items: the server passed in the first call
    // was valid, yet this item was not requested from it.
    EXPECT_FALSE(b.server.wasRequested(DBI_DRI_REAMING_ON));
}

} // namespace
