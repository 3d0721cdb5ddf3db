// zel::events::detail::RemoteEventDispatcherProvider: the dispatchers of
// other nodes' processes and registries, and this node's end of the
// dispatcher protocol. It runs on the event service of the registry's
// active context ("EventRegistryContext").
//
// getNodeDispatcher (address): a RemoteEventDispatcherProxy from the proxy
//   factory, made once per address (equal addresses by the address
//   comparator share it) and kept while the provider lives.
// getProcessDispatcher (address, process): asked of that node once, by an
//   EventDispatcherRequestEvent through the synchronous call to the node's
//   dispatcher, and kept; null (and nothing kept, so the next call asks
//   again) when no reply came within the call's time-out. Two callers that
//   ask for the same process at the same time both ask; the later one to
//   get its answer fails with AssertEqualFailure<bool>
//   ("m_processDispatchers.insert()") and the first answer stays.
// Both may be called from any thread but that of the event service, on
//   which a request cannot see its reply.
//
// On the event service's thread it
//   - hands every DistributedDispatchEvent made on this node (by the
//     dispatcher proxies) to the remote event manager for its address;
//   - answers an EventDispatcherRequestEvent of another node with a local
//     proxy of the process's dispatcher from the event dispatcher registry
//     (a process that is not registered gets no answer: the registry's
//     exception leaves the handler);
//   - dispatches the event of every EvDistributedEventReceived to the local
//     dispatcher of its interface id; an id the factory does not know drops
//     the event.
//
// Construction checks every argument (AssertNotNullFailure naming
// "pEventRegistry", "pProxyFactory", "pEventService", "spSyncCall",
// "spRemoteEventManager", "pEDRegistry"), then adds the handler to the
// event service, the event service as listener to the remote event manager
// and subscribes the three event classes with the registry for the event
// service. Destruction undoes the three in this order; an exception ends
// the undoing and is dropped.
//
// The caches of node and process dispatchers are each under a lock of its
// own (never both held at once).
#ifndef ZELGENERAL_EVENTNET_REMOTEEVENTDISPATCHERPROVIDER_H
#define ZELGENERAL_EVENTNET_REMOTEEVENTDISPATCHERPROVIDER_H

#include <map>

#include <boost/mpl/vector.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelBasic/CriticalSection.h"
#include "ZelGeneral/event/DistributedDispatchEvent.h"
#include "ZelGeneral/event/EventHandler.h"
#include "ZelGeneral/event/IRemoteEventDispatcherProvider.h"
#include "ZelGeneral/event/MultiEventSubscription.h"
#include "ZelGeneral/eventnet/EventDispatcherCall.h"

namespace zel::events {

class IEventRegistry;
class IEventService;

namespace detail {

class EventDispatcherRegistry;
class IEventDispatcherProxyFactory;
class IRemoteEventManager;

using ProviderEvents =
    boost::mpl::vector<DistributedDispatchEvent, EventDispatcherRequestEvent, EvDistributedEventReceived>;

class RemoteEventDispatcherProvider : public IRemoteEventDispatcherProvider, public EventHandler<ProviderEvents> {
public:
    RemoteEventDispatcherProvider(IEventRegistry* pEventRegistry, IEventDispatcherProxyFactory* pProxyFactory,
                                  IEventService* pEventService,
                                  const boost::shared_ptr<IEventDispatcherCall>& spSyncCall,
                                  const boost::shared_ptr<IRemoteEventManager>& spRemoteEventManager,
                                  EventDispatcherRegistry* pEDRegistry);
    ~RemoteEventDispatcherProvider() override;
    RemoteEventDispatcherProvider(const RemoteEventDispatcherProvider&) = delete;
    RemoteEventDispatcherProvider& operator=(const RemoteEventDispatcherProvider&) = delete;

    IEventDispatcher* getProcessDispatcher(const zel::quornet::service::AddressPtr& node,
                                           const ProcessIdent& process) override;
    IEventDispatcher* getNodeDispatcher(const zel::quornet::service::AddressPtr& node) override;

private:
    void handle(const DistributedDispatchEvent& event) override;
    void handle(const EventDispatcherRequestEvent& event) override;
    void handle(const EvDistributedEventReceived& event) override;

    // Null when the process is not cached.
    IEventDispatcher* cachedProcessDispatcher(const ProcessIdent& process);

    IEventRegistry* m_eventRegistry;
    IEventService* m_eventService;
    IEventDispatcherProxyFactory* m_proxyFactory;
    boost::shared_ptr<IEventDispatcherCall> m_syncCall;
    EventDispatcherRegistry* m_edRegistry;
    std::map<zel::quornet::service::AddressPtr, boost::shared_ptr<IEventDispatcher>,
             zel::quornet::service::AddressPtrLess>
        m_remoteDispatchers;
    zel::thread::CriticalSection m_remoteLock;
    std::map<ProcessIdent, boost::shared_ptr<IEventDispatcher>> m_processDispatchers;
    zel::thread::CriticalSection m_processLock;
    boost::shared_ptr<IRemoteEventManager> m_remoteEventManager;
    MultiEventSubscription<ProviderEvents> m_subscription;
};

} // namespace detail
} // namespace zel::events

#endif
