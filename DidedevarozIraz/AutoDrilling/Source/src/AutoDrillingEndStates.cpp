// The ends of a sequence: orderly (stop the feed, back off, stop drilling)
// and after a failure or a quit (ramp the rotation down, stop drilling).
#include <cmath>

#include "AutoDrillingStates.h"
#include "Hw/PrintList.h"
#include "MainDrillFSM/DrillCommands.h"
#include "RBInterface/RigEventIds.h"
#include "StateSupport.h"

namespace rb::autoDrilling {

namespace {

constexpr std::uint64_t kFeedCheckDelayMs = 3500;
constexpr std::uint64_t kBackOffTimeoutMs = 180000;
constexpr std::uint64_t kStopDrillingMarginMs = 3500;
constexpr std::uint64_t kFailedRampMarginMs = 2000;
constexpr double kBackOffDistanceMm = 80.0;

// The normal stop of the drilling, with the stop ramp and a margin for it
// on the step timer.
void stopDrilling(AutoDrillingFsmData& data)
{
    // A stop ramp of 4 s gives 4000 + 3500 = 7500 ms for the drilling to come to rest.
    data.getPolledTimer()->start(secondsToMs(data.getDrillStopRampTime()) + kStopDrillingMarginMs);
    data.sendDrillCommand(rb::drillfsm::DrillCmd_NormalStopDrilling);
}

// Both ends leave the outside error and the anti-jam setting as they were
// before the start.
void endSequence(AutoDrillingFsmData& data)
{
    // The ending is marked first, then the outside error is cleared so that it does not burden the
    // next start.
    data.setSequenceEnding();
    data.setExternalError(false);
    data.restoreAntiJam();
}

// Once the feed check delay is out: done when the feed runs as wanted (on
// or off), else the feed warning ends the sequence.
void checkFeedWhenDue(AutoDrillingFsmData& data, bool feedOnWanted)
{
    if (!data.getPolledTimer()->isExpired()) {
        return;
    }
    // Before the delay is out the feed is not judged at all, since it needs time to follow the
    // command. SStopFeed wants it off, SStartBackOffFromRock wants it on.
    if (data.isFeedOn() == feedOnWanted) {
        dispatchOwn<EvDone>(data);
    } else {
        reportAndQuit(data, EV_DRILL_FEED_WARNING);
    }
}

} // namespace

void SStopFeed::onEntry(const zel::events::Event&)
{
    AutoDrillingFsmData& data = *getFsm();
    data.setDebugState("ADrill   SStopFeed", 17.0);
    cancelNetForceResetTimeout(data);
    // Anti-jam stays off while the sequence itself stops and reverses the feed; endSequence puts
    // the setting back.
    data.setAntiJam(false);
    StateSupport::stopDrillFeed(data);
    data.getPolledTimer()->start(kFeedCheckDelayMs);
}

void SStopFeedAction::action(const EvExecute&)
{
    checkFeedWhenDue(*getFsm(), false);
}

void SStartBackOffFromRock::onEntry(const zel::events::Event&)
{
    AutoDrillingFsmData& data = *getFsm();
    data.setDebugState("ADrill   SStartBackOffFromRock", 18.0);
    // Stored before the feed is started, so the distance covered during the feed check already
    // counts towards the back-off.
    data.setBackOffStartPos(data.getCrossheadPos()->getPosition());
    StateSupport::startDrillFeedAwayFromRock(data);
    data.getPolledTimer()->start(kFeedCheckDelayMs);
}

void SStartBackOffFromRockAction::action(const EvExecute&)
{
    checkFeedWhenDue(*getFsm(), true);
}

void SBackOffAndRampDownRotation::onEntry(const zel::events::Event&)
{
    AutoDrillingFsmData& data = *getFsm();
    data.setDebugState("ADrill   SBackOffAndRampDownRotation", 19.0);
    // One limit for both goals, the lower speed and the distance: 180000 ms are 3 minutes.
    data.getPolledTimer()->start(kBackOffTimeoutMs);
    data.setRotationSpeed(data.getStartRpm(), data.getRampDownTime());
}

void SBackOffAndRampDownRotationAction::action(const EvExecute&)
{
    AutoDrillingFsmData& data = *getFsm();
    if (data.getPolledTimer()->isExpired()) {
        reportAndQuit(data, EV_TIMEOUT_WARNING);
        return;
    }
    const double rpm = data.getRpm();
    const double startRpm = data.getStartRpm();
    printTextXY(1, 3, "[Rpm ramp down %2.2f   %2.2f    ]       ", rpm, startRpm);
    // The speed has to be down before the distance is looked at, so EvDone needs both in the same
    // cycle. Equality is not enough here, and the drill keeps backing off meanwhile.
    if (!(startRpm * kStartRpmReachedFactor > rpm)) {
        return;
    }
    const double position = data.getCrossheadPos()->getPosition();
    const double start = data.getBackOffStartPos();
    printTextXY(1, 1, "[BackedOff %2.2f mm      ]    ", std::fabs(start - position));
    // Reaming feeds the other way, so its back-off lowers the position. From a start of 5000 mm
    // drilling is clear at 5080 or more, reaming at 4920 or less.
    const bool backedOff =
        data.isReaming() ? position <= start - kBackOffDistanceMm : position >= start + kBackOffDistanceMm;
    if (backedOff) {
        dispatchOwn<EvDone>(data);
    }
}

void SStopDrilling::onEntry(const zel::events::Event&)
{
    AutoDrillingFsmData& data = *getFsm();
    data.setDebugState("ADrill   SStopDrilling", 20.0);
    stopDrilling(data);
}

void SStopDrillingAction::action(const EvExecute&)
{
    AutoDrillingFsmData& data = *getFsm();
    if (!data.getPolledTimer()->isExpired()) {
        return;
    }
    // If drilling or feed is still on after the full stop time, EvQuit leads into the failure end,
    // which ramps down and stops once more, instead of reporting a finished hole.
    if (data.isDrillingActive() || data.isFeedOn()) {
        dispatchOwn<EvQuit>(data);
    } else {
        dispatchOwn<EvDone>(data);
    }
}

// A state passed through at once: it cleans up, announces the result and dispatches EvDone, which
// leads back to SIdle. The cleanup comes before the announcement, so listeners find the settings
// restored.
void SDrillFinishedOk::onEntry(const zel::events::Event&)
{
    AutoDrillingFsmData& data = *getFsm();
    data.setDebugState("ADrill   SDrillFinishedOk", 21.0);
    endSequence(data);
    data.publish(rb::EvAutoDrillingDone::prototype(), false);
    dispatchOwn<EvDone>(data);
}

// Every failure or quit during the active sequence comes through here, from whatever step it was
// in, so the entry first undoes what that step may have left behind: the reset time-out, the
// anti-jam and the feed.
void SRampDownRotationAtFailed::onEntry(const zel::events::Event&)
{
    AutoDrillingFsmData& data = *getFsm();
    const std::uint64_t rampMs = secondsToMs(data.getRampDownTime()) + kFailedRampMarginMs;
    data.setDebugState("ADrill   SRampDownRotationAtFailed", 22.0);
    data.setSequenceEnding();
    cancelNetForceResetTimeout(data);
    data.setAntiJam(false);
    data.setFeedPressurePercent(0.0);
    data.setFeedFlowPercent(0.0);
    data.getPolledTimer()->start(rampMs);
    // An emergency stop ramps to 0 in the quick stop time. Otherwise the speed is only ever
    // lowered: at 80 with a start speed of 60 it is ramped to 60, while at 40 nothing is ordered,
    // because that would speed the rotation up.
    if (data.isEmergencyStopActive()) {
        data.setRotationSpeed(0.0, data.getQuickStopRampTime());
    } else if (data.getStartRpm() < data.getRpm()) {
        data.setRotationSpeed(data.getStartRpm(), data.getRampDownTime());
    }
}

void SRampDownRotationAtFailedAction::action(const EvExecute&)
{
    AutoDrillingFsmData& data = *getFsm();
    const double rpm = data.getRpm();
    const double startRpm = data.getStartRpm();
    printTextXY(1, 1, "[SRampDownRotationAtFailedAction RPM %2.2f, %2.2f FeedOn %d      ]      ", rpm, startRpm,
                data.isFeedOn() ? 1 : 0);
    // The timer lets the end go on even when the speed does not fall, so a failure cannot leave
    // the machine waiting here before the stop command.
    if (startRpm * kStartRpmReachedFactor >= rpm || data.getPolledTimer()->isExpired()) {
        dispatchOwn<EvDone>(data);
    }
}

void SStopDrillingAtFailed::onEntry(const zel::events::Event&)
{
    AutoDrillingFsmData& data = *getFsm();
    data.setDebugState("ADrill   SStopDrillingAtFailed", 23.0);
    stopDrilling(data);
}

void SStopDrillingAtFailedAction::action(const EvExecute&)
{
    // Only the time counts here. An EvQuit for drilling that is still active, as in
    // SStopDrillingAction, would lead back to SRampDownRotationAtFailed and could repeat without
    // end.
    doneWhenStepTimerExpired(*getFsm());
}

// Reached at the end of the failure path and also from SDrillFinishedOk on a quit. endSequence may
// therefore run a second time for the same sequence.
void SDrillFailed::onEntry(const zel::events::Event&)
{
    AutoDrillingFsmData& data = *getFsm();
    data.setDebugState("ADrill   SDrillFailed", 24.0);
    endSequence(data);
    data.reportEvent(EV_AUTO_DRILL_SEQUENCE_FAILED);
    data.publish(rb::EvAutoDrillingFailed::prototype(), false);
    dispatchOwn<EvDone>(data);
}

} // namespace rb::autoDrilling
