// zel::events::SynchronousCall<Req, Rsp, TimeoutMs>: the ISynchronousCall
// over the event service of an active context, on whose thread the replies
// arrive.
//
// call (target, request), on any thread but that context's (there the
// reply cannot be handled while the call waits, so it ends by time-out):
//   - a request that is not a Req throws BaseException "wrong type." and
//     sends nothing;
//   - wraps a copy in a RequestEventD<Req> with the next request id of this
//     Req/Rsp pair (one counter for all instances, from 1, under the lock
//     "GenerateNewId") and, as reply-to, a new local proxy of the event
//     service (so that the reply finds its way from any node);
//   - enters the call in the pending table (lock "SynchronousCall"),
//     subscribes the reply subscription with the event service, dispatches
//     the wrapper to the target and waits at most TimeoutMs on an OS event
//     from the pool;
//   - cancels the subscription and removes the call; without a reply by
//     then it throws RequestTimeoutException "Timed out waiting for event
//     reply", else returns the reply, a plain Rsp without the request id.
//     A reply stored after the wait ended but before the removal counts.
// reply (request, reply): the request must be a RequestEventD<Req>
//   (AssertNotNullFailure "pRequestEvent" otherwise) with a reply-to
//   (AssertNotNullFailure "replyTo"), the reply a Rsp (BaseException "wrong
//   type."); a ReplyEventD<Rsp> with the request's id goes to the reply-to.
// A reply whose id matches no waiting call (it came too late) is dropped.
//
// The call object is an event handler of the event service from
// construction to destruction.
#ifndef ZELGENERAL_EVENTNET_SYNCHRONOUSCALL_H
#define ZELGENERAL_EVENTNET_SYNCHRONOUSCALL_H

#include <cstdint>
#include <map>
#include <mutex>

#include <boost/intrusive_ptr.hpp>
#include <boost/mpl/vector.hpp>

#include "Hw/OsEventPool.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/BaseException.h"
#include "ZelBasic/CriticalSection.h"
#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/EventHandler.h"
#include "ZelGeneral/event/ISynchronousCall.h"
#include "ZelGeneral/event/MultiEventSubscription.h"
#include "ZelGeneral/event/detail/IEventDispatcherProxyFactory.h"
#include "ZelGeneral/event/detail/ReplyEventD.h"
#include "ZelGeneral/event/detail/RequestEventD.h"

