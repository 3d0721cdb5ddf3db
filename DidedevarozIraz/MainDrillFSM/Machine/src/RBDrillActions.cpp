#include "MainDrillFSM/RBDrillActions.h"

#include <cmath>

#include <boost/intrusive_ptr.hpp>

#include "Diagnostics/IDiagnostics.h"
#include "DrillControl/AntiJamHandler.h"
#include "DrillControl/DrillFeedSupervision.h"
#include "DrillControl/IThrust.h"
#include "DrillControl/ManualDrillFeedControlData.h"
#include "DrillControl/RBDrillParam.h"
#include "DrillControl/RemoteLeverPair.h"
#include "DrillControl/ThrustParam.h"
#include "Gearbox/IKeyLed.h"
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
#include "ZelGeneral/process/ProcessIdent.h"

namespace {

const char* const kDrillActionsSource = "DidedevarozIraz/MainDrillFSM/Source/RBDrillActions";
constexpr int kFeedHistoryLength = 200;
constexpr int kNetForceSampleCount = 400;
constexpr int kNoCommand = 11;
constexpr int kIncreaseRotation = 5;
constexpr int kDecreaseRotation = 6;

// The drilling events go to the drill context's own event service, which
// hands them to the handlers of that context.
template <class Ev>
void publishShared(zel::events::IEventService& service)
{
    service.dispatch(boost::intrusive_ptr<zel::events::Event>(Ev::prototype()));
}

template <class T>
T* checkedMember(T* pointer, const char* name)
{
    zel::assert::assertNotNull(pointer, name, kDrillActionsSource, __LINE__);
    return pointer;
}

} // namespace

RBDrillActions::RBDrillActions(const Collaborators& parts, const Options& options, ZelStopWatch::TickSource ticks)
    : m_pRotationMotor(checkedMember(parts.rotationMotor, "RBDrillActions::m_pRotationMotor")),
      m_pDrillInputManager(checkedMember(parts.drillInputManager, "RBDrillActions::m_pDrillInputManager")),
      m_pJogInputManager(checkedMember(parts.jogInputManager, "RBDrillActions::m_pJogInputManager")),
      m_pDrillParam(checkedMember(parts.drillParam, "RBDrillActions::m_pDrillParam")),
      m_pDrillInput(checkedMember(parts.drillInput, "RBDrillActions::m_pDrillInput")),
      m_pBitForceParam(parts.bitForceParam),
      m_pDrillFeedControl(checkedMember(parts.drillFeedControl, "RBDrillActions::m_pDrillFeedControl")),
      m_pUserMaxWOBSupervision(checkedMember(parts.userMaxWobSupervision, "RBDrillActions::m_pUserMaxWOBSupervision")),
      m_pPenetrationRateSupervision(
          checkedMember(parts.penetrationRateSupervision, "RBDrillActions::m_pPenetrationRateSupervision")),
      m_pPenetrationRateCalculation(
          checkedMember(parts.penetrationRateCalculation, "RBDrillActions::m_pPenetrationRateCalculation")),
      m_pDiagnostics(checkedMember(parts.diagnostics, "RBDrillActions::m_pDiagnostics")),
      m_pJogFeedPermission(checkedMember(parts.jogFeedPermission, "RBDrillActions::m_pJogFeedPermission")),
      m_pEventReport(checkedMember(parts.eventReport, "RBDrillActions::m_pEventReport")),
      m_pThrust(checkedMember(parts.thrust, "RBDrillActions::m_pThrust")),
      m_pThrustParam(checkedMember(parts.thrustParam, "RBDrillActions::m_pThrustParam")),
      m_pAntiJamHandler(checkedMember(parts.antiJamHandler, "RBDrillActions::m_pAntiJamHandler")),
      m_pMotorResources(checkedMember(parts.motorResources, "RBDrillActions::m_pMotorResources")),
      m_pThrustCylinderCalculations(
          checkedMember(parts.thrustCylinderCalculations, "RBDrillActions::m_pThrustCylinderCalculations")),
      m_pThrustCylinderSensors(checkedMember(parts.thrustCylinderSensors, "RBDrillActions::m_pThrustCylinderSensors")),
      m_pCompensationTable(checkedMember(parts.compensationTable, "RBDrillActions::m_pCompensationTable")),
      m_netForceSamples(kNetForceSampleCount),
      m_remoteControlFitted(options.remoteControlFitted),
      m_secondRemoteFitted(options.secondRemoteFitted),
      m_penetrationRateSupervisionOn(options.penetrationRateSupervisionOn),
      m_pFeedStateListener(parts.feedStateListener),
      m_pEventService(checkedMember(parts.eventService, "RBDrillActions::m_pEventService")),
      m_pDrillDirection(checkedMember(parts.drillDirection, "RBDrillActions::m_pDrillDirection")),
      m_pFastTraverseCurrent(checkedMember(parts.fastTraverseCurrent, "RBDrillActions::m_pFastTraverseCurrent")),
      m_pKeyLed(checkedMember(parts.keyLed, "RBDrillActions::m_pKeyLed")),
      m_keyLedNumber(options.keyLedNumber),
      m_pressureHistory(kFeedHistoryLength),
      m_flowHistory(kFeedHistoryLength),
      m_lastSteppedCommand(kNoCommand),
      m_netForceResetWatch(ticks),
      m_backOffWatch(ticks),
      m_rotationStepWatch(ticks)
{
    if (m_remoteControlFitted) {
        m_pRemoteLeverPair = std::make_unique<RemoteLeverPair>();
        m_pRemoteLeverPair->setSecondLeverButtons(DataBaseIdent::own(DBI_REMOTE_IN_DK28),
                                                  DataBaseIdent::own(DBI_REMOTE_IN_DK29));
    }
    // Full of zeros: the means start at 0 and rise as the feed runs.
    for (int i = 0; i < kFeedHistoryLength; ++i) {
        m_pressureHistory.add(0.0);
        m_flowHistory.add(0.0);
    }
}

