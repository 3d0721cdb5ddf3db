/*
 * Finds dispatchers for other nodes and for processes on them, and answers the same question when
 * another node asks. A process lookup sends a request through the node's proxy as a synchronous
 * call and caches the dispatcher found in the reply. Events bound for another node leave through
 * the remote event manager, and envelopes that arrive are unwrapped and passed to the target named
 * by their interface id. Each of the two caches has its own lock.
 */
#include "ZelGeneral/eventnet/RemoteEventDispatcherProvider.h"

#include <mutex>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/EventDispatcherRegistry.h"
#include "ZelGeneral/event/IEventRegistry.h"
#include "ZelGeneral/event/IRemoteEventManager.h"
#include "ZelGeneral/event/detail/IEventDispatcherProxyFactory.h"

namespace zel::events::detail {

using zel::quornet::service::AddressPtr;

RemoteEventDispatcherProvider::RemoteEventDispatcherProvider(
    IEventRegistry* pEventRegistry, IEventDispatcherProxyFactory* pProxyFactory, IEventService* pEventService,
    const boost::shared_ptr<IEventDispatcherCall>& spSyncCall,
    const boost::shared_ptr<IRemoteEventManager>& spRemoteEventManager, EventDispatcherRegistry* pEDRegistry)
    : m_eventRegistry(pEventRegistry),
      m_eventService(pEventService),
      m_proxyFactory(pProxyFactory),
      m_syncCall(spSyncCall),
      m_edRegistry(pEDRegistry),
      m_remoteLock("RemoteEventDis...Pro...Imp,rem"),
      m_processLock("RemoteEventDis...Pro...Imp,prc"),
      m_remoteEventManager(spRemoteEventManager)
{
    zel::assert::assertNotNull(pEventRegistry, "pEventRegistry", __FILE__, __LINE__);
    zel::assert::assertNotNull(pProxyFactory, "pProxyFactory", __FILE__, __LINE__);
    zel::assert::assertNotNull(pEventService, "pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(spSyncCall.get(), "spSyncCall", __FILE__, __LINE__);
    zel::assert::assertNotNull(spRemoteEventManager.get(), "spRemoteEventManager", __FILE__, __LINE__);
    zel::assert::assertNotNull(pEDRegistry, "pEDRegistry", __FILE__, __LINE__);
    // The destructor does not run when a constructor throws, so each failed step undoes the steps
    // before it in reverse order. If subscribe throws, the listener is removed first and then the
    // handler.
    m_eventService->addEventHandler(this);
    try {
        m_remoteEventManager->addListener(m_eventService);
        try {
            m_eventRegistry->subscribe(&m_subscription, m_eventService);
        } catch (...) {
            m_remoteEventManager->removeListener(m_eventService);
            throw;
        }
    } catch (...) {
        m_eventService->removeEventHandler(this);
        throw;
    }
}

// Takes back the constructor's three registrations, the handler before the two sources that feed
// the event service.
RemoteEventDispatcherProvider::~RemoteEventDispatcherProvider()
{
    m_eventService->removeEventHandler(this);
    m_remoteEventManager->removeListener(m_eventService);
    m_eventRegistry->unsubscribe(&m_subscription);
}

// Returns null for a process that is not cached. The cache entry owns the dispatcher, so the raw
// pointer is valid only as long as that entry stays.
IEventDispatcher* RemoteEventDispatcherProvider::cachedProcessDispatcher(const ProcessIdent& process)
{
    std::lock_guard<zel::thread::CriticalSection> guard(m_processLock);
    const auto found = m_processDispatchers.find(process);
    return found != m_processDispatchers.end() ? found->second.get() : nullptr;
}

// Waits for the remote node on a cache miss, and returns null when the request times out or the
// node knows no such process. Neither lock is held during the call, so a slow node does not block
// lookups of other processes. The cache is keyed by process alone, so the node plays no part once
// an answer is cached.
IEventDispatcher* RemoteEventDispatcherProvider::getProcessDispatcher(const AddressPtr& node,
                                                                      const ProcessIdent& process)
{
    if (IEventDispatcher* cached = cachedProcessDispatcher(process)) {
        return cached;
    }
    boost::shared_ptr<IEventDispatcher> dispatcher;
    try {
        const boost::intrusive_ptr<Event> request(new EventDispatcherRequestEvent(process));
        IEventDispatcher* nodeDispatcher = getNodeDispatcher(node);
        const boost::intrusive_ptr<Event> reply = m_syncCall->call(nodeDispatcher, request);
        const auto* answer = dynamic_cast<const EventDispatcherReplyEvent*>(reply.get());
        // A missing reply or one of another type leaves answer null, and the assertion catches
        // that before the dereference below.
        zel::assert::assertNotNull(answer, "reply", __FILE__, __LINE__);
        dispatcher = answer->getDispatcher();
    } catch (const zel::exception::RequestTimeoutException&) {
        return nullptr;
    }
    if (!dispatcher) {
        // The node knows no such process (an empty answer): ask again next
        // time rather than keep the empty answer for good.
        return nullptr;
    }
    std::lock_guard<zel::thread::CriticalSection> guard(m_processLock);
    // Another caller may have cached an answer for the process meanwhile;
    // the first answer stays.
    return m_processDispatchers.emplace(process, dispatcher).first->second.get();
}

// Creates the proxy on the first request for an address. Lookup and insertion happen under one
// lock, so two threads asking for the same node get the same proxy.
IEventDispatcher* RemoteEventDispatcherProvider::getNodeDispatcher(const AddressPtr& node)
{
    std::lock_guard<zel::thread::CriticalSection> guard(m_remoteLock);
    auto found = m_remoteDispatchers.find(node);
    if (found == m_remoteDispatchers.end()) {
        found = m_remoteDispatchers.emplace(node, m_proxyFactory->createRemoteProxy(node)).first;
    }
    return found->second.get();
}

void RemoteEventDispatcherProvider::handle(const DistributedDispatchEvent& event)
{
    m_remoteEventManager->send(event, event.getAddress());
}

// This is the answering side of getProcessDispatcher. The local dispatcher is wrapped in a proxy
// before it is sent back, and the request is handed to reply together with the answer.
void RemoteEventDispatcherProvider::handle(const EventDispatcherRequestEvent& event)
{
    IEventDispatcher* dispatcher = m_edRegistry->getDispatcher(event.getProcessIdent());
    const boost::intrusive_ptr<Event> reply(
        new EventDispatcherReplyEvent(m_proxyFactory->createLocalProxy(dispatcher)));
    m_syncCall->reply(event, reply);
}

// Delivers an event that came from another node. An empty envelope, or one whose interface id the
// proxy factory does not know, is dropped without a report.
void RemoteEventDispatcherProvider::handle(const EvDistributedEventReceived& event)
{
    const boost::intrusive_ptr<DistributedDispatchEvent>& envelope = event.getEvent();
    if (!envelope || !envelope->getEvent()) {
        return;
    }
    IEventDispatcher* target = nullptr;
    // Only the lookup is inside the try block, so a NoSuchElementException thrown while the target
    // dispatches the event is not mistaken for an unknown id.
    try {
        target = m_proxyFactory->getDispatcher(envelope->getInterfaceId());
    } catch (const zel::exception::NoSuchElementException&) {
        return;
    }
    target->dispatch(envelope->getEvent());
}

} // namespace zel::events::detail
