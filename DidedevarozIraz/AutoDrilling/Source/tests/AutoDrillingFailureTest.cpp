/*
 * Provokes failures at the steps of a running sequence and checks that they end the same way:
 * rotation ramped down, drilling stopped, one failed report and the machine back in SIdle. A table
 * pairs a way to provoke the failure with the reason it must report, and the loop gives every case
 * a fresh bench. Two further tests cover events that arrive late or during the failure end.
 */
#include <functional>

#include "AutoDrillingRig.h"
#include "RBInterface/RigEventIds.h"

namespace {

using drilltest::DrillBench;

// The failure end after a failed step: the rotation is down at once, and
// drilling stops after 2 s + 3.5 s.
void runFailureEnd(DrillBench& b)
{
    ASSERT_EQ("SRampDownRotationAtFailed", b.state());
    b.rpm.rpm = 0.0;
    b.cycle();
    ASSERT_EQ("SStopDrillingAtFailed", b.state());
    b.advance(5500);
    b.cycle();
    ASSERT_EQ("SIdle", b.state());
}

struct FailureCase {
    const char* name;
    std::function<void(DrillBench&)> provoke;
    // The reason reported, 0 for none.
    std::int32_t reason;
};

void raiseBitForceActive(DrillBench& b)
{
    b.raise(rb::drillControl::drillFeedControl::EvDFCBitforceActive::prototype());
}

const FailureCase kFailureCases[] = {
    {"rotation not up in time", [](DrillBench& b) { b.startSequence(); b.advance(18000); b.cycle(); },
     EV_ROTATION_WARNING},
    {"feed already on at the traverse",
     [](DrillBench& b) {
         b.startSequence();
         // Set before the rotation reaches 5.0, so the feed is already on when this cycle ends the
         // wait for the rotation.
         b.direction.feed = 2;
         b.rpm.rpm = 5.0;
         b.cycle();
     },
     EV_DRILL_FEED_WARNING},
    {"thrust not ready for the traverse",
     [](DrillBench& b) {
         b.diagnostics.set("isThrustReady", false);
         b.startTraverse();
     },
     EV_DRILL_FEED_WARNING},
    {"secondary condition lost while traversing",
     [](DrillBench& b) {
         b.startTraverse();
         b.diagnostics.set("isSecondaryConditionMet", false);
         b.cycle();
     },
     EV_DRILL_FEED_WARNING},
    {"feed not towards the rock in 3.5 s",
     [](DrillBench& b) {
         b.runToStartFeed();
         b.feedControl.active = true;
         b.direction.feed = 2;
         b.advance(3500);
         b.cycle();
     },
     EV_DRILL_FEED_WARNING},
    {"net force off the stored one",
     [](DrillBench& b) {
         b.runToNetForceReset();
         // With 5 stored and a limit of 15 the net force may go up to 20; 21.0 is 16 away. The
         // -11.0 further down is as far off on the other side.
         b.supplier.netForce = 21.0;
         b.cycle();
     },
     EV_NET_FORCE_TOO_HIGH},
    {"penetration rate during the reset",
     [](DrillBench& b) {
         b.runToNetForceReset();
         b.setFloat(DBI_PEN_RATE_MPERHOUR, 5.5F);
         b.cycle();
     },
     EV_PEN_RATE_TOO_HIGH},
    {"reset not started in time",
     [](DrillBench& b) {
         b.runToNetForceReset();
         // No cycle follows: the expired timer is itself the event that the time-out action of the
         // reset handles.
         b.advance(10000);
     },
     EV_NET_FORCE_RESET_FAILED},
    {"reset not done in time",
     [](DrillBench& b) {
         b.runToNetForceReset();
         // The filter starts from zeros, so its mean needs cycles to come near the steady net
         // force. After 23 of them the reset is commanded and the machine waits for it.
         b.cycles(23);
         ASSERT_EQ("SWaitForNetForceReset", b.state());
         b.advance(10000);
     },
     EV_NET_FORCE_RESET_FAILED},
    {"net force off while waiting for the reset",
     [](DrillBench& b) {
         b.runToNetForceReset();
         b.cycles(23);
         b.supplier.netForce = -11.0;
         b.cycle();
     },
     EV_NET_FORCE_TOO_HIGH},
    {"bit force active during the reset",
     [](DrillBench& b) {
         b.runToNetForceReset();
         b.cycles(23);
         b.raise(rb::drillfsm::EvNetForceResetDone::prototype());
         // The event that ends the wait for rock contact is a failure when it comes before that
         // wait.
         raiseBitForceActive(b);
     },
     0},
    {"net force before rock contact",
     [](DrillBench& b) {
         b.runToRockContactWait();
         b.supplier.netForce = 15.5;
         b.cycle();
     },
     EV_NET_FORCE_TOO_HIGH},
    {"penetration rate before rock contact",
     [](DrillBench& b) {
         b.runToRockContactWait();
         b.setFloat(DBI_PEN_RATE_MPERHOUR, 5.5F);
         b.cycle();
     },
     EV_PEN_RATE_TOO_HIGH},
    {"net force above the normal max while the rotation ramps up",
     [](DrillBench& b) {
         b.runToRockContactWait();
         b.supplier.netForce = 61.0;
         raiseBitForceActive(b);
         b.cycle();
     },
     EV_NET_FORCE_TOO_HIGH},
    {"length sensor error while drilling",
     [](DrillBench& b) {
         b.runToRegulatedDrilling();
         b.raise(rb::drillControl::drillFeedControl::EvDrillLengthSensorError::prototype());
     },
     0},
    {"jam shut-down while drilling",
     [](DrillBench& b) {
         b.runToRegulatedDrilling();
         b.raise(rb::drillfsm::EvJamShutDownEnter::prototype());
         // This one meets the failure end already under way and must not cause a second failed
         // report.
         b.raise(rb::drillfsm::EvBitForceControlError::prototype());
     },
     0},
};

TEST(AutoDrillingFailure, EveryFailedStepEndsThroughTheFailureEndWithOneFailedReport)
{
    for (const FailureCase& c : kFailureCases) {
        SCOPED_TRACE(c.name);
        DrillBench b;
        b.build();
        b.setBool(DBI_DRI_ANTI_JAM_ON, true);
        c.provoke(b);
        EXPECT_EQ("SRampDownRotationAtFailed", b.state());
        if (c.reason != 0) {
            EXPECT_EQ(1, b.report.countOf(c.reason));
        }
        EXPECT_FALSE(b.boolItem(DBI_DRI_ANTI_JAM_ON));
        runFailureEnd(b);
        EXPECT_EQ(1, b.report.countOf(EV_AUTO_DRILL_SEQUENCE_FAILED));
        EXPECT_EQ(1, b.events.publishedOf<rb::EvAutoDrillingFailed>());
        EXPECT_EQ(1, b.events.publishedOf<rb::autoDrilling::EvAutoDrillingStopped>());
        EXPECT_TRUE(b.boolItem(DBI_DRI_ANTI_JAM_ON));
        // The trigger reports automatic off when it receives the failed event, and nothing may be
        // reported after it.
        EXPECT_EQ(rb::test::RecordingEventReport::stateReport(EV_AUTO_ON, false), b.report.reports().back());
        EXPECT_FALSE(b.trigger->isSequenceStarted());
        EXPECT_EQ(1, b.broker.posted.back());
        // A timer left running would send its time-out into a later sequence.
        EXPECT_FALSE(b.timers.isPending(rb::autoDrilling::EvNetForceResetTimeoutTimerExpired::prototype().get()));
    }
}

TEST(AutoDrillingFailure, AnOutsideErrorDuringTheFailureEndDoesNotRestartItAndBlocksNoLaterStart)
{
    DrillBench b;
    b.build();
    b.runToRegulatedDrilling();
    b.requestQuit();
    // Called for its effect: it empties the list of entered states, so the check below sees what
    // the error alone caused.
    b.entered();
    b.raise(rb::EvBailingPressureSupervisionError::prototype());
    EXPECT_TRUE(b.entered().empty());
    runFailureEnd(b);
    // checkStartConditions() refuses while an outside error is held, so this start passes only if
    // the error has been cleared by the end of the sequence.
    b.requestStart();
    EXPECT_EQ("SStartRotation", b.state());
}

TEST(AutoDrillingFailure, AStaleNetForceResetTimeoutIsDroppedOutsideTheReset)
{
    DrillBench b;
    b.build();
    b.cycle();
    b.raise(rb::autoDrilling::EvNetForceResetTimeoutTimerExpired::prototype());
    EXPECT_EQ("SIdle", b.state());
    b.runToRockContactWait();
    // The reset is over here, so the late event must neither change the state nor report a failed
    // reset.
    b.raise(rb::autoDrilling::EvNetForceResetTimeoutTimerExpired::prototype());
    EXPECT_EQ("SWaitForRockContact", b.state());
    EXPECT_EQ(0, b.report.countOf(EV_NET_FORCE_RESET_FAILED));
}

} // namespace
