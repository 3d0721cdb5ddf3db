/*
 * Carries out what the drill states ask for: rotation, lever feed, back-off, jog feed, net-force
 * reset and the catch-rope check. Percentages from the lever or the feed control are turned into
 * valve currents by thrustParam and go to thrust. Two histories link the methods:
 * updateFeedOutputs fills them while feeding, and startBackOffFeed freezes them and backs off on
 * their means. updateInputs has to run ahead of the methods that read forces, and
 * updateFeedOutputs stores the force that checkCatchRopeStop later judges. The thrust lever is not
 * a constructor argument and has to be set before a feed method uses it.
 */
#include "MainDrillFSM/RBDrillActions.h"

#include <cmath>

#include <boost/intrusive_ptr.hpp>

#include "Base/eventreport/EventReporting.h"
#include "Diagnostics/IDiagnostics.h"
#include "DrillControl/AntiJamHandler.h"
#include "DrillControl/DrillFeedSupervision.h"
#include "DrillControl/IThrust.h"
#include "DrillControl/ManualDrillFeedControlData.h"
#include "DrillControl/RBDrillParam.h"
#include "DrillControl/RemoteLeverPair.h"
#include "DrillControl/ThrustParam.h"
#include "Gearbox/IKeyLed.h"
#include "MainDrillFSM/DrillCommands.h"
#include "MainDrillFSM/DrillFsmEvents.h"
#include "MainDrillFSM/DrillInput.h"
#include "MainDrillFSM/ICompensationTable.h"
#include "MainDrillFSM/IDrillDirection.h"
#include "MainDrillFSM/IPenetrationRateCalculation.h"
#include "MainDrillFSM/IThrustCylinderCalculations.h"
#include "MainDrillFSM/IThrustCylinderSensors.h"
#include "MainDrillFSM/JogInput.h"
#include "MainDrillFSM/JogInputManager.h"
#include "MainDrillFSM/RBDrillInput.h"
#include "MainDrillFSM/RBThrustLeverFSM.h"
#include "QuorSystem/AutoEvents.h"
#include "QuorSystem/IEventReport.h"
#include "RBInterface/RigDataPointIds.h"
#include "RotationMotorFSM/RMFSM.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace {

const char* const kDrillActionsSource = "DidedevarozIraz/MainDrillFSM/Source/RBDrillActions";
constexpr int kFeedHistoryLength = 200;
// Sizes the sample buffer for a net-force reset; the reset itself ends by time, not by count.
constexpr int kNetForceSampleCount = 400;

// The drilling events go to the drill context's own event service, which
// hands them to the handlers of that context.
template <class Ev>
void publishShared(zel::events::IEventService& service)
{
    // Wraps the prototype of the event type instead of building a new event here. The
    // intrusive_ptr takes a reference for the call and gives it back afterwards.
    service.dispatch(boost::intrusive_ptr<zel::events::Event>(Ev::prototype()));
}

// __LINE__ is the line of this helper and so the same for each pointer; the name alone tells which
// collaborator was missing.
void checkMember(const void* pointer, const char* name)
{
    zel::assert::assertNotNull(pointer, name, kDrillActionsSource, __LINE__);
}

