// zel::events::detail::IEventDispatcherProxyFactory: names local
// dispatchers across the network. Every local dispatcher that is to be
// reachable from other nodes gets an interface id; the factory makes the
// proxies that carry this node's NetGuid and that id, and turns an id that
// arrives with an event back into the dispatcher.
//   createLocalProxy: a new LocalEventDispatcherProxy for the dispatcher
//     (the first call for a dispatcher gives it its id; later calls give
//     new proxies with the same id).
//   createRemoteProxy: a new RemoteEventDispatcherProxy for the default
//     dispatcher (interface id 0, the event registry) of the node with that
//     address.
//   getDispatcher: the local dispatcher of an interface id;
//     NoSuchElementException "The requested interface id was not created
//     by this factory" for an id it never gave out.
//   setDefaultDispatcher: registers the dispatcher under interface id 0.
//   withdrawDispatcher: a dispatcher about to end: none of its ids resolves
//     any longer (getDispatcher throws for them as for unknown ids), so that
//     events still addressed to it are dropped instead of reaching a
//     destroyed object. A dispatcher the factory does not know is ignored.
// The dispatchers are not owned; each must stay alive until withdrawn.
#ifndef ZELGENERAL_EVENT_DETAIL_IEVENTDISPATCHERPROXYFACTORY_H
#define ZELGENERAL_EVENT_DETAIL_IEVENTDISPATCHERPROXYFACTORY_H

#include <cstdint>

#include <boost/shared_ptr.hpp>

#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/quornet/service/Address.h"

namespace zel::events::detail {

class IEventDispatcherProxyFactory {
public:
    virtual boost::shared_ptr<IEventDispatcher> createLocalProxy(IEventDispatcher* dispatcher) = 0;
    virtual boost::shared_ptr<IEventDispatcher> createRemoteProxy(
        const zel::quornet::service::AddressPtr& address) = 0;
    virtual IEventDispatcher* getDispatcher(std::int32_t interfaceId) = 0;
    virtual void setDefaultDispatcher(IEventDispatcher* dispatcher) = 0;
    virtual void withdrawDispatcher(IEventDispatcher* dispatcher) noexcept = 0;
    virtual ~IEventDispatcherProxyFactory() = default;
};

} // namespace zel::events::detail

#endif
