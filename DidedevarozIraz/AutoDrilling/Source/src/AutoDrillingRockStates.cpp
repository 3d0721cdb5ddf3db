// From the wait for rock contact to drilling under the regulators, and back
// to the wait after a loss of rock contact.
#include <cmath>

#include "AutoDrillingStates.h"
#include "Hw/PrintList.h"
#include "RBInterface/RigEventIds.h"
#include "StateSupport.h"

namespace rb::autoDrilling {

namespace {

// With a work speed of 60 rpm the ramp counts as done above 48 rpm, without waiting for the full
// speed.
constexpr double kWorkRpmReachedShare = 0.8;
// With a void detection force of 100 the feed ramp is skipped only when the net force is above
// 120.
constexpr double kVoidDetectionMargin = 1.2;

// While the rotation speed ramps the net force may not pass the normal
// max net force of the mode; true when it did and the sequence quits.
bool quitOnTooHighNetForce(AutoDrillingFsmData& data)
{
    // A net force equal to the limit is still allowed.
    if (data.getNetForce() <= data.getNormalMaxNetForce()) {
        return false;
    }
    reportAndQuit(data, EV_NET_FORCE_TOO_HIGH);
    return true;
}

// A net force equal to the reduced target still counts as contact.
bool hasLostRockContact(AutoDrillingFsmData& data)
{
    return data.getReducedTargetNetForce() > data.getNetForce();
}

// The time the start-force ramp needs from the net force to the void
// detection force, in whole milliseconds; 0 when it is already there or
// the ramp has no rate.
std::uint64_t voidDetectionRampMs(double voidDetectionForce, double netForce, double rampPerSecond)
{
    if (rampPerSecond == 0.0) {
        return 0U;
    }
    // The divisor is twice the rate: from 10 to 30 at a rate of 4 per second gives 20 * 1000 / 8 =
    // 2500 ms.
    const double ms = std::trunc((voidDetectionForce - netForce) * 1000.0 / (2.0 * rampPerSecond));
    // A net force already above the detection force gives a negative time, which must not be cast
    // to an unsigned type.
    return ms > 0.0 ? static_cast<std::uint64_t>(ms) : 0U;
}

} // namespace

void SWaitForRockContact::onEntry(const zel::events::Event&)
{
    AutoDrillingFsmData& data = *getFsm();
    data.setDebugState("ADrill   SWaitForRockContact", 10.0);
    cancelNetForceResetTimeout(data);
}

// Only guards the wait and does not itself report contact. The checks are chained, so one pass
// raises one quit at most, with the net force first.
void SWaitForRockContactAction::action(const EvExecute&)
{
    AutoDrillingFsmData& data = *getFsm();
    if (data.getNetForce() > data.getMaxNetForceBeforeRockContact()) {
        reportAndQuit(data, EV_NET_FORCE_TOO_HIGH);
    } else if (isPenRateTooHigh(data)) {
        reportAndQuit(data, EV_PEN_RATE_TOO_HIGH);
    }
}

void SIncreaseRpmToDrillSpeed::onEntry(const zel::events::Event&)
{
    AutoDrillingFsmData& data = *getFsm();
    data.setDebugState("ADrill   SIncreaseRpmToDrillSpeed", 11.0);
    data.setRotationSpeed(data.getWorkRpm(), data.getRampUpTime());
    // The time limit is twice the ramp, so a ramp of 5 s may take 10 s before the action quits
    // with a rotation warning.
    data.getPolledTimer()->start(2 * secondsToMs(data.getRampUpTime()));
}

void SIncreaseRpmToDrillSpeedAction::action(const EvExecute&)
{
    AutoDrillingFsmData& data = *getFsm();
    if (quitOnTooHighNetForce(data)) {
        return;
    }
    const double rpm = data.getRpm();
    const double workRpm = data.getWorkRpm();
    printTextXY(1, 1, "[RPM = %2.2f, limit = %2.1f    ]         ", rpm, workRpm);
    // The order decides when several conditions hold at once: lost contact goes before the
    // timeout, and the timeout before success, so a speed reached only after expiry still quits.
    if (hasLostRockContact(data)) {
        dispatchOwn<EvNoRockContact>(data);
    } else if (data.getPolledTimer()->isExpired()) {
        reportAndQuit(data, EV_ROTATION_WARNING);
    } else if (rpm > workRpm * kWorkRpmReachedShare) {
        dispatchOwn<EvDone>(data);
    }
}

void SRampUpFeedAboveVoidDetection::onEntry(const zel::events::Event&)
{
    AutoDrillingFsmData& data = *getFsm();
    data.setDebugState("ADrill   SRampUpFeedAboveVoidDetection", 13.0);
    rb::drillControl::drillFeedControl::IDrillFeedControlFsm& feedControl = *data.getDrillFeedControl();
    // Both set values are handed over before the check below, so the regulators have them even
    // when the ramp is skipped.
    feedControl.setOrderedBitForce(data.getOrderedBitForce());
    feedControl.setOrderedPenetrationRate(data.getOrderedPenRate());
    const double voidDetectionForce = data.getBitForceControlParam()->getOnRotationControlWob();
    const double netForce = data.getNetForce();
    // Between 1.0 and 1.2 times the detection force the ramp is not skipped, but its computed time
    // is 0. At 100 and a net force of 110, the timer is started with 0 ms.
    if (voidDetectionForce * kVoidDetectionMargin < netForce) {
        dispatchOwn<EvDone>(data);
        return;
    }
    data.getPolledTimer()->start(voidDetectionRampMs(voidDetectionForce, netForce, data.getRampStartForcePerSecond()));
}

void SRampUpFeedAboveVoidDetectionAction::action(const EvExecute&)
{
    doneWhenStepTimerExpired(*getFsm());
}

void SDrillWithRegulatorsAtNormalSettings::onEntry(const zel::events::Event&)
{
    getFsm()->setDebugState("ADrill   SDrillWithRegulatorsAtNormalSettings", 14.0);
}

// Lost contact is the only condition tested here, against the reduced target net force and not the
// normal one.
void SDrillWithRegulatorsAtNormalSettingsAction::action(const EvExecute&)
{
    AutoDrillingFsmData& data = *getFsm();
    if (hasLostRockContact(data)) {
        dispatchOwn<EvNoRockContact>(data);
    }
}

void SDecreaseRpmToStartDrillingSpeed::onEntry(const zel::events::Event&)
{
    AutoDrillingFsmData& data = *getFsm();
    data.setDebugState("ADrill   SDecreaseRpmToStartDrillingSpeed", 15.0);
    // The feed is taken to zero before the rotation slows down.
    data.setFeedPressurePercent(0.0);
    data.setFeedFlowPercent(0.0);
    data.setRotationSpeed(data.getStartRpm(), data.getRampDownTime());
}

void SDecreaseRpmToStartDrillingSpeedAction::action(const EvExecute&)
{
    AutoDrillingFsmData& data = *getFsm();
    if (quitOnTooHighNetForce(data)) {
        return;
    }
    const double rpm = data.getRpm();
    const double startRpm = data.getStartRpm();
    printTextXY(1, 1, "[SDecreaseRpmToStartDrillingSpeed: currentRpm %2.2f, wantedRpm %2.2f      ]      ", rpm,
                startRpm);
    // The comparison is strict, so the speed has to fall below the start speed times the factor;
    // being equal to it is not enough.
    if (startRpm * kStartRpmReachedFactor > rpm) {
        dispatchOwn<EvDone>(data);
    }
}

} // namespace rb::autoDrilling
