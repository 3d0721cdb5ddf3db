/*
 * Defines what each step of the shutdown does when it is entered. A typical step checks that the
 * sequence may go on, then either starts an action with a timer or finishes at once. The result is
 * told to the machine as an event, EvSkip, EvDone or EvQuit, or later by a timer, and the
 * transitions made in AutoShutDownFsm::build choose the next state. Values that outlast a step,
 * such as the saved lever feed, are kept in the AutoShutDownDataObj that getFsm returns.
 */
#include "AutoShutDownStates.h"

#include <cmath>

#include "AutoShutDown/AutoShutDownEvents.h"
#include "MainDrillFSM/DrillCommands.h"
#include "QuorSystem/AutoEvents.h"
#include "QuorSystem/MotorControlEvents.h"
#include "RBInterface/RigEventIds.h"

namespace rb::autoShutDown {

namespace {

// The time-outs limit steps that normally finish earlier: 2.5 seconds for the feed, 10 minutes for
// the back-off and 3 minutes for the drill. They are scheduled with EvTimeoutTimerExpired, the
// planned delays with EvTimerExpired, so the two can lead to different states.
constexpr std::int32_t kStopFeedTimeoutMs = 2500;
constexpr std::int32_t kLeastExcavationMs = 2500;
constexpr std::int32_t kBackOffCheckDelayMs = 2500;
constexpr std::int32_t kBackOffTimeoutMs = 600000;
constexpr std::int32_t kStopBackOffCheckDelayMs = 2500;
constexpr std::int32_t kStopDrillTimeoutMs = 180000;
constexpr std::int32_t kEndStayMs = 20000;

ruDedu::tools::IDebugLogger& shutDownLog(AutoShutDownDataObj& data)
{
    return *data.getDebugLogger();
}

// Events are named by type, and the instance that prototype() supplies is used for dispatching,
// scheduling and cancelling alike.
template <class Ev>
void shutDownDispatch(AutoShutDownDataObj& data)
{
    data.dispatch(Ev::prototype());
}

template <class Ev>
void shutDownSchedule(AutoShutDownDataObj& data, std::int32_t milliseconds)
{
    data.getTimerService()->scheduleTimer(Ev::prototype(), milliseconds);
}

template <class Ev>
void shutDownCancel(AutoShutDownDataObj& data)
{
    data.getTimerService()->cancelTimer(Ev::prototype());
}

bool shutDownFeedOn(AutoShutDownDataObj& data)
{
    return data.getDrillDirection()->isFeedMoving();
}

// The entry line every step logs, "AutoShutDown   <step>".
void logStep(AutoShutDownDataObj& data, const char* step)
{
    shutDownLog(data).print("AutoShutDown   %s", step);
}

// The start of most steps: the entry line, then the continue check; false
// when the sequence quits.
bool enterStep(AutoShutDownDataObj& data, const char* step)
{
    logStep(data, step);
    // On false the caller must return at once: EvQuit is already dispatched, and a timer or
    // command started now would belong to a step that is being left.
    return continueOrQuit(data);
}

// A step with nothing to do logs why and is skipped.
void skipStep(AutoShutDownDataObj& data, const char* why)
{
    // The reason is passed as an argument and not as the format, so a percent sign in it is
    // printed as it stands.
    shutDownLog(data).print("%s", why);
    shutDownDispatch<EvSkip>(data);
}

} // namespace

// Automatic drilling enabled does not stop the sequence: at the stop
// position automatic drilling leaves the hole's end to the shutdown when
// the shutdown is switched on.
bool shouldContinue(AutoShutDownDataObj& data, bool log)
{
    // The check acts only when it is called. A jam that arrives while a step waits therefore ends
    // the sequence at the next check, not at the moment it is received.
    if (data.isAutoShutDownActive() && !data.isEmergencyStopActivated() && !data.isJamCondition()) {
        return true;
    }
    if (log) {
        shutDownLog(data).print("Quiting auto shut down sequence");
    }
    return false;
}

bool continueOrQuit(AutoShutDownDataObj& data)
{
    // Meant for the steps between SIdle and SEnd, since build gives the EvQuit transition to
    // those.
    if (shouldContinue(data, true)) {
        return true;
    }
    shutDownDispatch<EvQuit>(data);
    return false;
}

void restoreThrustLeverFeed(AutoShutDownDataObj& data)
{
    // The saved flag is not looked at here, so the caller must make sure that values have been
    // saved, as SBackOffFromRock::onExit does.
    data.setThrustLeverFeedFlow(data.getSavedFeedFlow());
    data.setThrustLeverFeedPressure(data.getSavedFeedPressure());
}

void SIdle::onEntry(const zel::events::Event&)
{
    logStep(*getFsm(), "SIdle");
}

void SStopFeed::onEntry(const zel::events::Event&)
{
    AutoShutDownDataObj& data = *getFsm();
    if (!enterStep(data, "SStopFeed")) {
        return;
    }
    // With the feed moving, the step sends the stop command and waits, for at most 2.5 seconds.
    // With the feed still, no command is sent and the sequence moves on at once.
    if (shutDownFeedOn(data)) {
        data.reportEvent(EV_DRILL_STOP_POS_REACHED, false);
        data.sendDrillCommand(rb::drillfsm::DrillCmd_StopFeedLeaveRotationOn);
        shutDownSchedule<EvTimeoutTimerExpired>(data, kStopFeedTimeoutMs);
    } else {
        skipStep(data, "Feed already off");
    }
}

void SExcavateRock::onEntry(const zel::events::Event&)
{
    AutoShutDownDataObj& data = *getFsm();
    if (!enterStep(data, "SExcavateRock")) {
        return;
    }
    if (!data.isDrillingActive()) {
        skipStep(data, "Rotation not on. Skipping rock excavation");
        return;
    }
    // The setting is in seconds and has a floor: 1 gives 1000 ms and is raised to 2500, 3 gives
    // 3000 and stays. Zero and negative settings also end up at 2500, so this wait cannot be
    // switched off by the setting.
    std::int32_t ms = 1000 * data.getExcavateRockTime();
    if (ms <= kLeastExcavationMs) {
        ms = kLeastExcavationMs;
    }
    shutDownLog(data).print("TimeRB to excavate rock [ms] %d", ms);
    shutDownSchedule<EvTimerExpired>(data, ms);
}

void SStartBackOffFromRock::onEntry(const zel::events::Event&)
{
    AutoShutDownDataObj& data = *getFsm();
    if (!enterStep(data, "SStartBackOffFromRock")) {
        return;
    }
    // A distance of zero or less switches the whole back-off off. Otherwise the position is stored
    // before the command is sent, so that the start value is not taken from a drill already
    // moving.
    if (data.getBackOffDistance() > 0.0) {
        const double position = data.getCrossheadPos()->getPosition();
        shutDownLog(data).print("Pos now %1.1f", position);
        data.setBackOffStartPosition(position);
        data.sendDrillCommand(rb::drillfsm::DrillCmd_AutoStartDrillFeedAwayFromRock);
        data.reportEvent(EV_AUTO_SHUTDOWN_START_BACKING_OFF, false);
        shutDownSchedule<EvTimerExpired>(data, kBackOffCheckDelayMs);
    } else {
        skipStep(data, "Skipping backing from rock");
    }
}

void SBackOffFromRock::onEntry(const zel::events::Event&)
{
    AutoShutDownDataObj& data = *getFsm();
    if (!enterStep(data, "SBackOffFromRock")) {
        return;
    }
    // The order matters: the lever's values must be saved before the back-off feed overwrites
    // them, and the flag is set once both are stored. If enterStep quits above, the flag is not
    // set, and onExit leaves the lever alone. The same setting is used for flow and pressure.
    data.setSavedFeedFlow(data.getThrustLeverFeedFlow());
    data.setSavedFeedPressure(data.getThrustLeverFeedPressure());
    data.setFeedValuesSaved(true);
    const double feed = static_cast<double>(data.getFeedAtBackOff());
    data.setThrustLeverFeedFlow(feed);
    data.setThrustLeverFeedPressure(feed);
    shutDownSchedule<EvTimeoutTimerExpired>(data, kBackOffTimeoutMs);
}

void SBackOffFromRock::onExit(const zel::events::Event&)
{
    AutoShutDownDataObj& data = *getFsm();
    // Clearing the flag after the restore keeps a later visit that quits on entry from writing
    // these old values to the lever again.
    if (data.areFeedValuesSaved()) {
        restoreThrustLeverFeed(data);
        data.setFeedValuesSaved(false);
    }
}

void SStopBackOff::onEntry(const zel::events::Event&)
{
    AutoShutDownDataObj& data = *getFsm();
    logStep(data, "SStopBackOff");
    // This step asks shouldContinue and not continueOrQuit, so when the sequence may not go on,
    // its entry sends no command, starts no timer and dispatches no EvQuit.
    if (shouldContinue(data, true)) {
        data.sendDrillCommand(rb::drillfsm::DrillCmd_StopFeedLeaveRotationOn);
        shutDownSchedule<EvTimerExpired>(data, kStopBackOffCheckDelayMs);
    }
}

void SAfterFlush::onEntry(const zel::events::Event&)
{
    AutoShutDownDataObj& data = *getFsm();
    if (!enterStep(data, "SAfterFlush")) {
        return;
    }
    // Zero means no flushing after the back-off; a setting of 5 waits 5000 ms.
    if (data.getAfterFlushTime() == 0) {
        skipStep(data, "Skipping after flush");
    } else {
        shutDownSchedule<EvTimerExpired>(data, 1000 * data.getAfterFlushTime());
    }
}

void SStopBailingPump::onEntry(const zel::events::Event&)
{
    AutoShutDownDataObj& data = *getFsm();
    if (!enterStep(data, "SStopBailingPump")) {
        return;
    }
    if (!data.isBailingStopEnabled()) {
        skipStep(data, "Skipping stop of bailing");
        return;
    }
    // The event is newly created because it carries the valve setting; a shared instance could not
    // hold a value for each call. EvDone follows directly, so the step does not wait for the pump
    // to stop.
    data.sendEvent(new rb::EvStopBailing(data.isLeaveBailingValveOn()), false);
    shutDownDispatch<EvDone>(data);
}

void SStopDrill::onEntry(const zel::events::Event&)
{
    AutoShutDownDataObj& data = *getFsm();
    if (!enterStep(data, "SStopDrill")) {
        return;
    }
    // The step is skipped only if both rotation and feed are off. Either one alone still needs the
    // stop command.
    if (!data.isDrillingActive() && !shutDownFeedOn(data)) {
        skipStep(data, "No drill to stop. Skipping.");
        return;
    }
    data.reportEvent(EV_AUTO_SHUTDOWN_ROTATION, false);
    data.sendDrillCommand(rb::drillfsm::DrillCmd_NormalStopDrilling);
    shutDownSchedule<EvTimeoutTimerExpired>(data, kStopDrillTimeoutMs);
}

void SWait::onEntry(const zel::events::Event&)
{
    AutoShutDownDataObj& data = *getFsm();
    // The time is worked out and logged before the check, so it appears in the log even when the
    // sequence quits here. A setting of 2 gives 2000 ms, and zero or less skips the wait.
    const std::int32_t ms = 1000 * data.getTurnOffPumpsWaitTime();
    logStep(data, "SWait");
    shutDownLog(data).print("TimeRB to wait [ms] %d", ms);
    if (!continueOrQuit(data)) {
        return;
    }
    if (ms <= 0) {
        shutDownDispatch<EvSkip>(data);
    } else {
        shutDownSchedule<EvTimerExpired>(data, ms);
    }
}

void SStopMotors::onEntry(const zel::events::Event&)
{
    AutoShutDownDataObj& data = *getFsm();
    if (!enterStep(data, "SStopMotors")) {
        return;
    }
    data.reportEvent(EV_AUTO_SHUTDOWN_ROTATION_PUMP, false);
    // The rotation motor is turned off unconditionally, the thrust and lube motors only where
    // their flags allow it. The events are only published: EvDone is sent without waiting for a
    // motor to stop.
    data.sendEvent(rb::motorcontrol::EvTurnOffRotationMotor::prototype(), false);
    if (data.isThrustMotorStopEnabled()) {
        data.reportEvent(EV_AUTO_SHUTDOWN_THRUST_PUMP, false);
        data.sendEvent(rb::motorcontrol::EvTurnOffThrustMotor::prototype(), false);
    }
    if (data.isLubeMotorStopEnabled()) {
        data.reportEvent(EV_AUTO_SHUTDOWN_LUBE_PUMP, false);
        data.sendEvent(rb::motorcontrol::EvTurnOffLubeMotor::prototype(), false);
    }
    shutDownDispatch<EvDone>(data);
}

// A time-out or a failed step stops the drill once, so that no feed or
// rotation is left running; an operator's quit leaves the drill as it is.
void SEnd::onEntry(const zel::events::Event& event)
{
    AutoShutDownDataObj& data = *getFsm();
    logStep(data, "SEnd");
    data.setSequenceEnding(true);
    // When the switch is off, its datapoint callback has already shown status 0, which must not be
    // replaced by 1.
    if (data.isAutoShutDownActive()) {
        data.showStatus(1);
    }
    // The pointer cast gives null for any other event, so EvQuit and EvDone do not send the
    // command by themselves. The failure mark is cleared so that it cannot trigger another stop at
    // the end of the next sequence.
    if (data.isSequenceFailed() || dynamic_cast<const EvTimeoutTimerExpired*>(&event) != nullptr) {
        data.sendDrillCommand(rb::drillfsm::DrillCmd_NormalStopDrilling);
        data.setSequenceFailed(false);
    }
    // Cancelling must come before scheduling, because the end state's own 20 seconds use
    // EvTimerExpired too. A timer left by an abandoned step would otherwise cut that stay short.
    shutDownCancel<EvTimeoutTimerExpired>(data);
    shutDownCancel<EvTimerExpired>(data);
    shutDownSchedule<EvTimerExpired>(data, kEndStayMs);
}

} // namespace rb::autoShutDown
