// The first steps of a sequence: rotation start, fast traverse to the start
// position, feed start under the collaring settings and the net force
// reset.
#include <algorithm>
#include <cmath>
#include <vector>

#include "AutoDrillingStates.h"
#include "Hw/PrintList.h"
#include "MainDrillFSM/DrillCommands.h"
#include "RBInterface/RigEventIds.h"
#include "StateSupport.h"

namespace rb::autoDrilling {

namespace {

// Added to twice the start ramp time: a ramp of 5 s gives 2 * 5000 + 2000 = 12000 ms before the
// rotation counts as failed.
constexpr std::uint64_t kRotationStartMarginMs = 2000;
constexpr std::uint64_t kFastTraverseTimeoutMs = 60000;
constexpr std::uint64_t kFeedStartTimeoutMs = 3500;
constexpr std::uint64_t kDelayMs = 250;
constexpr double kFastTraverseSpeedFactor = 0.5;
constexpr std::uint32_t kNetForceFilterLength = 25;

// Without diagnostics the traverse is refused, so a null pointer here ends the sequence with the
// feed warning.
bool isFastTraverseAllowed(AutoDrillingFsmData& data)
{
    IDiagnostics* diagnostics = data.getDiagnostics();
    return diagnostics != nullptr && diagnostics->isThrustReady() && diagnostics->isSecondaryConditionMet();
}

// True means that the quit is already on its way: the caller must return at once and command
// nothing more, or it would start a movement in a sequence that is ending.
bool quitWhenFeedOn(AutoDrillingFsmData& data)
{
    if (!data.isFeedOn()) {
        return false;
    }
    reportAndQuit(data, EV_DRILL_FEED_WARNING);
    return true;
}

} // namespace

void SStartRotation::onEntry(const zel::events::Event&)
{
    AutoDrillingFsmData& data = *getFsm();
    data.setDebugState("ADrill   SStartRotation", 3.0);
    // Each step starts this one timer anew on entry, so it holds the limit of the current step
    // only. Anything that must outlast a step needs a timer of its own, as the net force reset
    // has.
    data.getPolledTimer()->start(2 * secondsToMs(data.getDrillStartRampTime()) + kRotationStartMarginMs);
    data.sendDrillCommand(rb::drillfsm::DrillCmd_StartOrIncreaseRotation);
}

void SStartRotationAction::action(const EvExecute&)
{
    AutoDrillingFsmData& data = *getFsm();
    const double rpm = data.getRpm();
    const double half = data.getStartRpm() * 0.5;
    printTextXY(1, 1, "[WaitForRotation  %2.2f   %2.2f    ]       ", rpm, half);
    // The time-out is tested first: a speed reached only in the cycle in which the timer is found
    // expired still ends the sequence. Half the start speed is enough to go on, so with a start
    // speed of 60 the step is done at 30.
    if (data.getPolledTimer()->isExpired()) {
        reportAndQuit(data, EV_ROTATION_WARNING);
    } else if (rpm >= half) {
        dispatchOwn<EvDone>(data);
    }
}

void SWaitForRotation::onEntry(const zel::events::Event&)
{
    getFsm()->setDebugState("ADrill   SWaitForRotation", 4.0);
}

void SFastTraverse::onEntry(const zel::events::Event&)
{
    AutoDrillingFsmData& data = *getFsm();
    data.setDebugState("ADrill   SFastTraverse", 5.0);
    // A feed already running would move the crosshead against the traverse, so this comes before
    // any movement is ordered.
    if (quitWhenFeedOn(data)) {
        return;
    }
    if (!isFastTraverseAllowed(data)) {
        reportAndQuit(data, EV_DRILL_FEED_WARNING);
        return;
    }
    // Without an automatic traverse the feed starts where the crosshead
    // stands: the step is passed, or no sequence could ever start.
    if (!data.hasAutoTraverse()) {
        dispatchOwn<EvDone>(data);
        return;
    }
    // The traverse stops short of the bottom, leaving the rest to the controlled feed: a hole
    // length of 10 with a distance of 0.5 gives a target of 9.5.
    const double target = data.getHoleLength() - data.getDistToHoleBottom();
    data.startFastTraverse(target, kFastTraverseSpeedFactor);
    data.getPolledTimer()->start(kFastTraverseTimeoutMs);
}

// Runs on every way out, whether done, quit or outside error, so the traverse cannot go on into
// the next state.
void SFastTraverse::onExit(const zel::events::Event&)
{
    getFsm()->stopFastTraverse();
}

void SFastTraverseAction::action(const EvExecute&)
{
    AutoDrillingFsmData& data = *getFsm();
    // The permission is asked again in each cycle, because it can be lost while the crosshead is
    // moving; the traverse is then stopped here without waiting for the state change.
    if (!isFastTraverseAllowed(data) || data.getPolledTimer()->isExpired()) {
        data.stopFastTraverse();
        reportAndQuit(data, EV_DRILL_FEED_WARNING);
    } else if (data.isFastTraverseDone()) {
        dispatchOwn<EvDone>(data);
    }
}

void SStartFeed::onEntry(const zel::events::Event&)
{
    AutoDrillingFsmData& data = *getFsm();
    data.setDebugState("ADrill   SStartFeed", 5.0);
    if (quitWhenFeedOn(data)) {
        return;
    }
    // The orders and the collaring control are set before the feed is started towards the rock, so
    // that the feed does not begin under the settings of an earlier phase.
    rb::drillControl::drillFeedControl::IDrillFeedControlFsm& feedControl = *data.getDrillFeedControl();
    feedControl.setOrderedBitForce(data.getReducedTargetNetForce());
    feedControl.setOrderedPenetrationRate(data.getCollaringTargetPenRate());
    feedControl.startCollaringControl(data.getCollaringPressureActuation(), data.getCollaringFlowActuation());
    data.getPolledTimer()->start(kFeedStartTimeoutMs);
    StateSupport::startDrillFeedTowardsRock(data);
}

void SStartFeedAction::action(const EvExecute&)
{
    AutoDrillingFsmData& data = *getFsm();
    // Success is tested before the time-out, unlike in the rotation start: a feed that comes up in
    // the expiring cycle still counts. Both the advancing direction and an active feed control are
    // needed.
    if (data.getDrillDirection()->isFeedAdvancing() && data.getDrillFeedControl()->isActive()) {
        dispatchOwn<EvDone>(data);
    } else if (data.getPolledTimer()->isExpired()) {
        reportAndQuit(data, EV_DRILL_FEED_WARNING);
    }
}

void SNetForceReset::onEntry(const zel::events::Event&)
{
    getFsm()->setDebugState("ADrill   SNetForceReset", 6.0);
}

// A time-out left running would fail a later sequence.
void SNetForceReset::onExit(const zel::events::Event&)
{
    cancelNetForceResetTimeout(*getFsm());
}

void SWaitBeforeStartNetForceReset::onEntry(const zel::events::Event&)
{
    AutoDrillingFsmData& data = *getFsm();
    data.setDebugState("ADrill   SWaitBeforeStartNetForceReset", 6.0);
    data.getPolledTimer()->start(secondsToMs(data.getNetForceResetWaitTime()));
}

void SWaitAction::action(const EvExecute&)
{
    AutoDrillingFsmData& data = *getFsm();
    if (data.getPolledTimer()->isExpired()) {
        // The force after the settling time becomes the reference for the
        // isNetForceNearStoredBitForce checks in the next two states, so it has to be stored
        // before EvDone leads there.
        data.setStoredBitForce(data.getNetForce());
        dispatchOwn<EvDone>(data);
    }
}

void SStartNetForceReset::onEntry(const zel::events::Event&)
{
    AutoDrillingFsmData& data = *getFsm();
    data.setDebugState("ADrill   SStartNetForceReset", 7.0);
    // A scheduled event and not the step timer, because this limit spans both the stability check
    // and the wait for the reset, and SDelay starts the step timer anew. SNetForceReset::onExit
    // cancels it.
    data.getTimerService()->scheduleTimer(
        EvNetForceResetTimeoutTimerExpired::prototype(),
        static_cast<std::int32_t>(secondsToMs(data.getNetForceResetMaxTime())));
    // The action is handed over while the machine is built and must be set before this state is
    // first entered.
    m_pResetAction->presetFilter();
}

// 25 equal coefficients of 1 / 25 = 0.04 add up to 1, which makes the filter a plain mean of the
// last 25 samples.
SStartNetForceResetAction::SStartNetForceResetAction(AutoDrillingFsmData* data)
    : InternalTransition(ZelString("SStartNetForceResetAction"), data),
      m_pNetForceFilter(std::make_shared<rigc::signal::FirFilter>(
          std::vector<double>(kNetForceFilterLength, 1.0 / kNetForceFilterLength), kNetForceFilterLength))
{
    m_pNetForceFilter->preset(0.0);
    data->setDebugState("ADrill   SStartNetForceResetAction", 7.1);
}

void SStartNetForceResetAction::action(const EvExecute&)
{
    AutoDrillingFsmData& data = *getFsm();
    // A force away from the stored value or a high penetration rate ends the sequence before
    // stability is looked at, so a steady but wrong force is not taken as the zero point. The
    // filter gets its sample only in the last test, once per cycle.
    if (!StateSupport::isNetForceNearStoredBitForce(data)) {
        reportAndQuit(data, EV_NET_FORCE_TOO_HIGH);
    } else if (isPenRateTooHigh(data)) {
        reportAndQuit(data, EV_PEN_RATE_TOO_HIGH);
    } else if (isNetForceStable()) {
        data.sendDrillCommand(rb::drillfsm::DrillCmd_NetForceReset);
        dispatchOwn<EvDone>(data);
    }
}

// The band is the tolerance of the mean's size, so that it is not empty for
// a negative mean, and at least the tolerance of the highest net force
// before rock contact: after an earlier reset the free bit's net force
// settles towards 0, where a band of the mean's size holds no sample.
bool SStartNetForceResetAction::isNetForceStable()
{
    AutoDrillingFsmData& data = *getFsm();
    const double tolerance = data.getNetForceResetMaxDiff() / 100.0;
    const double measured = data.getNetForce();
    // The sample enters the filter before it is compared, so the mean already contains it. A
    // second call in the same cycle would count the sample twice.
    m_pNetForceFilter->filter(measured);
    const double mean = m_pNetForceFilter->lastOutput();
    // With a tolerance of 10 % and a highest force of 20, a mean of -50 gives a half width of 5
    // and the band -55 to -45; a mean of 2 gives a half width of 2 and the band 0 to 4.
    const double halfWidth = tolerance * std::max(std::fabs(mean), data.getMaxNetForceBeforeRockContact());
    const double lower = mean - halfWidth;
    const double upper = mean + halfWidth;
    const bool stable = lower <= measured && measured <= upper;
    printTextXY(1, 1, "[NFReset: filter %2.2f, lower %2.1f, upper %2.1f     ]      ", mean, lower, upper);
    printTextXY(1, 2, "[NFReset: measured %2.1f, stable %d     ]     ", measured, stable ? 1 : 0);
    return stable;
}

void SStartNetForceResetTimeoutAction::action(const EvNetForceResetTimeoutTimerExpired&)
{
    reportAndQuit(*getFsm(), EV_NET_FORCE_RESET_FAILED);
}

void SWaitForNetForceResetTimeoutAction::action(const EvNetForceResetTimeoutTimerExpired&)
{
    reportAndQuit(*getFsm(), EV_NET_FORCE_RESET_FAILED);
}

// The self-transition on EvExecute enters this state again in each cycle, so these two checks go
// on until EvNetForceResetDone or the time-out arrives.
void SWaitForNetForceReset::onEntry(const zel::events::Event&)
{
    AutoDrillingFsmData& data = *getFsm();
    data.setDebugState("ADrill   SWaitForNetForceReset", 8.0);
    if (!StateSupport::isNetForceNearStoredBitForce(data)) {
        reportAndQuit(data, EV_NET_FORCE_TOO_HIGH);
    } else if (isPenRateTooHigh(data)) {
        reportAndQuit(data, EV_PEN_RATE_TOO_HIGH);
    }
}

void SDelay::onEntry(const zel::events::Event&)
{
    AutoDrillingFsmData& data = *getFsm();
    data.setDebugState("ADrill   SDelay", 9.0);
    data.getPolledTimer()->start(kDelayMs);
}

void SDelayAction::action(const EvExecute&)
{
    doneWhenStepTimerExpired(*getFsm());
}

} // namespace rb::autoDrilling
