/*
 * Passes the errors found by the IO monitor on to the event log. The constructor subscribes to the
 * events, the overloads of handle pick the event id for each kind, and log does the common rest.
 */
#include "Base/dftteventreport/DFTTIoMonitorLogger.h"

#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/NullEventSubscriptionFilter.h"
#include "ZelGeneral/event/Qos.h"
#include "ZelGeneral/event/SystemDomainProvider.h"
#include "ZelGeneral/event/SystemEventSubscriptionFactory.h"

namespace zel::dftteventreport {

// Keeps the address of the handler, which therefore has to outlive this logger.
DFTTIoMonitorLogger::DFTTIoMonitorLogger(zel::events::IEventService& eventService, IDFTTEventHandler& handler)
    : m_pEventHandler(&handler)
{
    // Registered before subscribing, so that an event arriving at once already finds its handler.
    eventService.addEventHandler(this);
    eventService.subscribe(zel::events::SystemEventSubscriptionFactory::instance()
                               ->createSubscription<IoMonitorLoggerEvents>(zel::events::machineDomain(),
                                                                           zel::events::nullFilter(),
                                                                           zel::events::defaultQos()));
}

void DFTTIoMonitorLogger::handle(const zel::iomonitor::AnalogInputMonitorActiveErrorEvent& event)
{
    log(event, kAnalogActiveErrorEventId);
}

void DFTTIoMonitorLogger::handle(const zel::iomonitor::DigitalInputMonitorFlickeringErrorEvent& event)
{
    log(event, kDigitalFlickeringEventId);
}

void DFTTIoMonitorLogger::log(const zel::iomonitor::InputMonitorEvent& event, std::int32_t eventId)
{
    const zel::iomonitor::MonitorEventInfo info = event.getInfo();
    const zel::iomonitor::IoMonitorSource source = event.getSource();
    // The child module goes before the parent here; swapped arguments could go unnoticed if both
    // are plain numbers.
    m_pEventHandler->logIoMonitorEvent(info.time, source.childModule, source.parentModule, eventId);
}

} // namespace zel::dftteventreport