RBDrillActions::~RBDrillActions() = default;

void RBDrillActions::updateInputs()
{
    m_pDrillInputManager->update();
    m_pJogInputManager->getJogInputPanel().update();
    if (m_pRemoteLeverPair) {
        m_pRemoteLeverPair->update();
    }
    m_pDrillInput->update();
}

void RBDrillActions::superviseFeed()
{
    m_pUserMaxWOBSupervision->supervise(m_pDrillInput->getAbsFilteredNetForce());
    if (m_penetrationRateSupervisionOn) {
        m_pPenetrationRateSupervision->supervise(m_pPenetrationRateCalculation->getPenetrationRate());
    }
}

void RBDrillActions::resetFeedSupervisions()
{
    m_pUserMaxWOBSupervision->reset();
    m_pPenetrationRateSupervision->reset();
}

bool RBDrillActions::isWobSupervisionTripped() const
{
    return m_pUserMaxWOBSupervision->isTripped();
}

bool RBDrillActions::isPenetrationRateSupervisionTripped() const
{
    return m_pPenetrationRateSupervision->isTripped();
}

void RBDrillActions::reportEvent(int number)
{
    m_pEventReport->report(number, ProcessIdent(-3));
}

void RBDrillActions::stepRotationSpeed(int down)
{
    if (!m_pDrillParam->isDriveRpmRampActive()) {
        m_pRotationMotor->stepRPM(down);
    }
}

void RBDrillActions::startRotation(int mode)
{
    m_pRotationMotor->startRotationMotor(mode);
}

void RBDrillActions::stopRotation(int kind)
{
    m_pRotationMotor->stopRotationMotor(kind);
}

void RBDrillActions::startFeed(bool forward)
{
    const int pressureCurrent = m_pThrustParam->toPressureCurrent(m_pThrustLever->getPressure());
    const int flowCurrent = m_pThrustParam->toFlowCurrent(m_pThrustLever->getFlow());
    m_feedForward = forward;
    m_pDrillDirection->setFeedDirection(forward ? 1 : 2);
    m_pThrust->feed(pressureCurrent, flowCurrent, forward);
}

void RBDrillActions::stopFeed()
{
    m_pDrillDirection->setFeedDirection(0);
    m_pThrust->stop();
}

double RBDrillActions::backOffFlow(double flowPercent) const
{
    return flowPercent * m_pAntiJamHandler->getBackOffFlowPercent() / 100.0;
}

void RBDrillActions::startBackOffFeed()
{
    m_feedHistoryFrozen = true;
    const int pressureCurrent = m_pThrustParam->toPressureCurrent(m_pressureHistory.mean());
    const int flowCurrent = m_pThrustParam->toFlowCurrent(backOffFlow(m_flowHistory.mean()));
    m_pDrillDirection->setFeedDirection(m_feedForward ? 2 : 1);
    m_pThrust->feed(pressureCurrent, flowCurrent, !m_feedForward);
}

int RBDrillActions::jogFeed(int current)
{
    return static_cast<int>(
        m_pThrust->traverse(current != 0 && m_pJogFeedPermission->isOkToJogFeed(current) ? current : 0));
}

void RBDrillActions::stopJogFeed()
{
    m_pThrust->traverse(0);
}