// Every collaborator but the optional two, in the order of their report.
const RBDrillActions::Collaborators& checkedParts(const RBDrillActions::Collaborators& parts)
{
    // A new collaborator that the methods dereference needs a line in this list, because they use
    // m_parts without testing. feedStateListener is not listed, and notifyFeedState tests it
    // itself.
    checkMember(parts.rotationMotor, "RBDrillActions::m_pRotationMotor");
    checkMember(parts.drillInputManager, "RBDrillActions::m_pDrillInputManager");
    checkMember(parts.jogInputManager, "RBDrillActions::m_pJogInputManager");
    checkMember(parts.drillParam, "RBDrillActions::m_pDrillParam");
    checkMember(parts.drillInput, "RBDrillActions::m_pDrillInput");
    checkMember(parts.drillFeedControl, "RBDrillActions::m_pDrillFeedControl");
    checkMember(parts.userMaxWobSupervision, "RBDrillActions::m_pUserMaxWOBSupervision");
    checkMember(parts.penetrationRateSupervision, "RBDrillActions::m_pPenetrationRateSupervision");
    checkMember(parts.penetrationRateCalculation, "RBDrillActions::m_pPenetrationRateCalculation");
    checkMember(parts.diagnostics, "RBDrillActions::m_pDiagnostics");
    checkMember(parts.jogFeedPermission, "RBDrillActions::m_pJogFeedPermission");
    checkMember(parts.eventReport, "RBDrillActions::m_pEventReport");
    checkMember(parts.thrust, "RBDrillActions::m_pThrust");
    checkMember(parts.thrustParam, "RBDrillActions::m_pThrustParam");
    checkMember(parts.antiJamHandler, "RBDrillActions::m_pAntiJamHandler");
    checkMember(parts.motorResources, "RBDrillActions::m_pMotorResources");
    checkMember(parts.thrustCylinderCalculations, "RBDrillActions::m_pThrustCylinderCalculations");
    checkMember(parts.thrustCylinderSensors, "RBDrillActions::m_pThrustCylinderSensors");
    checkMember(parts.compensationTable, "RBDrillActions::m_pCompensationTable");
    checkMember(parts.eventService, "RBDrillActions::m_pEventService");
    checkMember(parts.drillDirection, "RBDrillActions::m_pDrillDirection");
    checkMember(parts.fastTraverseCurrent, "RBDrillActions::m_pFastTraverseCurrent");
    checkMember(parts.keyLed, "RBDrillActions::m_pKeyLed");
    return parts;
}

} // namespace

// checkedParts runs while m_parts is being initialised, so a missing collaborator is asserted
// before the constructor body starts.
RBDrillActions::RBDrillActions(const Collaborators& parts, const Options& options, ZelStopWatch::TickSource ticks)
    : m_parts(checkedParts(parts)),
      m_netForceSamples(kNetForceSampleCount),
      m_remoteControlFitted(options.remoteControlFitted),
      m_secondRemoteFitted(options.secondRemoteFitted),
      m_penetrationRateSupervisionOn(options.penetrationRateSupervisionOn),
      m_keyLedNumber(options.keyLedNumber),
      m_pressureHistory(kFeedHistoryLength),
      m_flowHistory(kFeedHistoryLength),
      m_lastSteppedCommand(rb::drillfsm::DrillCmd_None),
      m_netForceResetWatch(ticks),
      m_backOffWatch(ticks),
      m_rotationStepWatch(ticks)
{
    // Only the first remote brings a lever pair. With just the second one fitted the pointer stays
    // empty, and updateInputs skips it.
    if (m_remoteControlFitted) {
        m_pRemoteLeverPair = std::make_unique<RemoteLeverPair>();
        m_pRemoteLeverPair->setSecondLeverButtons(DataBaseIdent::own(DBI_REMOTE_IN_DK28),
                                                  DataBaseIdent::own(DBI_REMOTE_IN_DK29));
    }
    // Full of zeros: the means start at 0 and rise as the feed runs.
    for (int i = 0; i < kFeedHistoryLength; ++i) {
        // With 200 entries the mean is slow to rise: after 50 cycles at 40 percent it stands at 50
        // * 40 / 200 = 10. A back-off started that early therefore uses low pressure and flow.
        m_pressureHistory.add(0.0);
        m_flowHistory.add(0.0);
    }
}

// Defined here because destroying the unique_ptr needs the complete RemoteLeverPair type, whose
// header is included above.
RBDrillActions::~RBDrillActions() = default;

// Refreshes the operator inputs first and drillInput last. superviseFeed, updateForces and
// updateFeedOutputs read the forces of drillInput, so they work on the values of the most recent
// call.
void RBDrillActions::updateInputs()
{
    m_parts.drillInputManager->update();
    m_parts.jogInputManager->getJogInputPanel().update();
    if (m_pRemoteLeverPair) {
        m_pRemoteLeverPair->update();
    }
    m_parts.drillInput->update();
}

// Weight on bit is judged by the absolute net force, so -80 counts the same as 80. The penetration
// rate is passed on only with its option on; otherwise that supervision gets no values from here.
void RBDrillActions::superviseFeed()
{
    m_parts.userMaxWobSupervision->supervise(m_parts.drillInput->getAbsFilteredNetForce());
    if (m_penetrationRateSupervisionOn) {
        m_parts.penetrationRateSupervision->supervise(m_parts.penetrationRateCalculation->getPenetrationRate());
    }
}

