// zel::service::detail::ServiceRegistryClient: the program's service
// registry as its users reach it (through the global service registry).
// subscribe delivers an AddSubscriberCmd with the message information (0, 0)
// to the registry's message end point, naming that end point as the sender;
// publish dispatches a copy of the status event to the registry's context.
// Both are handled later on the registry's context, so the client may be
// used from any thread.
#ifndef ZELGENERAL_SERVICE_DETAIL_SERVICEREGISTRYCLIENT_H
#define ZELGENERAL_SERVICE_DETAIL_SERVICEREGISTRYCLIENT_H

#include <memory>

#include "ZelGeneral/activecxt/Messaging.h"
#include "ZelGeneral/service/IServiceRegistry.h"

namespace zel {
namespace events {
class IEventService;
}
namespace service::detail {

class ServiceRegistryClient : public IServiceRegistry {
public:
    // The event service is not owned.
    ServiceRegistryClient(const std::shared_ptr<zel::messaging::IMessageEndPoint>& registryEndPoint,
                          zel::events::IEventService* eventService);

    void subscribe(const boost::shared_ptr<zel::events::IEventSubscription>& subscription,
                   const boost::shared_ptr<zel::events::IEventDispatcher>& dispatcher) override;
    void publish(const zel::events::Event& event) override;

private:
    zel::events::IEventService* m_eventService;
    std::shared_ptr<zel::messaging::IMessageEndPoint> m_registryEndPoint;
};

} // namespace service::detail
} // namespace zel

#endif
