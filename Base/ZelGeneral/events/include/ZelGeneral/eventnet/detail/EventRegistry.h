// zel::events::detail::EventRegistry: the event registry of a node
// (IEventRegistry), run on one active context, the registry context. Every
// public operation only posts an event to that context's event service or
// reads what was fixed at construction:
//   subscribe     posts a SubscriptionEvent with this node's record of the
//                 subscription; it takes effect when the registry's thread
//                 has handled it
//   unsubscribe   posts a CancelSubscriptionEvent and waits until it has
//                 been handled: afterwards nothing more is delivered for
//                 the subscription by the registry itself
//   publishing    the local dispatcher stamps the event with the time of
//                 publication when it carries none and posts a
//                 PublishEvent; the registry's thread delivers it through
//                 the subscription table (SubscriptionTable.h)
//   look-ups      the dispatcher of a process of this node comes from the
//                 event dispatcher registry; those of other nodes from the
//                 remote provider
// Built by the system's registry builder; tests build their own.
//
// A local process that never registered has no dispatcher: the dispatcher
// registry's BaseException "EventDispacher not regsitered". This node's own
// module id gives the local dispatcher without asking the remote provider.
//
// The registry subscribes itself, on its own service, to the subscription,
// cancellation and node events published anywhere, and is the node's
// default dispatcher (interface id 0) of the proxy factory, so that what
// other nodes send to the node is published here. Destroying it cancels
// that subscription, removes its handler and withdraws it from the proxy
// factory.
#ifndef ZELGENERAL_EVENTNET_DETAIL_EVENTREGISTRY_H
#define ZELGENERAL_EVENTNET_DETAIL_EVENTREGISTRY_H

#include <cstdint>
#include <memory>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ZelGeneral/event/detail/ForwardingEventRegistry.h"

class IfaceProcessMap;

namespace zel {
namespace quornet::service {
class IAddressResolver;
} // namespace quornet::service

namespace events {

class IEventService;

namespace detail {

class EventDispatcherRegistry;
class IEventDispatcherProxyFactory;
class IEventRepublisher;
class IRemoteEventDispatcherProvider;

class EventRegistry : public ForwardingEventRegistry {
public:
    // Nothing passed by plain pointer is owned; all must outlive the
    // registry. mainModules: the module ids of the machine's main hardware
    // modules (the nodes of this machine besides localModuleId);
    // addressResolver: the address of a module id.
    EventRegistry(IEventService* service, const boost::shared_ptr<IEventRepublisher>& republisher,
                  IEventDispatcherProxyFactory* proxyFactory,
                  const boost::shared_ptr<IRemoteEventDispatcherProvider>& remoteProvider,
                  EventDispatcherRegistry* dispatcherRegistry, IfaceProcessMap* processMap,
                  const std::vector<std::int32_t>& mainModules, std::int32_t localModuleId,
                  const zel::quornet::service::IAddressResolver* addressResolver);
    ~EventRegistry() override;

private:
    class Impl;
    IEventRegistry& target() override;

    std::unique_ptr<Impl> m_impl;
};

} // namespace detail
} // namespace events
} // namespace zel

#endif
