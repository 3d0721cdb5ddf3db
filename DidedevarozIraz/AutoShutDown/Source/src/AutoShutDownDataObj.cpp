/*
 * Gives the shutdown states one shared context: cached copies of the items they read, the services
 * they call and the status symbol. The constructor checks the required services first and then
 * ties each datapoint to a member, so that the states read plain members instead of asking the
 * datapoints. When a datapoint changes, onDatapointChanged passes it to m_followed, which brings
 * the matching member up to date. Output goes the other way, from the states through reportEvent,
 * sendEvent and sendDrillCommand to the services.
 */
#include "AutoShutDown/AutoShutDownDataObj.h"

#include "Base/eventreport/EventReporting.h"
#include "ZelBasic/AssertionFailure.h"

namespace rb::autoShutDown {

namespace {

constexpr const char* kAutoShutDownDataObjSource = "DidedevarozIraz/AutoShutDown/Source/AutoShutDownDataObj";

} // namespace

AutoShutDownDataObj::AutoShutDownDataObj(zel::fsm::IFsm* fsm, IAutoShutDownStatusSymbol* statusSymbol,
                                         const AutoShutDownItems& items, const AutoShutDownServices& services)
    : AbstractFsmContext(fsm),
      m_pAutoShutDownStatusSymbol(statusSymbol),
      m_items(items),
      m_services(services),
      m_followed(this)
{
    // The checks come before the first datapoint is followed, so a missing service stops
    // construction while nothing has been tied to this object. drillCommandBroker is not checked,
    // because sendDrillCommand copes with null.
    zel::assert::assertNotNull(m_pAutoShutDownStatusSymbol, "AutoShutDownDataObj::m_pAutoShutDownStatusSymbol",
                               kAutoShutDownDataObjSource, 95);
    zel::assert::assertNotNull(m_services.eventService, "AutoShutDownDataObj::m_pEventService",
                               kAutoShutDownDataObjSource, 96);
    zel::assert::assertNotNull(m_services.timerService, "AutoShutDownDataObj::m_pTimerService",
                               kAutoShutDownDataObjSource, 97);
    zel::assert::assertNotNull(m_services.crossheadPos, "AutoShutDownDataObj::m_pCrossheadPos",
                               kAutoShutDownDataObjSource, 98);
    zel::assert::assertNotNull(m_services.eventReport, "AutoShutDownDataObj::m_pIEventReport",
                               kAutoShutDownDataObjSource, 99);
    zel::assert::assertNotNull(m_services.drillDirection, "AutoShutDownDataObj::m_pDrillDirection",
                               kAutoShutDownDataObjSource, 100);
    zel::assert::assertNotNull(m_services.motorResources, "AutoShutDownDataObj::m_pMotorResources",
                               kAutoShutDownDataObjSource, 101);
    zel::assert::assertNotNull(m_services.drillDataSupplier, "AutoShutDownDataObj::m_pDrillDataSupplier",
                               kAutoShutDownDataObjSource, 102);
    zel::assert::assertNotNull(m_services.debugLogger, "AutoShutDownDataObj::m_pDebugLogger",
                               kAutoShutDownDataObjSource, 103);

    const AutoShutDownItems& i = m_items;
    // The switch needs its own callback because a change must also be shown: true shows status 1,
    // false shows status 0. The member is set before showStatus runs.
    m_followed.follow(*i.autoShutDownActive, [this]() {
        m_autoShutDownActive = m_items.autoShutDownActive->get();
        showStatus(m_autoShutDownActive ? 1 : 0);
    });
    // These members change through notifications only. A value written to a datapoint without one
    // does not appear here.
    m_followed.copy(*i.emergencyStopActivated, m_emergencyStopActivated);
    m_followed.copy(*i.drillingActive, m_drillingActive);
    m_followed.copy(*i.reamingOn, m_reamingOn);
    m_followed.copy(*i.excavateRockTime, m_excavateRockTime);
    m_followed.copy(*i.afterFlushTime, m_afterFlushTime);
    m_followed.copy(*i.turnOffPumpsWaitTime, m_turnOffPumpsWaitTime);
    m_followed.copy(*i.backOffDistance, m_backOffDistance);
    m_followed.copy(*i.feedAtBackOff, m_feedAtBackOff);
    m_followed.copy(*i.leaveBailingValveOn, m_leaveBailingValveOn);
    m_followed.copy(*i.showInfoMessages, m_showInfoMessages);
}

void AutoShutDownDataObj::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_followed.refresh(datapoint);
}

void AutoShutDownDataObj::reportEvent(std::int32_t eventId, bool force)
{
    // With info messages off, a call with force false is dropped silently, while force true still
    // reports.
    if (m_showInfoMessages || force) {
        m_services.eventReport->report(eventId, zel::eventreport::EventReporting::reportingIdent());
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
    // Without a broker the command is dropped with no log entry, so a step that waits for the
    // drill to react then depends on its time-out.
    if (m_services.drillCommandBroker != nullptr) {
        m_services.drillCommandBroker->postCommand(command);
    }
}

} // namespace rb::autoShutDown