namespace zel::events {

// The source that the call's own exceptions name.
constexpr const char* kSynchronousCallSource = "ISynchronousCall";

template <class Req, class Rsp, std::uint32_t TimeoutMs>
class SynchronousCall : public ISynchronousCall<Req, Rsp>,
                        public EventHandler<boost::mpl::vector<detail::ReplyEventD<Rsp>>> {
public:
    // None is owned and none may be null (AssertNotNullFailure naming
    // "pEventService", "pProxyFactory", "pEventPool").
    SynchronousCall(IEventService* pEventService, detail::IEventDispatcherProxyFactory* pProxyFactory,
                    zel::thread::IOsEventPool* pEventPool)
        : m_eventService(pEventService),
          m_proxyFactory(pProxyFactory),
          m_eventPool(pEventPool),
          m_lock("SynchronousCall")
    {
        zel::assert::assertNotNull(pEventService, "pEventService", __FILE__, __LINE__);
        zel::assert::assertNotNull(pProxyFactory, "pProxyFactory", __FILE__, __LINE__);
        zel::assert::assertNotNull(pEventPool, "pEventPool", __FILE__, __LINE__);
        m_eventService->addEventHandler(this);
    }

    ~SynchronousCall() override { m_eventService->removeEventHandler(this); }

    SynchronousCall(const SynchronousCall&) = delete;
    SynchronousCall& operator=(const SynchronousCall&) = delete;

    boost::intrusive_ptr<Event> call(IEventDispatcher* target, const boost::intrusive_ptr<Event>& request) override
    {
        const Req* typed = dynamic_cast<const Req*>(request.get());
        if (typed == nullptr) {
            throw zel::exception::BaseException(kSynchronousCallSource, __LINE__, "wrong type.");
        }
        zel::assert::assertNotNull(target, "target", __FILE__, __LINE__);
        const boost::intrusive_ptr<detail::RequestEventD<Req>> wrapper(new detail::RequestEventD<Req>(*typed));
        wrapper->setReplyTo(m_proxyFactory->createLocalProxy(m_eventService));

        PooledOsEvent osEvent(*m_eventPool);
        osEvent->reset();
        Pending pending{osEvent.get(), boost::intrusive_ptr<Event>()};
        const std::int32_t requestId = nextRequestId();
        {
            std::lock_guard<zel::thread::CriticalSection> guard(m_lock);
            wrapper->setRequestId(requestId);
            m_pending[requestId] = &pending;
        }
        {
            PendingEntry entry(*this, requestId);
            {
                Subscribed subscribed(*m_eventService, m_replySubscription);
                target->dispatch(wrapper);
                osEvent->wait(TimeoutMs);
            }
            std::lock_guard<zel::thread::CriticalSection> guard(m_lock);
            entry.removeLocked();
            if (!pending.reply) {
                throw zel::exception::RequestTimeoutException(kSynchronousCallSource, __LINE__,
                                                              "Timed out waiting for event reply");
            }
        }
        return pending.reply;
    }

    void reply(const Event& request, const boost::intrusive_ptr<Event>& reply) override
    {
        const auto* pRequestEvent = dynamic_cast<const detail::RequestEventD<Req>*>(&request);
        zel::assert::assertNotNull(pRequestEvent, "pRequestEvent", __FILE__, __LINE__);
        const Rsp* typed = dynamic_cast<const Rsp*>(reply.get());
        if (typed == nullptr) {
            throw zel::exception::BaseException(__FILE__, __LINE__, "wrong type.");
        }
        const boost::shared_ptr<IEventDispatcher>& replyTo = pRequestEvent->getReplyTo();
        zel::assert::assertNotNull(replyTo.get(), "replyTo", __FILE__, __LINE__);
        replyTo->dispatch(new detail::ReplyEventD<Rsp>(*typed, pRequestEvent->getRequestId()));
    }

private:
    struct Pending {
        zel::thread::IOsEvent* osEvent;
        boost::intrusive_ptr<Event> reply;
    };

    // An OS event out of the pool for the length of one call.
    class PooledOsEvent {
    public:
        explicit PooledOsEvent(zel::thread::IOsEventPool& pool) : m_pool(pool), m_event(pool.checkOut()) {}
        ~PooledOsEvent() { m_pool.checkIn(m_event); }
        PooledOsEvent(const PooledOsEvent&) = delete;
        PooledOsEvent& operator=(const PooledOsEvent&) = delete;
        zel::thread::IOsEvent* get() const { return m_event; }
        zel::thread::IOsEvent* operator->() const { return m_event; }

    private:
        zel::thread::IOsEventPool& m_pool;
        zel::thread::IOsEvent* m_event;
    };

    // The call's entry in the pending table, removed on every way out.
    class PendingEntry {
    public:
        PendingEntry(SynchronousCall& owner, std::int32_t requestId) : m_owner(owner), m_requestId(requestId) {}
        ~PendingEntry()
        {
            if (!m_removed) {
                std::lock_guard<zel::thread::CriticalSection> guard(m_owner.m_lock);
                removeLocked();
            }
        }
        PendingEntry(const PendingEntry&) = delete;
        PendingEntry& operator=(const PendingEntry&) = delete;
        // With the owner's lock held.
        void removeLocked()
        {
            m_owner.m_pending.erase(m_requestId);
            m_removed = true;
        }

    private:
        SynchronousCall& m_owner;
        std::int32_t m_requestId;
        bool m_removed = false;
    };

    // The reply subscription for the length of the wait.
    class Subscribed {
    public:
        Subscribed(IEventService& service, IEventSubscription& subscription)
            : m_service(service),
              m_subscription(subscription)
        {
            m_service.subscribe(&m_subscription);
        }
        ~Subscribed() { m_service.unsubscribe(&m_subscription); }
        Subscribed(const Subscribed&) = delete;
        Subscribed& operator=(const Subscribed&) = delete;

    private:
        IEventService& m_service;
        IEventSubscription& m_subscription;
    };

    static std::int32_t nextRequestId()
    {
        static zel::thread::CriticalSection lock("GenerateNewId");
        static std::uint32_t last = 0;
        std::lock_guard<zel::thread::CriticalSection> guard(lock);
        ++last;
        return static_cast<std::int32_t>(last);
    }

    void handle(const detail::ReplyEventD<Rsp>& reply) override
    {
        std::lock_guard<zel::thread::CriticalSection> guard(m_lock);
        const auto found = m_pending.find(reply.getRequestId());
        if (found == m_pending.end()) {
            return;
        }
        found->second->reply = new Rsp(static_cast<const Rsp&>(reply));
        found->second->osEvent->set();
    }

    MultiEventSubscription<boost::mpl::vector<detail::ReplyEventD<Rsp>>> m_replySubscription;
    IEventService* m_eventService;
    detail::IEventDispatcherProxyFactory* m_proxyFactory;
    zel::thread::IOsEventPool* m_eventPool;
    zel::thread::CriticalSection m_lock;
    std::map<std::int32_t, Pending*> m_pending;
};

} // namespace zel::events

#endif