// Resets both, also when the penetration-rate option is off, so the caller need not know the
// option.
void RBDrillActions::resetFeedSupervisions()
{
    m_parts.userMaxWobSupervision->reset();
    m_parts.penetrationRateSupervision->reset();
}

bool RBDrillActions::isWobSupervisionTripped() const
{
    return m_parts.userMaxWobSupervision->isTripped();
}

bool RBDrillActions::isPenetrationRateSupervisionTripped() const
{
    return m_parts.penetrationRateSupervision->isTripped();
}

void RBDrillActions::reportEvent(int number)
{
    m_parts.eventReport->report(number, zel::eventreport::EventReporting::reportingIdent());
}

// While an RPM ramp runs, the step is dropped and not queued. repeatRotationStep passes 1 to go
// down and 0 to go up.
void RBDrillActions::stepRotationSpeed(int down)
{
    if (!m_parts.drillParam->isDriveRpmRampActive()) {
        m_parts.rotationMotor->stepRPM(down);
    }
}

void RBDrillActions::startRotation(int mode)
{
    m_parts.rotationMotor->startRotationMotor(mode);
}

void RBDrillActions::stopRotation(int kind)
{
    m_parts.rotationMotor->stopRotationMotor(kind);
}

// Converts the lever percentages into currents and remembers the direction for a later back-off.
// setFeedDirection takes 1 for forward, 2 for backward and 0 for stopped, while thrust takes the
// direction as a bool; the two must agree.
void RBDrillActions::startFeed(bool forward)
{
    const int pressureCurrent = m_parts.thrustParam->toPressureCurrent(m_pThrustLever->getPressure());
    const int flowCurrent = m_parts.thrustParam->toFlowCurrent(m_pThrustLever->getFlow());
    m_feedForward = forward;
    m_parts.drillDirection->setFeedDirection(forward ? 1 : 2);
    m_parts.thrust->feed(pressureCurrent, flowCurrent, forward);
}

// Leaves m_feedForward alone, so startBackOffFeed can still reverse the last direction after the
// feed was stopped.
void RBDrillActions::stopFeed()
{
    m_parts.drillDirection->setFeedDirection(0);
    m_parts.thrust->stop();
}

// Scales a flow by the back-off share of the handler: 60 percent flow with a share of 50 gives 60
// * 50 / 100 = 30 percent. Pressure is not scaled.
double RBDrillActions::backOffFlow(double flowPercent) const
{
    return flowPercent * m_parts.antiJamHandler->getBackOffFlowPercent() / 100.0;
}

// Feeds against the last direction. Freezing the histories first keeps updateFeedOutputs from
// adding back-off values, which would shift the means while they are in use. After a forward feed
// with means of 70 and 60 and a share of 50, it backs off with 70 percent pressure, 30 percent
// flow and direction 2.
void RBDrillActions::startBackOffFeed()
{
    m_feedHistoryFrozen = true;
    const int pressureCurrent = m_parts.thrustParam->toPressureCurrent(m_pressureHistory.mean());
    const int flowCurrent = m_parts.thrustParam->toFlowCurrent(backOffFlow(m_flowHistory.mean()));
    m_parts.drillDirection->setFeedDirection(m_feedForward ? 2 : 1);
    m_parts.thrust->feed(pressureCurrent, flowCurrent, !m_feedForward);
}

// Permission is asked only for a non-zero current. A refusal turns the request into 0 instead of
// skipping the call, so 315 without permission becomes traverse(0) and a running traverse is not
// left at its old request. The result is what thrust returns, not the requested current.
int RBDrillActions::jogFeed(int current)
{
    return static_cast<int>(
        m_parts.thrust->traverse(current != 0 && m_parts.jogFeedPermission->isOkToJogFeed(current) ? current : 0));
}

void RBDrillActions::stopJogFeed()
{
    m_parts.thrust->traverse(0);
}

