/*
 * Gates and commands that the step states share, working on the data object passed in and keeping
 * no state of their own. The feed helpers look at isFeedOn() before they post a command, so that a
 * start is not posted over a running feed. The free helpers end a step by dispatching EvDone or
 * EvQuit into the machine and leave the change of state to its transitions.
 */
#include "StateSupport.h"

#include <cmath>

#include "MainDrillFSM/DrillCommands.h"
#include "QuorSystem/AutoEvents.h"
#include "RBInterface/RigEventIds.h"
#include "ZelBasic/DebugInfo.h"

namespace rb::autoDrilling {

bool StateSupport::checkStartConditions(AutoDrillingFsmData& data, bool reportJam)
{
    // Permission and emergency stop come first; their refusal, like that of bailing, length sensor
    // or outside error below, reports no event here.
    if (!data.isAutoDrillingPermitted() || data.isEmergencyStopActive()) {
        return false;
    }
    rb::motorcontrol::IMotorResources& motors = *data.getMotorResources();
    if (!motors.isFeedSystemStarted()) {
        data.reportEvent(EV_THRUST_PUMP_NOT_ON_WARNING);
        return false;
    }
    if (!motors.isRotationSystemStarted()) {
        data.reportEvent(EV_ROTATION_PUMP_NOT_ON_WARNING);
        return false;
    }
    if (!motors.isLubeSystemStarted()) {
        data.reportEvent(EV_EMOTOR_LUBEMOTOR_ERROR);
        return false;
    }
    if (!data.isGearEngaged()) {
        data.reportEvent(EV_NO_GEAR_ERROR);
        return false;
    }
    if (!data.isReaming() && !data.isBailingOk()) {
        return false;
    }
    if (!data.getCrossheadPos()->isOk() || data.hasExternalError()) {
        return false;
    }
    if (reportJam && data.isGuiAntiJamOn()) {
        data.reportEvent(EV_AUTO_DRILL_JAM_BEFORE_ROCK_CONTACT);
        return false;
    }
    return true;
}

bool StateSupport::isNetForceNearStoredBitForce(AutoDrillingFsmData& data)
{
    // The limit itself still counts as near: with 5 stored and a limit of 15, net forces from -10
    // to 20 pass and 21 does not.
    return std::fabs(data.getNetForce() - data.getStoredBitForce()) <= data.getMaxNetForceBeforeRockContact();
}

void StateSupport::stopDrillFeed(AutoDrillingFsmData& data)
{
    if (data.isFeedOn()) {
        data.sendDrillCommand(rb::drillfsm::DrillCmd_NormalStopDrilling);
    }
}

void StateSupport::startDrillFeedTowardsRock(AutoDrillingFsmData& data)
{
    if (data.isFeedOn()) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Cannot startDrillFeedTowardsRock. Feed already on");
        return;
    }
    data.sendDrillCommand(rb::drillfsm::DrillCmd_AutoStartDrillFeedTowardsRock);
}

void StateSupport::startDrillFeedAwayFromRock(AutoDrillingFsmData& data)
{
    if (data.isFeedOn()) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    data.sendDrillCommand(rb::drillfsm::DrillCmd_AutoStartDrillFeedAwayFromRock);
}

void cancelNetForceResetTimeout(AutoDrillingFsmData& data)
{
    data.getTimerService()->cancelTimer(EvNetForceResetTimeoutTimerExpired::prototype());
}

bool isPenRateTooHigh(AutoDrillingFsmData& data)
{
    return data.getPenetrationRate() > data.getCollaringMaxPenRate();
}

void reportAndQuit(AutoDrillingFsmData& data, std::int32_t eventId)
{
    data.reportEvent(eventId);
    dispatchOwn<EvQuit>(data);
}

void doneWhenStepTimerExpired(AutoDrillingFsmData& data)
{
    if (data.getPolledTimer()->isExpired()) {
        dispatchOwn<EvDone>(data);
    }
}

std::uint64_t secondsToMs(double seconds)
{
    const double ms = seconds * 1000.0;
    // Fractions of a millisecond are cut off, 0.0015 s giving 1. Zero, negative and NaN times give
    // 0, as converting a negative double to an unsigned type is undefined.
    return ms > 0.0 ? static_cast<std::uint64_t>(ms) : 0U;
}

} // namespace rb::autoDrilling
