// zel::datapoint::AbstractDatapointProxy<X, D>: the common part of every
// datapoint proxy, a datapoint of kind X standing for another datapoint of
// the same kind, its subject (zel::structure::Proxy). getConfig and
// isIndexed are the subject's; the proxy keeps subscribers of its own
// (SubscriptionHandler.h) and is itself registered at the subject, with one
// internal subscriber (always false, mail true), while it has at least one,
// so that the subject sees one subscriber per proxy however many the proxy
// has. A change of the subject reaches notifySubscribers, which here calls
// the proxy's subscribers at once with the proxy as the changed datapoint;
// the event proxies (detail/EventDatapointProxy.h) deliver on a context's
// thread instead.
//
// The registration at the subject is balanced: it is made when the proxy
// has subscribers and is not registered yet (so a failed registration is
// tried again by the next subscribe) and withdrawn when the last subscriber
// leaves or the proxy is destroyed. Subscribing and unsubscribing on one
// proxy are serialised by its critical section "DatapointProxy", taken
// before the locks of the subject. A subject that refuses subscriptions (a
// vector) throws from subscribe to the caller; the subscriber stays listed
// at the proxy.
//
// accept visits the proxy, never the subject, as a Datapoint; the kind
// proxies add their kinds. The subject is not owned (D = NoDelete).
#ifndef ZELGENERAL_DATAPOINT_ABSTRACTDATAPOINTPROXY_H
#define ZELGENERAL_DATAPOINT_ABSTRACTDATAPOINTPROXY_H

#include <cstdint>

#include "ZelBasic/CriticalSection.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/LockingPolicy.h"
#include "ZelBasic/structure/Proxy.h"
#include "ZelGeneral/datapoint/Datapoint.h"
#include "ZelGeneral/datapoint/DatapointSubscription.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/detail/SubscriptionHandler.h"
#include "ZelGeneral/datapoint/detail/VisitorDispatch.h"

namespace zel::datapoint {

template <class X, class D = zel::structure::NoDelete<X>>
class AbstractDatapointProxy : public zel::structure::Proxy<X, X, D> {
public:
    explicit AbstractDatapointProxy(X* subject)
        : zel::structure::Proxy<X, X, D>(subject),
          m_internal(this),
          m_registered(false),
          m_lock("DatapointProxy")
    {
    }
    ~AbstractDatapointProxy() override { detachFromSubject(); }

    void acceptConst(zel::behavior::IVisitor& visitor) const override
    {
        detail::acceptConstAs<Datapoint>(*this, visitor);
    }
    void accept(zel::behavior::IVisitor& visitor) override { detail::acceptAs<Datapoint>(*this, visitor); }
    const DatapointConfig& getConfig() const override { return this->getRealSubject()->getConfig(); }
    bool isIndexed() const override { return this->getRealSubject()->isIndexed(); }

    void subscribe(const DatapointSubscription& subscription) override
    {
        PolicyLock lock(m_lock);
        m_subscribers.subscribe(subscription.getSubscriber());
        if (!m_registered) {
            this->getRealSubject()->subscribe(DatapointSubscription(false, true, &m_internal));
            m_registered = true;
        }
    }
    void unsubscribe(IDatapointSubscriber* subscriber) override
    {
        PolicyLock lock(m_lock);
        m_subscribers.unsubscribe(subscriber);
        if (m_registered && m_subscribers.getSubscriberCount() == 0) {
            m_registered = false;
            this->getRealSubject()->unsubscribe(&m_internal);
        }
    }

    // What a change of the subject does: here, notifyOwnSubscribers.
    virtual void notifySubscribers() { notifyOwnSubscribers(); }
    // Calls the proxy's subscribers now, on this thread, with the proxy.
    void notifyOwnSubscribers() { m_subscribers.notify(this); }

    std::int32_t getSubscriberCount() const { return m_subscribers.getSubscriberCount(); }

protected:
    // Withdraws the registration at the subject, so that the subject calls
    // the proxy no more; a derived class that must not be reached during
    // its own destruction calls it first in its destructor.
    void detachFromSubject()
    {
        PolicyLock lock(m_lock);
        if (!m_registered) {
            return;
        }
        m_registered = false;
        try {
            this->getRealSubject()->unsubscribe(&m_internal);
        } catch (...) {
            DebugInfo::reportAssert(__FILE__, __LINE__);
        }
    }

private:
    class InternalSubscriber : public IDatapointSubscriber {
    public:
        explicit InternalSubscriber(AbstractDatapointProxy* proxy) : m_pProxy(proxy) {}
        void onDatapointChanged(Datapoint&) override { m_pProxy->notifySubscribers(); }

    private:
        AbstractDatapointProxy* m_pProxy;
    };

    detail::SubscriptionHandler m_subscribers;
    InternalSubscriber m_internal;
    bool m_registered;
    zel::thread::CriticalSection m_lock;
};

} // namespace zel::datapoint

#endif
