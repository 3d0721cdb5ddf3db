// An event service that records what is published and dispatched through
// it, with the handlers and subscriptions it was given; nothing is
// delivered unless the test calls deliver, which hands the dispatched events
// not yet delivered to the added handlers, in order. Every thread counts as
// its own.
#ifndef RIGCOMMONTEST_RECORDINGEVENTSERVICE_H
#define RIGCOMMONTEST_RECORDINGEVENTSERVICE_H

#include <mutex>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/Event.h"

namespace rigc::test {

class RecordingEventService : public zel::events::IEventService {
public:
    using EventPtr = boost::intrusive_ptr<zel::events::Event>;

    void dispatch(const EventPtr& event) override;
    zel::thread::IThread* getThread() const override { return nullptr; }
    bool isOwnThread() const override { return true; }
    void dispatchAndWait(const EventPtr& event) override { dispatch(event); }
    void addEventHandler(zel::events::IEventHandler* h) override;
    void removeEventHandler(zel::events::IEventHandler* h) noexcept override;
    void subscribe(const boost::shared_ptr<zel::events::IEventSubscription>& subscription) override;
    void subscribe(zel::events::IEventSubscription* subscription) override;
    void unsubscribe(const boost::shared_ptr<zel::events::IEventSubscription>& subscription) noexcept override;
    void unsubscribe(zel::events::IEventSubscription* subscription) noexcept override;
    void publish(const EventPtr& event) override;

    // Hands the waiting dispatched events to the handlers.
    void deliver();

    std::vector<EventPtr> published() const;
    std::vector<EventPtr> dispatched() const;
    // How many of the published, or dispatched, events are an Ev.
    template <class Ev>
    int publishedOf() const
    {
        return countOf<Ev>(published());
    }
    template <class Ev>
    int dispatchedOf() const
    {
        return countOf<Ev>(dispatched());
    }
    std::vector<zel::events::IEventSubscription*> subscriptions() const;
    void clear();

private:
    template <class Ev>
    static int countOf(const std::vector<EventPtr>& events)
    {
        int n = 0;
        for (const EventPtr& event : events) {
            n += dynamic_cast<const Ev*>(event.get()) != nullptr ? 1 : 0;
        }
        return n;
    }

    mutable std::mutex m_lock;
    std::vector<EventPtr> m_published;
    std::vector<EventPtr> m_dispatched;
    std::size_t m_delivered = 0;
    std::vector<zel::events::IEventHandler*> m_handlers;
    std::vector<zel::events::IEventSubscription*> m_subscriptions;
    std::vector<boost::shared_ptr<zel::events::IEventSubscription>> m_owned;
};

} // namespace rigc::test

#endif
