/*
 * Gives a client its two ways into the service registry: subscribing delivers an AddSubscriberCmd
 * to the registry's message end point, and publishing dispatches an event through the event
 * service.
 */
#include "ZelGeneral/service/detail/ServiceRegistryClient.h"

#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/service/detail/SubscriberCmd.h"

namespace zel::service::detail {

ServiceRegistryClient::ServiceRegistryClient(
    const std::shared_ptr<zel::messaging::IMessageEndPoint>& registryEndPoint, zel::events::IEventService* eventService)
    : m_eventService(eventService), m_registryEndPoint(registryEndPoint)
{
}

void ServiceRegistryClient::subscribe(const boost::shared_ptr<zel::events::IEventSubscription>& subscription,
                                      const boost::shared_ptr<zel::events::IEventDispatcher>& dispatcher)
{
    m_registryEndPoint->deliver(std::make_shared<AddSubscriberCmd>(subscription, dispatcher),
                                std::make_shared<zel::messaging::MessageInfo>(0, 0), m_registryEndPoint);
}

void ServiceRegistryClient::publish(const zel::events::Event& event)
{
    // A clone is dispatched, so the caller's event need not outlive the call and may be a local
    // variable.
    m_eventService->dispatch(event.clone());
}

} // namespace zel::service::detail