// The lever gets the size of the force, while the database values keep the sign, so the direction
// can still be read there.
void RBDrillActions::updateForces()
{
    m_pThrustLever->setForce(m_parts.drillInput->getAbsFilteredNetForce());
    DataBaseAccess db;
    db.setFloat(DataBaseIdent::own(DBI_DRI_SIGNED_NET_FORCE_IN_KN), m_parts.drillInput->getFilteredNetForce());
    db.setFloat(DataBaseIdent::own(DBI_DRI_SIGNED_TOTAL_FORCE_IN_KN), m_parts.drillInput->getFilteredTotalForce());
}

// Watch and samples are cleared before the start, so a second request during a running reset
// begins afresh and old samples stay out of the new mean. runNetForceReset collects the samples
// and has to be called repeatedly afterwards.
void RBDrillActions::startNetForceReset()
{
    m_parts.keyLed->setLed(m_keyLedNumber, 2);
    m_netForceResetWatch.reset();
    m_netForceSamples.reset();
    m_netForceResetWatch.startWithTimeout(kNetForceResetTimeMs, true);
    publishShared<rb::drillfsm::EvNetForceResetStart>(*m_parts.eventService);
}

// Adds one sample per call until the time is up, then makes their mean the new offset of
// drillInput. Without a started reset it does nothing.
void RBDrillActions::runNetForceReset()
{
    if (!m_netForceResetWatch.isRunning()) {
        return;
    }
    rb::drillControl::IThrustCylinderSensors& sensors = *m_parts.thrustCylinderSensors;
    const double compensation = m_parts.compensationTable->getCompensation();
    // Sampling comes before the expiry test, so the mean rests on at least one value even when the
    // first call arrives late.
    m_netForceSamples.add(m_parts.thrustCylinderCalculations->calcNetForce(
        sensors.getCapPressureFiltered(), sensors.getRodPressureFiltered(), compensation));
    if (m_netForceResetWatch.isExpired()) {
        // The mean has to be taken before the samples are cleared. The event goes out last, when
        // the new offset is in place and the LED is off.
        m_parts.drillInput->setNetForceOffset(m_netForceSamples.mean());
        m_netForceResetWatch.reset();
        m_netForceSamples.reset();
        m_parts.keyLed->ledOff(m_keyLedNumber);
        publishShared<rb::drillfsm::EvNetForceResetDone>(*m_parts.eventService);
    }
}

// Changes pressure and flow only; the direction stays as the last feed call set it.
void RBDrillActions::feedValves(double pressurePercent, double flowPercent)
{
    m_parts.thrust->setPressure(m_parts.thrustParam->toPressureCurrent(pressurePercent));
    m_parts.thrust->setFlow(m_parts.thrustParam->toFlowCurrent(flowPercent));
}

// Picks the percentages for this cycle: the history means during back-off, the values of the feed
// control when that is active, otherwise the lever. With the lever at 50/40 and an active control
// at 30/20, 30/20 goes to the histories, the valves and the database. Without an active feed,
// valves and histories are left alone and the lever values are only reported.
void RBDrillActions::updateFeedOutputs()
{
    double pressure = m_pThrustLever->getPressure();
    double flow = m_pThrustLever->getFlow();
    if (m_feedActive) {
        // This branch adds nothing to the histories, so the means stay the same for the whole
        // back-off.
        if (m_feedHistoryFrozen) {
            pressure = m_pressureHistory.mean();
            flow = backOffFlow(m_flowHistory.mean());
        } else {
            if (m_parts.drillFeedControl->isDrillFeedControlActive()) {
                pressure = m_parts.drillFeedControl->getPressureActuation();
                flow = m_parts.drillFeedControl->getFlowActuation();
            }
            m_pressureHistory.add(pressure);
            m_flowHistory.add(flow);
        }
        feedValves(pressure, flow);
    }
    DataBaseAccess db;
    db.setFloat(DataBaseIdent::own(DBI_USED_FEED_PRES), pressure);
    db.setFloat(DataBaseIdent::own(DBI_USED_FEED_FLOW), flow);
    // What the catch-rope check watches: the whole feed force on the string.
    m_catchRopeForce = std::fabs(m_parts.drillInput->getFilteredTotalForce());
}

void RBDrillActions::setMwdDrillingOn(bool on)
{
    DataBaseAccess().setBool(DataBaseIdent::own(DBI_MWD_DRILLING_ON), on);
}

