// The state and the handlers of RemoteEventDispatcherProvider (see its
// header): the caches of node and process dispatchers, each under a lock of
// its own (never both held at once), and the handlers of the three event
// classes it serves on the registry context's event service.
#ifndef ZELGENERAL_SRC_EVENT_REMOTEEVENTDISPATCHERPROVIDERIMPL_H
#define ZELGENERAL_SRC_EVENT_REMOTEEVENTDISPATCHERPROVIDERIMPL_H

#include <map>

#include <boost/mpl/vector.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelBasic/CriticalSection.h"
#include "ZelGeneral/event/DistributedDispatchEvent.h"
#include "ZelGeneral/event/EventDispatcherCall.h"
#include "ZelGeneral/event/EventHandler.h"
#include "ZelGeneral/event/IRemoteEventDispatcherProvider.h"
#include "ZelGeneral/event/MultiEventSubscription.h"

namespace zel {
namespace events {

class IEventRegistry;
class IEventService;

namespace detail {

class EventDispatcherRegistry;
class IEventDispatcherProxyFactory;
class IRemoteEventManager;

using ProviderEvents =
    boost::mpl::vector<DistributedDispatchEvent, EventDispatcherRequestEvent, EvDistributedEventReceived>;

class RemoteEventDispatcherProviderImpl : public IRemoteEventDispatcherProvider, public EventHandler<ProviderEvents> {
public:
    RemoteEventDispatcherProviderImpl(IEventRegistry* pEventRegistry, IEventDispatcherProxyFactory* pProxyFactory,
                                      IEventService* pEventService,
                                      const boost::shared_ptr<IEventDispatcherCall>& spSyncCall,
                                      const boost::shared_ptr<IRemoteEventManager>& spRemoteEventManager,
                                      EventDispatcherRegistry* pEDRegistry);
    ~RemoteEventDispatcherProviderImpl() override;
    RemoteEventDispatcherProviderImpl(const RemoteEventDispatcherProviderImpl&) = delete;
    RemoteEventDispatcherProviderImpl& operator=(const RemoteEventDispatcherProviderImpl&) = delete;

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
} // namespace events
} // namespace zel

#endif
