/*
 * Stands in for an event service in one of two modes, chosen by whether m_service is set. With a
 * local service, calls are forwarded to it. After load there is only m_remoteDispatcher: dispatch
 * and dispatchPair go there, removals do nothing, and the other service calls throw. save never
 * writes the service itself but a dispatcher proxy for it, which load reads back on the other
 * side. Both also store m_networkName, by which ACMessageEndPoint recognises the same context
 * behind different objects.
 */
#include "ZelGeneral/activecxt/ACEventServiceProxy.h"

#include <boost/serialization/shared_ptr.hpp>
#include <boost/serialization/void_cast.hpp>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasic/SerializationException.h"
#include "ZelGeneral/activecxt/ACEventServiceImpl.h"
#include "ZelGeneral/event/detail/IEventDispatcherProxyFactory.h"
#include "ZelGeneral/event/detail/LocalEventDispatcherProxy.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::activecxt::detail::ACEventServiceProxy)

namespace zel::activecxt::detail {

namespace {
const char* const kOnlyDispatch =
    "VoEventServiceProxy only supports the           functions defined in IEventDispatcher";
}

// Both pointers must be non-null. They are kept as plain pointers, and the destructor still calls
// the factory, so the factory has to outlive the proxy.
ACEventServiceProxy::ACEventServiceProxy(
    ACEventServiceImpl* pEventService, zel::events::detail::IEventDispatcherProxyFactory* pEventDispatcherProxyFactory)
    : m_service(pEventService), m_proxyFactory(pEventDispatcherProxyFactory)
{
    zel::assert::assertNotNull(pEventService, "pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(pEventDispatcherProxyFactory, "pEventDispatcherProxyFactory", __FILE__, __LINE__);
}

// Leaves the proxy in the state load starts from. Until load has filled m_remoteDispatcher, there
// is nothing that dispatch could forward to.
ACEventServiceProxy::ACEventServiceProxy() : m_service(nullptr), m_proxyFactory(nullptr) {}

ACEventServiceProxy::~ACEventServiceProxy()
{
    if (m_proxyFactory == nullptr) {
        return;
    }
    // Both addresses are withdrawn, whether or not save ever ran: save hands m_service to the
    // factory, and this object is a dispatcher in its own right.
    m_proxyFactory->withdrawDispatcher(m_service);
    m_proxyFactory->withdrawDispatcher(this);
}

// Gate for the calls that only a local service can answer. The caller passes its own __LINE__, so
// the exception names the refused method's line and not this one.
ACEventServiceImpl& ACEventServiceProxy::service(int line) const
{
    if (m_service == nullptr) {
        throw zel::exception::NotSupportedOperationException(__FILE__, line, kOnlyDispatch);
    }
    return *m_service;
}

void ACEventServiceProxy::processEvents()
{
    service(__LINE__).processEvents();
}

void ACEventServiceProxy::dispatch(const boost::intrusive_ptr<zel::events::Event>& event)
{
    if (m_service == nullptr) {
        m_remoteDispatcher->dispatch(event);
        return;
    }
    m_service->dispatch(event);
}

void ACEventServiceProxy::dispatchPair(const boost::intrusive_ptr<zel::events::Event>& first,
                                       const boost::intrusive_ptr<zel::events::Event>& second)
{
    // The remote dispatcher gets the pair as two separate calls, first before second; if the first
    // call throws, the second event is not sent. A local service receives both in one call.
    if (m_service == nullptr) {
        m_remoteDispatcher->dispatch(first);
        m_remoteDispatcher->dispatch(second);
        return;
    }
    m_service->dispatchPair(first, second);
}

zel::thread::IThread* ACEventServiceProxy::getThread() const
{
    return service(__LINE__).getThread();
}

bool ACEventServiceProxy::isOwnThread() const
{
    return service(__LINE__).isOwnThread();
}

void ACEventServiceProxy::dispatchAndWait(const boost::intrusive_ptr<zel::events::Event>& event)
{
    service(__LINE__).dispatchAndWait(event);
}

void ACEventServiceProxy::addEventHandler(zel::events::IEventHandler* h)
{
    service(__LINE__).addEventHandler(h);
}

// A proxy that only dispatches took no handler and no subscription: there is
// nothing to remove.
void ACEventServiceProxy::removeEventHandler(zel::events::IEventHandler* h) noexcept
{
    // Tests the pointer instead of calling service(): an exception leaving a noexcept function
    // would end the program through std::terminate. Both unsubscribe methods do the same.
    if (m_service != nullptr) {
        m_service->removeEventHandler(h);
    }
}

void ACEventServiceProxy::subscribe(const boost::shared_ptr<zel::events::IEventSubscription>& subscription)
{
    // Called only for its exception; the result is not needed. Without it the base class would go
    // on to subscribe on a proxy that has no service.
    service(__LINE__);
    IEventService::subscribe(subscription);
}

void ACEventServiceProxy::subscribe(zel::events::IEventSubscription* subscription)
{
    service(__LINE__);
    IEventService::subscribe(subscription);
}

void ACEventServiceProxy::unsubscribe(const boost::shared_ptr<zel::events::IEventSubscription>& subscription) noexcept
{
    if (m_service != nullptr) {
        IEventService::unsubscribe(subscription);
    }
}

void ACEventServiceProxy::unsubscribe(zel::events::IEventSubscription* subscription) noexcept
{
    if (m_service != nullptr) {
        IEventService::unsubscribe(subscription);
    }
}

void ACEventServiceProxy::publish(const boost::intrusive_ptr<zel::events::Event>& event)
{
    service(__LINE__).publish(event);
}

zel::events::IEventRegistry* ACEventServiceProxy::getEventRegistry() const
{
    return service(__LINE__).getEventRegistry();
}

void ACEventServiceProxy::save(zel::serialization::IOutputArchive& ar, const unsigned int /*version*/) const
{
    // Tells Boost how to convert between this class and its base, which it needs when the object
    // is handled through an IEventDispatcher pointer. load repeats it because a process may read
    // without ever having written.
    boost::serialization::void_cast_register<ACEventServiceProxy, zel::events::IEventDispatcher>();
    // A proxy that was itself read from an archive passes on the dispatcher it received, so
    // sending it further adds no extra layer.
    if (m_service == nullptr) {
        ar << m_remoteDispatcher;
        return;
    }
    // save is const and may run on several threads, so the local proxy is made once, on the first
    // save, and later saves write the same one. If the factory throws, call_once leaves the flag
    // unset and the next save tries again.
    std::call_once(m_localProxyMade, [this] {
        m_localProxy = m_proxyFactory->createLocalProxy(m_service);
        m_networkName.store(dynamic_cast<const zel::events::detail::LocalEventDispatcherProxy*>(m_localProxy.get()));
    });
    ar << m_localProxy;
}

void ACEventServiceProxy::load(zel::serialization::IInputArchive& ar, const unsigned int /*version*/)
{
    boost::serialization::void_cast_register<ACEventServiceProxy, zel::events::IEventDispatcher>();
    ar >> m_remoteDispatcher;
    // dispatch uses m_remoteDispatcher without a test, so an empty pointer has to be refused here.
    if (!m_remoteDispatcher) {
        throw zel::exception::SerializationException(__FILE__, __LINE__, "Event service proxy without dispatcher");
    }
    // A dispatcher of another type makes the cast yield null; the proxy then has no network name
    // and matches others by pointer only.
    m_networkName.store(dynamic_cast<const zel::events::detail::LocalEventDispatcherProxy*>(m_remoteDispatcher.get()));
}

} // namespace zel::activecxt::detail
