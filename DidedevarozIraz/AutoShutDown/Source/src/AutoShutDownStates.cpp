#include "AutoShutDownStates.h"

#include <cmath>

#include "AutoShutDown/AutoShutDownEvents.h"
#include "MainDrillFSM/DrillCommands.h"
#include "QuorSystem/AutoEvents.h"
#include "QuorSystem/MotorControlEvents.h"
#include "RBInterface/RigEventIds.h"

namespace rb {
namespace autoShutDown {

namespace {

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

} // namespace

bool shouldContinue(AutoShutDownDataObj& data, bool log)
{
    if (data.isAutoShutDownActive() && !data.isAutoDrillingEnabled() && !data.isEmergencyStopActivated() &&
        !data.isJamCondition()) {
        return true;
    }
    if (log) {
        shutDownLog(data).print("Quiting auto shut down sequence");
    }
    return false;
}

bool continueOrQuit(AutoShutDownDataObj& data)
{
    if (shouldContinue(data, true)) {
        return true;
    }
    shutDownDispatch<EvQuit>(data);
    return false;
}

void restoreThrustLeverFeed(AutoShutDownDataObj& data)
{
    data.setThrustLeverFeedFlow(data.getSavedFeedFlow());
    data.setThrustLeverFeedPressure(data.getSavedFeedPressure());
}

void SIdle::onEntry(const zel::events::Event&)
{
    shutDownLog(*getFsm()).print("AutoShutDown   SIdle");
}

void SStopFeed::onEntry(const zel::events::Event&)
{
    AutoShutDownDataObj& data = *getFsm();
    shutDownLog(data).print("AutoShutDown   SStopFeed");
    if (!continueOrQuit(data)) {
        return;
    }
    if (shutDownFeedOn(data)) {
        data.reportEvent(EV_DRILL_STOP_POS_REACHED, false);
        data.sendDrillCommand(rb::drillfsm::DrillCmd_StopFeedLeaveRotationOn);
        shutDownSchedule<EvTimeoutTimerExpired>(data, kStopFeedTimeoutMs);
    } else {
        shutDownLog(data).print("Feed already off");
        shutDownDispatch<EvSkip>(data);
    }
}

void SExcavateRock::onEntry(const zel::events::Event&)
{
    AutoShutDownDataObj& data = *getFsm();
    shutDownLog(data).print("AutoShutDown   SExcavateRock");
    if (!continueOrQuit(data)) {
        return;
    }
    if (!data.isDrillingActive()) {
        shutDownLog(data).print("Rotation not on. Skipping rock excavation");
        shutDownDispatch<EvSkip>(data);
        return;
    }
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
    shutDownLog(data).print("AutoShutDown   SStartBackOffFromRock");
    if (!continueOrQuit(data)) {
        return;
    }
    if (data.getBackOffDistance() > 0.0) {
        const double position = data.getCrossheadPos()->getPosition();
        shutDownLog(data).print("Pos now %1.1f", position);
        data.setBackOffStartPosition(position);
        data.sendDrillCommand(rb::drillfsm::DrillCmd_AutoStartDrillFeedAwayFromRock);
        data.reportEvent(EV_AUTO_SHUTDOWN_START_BACKING_OFF, false);
        shutDownSchedule<EvTimerExpired>(data, kBackOffCheckDelayMs);
    } else {
        shutDownLog(data).print("Skipping backing from rock");
        shutDownDispatch<EvSkip>(data);
    }
}

void SBackOffFromRock::onEntry(const zel::events::Event&)
{
    AutoShutDownDataObj& data = *getFsm();
    shutDownLog(data).print("AutoShutDown   SBackOffFromRock");
    if (!continueOrQuit(data)) {
        return;
    }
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
    if (data.areFeedValuesSaved()) {
        restoreThrustLeverFeed(data);
        data.setFeedValuesSaved(false);
    }
}

void SStopBackOff::onEntry(const zel::events::Event&)
{
    AutoShutDownDataObj& data = *getFsm();
    shutDownLog(data).print("AutoShutDown   SStopBackOff");
    if (shouldContinue(data, true)) {
        data.sendDrillCommand(rb::drillfsm::DrillCmd_StopFeedLeaveRotationOn);
        shutDownSchedule<EvTimerExpired>(data, kStopBackOffCheckDelayMs);
    }
}

void SAfterFlush::onEntry(const zel::events::Event&)
{
    AutoShutDownDataObj& data = *getFsm();
    shutDownLog(data).print("AutoShutDown   SAfterFlush");
    if (!continueOrQuit(data)) {
        return;
    }
    if (data.getAfterFlushTime() == 0) {
        shutDownLog(data).print("Skipping after flush");
        shutDownDispatch<EvSkip>(data);
    } else {
        shutDownSchedule<EvTimerExpired>(data, 1000 * data.getAfterFlushTime());
    }
}

void SStopBailingPump::onEntry(const zel::events::Event&)
{
    AutoShutDownDataObj& data = *getFsm();
    shutDownLog(data).print("AutoShutDown   SStopBailingPump");
    if (!continueOrQuit(data)) {
        return;
    }
    if (!data.isBailingStopEnabled()) {
        shutDownLog(data).print("Skipping stop of bailing");
        shutDownDispatch<EvSkip>(data);
        return;
    }
    data.sendEvent(new rb::EvStopBailing(data.isLeaveBailingValveOn()), false);
    shutDownDispatch<EvDone>(data);
}

void SStopDrill::onEntry(const zel::events::Event&)
{
    AutoShutDownDataObj& data = *getFsm();
    shutDownLog(data).print("AutoShutDown   SStopDrill");
    if (!continueOrQuit(data)) {
        return;
    }
    if (!data.isDrillingActive() && !shutDownFeedOn(data)) {
        shutDownLog(data).print("No drill to stop. Skipping.");
        shutDownDispatch<EvSkip>(data);
        return;
    }
    data.reportEvent(EV_AUTO_SHUTDOWN_ROTATION, false);
    data.sendDrillCommand(rb::drillfsm::DrillCmd_NormalStopDrilling);
    shutDownSchedule<EvTimeoutTimerExpired>(data, kStopDrillTimeoutMs);
}

void SWait::onEntry(const zel::events::Event&)
{
    AutoShutDownDataObj& data = *getFsm();
    const std::int32_t ms = 1000 * data.getTurnOffPumpsWaitTime();
    shutDownLog(data).print("AutoShutDown   SWait");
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
    shutDownLog(data).print("AutoShutDown   SStopMotors");
    if (!continueOrQuit(data)) {
        return;
    }
    data.reportEvent(EV_AUTO_SHUTDOWN_ROTATION_PUMP, false);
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
    shutDownLog(data).print("AutoShutDown   SEnd");
    data.setSequenceEnding(true);
    if (data.isAutoShutDownActive()) {
        data.showStatus(1);
    }
    if (data.isSequenceFailed() || dynamic_cast<const EvTimeoutTimerExpired*>(&event) != nullptr) {
        data.sendDrillCommand(rb::drillfsm::DrillCmd_NormalStopDrilling);
        data.setSequenceFailed(false);
    }
    shutDownCancel<EvTimeoutTimerExpired>(data);
    shutDownCancel<EvTimerExpired>(data);
    shutDownSchedule<EvTimerExpired>(data, kEndStayMs);
}

} // namespace autoShutDown
} // namespace rb
