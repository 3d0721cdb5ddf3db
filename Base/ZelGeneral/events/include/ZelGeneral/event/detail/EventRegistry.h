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
// The registry subscribes itself, on its own service, to the subscription,
// cancellation and node events published anywhere, and is the node's
// default dispatcher (interface id 0) of the proxy factory, so that what
// other nodes send to the node is published here. Destroying it cancels
// that subscription, removes its handler and withdraws it from the proxy
// factory.
#ifndef ZELGENERAL_EVENT_DETAIL_EVENTREGISTRY_H
#define ZELGENERAL_EVENT_DETAIL_EVENTREGISTRY_H

#include <cstdint>
#include <memory>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ZelGeneral/event/IEventRegistry.h"

class IfaceProcessMap;

namespace zel {
namespace quornet {
namespace service {
class IAddressResolver;
}
} // namespace quornet

namespace events {

class IEventService;

namespace detail {

class EventDispatcherRegistry;
class IEventDispatcherProxyFactory;
class IEventRepublisher;
class IRemoteEventDispatcherProvider;

class EventRegistry : public IEventRegistry {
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
    EventRegistry(const EventRegistry&) = delete;
    EventRegistry& operator=(const EventRegistry&) = delete;

    void subscribe(const boost::shared_ptr<IEventSubscription>& subscription, IEventDispatcher* receiver) override;
    void subscribe(IEventSubscription* subscription, IEventDispatcher* receiver) override;
    void unsubscribe(const boost::shared_ptr<IEventSubscription>& subscription) noexcept override;
    void unsubscribe(IEventSubscription* subscription) noexcept override;
    // A local process that never registered: the dispatcher registry's
    // BaseException "EventDispacher not regsitered".
    IEventDispatcher* getProcessDispatcher(const ProcessIdent& process) override;
    IEventDispatcher* getNodeDispatcher(const zel::quornet::service::AddressPtr& node) override;
    // This node's module id: the local dispatcher, without asking the
    // remote provider.
    IEventDispatcher* getNodeDispatcher(std::int32_t moduleId) override;
    IEventDispatcher* getLocalDispatcher() override;
    void addRepublishFilter(IRepublishFilter* filter) override;

private:
    class Impl;

    std::unique_ptr<Impl> m_impl;
};

} // namespace detail
} // namespace events
} // namespace zel

#endif
