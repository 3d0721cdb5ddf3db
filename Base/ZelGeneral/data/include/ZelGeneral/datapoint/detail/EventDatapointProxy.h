// The event proxies (namespace zel::datapoint::detail): datapoint proxies
// (DatapointProxy.h, VectorDatapointProxy.h) whose subscribers are called
// on the thread of one active context's event service. get and set still
// act on the subject at once, on the caller's thread.
//
// A change of the subject posts the proxy's Notifier: on the service's own
// thread it notifies at once, before the subject's notification returns;
// from any other thread it dispatches a CommandEvent (priority 2, id 0, no
// completion) that notifies on the service's thread, one event per change,
// in order. The value is not carried: subscribers read the current value.
//
// Destroying an event proxy first withdraws its registration at the
// subject and then disconnects its notifier, so notification events still
// queued do nothing; a notification running on the service's thread is
// finished first.
#ifndef ZELGENERAL_DATAPOINT_DETAIL_EVENTDATAPOINTPROXY_H
#define ZELGENERAL_DATAPOINT_DETAIL_EVENTDATAPOINTPROXY_H

#include <cstdint>
#include <memory>

#include <boost/intrusive_ptr.hpp>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/CriticalSection.h"
#include "ZelBasic/LockingPolicy.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/command/CommandEvent.h"
#include "ZelGeneral/command/ICommand.h"
#include "ZelGeneral/datapoint/DatapointProxy.h"
#include "ZelGeneral/datapoint/VectorDatapointProxy.h"

namespace zel::datapoint::detail {

// The command that notifies the subscribers of the proxy P. It is shared by
// the proxy and the events that carry it.
template <class P>
class Notifier : public zel::events::ICommand, public std::enable_shared_from_this<Notifier<P>> {
public:
    // Neither is owned; a null service throws AssertNotNullFailure
    // ("pEventService").
    Notifier(P* proxy, zel::events::IEventService* service)
        : m_pProxy(proxy), m_pEventService(service), m_lock("Notifier")
    {
        zel::assert::assertNotNull(service, "pEventService", __FILE__, __LINE__);
    }

    // False once the proxy is gone.
    bool isEnabled() const override
    {
        PolicyLock lock(m_lock);
        return m_pProxy != nullptr;
    }
    void execute() override
    {
        PolicyLock lock(m_lock);
        if (m_pProxy != nullptr) {
            m_pProxy->notifyOwnSubscribers();
        }
    }
    std::intptr_t getResult() const override { return 0; }

    // Notifies now on the service's thread, else through its queue.
    void post()
    {
        if (m_pEventService->isOwnThread()) {
            execute();
            return;
        }
        const boost::intrusive_ptr<zel::events::Event> event(
            new zel::events::CommandEvent(std::shared_ptr<zel::events::ICommand>(this->shared_from_this()), nullptr));
        m_pEventService->dispatch(event);
    }

    // Makes the notifier do nothing from now on.
    void disconnect()
    {
        PolicyLock lock(m_lock);
        m_pProxy = nullptr;
    }

private:
    P* m_pProxy;
    zel::events::IEventService* m_pEventService;
    mutable zel::thread::CriticalSection m_lock;
};

template <class K>
class EventDatapointProxy : public zel::datapoint::DatapointProxy<K> {
public:
    EventDatapointProxy(K* subject, zel::events::IEventService* service)
        : zel::datapoint::DatapointProxy<K>(subject),
          m_notifier(std::make_shared<Notifier<EventDatapointProxy>>(this, service))
    {
    }
    ~EventDatapointProxy() override
    {
        this->detachFromSubject();
        m_notifier->disconnect();
    }

    void notifySubscribers() override { m_notifier->post(); }

private:
    std::shared_ptr<Notifier<EventDatapointProxy>> m_notifier;
};

template <class SP, class V>
class EventVectorDatapointProxy : public VectorDatapointProxy<SP, V> {
public:
    EventVectorDatapointProxy(V* subject, SP* serverProxy, zel::events::IEventService* service)
        : VectorDatapointProxy<SP, V>(subject, serverProxy),
          m_notifier(std::make_shared<Notifier<EventVectorDatapointProxy>>(this, service))
    {
    }
    ~EventVectorDatapointProxy() override
    {
        this->detachFromSubject();
        m_notifier->disconnect();
    }

    void notifySubscribers() override { m_notifier->post(); }

private:
    std::shared_ptr<Notifier<EventVectorDatapointProxy>> m_notifier;
};

} // namespace zel::datapoint::detail

#endif
