#include "AutoShutDown/AutoShutDownDataObj.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/datapoint/DatapointSubscription.h"
#include "ZelGeneral/process/ProcessIdent.h"

namespace rb {
namespace autoShutDown {

namespace {

constexpr std::int32_t kAutoShutDownReportSender = -3;

} // namespace

AutoShutDownDataObj::AutoShutDownDataObj(
    zel::fsm::IFsm* fsm, IAutoShutDownStatusSymbol* statusSymbol, zel::datapoint::BoolDatapoint* autoShutDownActive,
    zel::datapoint::BoolDatapoint* autoDrillingEnabled, zel::datapoint::BoolDatapoint* emergencyStopActivated,
    zel::datapoint::BoolDatapoint* drillingActive, zel::datapoint::LongDatapoint* reamingOn,
    zel::datapoint::LongDatapoint* excavateRockTime, zel::datapoint::LongDatapoint* afterFlushTime,
    zel::datapoint::LongDatapoint* turnOffPumpsWaitTime, zel::datapoint::FloatDatapoint* backOffDistance,
    zel::datapoint::LongDatapoint* feedAtBackOff, zel::datapoint::BoolDatapoint* leaveBailingValveOn,
    zel::datapoint::BoolDatapoint* showInfoMessages, zel::events::IEventService* eventService,
    zel::time::ITimerService* timerService, ICrossheadPos* crossheadPos, rb::IEventReport* eventReport,
    rb::drillControl::IDrillDirection* drillDirection, rb::motorcontrol::IMotorResources* motorResources,
    IDrillDataSupplier* drillDataSupplier, IDrillCommandBroker* drillCommandBroker,
    ruDedu::tools::IDebugLogger* debugLogger, bool stopThrustMotor, bool stopLubeMotor, bool stopBailing)
    : AbstractFsmContext(fsm),
      m_pAutoShutDownStatusSymbol(statusSymbol),
      m_pAutoShutDownActive(autoShutDownActive),
      m_pAutoDrillingEnabled(autoDrillingEnabled),
      m_pEmergencyStopActivated(emergencyStopActivated),
      m_pDrillingActive(drillingActive),
      m_pReamingOn(reamingOn),
      m_pExcavateRockTime(excavateRockTime),
      m_pAfterFlushTime(afterFlushTime),
      m_pTurnOffPumpsWaitTime(turnOffPumpsWaitTime),
      m_pBackOffDistance(backOffDistance),
      m_pFeedAtBackOff(feedAtBackOff),
      m_pLeaveBailingValveOn(leaveBailingValveOn),
      m_pShowInfoMessages(showInfoMessages),
      m_pEventService(eventService),
      m_pTimerService(timerService),
      m_pCrossheadPos(crossheadPos),
      m_pIEventReport(eventReport),
      m_pDrillDirection(drillDirection),
      m_pMotorResources(motorResources),
      m_pDrillDataSupplier(drillDataSupplier),
      m_pDrillCommandBroker(drillCommandBroker),
      m_pDebugLogger(debugLogger),
      m_stopThrustMotor(stopThrustMotor),
      m_stopLubeMotor(stopLubeMotor),
      m_stopBailing(stopBailing)
{
    zel::assert::assertNotNull(m_pAutoShutDownStatusSymbol, "AutoShutDownDataObj::m_pAutoShutDownStatusSymbol",
                               __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pEventService, "AutoShutDownDataObj::m_pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pTimerService, "AutoShutDownDataObj::m_pTimerService", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pCrossheadPos, "AutoShutDownDataObj::m_pCrossheadPos", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pIEventReport, "AutoShutDownDataObj::m_pIEventReport", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pDrillDirection, "AutoShutDownDataObj::m_pDrillDirection", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pMotorResources, "AutoShutDownDataObj::m_pMotorResources", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pDrillDataSupplier, "AutoShutDownDataObj::m_pDrillDataSupplier", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pDebugLogger, "AutoShutDownDataObj::m_pDebugLogger", __FILE__, __LINE__);

    zel::datapoint::Datapoint* const items[] = {
        m_pAutoShutDownActive, m_pAutoDrillingEnabled, m_pEmergencyStopActivated, m_pDrillingActive,
        m_pReamingOn,          m_pExcavateRockTime,    m_pAfterFlushTime,         m_pTurnOffPumpsWaitTime,
        m_pBackOffDistance,    m_pFeedAtBackOff,       m_pLeaveBailingValveOn,    m_pShowInfoMessages};
    for (zel::datapoint::Datapoint* item : items) {
        item->subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    }
}

AutoShutDownDataObj::~AutoShutDownDataObj()
{
    zel::datapoint::Datapoint* const items[] = {
        m_pAutoShutDownActive, m_pAutoDrillingEnabled, m_pEmergencyStopActivated, m_pDrillingActive,
        m_pReamingOn,          m_pExcavateRockTime,    m_pAfterFlushTime,         m_pTurnOffPumpsWaitTime,
        m_pBackOffDistance,    m_pFeedAtBackOff,       m_pLeaveBailingValveOn,    m_pShowInfoMessages};
    for (zel::datapoint::Datapoint* item : items) {
        item->unsubscribe(this);
    }
}

void AutoShutDownDataObj::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == m_pAutoShutDownActive) {
        m_autoShutDownActive = m_pAutoShutDownActive->get();
        showStatus(m_autoShutDownActive ? 1 : 0);
    } else if (&datapoint == m_pAutoDrillingEnabled) {
        m_autoDrillingEnabled = m_pAutoDrillingEnabled->get();
    } else if (&datapoint == m_pEmergencyStopActivated) {
        m_emergencyStopActivated = m_pEmergencyStopActivated->get();
    } else if (&datapoint == m_pDrillingActive) {
        m_drillingActive = m_pDrillingActive->get();
    } else if (&datapoint == m_pReamingOn) {
        m_reamingOn = m_pReamingOn->get();
    } else if (&datapoint == m_pExcavateRockTime) {
        m_excavateRockTime = m_pExcavateRockTime->get();
    } else if (&datapoint == m_pAfterFlushTime) {
        m_afterFlushTime = m_pAfterFlushTime->get();
    } else if (&datapoint == m_pTurnOffPumpsWaitTime) {
        m_turnOffPumpsWaitTime = m_pTurnOffPumpsWaitTime->get();
    } else if (&datapoint == m_pBackOffDistance) {
        m_backOffDistance = static_cast<double>(m_pBackOffDistance->get());
    } else if (&datapoint == m_pFeedAtBackOff) {
        m_feedAtBackOff = m_pFeedAtBackOff->get();
    } else if (&datapoint == m_pLeaveBailingValveOn) {
        m_leaveBailingValveOn = m_pLeaveBailingValveOn->get();
    } else if (&datapoint == m_pShowInfoMessages) {
        m_showInfoMessages = m_pShowInfoMessages->get();
    }
}

void AutoShutDownDataObj::reportEvent(std::int32_t eventId, bool force)
{
    if (m_showInfoMessages || force) {
        m_pIEventReport->report(eventId, ProcessIdent(kAutoShutDownReportSender));
    }
}

// The service's publication and its publisher base are one operation here:
// either way the event goes to the subscribers through the event registry.
void AutoShutDownDataObj::sendEvent(const boost::intrusive_ptr<zel::events::Event>& event, bool)
{
    m_pEventService->publish(event);
}

void AutoShutDownDataObj::sendDrillCommand(std::int32_t command)
{
    if (m_pDrillCommandBroker != nullptr) {
        m_pDrillCommandBroker->postCommand(command);
    }
}

} // namespace autoShutDown
} // namespace rb