void RBDrillActions::setDrillStringBreak(bool on)
{
    DataBaseAccess().setBool(DataBaseIdent::own(DBI_GUI_DRILL_STRING_BREAK), on);
}

void RBDrillActions::setRemoteIndicator(bool on)
{
    if (m_remoteControlFitted || m_secondRemoteFitted) {
        DataBaseAccess().setBool(DataBaseIdent::own(DBI_REMOTE_OUT_FK11), on);
    }
}

bool RBDrillActions::rotationMotorIsRunning() const
{
    return m_parts.rotationMotor->isRotationMotorRunning();
}

bool RBDrillActions::isAutoMakeUpActive() const
{
    return m_parts.rotationMotor->isAutoMakeUpActive();
}

bool RBDrillActions::isTorqueRampDownActive() const
{
    return m_parts.rotationMotor->isTorqueRampDownActive();
}

void RBDrillActions::notifyFeedState()
{
    if (m_parts.feedStateListener != nullptr) {
        m_parts.feedStateListener->onFeedState(m_feedActive);
    }
}

// Watches for the feed force collapsing while reaming; true means go on. It arms above 1.5 times
// the limit and trips below the limit, and the gap keeps a force near the limit from arming and
// tripping in turn. With a limit of 20 it arms at 31, stays quiet at 25 and trips at 19. Only the
// tripping call returns false.
bool RBDrillActions::checkCatchRopeStop()
{
    // Leaving here keeps m_catchRopeArmed as it was; resetCatchRopeStop is the call that clears it
    // from outside.
    if (!m_parts.drillParam->isReamingOn() || !m_parts.drillParam->isCheckDrillStringOn()) {
        return true;
    }
    const double limit = m_parts.drillParam->getCheckDrillStringThrustLimit();
    if (!m_catchRopeArmed) {
        if (m_catchRopeForce > 1.5 * limit) {
            m_catchRopeArmed = true;
        }
        return true;
    }
    if (limit > m_catchRopeForce) {
        // Disarmed on tripping, so one collapse gives one report and one event until the force has
        // risen far enough to arm again.
        m_catchRopeArmed = false;
        reportEvent(kCatchRopeStopEvent);
        publishShared<rb::EvDrillStingCatchRopeDrillStop>(*m_parts.eventService);
        return false;
    }
    return true;
}

bool RBDrillActions::resetCatchRopeStop()
{
    m_catchRopeArmed = false;
    return true;
}

// Turns a held speed command into repeated steps. The first press acts at once, holding it repeats
// after kRotationStepRepeatMs, and a change between increase and decrease acts at once too.
void RBDrillActions::repeatRotationStep()
{
    if (!m_autoRotationOn) {
        return;
    }
    const int command = m_parts.drillInputManager->getCommand();
    if (command != rb::drillfsm::DrillCmd_StartOrIncreaseRotation &&
        command != rb::drillfsm::DrillCmd_DecreaseRotation) {
        // Forgetting the command on release makes a quick second press step at once, even if the
        // watch has not expired.
        m_lastSteppedCommand = rb::drillfsm::DrillCmd_None;
        return;
    }
    if (m_lastSteppedCommand == command && !m_rotationStepWatch.isExpired()) {
        return;
    }
    m_lastSteppedCommand = command;
    stepRotationSpeed(command == rb::drillfsm::DrillCmd_DecreaseRotation ? 1 : 0);
    // Restarted even when stepRotationSpeed dropped the step because of a ramp; with the command
    // held, the next try comes one period later.
    m_rotationStepWatch.startWithTimeout(kRotationStepRepeatMs, true);
}

// Forgetting the last command on switching, either way, lets the first command afterwards act
// without waiting for the watch.
void RBDrillActions::setAutoRotationOn(bool on)
{
    m_autoRotationOn = on;
    m_lastSteppedCommand = rb::drillfsm::DrillCmd_None;
}

// Values below 1 are ignored: no timer is started, and one already running keeps its time.
void RBDrillActions::startBackOffTimer(int ms)
{
    if (ms >= 1) {
        m_backOffWatch.startWithTimeout(ms, true);
    }
}
