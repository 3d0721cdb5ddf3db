/*
 * Decides, inside each state of the shutdown sequence, when the step is finished, has failed or
 * must be given up. The cycle event polls the continue check and, where a step ends on a measured
 * condition, that condition; timer events end or judge the others. Results leave as EvDone or
 * EvQuit dispatched to the data object, which moves the machine on. The actions keep nothing
 * themselves: flags and positions live in the data object.
 */
#include "AutoShutDownActions.h"

#include <cmath>

#include "AutoShutDownStates.h"
#include "RBInterface/RigEventIds.h"

namespace rb::autoShutDown {

namespace {

template <class Ev>
void actionDispatch(AutoShutDownDataObj& data)
{
    data.dispatch(Ev::prototype());
}

// A step that did not take effect ends the sequence as a failure.
void failShutDownStep(AutoShutDownDataObj& data, const char* text)
{
    data.getDebugLogger()->print("%s", text);
    data.showStatus(3);
    data.reportEvent(EV_AUTO_SHUTDOWN_FAILED, true);
    // Set before EvQuit, since SEnd stops the drill on entry only for a sequence already marked as
    // failed.
    data.setSequenceFailed(true);
    actionDispatch<EvQuit>(data);
}

} // namespace

// Nothing to poll while idle; the start comes as an event.
void SIdleOnExecute::action(const EvExecute&) {}

void SIdleOnDrillStopPosReached::action(const rb::drillfsm::EvDrillStopPosReached&)
{
    AutoShutDownDataObj& data = *getFsm();
    // A refused start leaves the running flag false, so a later stop position can still start the
    // sequence.
    if (!shouldContinue(data, false)) {
        return;
    }
    data.setSequenceRunning(true);
    data.showStatus(2);
    actionDispatch<EvDone>(data);
}

void SStopFeedOnExecute::action(const EvExecute&)
{
    AutoShutDownDataObj& data = *getFsm();
    if (!continueOrQuit(data)) {
        return;
    }
    if (!data.getDrillDirection()->isFeedMoving()) {
        // A time-out left running could expire in SBackOffFromRock and be taken for a failed
        // back-off.
        data.getTimerService()->cancelTimer(EvTimeoutTimerExpired::prototype());
        actionDispatch<EvDone>(data);
    }
}

void SExcavateRockOnExecute::action(const EvExecute&)
{
    // The result is not needed: the step's time ends it, not this poll.
    continueOrQuit(*getFsm());
}

void SStartBackOffFromRockOnExecute::action(const EvExecute&)
{
    continueOrQuit(*getFsm());
}

void SStartBackOffFromRockOnTimerExpired::action(const EvTimerExpired&)
{
    AutoShutDownDataObj& data = *getFsm();
    if (!continueOrQuit(data)) {
        return;
    }
    const rb::drillControl::IDrillDirection& direction = *data.getDrillDirection();
    // A feed that stands still fails as well as one still advancing towards the rock.
    if (direction.isFeedMoving() && !direction.isFeedAdvancing()) {
        data.getDebugLogger()->print("Back off feed on.");
        actionDispatch<EvDone>(data);
    } else {
        failShutDownStep(data, "Feed away from rock not on. Quiting.");
    }
}

void SBackOffFromRockOnExecute::action(const EvExecute&)
{
    AutoShutDownDataObj& data = *getFsm();
    // The absolute value makes the distance independent of the direction in which positions count.
    const double backed = std::fabs(data.getCrossheadPos()->getPosition() - data.getBackOffStartPosition());
    data.getDebugLogger()->print("Distance backed [mm] %1.1f", backed);
    if (!continueOrQuit(data)) {
        return;
    }
    // Overshoot between two cycles counts: with 300 set, 298 goes on and 304 ends the step.
    if (backed >= data.getBackOffDistance()) {
        data.getDebugLogger()->print("Backed off from the rock");
        data.getTimerService()->cancelTimer(EvTimeoutTimerExpired::prototype());
        actionDispatch<EvDone>(data);
    }
}

// The time-out is a failure of the back-off, reported as such; the
// sequence still goes on and stops the feed.
void SBackOffFromRockOnTimeoutTimerExpired::action(const EvTimeoutTimerExpired&)
{
    AutoShutDownDataObj& data = *getFsm();
    data.getDebugLogger()->print("Back off from rock done (timeout)");
    // Not failShutDownStep, which would mark the sequence failed and dispatch EvQuit.
    data.reportEvent(EV_AUTO_SHUTDOWN_FAILED, true);
    actionDispatch<EvDone>(data);
}

void SStopBackOffOnExecute::action(const EvExecute&)
{
    continueOrQuit(*getFsm());
}

void SStopBackOffOnTimerExpired::action(const EvTimerExpired&)
{
    AutoShutDownDataObj& data = *getFsm();
    if (!continueOrQuit(data)) {
        return;
    }
    if (data.getDrillDirection()->isFeedMoving()) {
        failShutDownStep(data, "Could not stop backing off. Quiting.");
    } else {
        data.getDebugLogger()->print("Stopped backing off.");
        actionDispatch<EvDone>(data);
    }
}

void SAfterFlushOnExecute::action(const EvExecute&)
{
    continueOrQuit(*getFsm());
}

void SStopDrillOnExecute::action(const EvExecute&)
{
    AutoShutDownDataObj& data = *getFsm();
    if (!continueOrQuit(data)) {
        return;
    }
    // Both must be off; rotation comes from the cached item, the feed from the drill direction.
    if (!data.isDrillingActive() && !data.getDrillDirection()->isFeedMoving()) {
        data.getDebugLogger()->print("Drill stopped");
        actionDispatch<EvDone>(data);
    }
}

void SWaitOnExecute::action(const EvExecute&)
{
    continueOrQuit(*getFsm());
}

void SEndOnExecute::action(const EvExecute&) {}

void SEndOnTimerExpired::action(const EvTimerExpired&)
{
    AutoShutDownDataObj& data = *getFsm();
    data.getDebugLogger()->print("AutoShutDown   SEndOnTimerExpired");
    // Cleared before EvDone leads back to SIdle; a running flag left true would block each later
    // start.
    data.setSequenceRunning(false);
    data.setSequenceEnding(false);
    actionDispatch<EvDone>(data);
}

} // namespace rb::autoShutDown
