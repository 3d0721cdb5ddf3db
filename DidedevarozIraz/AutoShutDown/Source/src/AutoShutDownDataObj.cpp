#include "AutoShutDown/AutoShutDownDataObj.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/datapoint/DatapointSubscription.h"
#include "ZelGeneral/process/ProcessIdent.h"

namespace rb {
namespace autoShutDown {

namespace {

constexpr std::int32_t kAutoShutDownReportSender = -3;

} // namespace

AutoShutDownDataObj::AutoShutDownDataObj(zel::fsm::IFsm* fsm, IAutoShutDownStatusSymbol* statusSymbol,
                                         const AutoShutDownItems& items, const AutoShutDownServices& services)
    : AbstractFsmContext(fsm),
      m_pAutoShutDownStatusSymbol(statusSymbol),
      m_items(items),
      m_pEventService(services.eventService),
      m_pTimerService(services.timerService),
      m_pCrossheadPos(services.crossheadPos),
      m_pIEventReport(services.eventReport),
      m_pDrillDirection(services.drillDirection),
      m_pMotorResources(services.motorResources),
      m_pDrillDataSupplier(services.drillDataSupplier),
      m_pDrillCommandBroker(services.drillCommandBroker),
      m_pDebugLogger(services.debugLogger),
      m_stopThrustMotor(services.stopThrustMotor),
      m_stopLubeMotor(services.stopLubeMotor),
      m_stopBailing(services.stopBailing)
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

    forEachItem([this](zel::datapoint::Datapoint& item) {
        item.subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    });
}

AutoShutDownDataObj::~AutoShutDownDataObj()
{
    forEachItem([this](zel::datapoint::Datapoint& item) { item.unsubscribe(this); });
}

template <class F>
void AutoShutDownDataObj::forEachItem(F f) const
{
    zel::datapoint::Datapoint* const items[] = {
        m_items.autoShutDownActive, m_items.autoDrillingEnabled, m_items.emergencyStopActivated,
        m_items.drillingActive,     m_items.reamingOn,           m_items.excavateRockTime,
        m_items.afterFlushTime,     m_items.turnOffPumpsWaitTime, m_items.backOffDistance,
        m_items.feedAtBackOff,      m_items.leaveBailingValveOn, m_items.showInfoMessages};
    for (zel::datapoint::Datapoint* item : items) {
        f(*item);
    }
}

void AutoShutDownDataObj::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == m_items.autoShutDownActive) {
        m_autoShutDownActive = m_items.autoShutDownActive->get();
        showStatus(m_autoShutDownActive ? 1 : 0);
    } else if (&datapoint == m_items.autoDrillingEnabled) {
        m_autoDrillingEnabled = m_items.autoDrillingEnabled->get();
    } else if (&datapoint == m_items.emergencyStopActivated) {
        m_emergencyStopActivated = m_items.emergencyStopActivated->get();
    } else if (&datapoint == m_items.drillingActive) {
        m_drillingActive = m_items.drillingActive->get();
    } else if (&datapoint == m_items.reamingOn) {
        m_reamingOn = m_items.reamingOn->get();
    } else if (&datapoint == m_items.excavateRockTime) {
        m_excavateRockTime = m_items.excavateRockTime->get();
    } else if (&datapoint == m_items.afterFlushTime) {
        m_afterFlushTime = m_items.afterFlushTime->get();
    } else if (&datapoint == m_items.turnOffPumpsWaitTime) {
        m_turnOffPumpsWaitTime = m_items.turnOffPumpsWaitTime->get();
    } else if (&datapoint == m_items.backOffDistance) {
        m_backOffDistance = static_cast<double>(m_items.backOffDistance->get());
    } else if (&datapoint == m_items.feedAtBackOff) {
        m_feedAtBackOff = m_items.feedAtBackOff->get();
    } else if (&datapoint == m_items.leaveBailingValveOn) {
        m_leaveBailingValveOn = m_items.leaveBailingValveOn->get();
    } else if (&datapoint == m_items.showInfoMessages) {
        m_showInfoMessages = m_items.showInfoMessages->get();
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
