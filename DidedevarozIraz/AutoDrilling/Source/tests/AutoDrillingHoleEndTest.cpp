// The stop position reached while the sequence feeds ends it, through the
// machine: orderly (feed stop, back-off, stop of drilling and done), or, with
// the automatic shutdown switched on, at once and without a command.
#include <functional>

#include "AutoDrillingRig.h"
#include "RBInterface/RigEventIds.h"

namespace {

using drilltest::DrillBench;
using drilltest::RpmChange;
using Names = std::vector<std::string>;

// Drives the end through the manual clock, the feed direction, the speed and the crosshead
// position. entered() empties its list at each call, while completed() searches the transitions of
// the whole run and the broker's list grows until the test clears it.
TEST(AutoDrillingHoleEnd, TheStopPositionInRegulatedDrillingRunsTheOrderlyEndToIdle)
{
    DrillBench b;
    b.build();
    // The item starts out false, so the true asserted after the run-up can only come from the
    // sequence itself, and the false after the feed stop shows that it took its own setting back.
    b.setBool(DBI_DRI_ANTI_JAM_ON, false);
    b.runToRegulatedDrilling();
    ASSERT_TRUE(b.boolItem(DBI_DRI_ANTI_JAM_ON));
    b.entered();
    b.broker.posted.clear();
    b.rpm.rpm = 17.0;

    b.raise(rb::drillfsm::EvDrillStopPosReached::prototype());
    EXPECT_EQ((Names{"SStopFeed"}), b.entered());
    EXPECT_TRUE(b.completed("DrillWithRegulatorAtNormalSetting -> StopFeed (EvDrillStopPosReached)"));
    EXPECT_EQ((std::vector<int>{1}), b.broker.posted);
    EXPECT_FALSE(b.boolItem(DBI_DRI_ANTI_JAM_ON));
    // Announced again in the following cycles: the feed stop runs on.
    b.raise(rb::drillfsm::EvDrillStopPosReached::prototype());
    b.direction.feed = 0;
    // 3499 + 1 = 3500 ms: the feed already reads 0, yet the step waits out its full time before it
    // goes on.
    b.advance(3499);
    b.cycle();
    EXPECT_TRUE(b.entered().empty());
    b.advance(1);
    b.cycle();
    EXPECT_EQ((Names{"SStartBackOffFromRock"}), b.entered());
    EXPECT_EQ((std::vector<int>{1, 10}), b.broker.posted);

    // 2 stands for the feed running away from the rock, where 1 runs towards it. A feed still at 0
    // after the 3500 ms would quit the sequence instead of going on.
    b.direction.feed = 2;
    b.raise(rb::drillfsm::EvDrillStopPosReached::prototype());
    b.advance(3500);
    b.cycle();
    EXPECT_EQ((Names{"SBackOffAndRampDownRotation"}), b.entered());
    // build() sets 10 rpm as the start speed and 30 s as the ramp-down time, so during the
    // back-off the rotation slows to its start speed and does not stand still.
    EXPECT_EQ((RpmChange{10.0, 30.0}), b.supplier.rpmChanges.back());
    b.rpm.rpm = 11.0;
    // The back-off began at 1000, the bench's start position: 1079 makes 79 mm and 1080 the
    // required 80 mm. As 11 rpm already counts as ramped down, only the distance still holds the
    // state.
    b.crosshead.position = 1079.0;
    b.cycle();
    EXPECT_EQ("SBackOffAndRampDownRotation", b.state());
    b.crosshead.position = 1080.0;
    b.cycle();
    EXPECT_EQ((Names{"SStopDrilling"}), b.entered());
    EXPECT_EQ((std::vector<int>{1, 10, 1}), b.broker.posted);

    b.direction.feed = 0;
    // 5500 ms is the bench's stop ramp of 2 s plus 3500 ms. The finished state dispatches EvDone
    // on entry, so SIdle follows within the same cycle.
    b.advance(5500);
    b.cycle();
    EXPECT_EQ((Names{"SDrillFinishedOk", "SIdle"}), b.entered());
    EXPECT_TRUE(b.completed("DrillFinishedOk -> Idle (EvDone)"));
    EXPECT_EQ(1, b.events.publishedOf<rb::EvAutoDrillingDone>());
    EXPECT_EQ(0, b.events.publishedOf<rb::EvAutoDrillingFailed>());
    EXPECT_EQ(1, b.events.publishedOf<rb::autoDrilling::EvAutoDrillingStopped>());
    EXPECT_EQ("stop", b.feedControl.calls.back());
    EXPECT_EQ(0, b.report.countOf(EV_AUTO_DRILL_SEQUENCE_FAILED));
    // reported() leaves out the reports made with a state, which is why it can be empty while
    // EV_AUTO_ON is counted twice.
    EXPECT_TRUE(b.reported().empty());
    EXPECT_FALSE(b.boolItem(DBI_DRI_ANTI_JAM_ON));
    EXPECT_EQ(2, b.report.countOf(EV_AUTO_ON));
    EXPECT_FALSE(b.trigger->isSequenceStarted());
    EXPECT_FALSE(b.boolItem(DBI_TRIG_AUTO_DRILLING_SEQUENCE));

    // In idle the stop position starts nothing; a new request starts again.
    b.raise(rb::drillfsm::EvDrillStopPosReached::prototype());
    b.cycle();
    // SIdle is entered once more in these two steps, and no other state with it.
    EXPECT_EQ((Names{"SIdle"}), b.entered());
    b.requestStart();
    EXPECT_EQ("SStartRotation", b.state());
}

TEST(AutoDrillingHoleEnd, WithTheAutomaticShutdownOnTheSequenceFinishesWithoutACommand)
{
    DrillBench b;
    b.build();
    b.setBool(DBI_DRI_ANTI_JAM_ON, false);
    b.runToRegulatedDrilling();
    b.entered();
    b.broker.posted.clear();
    // The run-up has already ordered speed changes, so the test compares with their number instead
    // of expecting an empty list.
    const std::size_t rpmChanges = b.supplier.rpmChanges.size();
    // Switched on only when drilling is under way: the choice between the two ends is made when
    // the stop position arrives, not when the sequence starts.
    b.setBool(DBI_AUTOSHUTDOWN_ACTIVE, true);

    b.raise(rb::drillfsm::EvDrillStopPosReached::prototype());
    // raise() delivers events but runs no execute cycle, so the way to idle needs neither a wait
    // nor a polled check.
    EXPECT_EQ((Names{"SDrillFinishedOk", "SIdle"}), b.entered());
    EXPECT_TRUE(b.completed("DrillWithRegulatorAtNormalSetting -> DrillFinishedOk (EvDrillStopPosReached)"));
    EXPECT_TRUE(b.broker.posted.empty());
    EXPECT_EQ(rpmChanges, b.supplier.rpmChanges.size());
    EXPECT_EQ("stop", b.feedControl.calls.back());
    EXPECT_FALSE(b.boolItem(DBI_DRI_ANTI_JAM_ON));
    EXPECT_EQ(1, b.events.publishedOf<rb::EvAutoDrillingDone>());
    EXPECT_EQ(1, b.events.publishedOf<rb::autoDrilling::EvAutoDrillingStopped>());
    EXPECT_TRUE(b.reported().empty());
    EXPECT_EQ(2, b.report.countOf(EV_AUTO_ON));
    EXPECT_FALSE(b.trigger->isSequenceStarted());
}

TEST(AutoDrillingHoleEnd, TheStopPositionEndsEveryFeedingStepAndNoOther)
{
    // reach brings a newly built bench into state. transition is the piece of trace text to look
    // for, and stays empty where no transition is expected.
    struct Case {
        const char* state;
        std::function<void(DrillBench&)> reach;
        const char* transition;
    };
    const std::vector<Case> feeding{
        {"SStartFeed", [](DrillBench& b) { b.runToStartFeed(); }, "StartFeed -> StopFeed (EvDrillStopPosReached)"},
        {"SStartNetForceReset", [](DrillBench& b) { b.runToNetForceReset(); },
         "pSNetForceReset -> StopFeed (EvDrillStopPosReached)"},
        {"SWaitForRockContact", [](DrillBench& b) { b.runToRockContactWait(); },
         "WaitForRockContact -> StopFeed (EvDrillStopPosReached)"},
        {"SIncreaseRpmToDrillSpeed",
         [](DrillBench& b) {
             b.runToRockContactWait();
             b.supplier.netForce = 25.0;
             b.raise(rb::drillControl::drillFeedControl::EvDFCBitforceActive::prototype());
         },
         "SIncreaseRpmToDrillSpeed -> StopFeed (EvDrillStopPosReached)"},
        {"SRampUpFeedAboveVoidDetection",
         [](DrillBench& b) {
             b.runToRockContactWait();
             b.supplier.netForce = 25.0;
             b.raise(rb::drillControl::drillFeedControl::EvDFCBitforceActive::prototype());
             // 17 rpm is enough to leave the speed increase although the work speed is 20.
             b.rpm.rpm = 17.0;
             b.cycle();
         },
         "RampUpFeed -> StopFeed (EvDrillStopPosReached)"},
        {"SDecreaseRpmToStartDrillingSpeed",
         [](DrillBench& b) {
             b.runToRegulatedDrilling();
             // The net force drops from 25 to 19, just under the reduced target of 20 from
             // build(), and the next cycle starts slowing the rotation.
             b.supplier.netForce = 19.0;
             b.cycle();
         },
         "SDecreaseRpmToStartDrillingSpeed -> StopFeed (EvDrillStopPosReached)"},
    };
    for (const Case& c : feeding) {
        for (bool shutDown : {false, true}) {
            DrillBench b;
            b.build();
            c.reach(b);
            // A failed ASSERT inside a run-up helper returns from that helper only, so the state
            // is checked again here before the event is raised.
            ASSERT_EQ(c.state, b.state());
            b.entered();
            b.setBool(DBI_AUTOSHUTDOWN_ACTIVE, shutDown);
            b.raise(rb::drillfsm::EvDrillStopPosReached::prototype());
            const Names ended = shutDown ? Names{"SDrillFinishedOk", "SIdle"} : Names{"SStopFeed"};
            EXPECT_EQ(ended, b.entered()) << c.state;
            std::string transition = c.transition;
            if (shutDown) {
                // Only the 8 letters of the target are replaced, so "StartFeed -> StopFeed
                // (EvDrillStopPosReached)" becomes "StartFeed -> DrillFinishedOk
                // (EvDrillStopPosReached)". The bracket in the search text ties the match to the
                // target name.
                transition.replace(transition.find("StopFeed ("), 8, "DrillFinishedOk");
            }
            EXPECT_TRUE(b.completed(transition)) << transition;
            // The net-force-reset time-out cannot fail the end later.
            EXPECT_FALSE(
                b.timers.isPending(rb::autoDrilling::EvNetForceResetTimeoutTimerExpired::prototype().get()))
                << c.state;
        }
    }

    const std::vector<Case> notFeeding{
        {"SFastTraverse", [](DrillBench& b) { b.startTraverse(); }, ""},
        {"SRampDownRotationAtFailed",
         [](DrillBench& b) {
             b.runToRegulatedDrilling();
             // With the rotation still at 20 rpm, the cycle that takes the quit leaves the machine
             // in the ramp-down.
             b.rpm.rpm = 20.0;
             b.requestQuit();
         },
         ""},
    };
    for (const Case& c : notFeeding) {
        DrillBench b;
        b.build();
        c.reach(b);
        ASSERT_EQ(c.state, b.state());
        b.entered();
        // No cycle follows, so a state change could only come from this event.
        b.raise(rb::drillfsm::EvDrillStopPosReached::prototype());
        EXPECT_TRUE(b.entered().empty()) << c.state;
        EXPECT_EQ(c.state, b.state());
    }
}

} // namespace
