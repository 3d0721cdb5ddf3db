// zel::service::IServiceRegistry: the program's service registry as its
// users see it: subscribe to service status events (the matching ones,
// also those announced before and on other nodes, reach the dispatcher),
// and publish a status event of a service of this program.
#ifndef ZELGENERAL_SERVICE_ISERVICEREGISTRY_H
#define ZELGENERAL_SERVICE_ISERVICEREGISTRY_H

#include <boost/shared_ptr.hpp>

namespace zel {
namespace events {
class Event;
class IEventDispatcher;
class IEventSubscription;
} // namespace events
namespace service {

class IServiceRegistry {
public:
    virtual ~IServiceRegistry() = default;
    virtual void subscribe(const boost::shared_ptr<zel::events::IEventSubscription>& subscription,
                           const boost::shared_ptr<zel::events::IEventDispatcher>& dispatcher) = 0;
    virtual void publish(const zel::events::Event& event) = 0;
};

} // namespace service
} // namespace zel

#endif