void RBDrillActions::updateForces()
{
    m_pThrustLever->setForce(m_pDrillInput->getAbsFilteredNetForce());
    DataBaseAccess db;
    db.setFloat(DataBaseIdent::own(DBI_DRI_SIGNED_NET_FORCE_IN_KN), m_pDrillInput->getFilteredNetForce());
    db.setFloat(DataBaseIdent::own(DBI_DRI_SIGNED_TOTAL_FORCE_IN_KN), m_pDrillInput->getFilteredTotalForce());
}

void RBDrillActions::startNetForceReset()
{
    m_pKeyLed->setLed(m_keyLedNumber, 2);
    m_netForceResetWatch.reset();
    m_netForceSamples.reset();
    m_netForceResetWatch.startWithTimeout(kNetForceResetTimeMs, true);
    publishShared<rb::drillfsm::EvNetForceResetStart>(*m_pEventService);
}

void RBDrillActions::runNetForceReset()
{
    if (!m_netForceResetWatch.isRunning()) {
        return;
    }
    m_netForceSamples.add(m_pThrustCylinderCalculations->calcNetForce(
        m_pThrustCylinderSensors->getCapPressureFiltered(), m_pThrustCylinderSensors->getRodPressureFiltered(),
        m_pCompensationTable->getCompensation()));
    if (m_netForceResetWatch.isExpired()) {
        m_pDrillInput->setNetForceOffset(m_netForceSamples.mean());
        m_netForceResetWatch.reset();
        m_netForceSamples.reset();
        m_pKeyLed->ledOff(m_keyLedNumber);
        publishShared<rb::drillfsm::EvNetForceResetDone>(*m_pEventService);
    }
}

void RBDrillActions::feedValves(double pressurePercent, double flowPercent)
{
    m_pThrust->setPressure(m_pThrustParam->toPressureCurrent(pressurePercent));
    m_pThrust->setFlow(m_pThrustParam->toFlowCurrent(flowPercent));
}

void RBDrillActions::updateFeedOutputs()
{
    double pressure = m_pThrustLever->getPressure();
    double flow = m_pThrustLever->getFlow();
    if (m_feedActive) {
        if (m_feedHistoryFrozen) {
            pressure = m_pressureHistory.mean();
            flow = backOffFlow(m_flowHistory.mean());
        } else {
            if (m_pDrillFeedControl->isDrillFeedControlActive()) {
                pressure = m_pDrillFeedControl->getPressureActuation();
                flow = m_pDrillFeedControl->getFlowActuation();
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
    m_catchRopeForce = std::fabs(m_pDrillInput->getFilteredTotalForce());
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
    return m_pRotationMotor->isRotationMotorRunning();
}

bool RBDrillActions::isAutoMakeUpActive() const
{
    return m_pRotationMotor->isAutoMakeUpActive();
}

bool RBDrillActions::isTorqueRampDownActive() const
{
    return m_pRotationMotor->isTorqueRampDownActive();
}

void RBDrillActions::notifyFeedState()
{
    if (m_pFeedStateListener != nullptr) {
        m_pFeedStateListener->onFeedState(m_feedActive);
    }
}

bool RBDrillActions::checkCatchRopeStop()
{
    if (!m_pDrillParam->isReamingOn() || !m_pDrillParam->isCheckDrillStringOn()) {
        return true;
    }
    const double limit = m_pDrillParam->getCheckDrillStringThrustLimit();
    if (!m_catchRopeArmed) {
        if (m_catchRopeForce > 1.5 * limit) {
            m_catchRopeArmed = true;
        }
        return true;
    }
    if (limit > m_catchRopeForce) {
        m_catchRopeArmed = false;
        reportEvent(kCatchRopeStopEvent);
        publishShared<rb::EvDrillStingCatchRopeDrillStop>(*m_pEventService);
        return false;
    }
    return true;
}

bool RBDrillActions::resetCatchRopeStop()
{
    m_catchRopeArmed = false;
    return true;
}

void RBDrillActions::repeatRotationStep()
{
    if (!m_autoRotationOn) {
        return;
    }
    const int command = m_pDrillInputManager->getCommand();
    if (command != kIncreaseRotation && command != kDecreaseRotation) {
        m_lastSteppedCommand = kNoCommand;
        return;
    }
    if (m_lastSteppedCommand == command && !m_rotationStepWatch.isExpired()) {
        return;
    }
    m_lastSteppedCommand = command;
    stepRotationSpeed(command == kDecreaseRotation ? 1 : 0);
    m_rotationStepWatch.startWithTimeout(kRotationStepRepeatMs, true);
}

void RBDrillActions::setAutoRotationOn(bool on)
{
    m_autoRotationOn = on;
    m_lastSteppedCommand = kNoCommand;
}

void RBDrillActions::startBackOffTimer(int ms)
{
    if (ms >= 1) {
        m_backOffWatch.startWithTimeout(ms, true);
    }
}
