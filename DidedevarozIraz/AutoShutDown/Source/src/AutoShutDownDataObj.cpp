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
      m_services(services)
{
    zel::assert::assertNotNull(m_pAutoShutDownStatusSymbol, "AutoShutDownDataObj::m_pAutoShutDownStatusSymbol",
                               __FILE__, __LINE__);
    zel::assert::assertNotNull(m_services.eventService, "AutoShutDownDataObj::m_pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_services.timerService, "AutoShutDownDataObj::m_pTimerService", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_services.crossheadPos, "AutoShutDownDataObj::m_pCrossheadPos", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_services.eventReport, "AutoShutDownDataObj::m_pIEventReport", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_services.drillDirection, "AutoShutDownDataObj::m_pDrillDirection", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_services.motorResources, "AutoShutDownDataObj::m_pMotorResources", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_services.drillDataSupplier, "AutoShutDownDataObj::m_pDrillDataSupplier", __FILE__,
                               __LINE__);
    zel::assert::assertNotNull(m_services.debugLogger, "AutoShutDownDataObj::m_pDebugLogger", __FILE__, __LINE__);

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
        m_services.eventReport->report(eventId, ProcessIdent(kAutoShutDownReportSender));
    }
}

// The service's publication and its publisher base are one operation here:
// either way the event goes to the subscribers through the event registry.
void AutoShutDownDataObj::sendEvent(const boost::intrusive_ptr<zel::events::Event>& event, bool)
{
    m_services.eventService->publish(event);
}

void AutoShutDownDataObj::sendDrillCommand(std::int32_t command)
{
    if (m_services.drillCommandBroker != nullptr) {
        m_services.drillCommandBroker->postCommand(command);
    }
}

} // namespace autoShutDown
} // namespace rb
