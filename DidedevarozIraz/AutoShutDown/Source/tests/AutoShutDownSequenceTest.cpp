// The automatic shutdown sequence driven through its manager: items,
// events from the event service, cycles and the manual clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "AutoShutDownRig.h"
#include "QuorSystem/AutoEvents.h"
#include "QuorSystem/MotorControlEvents.h"
#include "RBInterface/RigEventIds.h"

namespace shutdowntest {
namespace {

using Names = std::vector<std::string>;
using Ints = std::vector<std::int32_t>;
using Commands = std::vector<int>;

TEST(AutoShutDownSequence, AfterBuildTheMachineWaitsInIdle)
{
    ShutDownBench b;
    b.build();
    EXPECT_EQ("SIdle", b.state());
    // Idle is entered while the manager is being built, before the first cycle, so its entry text
    // is already in the log here.
    EXPECT_EQ(Names{"SIdle"}, b.entered());
    b.cycle();
    EXPECT_EQ("SIdle", b.state());
    EXPECT_TRUE(b.broker.posted.empty());
}

TEST(AutoShutDownSequence, TheStopPositionRunsEveryStepBackToIdle)
{
    ShutDownBench b;
    b.build();
    // Drops the SIdle entry logged by build(), so the list compared at the end of the test starts
    // with SStopFeed.
    b.entered();
    b.stopPosition();
    EXPECT_EQ("SStopFeed", b.state());
    EXPECT_TRUE(b.manager->data().isSequenceRunning());
    ASSERT_EQ(1U, b.mails.sent.size());
    // The start of the sequence sends state 8 and its end sends 9. build() clears the recorded
    // mails, so index 0 is the first mail of the sequence itself.
    EXPECT_EQ(8, b.mails.sent[0].state);
    EXPECT_EQ(ShutDownBench::kSymbolId, b.mails.sent[0].symbol);
    EXPECT_EQ(ShutDownBench::kPosition, b.mails.sent[0].position);

    // The feed is still 1 in this cycle, so the state holds. It is left at the cycle that finds
    // the feed at 0, well before its time-out.
    b.cycle();
    EXPECT_EQ("SStopFeed", b.state());
    b.direction.feed = 0;
    b.cycle();
    EXPECT_EQ("SExcavateRock", b.state());
    EXPECT_TRUE(b.logger.has("TimeRB to excavate rock [ms] 3000"));
    b.advance(2999);
    EXPECT_EQ("SExcavateRock", b.state());
    b.advance(1);
    EXPECT_EQ("SStartBackOffFromRock", b.state());
    EXPECT_TRUE(b.logger.has("Pos now 0.0"));

    // The feed must read 2, away from the rock, by the time the 2500 ms of this state are over,
    // because that is when it is checked.
    b.direction.feed = 2;
    b.advance(2500);
    EXPECT_EQ("SBackOffFromRock", b.state());
    // The back-off setting of 30 is written as it stands to both values. It is not a share of the
    // 60 and 70 that build() put there, which would give 18 and 21. Those earlier values come back
    // when backing off ends.
    EXPECT_DOUBLE_EQ(30.0, b.supplier.flow);
    EXPECT_DOUBLE_EQ(30.0, b.supplier.pressure);
    // Backing off started at 0.0, so this is 79.9 mm of the required 80 and not enough. Exactly
    // 80.0 ends the state, so the limit is inclusive.
    b.crosshead.position = -79.9;
    b.cycle();
    EXPECT_EQ("SBackOffFromRock", b.state());
    b.crosshead.position = -80.0;
    b.cycle();
    EXPECT_TRUE(b.logger.has("Distance backed [mm] 80.0"));
    EXPECT_EQ("SStopBackOff", b.state());
    EXPECT_DOUBLE_EQ(60.0, b.supplier.flow);
    EXPECT_DOUBLE_EQ(70.0, b.supplier.pressure);

    b.direction.feed = 0;
    b.advance(2500);
    EXPECT_EQ("SAfterFlush", b.state());
    // One delivery passes through SStopBailingPump and stops in SStopDrill. state() cannot show
    // such a pass-through state, which is why the entry texts are compared at the end.
    b.advance(4000);
    EXPECT_EQ("SStopDrill", b.state());
    EXPECT_EQ(1, b.events.publishedOf<rb::EvStopBailing>());
    b.cycle();
    EXPECT_EQ("SStopDrill", b.state());
    // SStopDrill holds until drilling is reported inactive. The cycle before this line shows that
    // having entered the state does not end it.
    b.setBool(DBI_DRILLING_ACTIVE, false);
    b.cycle();
    EXPECT_EQ("SWait", b.state());
    // The 5 s wait runs out and SStopMotors is passed within the same delivery, so all three motor
    // events are already published when SEnd is seen.
    b.advance(5000);
    EXPECT_EQ("SEnd", b.state());
    EXPECT_TRUE(b.manager->data().isSequenceEnding());
    EXPECT_EQ(1, b.events.publishedOf<rb::motorcontrol::EvTurnOffRotationMotor>());
    EXPECT_EQ(1, b.events.publishedOf<rb::motorcontrol::EvTurnOffThrustMotor>());
    EXPECT_EQ(1, b.events.publishedOf<rb::motorcontrol::EvTurnOffLubeMotor>());

    // SEnd stays for 20000 ms. The running and ending flags are cleared by the time SIdle is
    // reached, which leaves the manager ready for another sequence.
    b.advance(19999);
    EXPECT_EQ("SEnd", b.state());
    b.advance(1);
    EXPECT_EQ("SIdle", b.state());
    EXPECT_FALSE(b.manager->data().isSequenceRunning());
    EXPECT_FALSE(b.manager->data().isSequenceEnding());

    EXPECT_EQ((Names{"SStopFeed", "SExcavateRock", "SStartBackOffFromRock", "SBackOffFromRock", "SStopBackOff",
                     "SAfterFlush", "SStopBailingPump", "SStopDrill", "SWait", "SStopMotors", "SEnd", "SIdle"}),
              b.entered());
    // In order: 2 stops the feed, 10 starts backing off, 2 stops the feed again after the
    // back-off, and 1 stops the drill.
    EXPECT_EQ((Commands{2, 10, 2, 1}), b.broker.posted);
    EXPECT_EQ((Ints{EV_DRILL_STOP_POS_REACHED, EV_AUTO_SHUTDOWN_START_BACKING_OFF, EV_AUTO_SHUTDOWN_ROTATION,
                    EV_AUTO_SHUTDOWN_ROTATION_PUMP, EV_AUTO_SHUTDOWN_THRUST_PUMP, EV_AUTO_SHUTDOWN_LUBE_PUMP}),
              b.report.eventIds());
    ASSERT_EQ(2U, b.mails.sent.size());
    EXPECT_EQ(9, b.mails.sent[1].state);
    // The stop-drill time-out was left pending and is cancelled by SEnd.
    EXPECT_FALSE(b.timers.isPending(rb::autoShutDown::EvTimeoutTimerExpired::prototype().get()));
}

TEST(AutoShutDownSequence, TheExcavationLastsAtLeast2500Ms)
{
    // The time used is the larger of the setting and 2500 ms: 2 s would be 2000 ms and is raised
    // to 2500, while 3 s stays 3000. The logged text carries the raised value, not the setting.
    const struct {
        std::int32_t seconds;
        std::uint64_t ms;
    } cases[] = {{0, 2500}, {1, 2500}, {2, 2500}, {3, 3000}};
    for (const auto& c : cases) {
        ShutDownBench b;
        b.build();
        b.setLong(DBI_AUTO_SHUTDOWN_EXCAVATE_ROCK_TIME, c.seconds);
        b.stopPosition();
        b.direction.feed = 0;
        b.cycle();
        ASSERT_EQ("SExcavateRock", b.state()) << c.seconds;
        EXPECT_TRUE(b.logger.has("TimeRB to excavate rock [ms] " + std::to_string(c.ms))) << c.seconds;
        // Stopping 1 ms short and then adding that millisecond pins the length exactly from both
        // sides.
        b.advance(c.ms - 1);
        EXPECT_EQ("SExcavateRock", b.state()) << c.seconds;
        b.advance(1);
        EXPECT_EQ("SStartBackOffFromRock", b.state()) << c.seconds;
    }
}

// Feed already off, no rotation, no back-off distance, no after flush and
// no wait: the steps before the motors have nothing to do.
void leaveNothingBeforeTheMotors(ShutDownBench& b)
{
    // Call this after build(), which would overwrite every value set here, and before the stop
    // position, because the steps look at these values as they are entered.
    b.direction.feed = 0;
    // This one flag empties two steps: the excavation is skipped without rotation, although its
    // time is still 3 s, and there is no drill to stop.
    b.setBool(DBI_DRILLING_ACTIVE, false);
    b.setFloat(DBI_AUTO_SHUTDOWN_BACK_OFF_DISTANCE, 0.0F);
    b.setLong(DBI_AUTO_SHUTDOWN_AFTER_FLUSH_TIME, 0);
    b.setLong(DBI_AUTO_SHUTDOWN_TURN_OFF_PUMPS_WAIT_TIME, 0);
}

TEST(AutoShutDownSequence, StepsThatAreNotNeededAreSkipped)
{
    // Nothing before the motors and no bailing pump: straight to the motors.
    ShutDownBench b;
    b.conf.set("hasBailingPump", 0);
    b.build();
    leaveNothingBeforeTheMotors(b);
    b.entered();
    // No cycle and no clock step follows. A step with nothing to do hands over at once, so a
    // single delivered event carries the machine from SIdle to SEnd.
    b.stopPosition();
    EXPECT_EQ("SEnd", b.state());
    EXPECT_EQ((Names{"SStopFeed", "SExcavateRock", "SStartBackOffFromRock", "SAfterFlush", "SStopBailingPump",
                     "SStopDrill", "SWait", "SStopMotors", "SEnd"}),
              b.entered());
    // The wait of 0 s is logged as 0 ms, so it has no lower limit like the 2500 ms of the
    // excavation.
    for (const char* text : {"Feed already off", "Rotation not on. Skipping rock excavation",
                             "Skipping backing from rock", "Skipping after flush", "Skipping stop of bailing",
                             "No drill to stop. Skipping.", "TimeRB to wait [ms] 0"}) {
        EXPECT_TRUE(b.logger.has(text)) << text;
    }
    EXPECT_TRUE(b.broker.posted.empty());
    EXPECT_EQ(0, b.events.publishedOf<rb::EvStopBailing>());
    // Only the motors' reports: no 179, no 185, no 183.
    EXPECT_EQ((Ints{EV_AUTO_SHUTDOWN_ROTATION_PUMP, EV_AUTO_SHUTDOWN_THRUST_PUMP, EV_AUTO_SHUTDOWN_LUBE_PUMP}),
              b.report.eventIds());
    // Only the end's stay is timed.
    ASSERT_EQ(1U, b.timers.scheduled().size());
    EXPECT_EQ(20000, b.timers.scheduled()[0].milliseconds);
}

TEST(AutoShutDownSequence, WithoutThrustAndLubeFlagsOnlyTheRotationMotorIsTurnedOff)
{
    ShutDownBench b;
    b.conf.set("hasLubeMotor", 0);
    b.conf.set("hasLubePump", 0);
    // The bench starts with layout 0, with which the thrust motor is turned off and reported. With
    // 1 both are left out, while the rotation motor is still handled.
    b.conf.set("getThrustMotorLayout", 1);
    b.build();
    leaveNothingBeforeTheMotors(b);
    b.stopPosition();
    EXPECT_EQ("SEnd", b.state());
    EXPECT_EQ(Ints{EV_AUTO_SHUTDOWN_ROTATION_PUMP}, b.report.eventIds());
    EXPECT_EQ(1, b.events.publishedOf<rb::motorcontrol::EvTurnOffRotationMotor>());
    EXPECT_EQ(0, b.events.publishedOf<rb::motorcontrol::EvTurnOffThrustMotor>());
    EXPECT_EQ(0, b.events.publishedOf<rb::motorcontrol::EvTurnOffLubeMotor>());
}

// Brings a bench to SBackOffFromRock with the feed away from the rock.
void backingOff(ShutDownBench& b)
{
    // The helper builds the manager itself. Anything that must hold from the start, such as the
    // crosshead position, is set before calling it; changes to the settings of build() come after
    // it.
    b.build();
    b.stopPosition();
    b.direction.feed = 0;
    b.cycle();
    b.advance(3000);
    b.direction.feed = 2;
    b.advance(2500);
    // A fatal assertion in a helper returns from the helper only, so the calling test would run on
    // in the wrong state and report further failures.
    ASSERT_EQ("SBackOffFromRock", b.state());
}

TEST(AutoShutDownSequence, TheFeedStillOnAfterTheStopFeedTimeOutEndsAndStopsTheDrillOnce)
{
    ShutDownBench b;
    b.build();
    b.stopPosition();
    b.advance(2499);
    EXPECT_EQ("SStopFeed", b.state());
    // Together the two steps show a time-out later than 2499 ms and no later than 4999 ms, not its
    // exact length.
    b.advance(2500);
    EXPECT_EQ("SEnd", b.state());
    EXPECT_EQ((Commands{2, 1}), b.broker.posted);
    // Info messages are on and still no failure is reported: this time-out ends the sequence
    // without EV_AUTO_SHUTDOWN_FAILED, unlike the failed steps of the back-off.
    EXPECT_EQ(Ints{EV_DRILL_STOP_POS_REACHED}, b.report.eventIds());
    // SEnd is left after its 20 s without a second command 1.
    b.advance(20000);
    EXPECT_EQ("SIdle", b.state());
    EXPECT_EQ((Commands{2, 1}), b.broker.posted);
}

TEST(AutoShutDownSequence, AFailedStepReportsShowsFailureAndStopsTheDrillOnce)
{
    // The feed not away from the rock after the back-off command, and the
    // feed not stopped after the stop command; info messages off.
    for (int failingStep = 0; failingStep < 2; ++failingStep) {
        ShutDownBench b;
        b.build();
        // With info messages off the start and back-off reports disappear, so the list below holds
        // the failure alone. The failure report does not depend on this setting.
        b.setBool(DBI_AUTO_SHUTDOWN_SHOW_INFO_MESSAGES, false);
        b.stopPosition();
        b.direction.feed = 0;
        b.cycle();
        b.advance(3000);
        const char* text = "Feed away from rock not on. Quiting.";
        if (failingStep == 1) {
            b.direction.feed = 2;
            b.advance(2500);
            b.crosshead.position = 80.0;
            b.cycle();
            ASSERT_EQ("SStopBackOff", b.state());
            text = "Could not stop backing off. Quiting.";
        }
        // For step 0 this runs out the time of SStartBackOffFromRock with the feed at 0; for step
        // 1 that of SStopBackOff with the feed still at 2.
        b.advance(2500);
        EXPECT_EQ("SEnd", b.state()) << failingStep;
        EXPECT_TRUE(b.logger.has(text)) << failingStep;
        EXPECT_EQ(Ints{EV_AUTO_SHUTDOWN_FAILED}, b.report.eventIds()) << failingStep;
        ASSERT_GE(b.mails.sent.size(), 3U);
        // State 10 follows the start's mail directly, and at least one more mail is sent after it.
        EXPECT_EQ(10, b.mails.sent[1].state) << failingStep;
        EXPECT_EQ(1, b.broker.posted.back()) << failingStep;
        EXPECT_EQ(1, std::count(b.broker.posted.begin(), b.broker.posted.end(), 1)) << failingStep;
    }
}

TEST(AutoShutDownSequence, TheBackOffTimeOutIsAFailureAndTheSequenceGoesOn)
{
    ShutDownBench b;
    backingOff(b);
    // The limit for backing off is 600000 ms, ten minutes, counted from entering the state. The
    // crosshead never moves here, so the distance cannot end it first.
    b.advance(599999);
    EXPECT_EQ("SBackOffFromRock", b.state());
    b.advance(1);
    EXPECT_TRUE(b.logger.has("Back off from rock done (timeout)"));
    EXPECT_EQ("SStopBackOff", b.state());
    // Info messages are on, so earlier reports precede the failure and the last one is compared.
    EXPECT_EQ(EV_AUTO_SHUTDOWN_FAILED, b.report.eventIds().back());
    EXPECT_DOUBLE_EQ(60.0, b.supplier.flow);
    EXPECT_DOUBLE_EQ(70.0, b.supplier.pressure);
}

TEST(AutoShutDownSequence, BackingOffEndsAtTheDistanceInEitherDirection)
{
    for (double end : {80.0, -80.0}) {
        ShutDownBench b;
        b.crosshead.position = 100.0;
        backingOff(b);
        // The distance counts from where backing off began, not from zero. From 100, positions
        // 179.2 and 20.8 are 79.2 mm away and go on; 180 and 20 are 80 mm away and stop.
        b.crosshead.position = 100.0 + end * 0.99;
        b.cycle();
        EXPECT_EQ("SBackOffFromRock", b.state()) << end;
        b.crosshead.position = 100.0 + end;
        b.cycle();
        EXPECT_EQ("SStopBackOff", b.state()) << end;
        // Leaving the state cancels its ten-minute time-out, which could otherwise arrive in a
        // later state.
        EXPECT_FALSE(b.timers.isPending(rb::autoShutDown::EvTimeoutTimerExpired::prototype().get())) << end;
    }
}

TEST(AutoShutDownSequence, AnOperatorQuitWhileBackingOffRestoresTheFeedAndLeavesTheDrillAlone)
{
    ShutDownBench b;
    backingOff(b);
    b.raise(new rb::EvOpPanelKeyPressed(42, 0));
    EXPECT_EQ("SEnd", b.state());
    EXPECT_DOUBLE_EQ(60.0, b.supplier.flow);
    EXPECT_DOUBLE_EQ(70.0, b.supplier.pressure);
    // A quit by the operator adds no command after the 10, whereas a failed step ends with command
    // 1.
    EXPECT_EQ((Commands{2, 10}), b.broker.posted);
}

TEST(AutoShutDownSequence, AnEmergencyStopInTheWaitEndsTheSequenceAtTheNextCycle)
{
    ShutDownBench b;
    b.build();
    // The wait time keeps its 5 s here, so the sequence comes to rest in SWait instead of running
    // through to the motors.
    b.direction.feed = 0;
    b.setBool(DBI_DRILLING_ACTIVE, false);
    b.setFloat(DBI_AUTO_SHUTDOWN_BACK_OFF_DISTANCE, 0.0F);
    b.setLong(DBI_AUTO_SHUTDOWN_AFTER_FLUSH_TIME, 0);
    b.stopPosition();
    ASSERT_EQ("SWait", b.state());
    b.setBool(DBI_EMERGENCY_STOP_ACTIVATED, true);
    // The emergency stop is an item looked at during execute(), so setting it changes nothing
    // until this cycle. SStopMotors is never reached and the motors get no event.
    b.cycle();
    EXPECT_EQ("SEnd", b.state());
    EXPECT_TRUE(b.logger.has("Quiting auto shut down sequence"));
    EXPECT_EQ(0, b.events.publishedOf<rb::motorcontrol::EvTurnOffRotationMotor>());
    EXPECT_TRUE(b.broker.posted.empty());
}

TEST(AutoShutDownSequence, AFailedCheckOnEnteringStopBackOffPostsNothingAndQuitsAtTheNextCycle)
{
    ShutDownBench b;
    backingOff(b);
    b.setBool(DBI_AUTOSHUTDOWN_ACTIVE, false);
    // Moving the clock alone runs no execute(), so the cleared switch goes unnoticed until the
    // time-out enters SStopBackOff. The check made there fails and the second command 2 is not
    // posted.
    b.advance(600000);
    EXPECT_EQ("SStopBackOff", b.state());
    EXPECT_EQ((Commands{2, 10}), b.broker.posted);
    b.cycle();
    EXPECT_EQ("SEnd", b.state());
}

TEST(AutoShutDownSequence, EventsThatTheStateDoesNotTakeAreDropped)
{
    using namespace rb::autoShutDown;
    ShutDownBench idle;
    idle.build();
    const std::vector<boost::intrusive_ptr<zel::events::Event>> dropped = {
        EvQuit::prototype(), EvTimerExpired::prototype(), EvSkip::prototype()};
    for (const auto& e : dropped) {
        // Dispatching through data() hands the event straight to the state machine, past the event
        // service.
        idle.manager->data().dispatch(e);
        EXPECT_EQ("SIdle", idle.state());
    }
    ShutDownBench b;
    backingOff(b);
    b.manager->data().dispatch(EvSkip::prototype());
    b.stopPosition();
    EXPECT_EQ("SBackOffFromRock", b.state());
    b.manager->data().dispatch(EvQuit::prototype());
    EXPECT_EQ("SEnd", b.state());
    b.manager->data().dispatch(EvQuit::prototype());
    // A new stop position during SEnd does not restart the sequence; it has to return to SIdle
    // first.
    b.stopPosition();
    EXPECT_EQ("SEnd", b.state());
}

TEST(AutoShutDownSequence, SwitchedOffTheStopPositionStartsNothing)
{
    ShutDownBench b;
    b.build();
    b.setBool(DBI_AUTOSHUTDOWN_ACTIVE, false);
    b.stopPosition();
    EXPECT_EQ("SIdle", b.state());
    // Switched off, the event is dropped before it is logged. With a jam it is logged and then
    // refused, so the text tells the two cases apart.
    EXPECT_FALSE(b.logger.has("AutoShutDown: received EvDrillStopPosReached"));
    // A jam keeps a start from going on; the event still arrives.
    b.setBool(DBI_AUTOSHUTDOWN_ACTIVE, true);
    b.raise(new rb::drillfsm::EvJamConditionChanged(true, 2));
    b.stopPosition();
    EXPECT_TRUE(b.logger.has("AutoShutDown: received EvDrillStopPosReached"));
    EXPECT_EQ("SIdle", b.state());
    b.raise(new rb::drillfsm::EvJamConditionChanged(false, 0));
    b.stopPosition();
    EXPECT_EQ("SStopFeed", b.state());
}

TEST(AutoShutDownSequence, TheStopPositionOfAutomaticDrillingRunsTheSequence)
{
    // Automatic drilling leaves the hole's end to the shutdown.
    ShutDownBench b;
    b.build();
    b.setBool(DBI_AUTO_DRILLING_ENABLED, true);
    b.stopPosition();
    EXPECT_EQ("SStopFeed", b.state());
    b.direction.feed = 0;
    b.cycle();
    b.advance(3000);
    EXPECT_EQ("SStartBackOffFromRock", b.state());
    // This is the text logged when a cycle's check fails, as on an emergency stop. Its absence
    // shows that automatic drilling does not fail that check.
    EXPECT_FALSE(b.logger.has("Quiting auto shut down sequence"));
}

} // namespace
} // namespace shutdowntest
