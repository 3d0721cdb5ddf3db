/*
 * Appends events to two separate lists, published and dispatched, and passes on only the
 * dispatched ones, when deliver is called. An index into the dispatched list marks how far
 * delivery has come, so delivered events stay there for the test to inspect. One mutex guards the
 * lists, the index and the registrations, and the getters return copies taken under it.
 */
#include "RigCommonTest/RecordingEventService.h"

#include <algorithm>

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/event/IEventHandler.h"

namespace rigc::test {

void RecordingEventService::dispatch(const EventPtr& event)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_dispatched.push_back(event);
}

void RecordingEventService::addEventHandler(zel::events::IEventHandler* h)
{
    zel::assert::assertNotNull(h, "h", __FILE__, __LINE__);
    std::lock_guard<std::mutex> guard(m_lock);
    m_handlers.push_back(h);
}

void RecordingEventService::removeEventHandler(zel::events::IEventHandler* h) noexcept
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_handlers.erase(std::remove(m_handlers.begin(), m_handlers.end(), h), m_handlers.end());
}

// The extra shared pointer keeps the subscription alive as long as the service, even after
// unsubscribing, so raw pointers handed out by subscriptions() stay valid.
void RecordingEventService::subscribe(const boost::shared_ptr<zel::events::IEventSubscription>& subscription)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_owned.push_back(subscription);
    m_subscriptions.push_back(subscription.get());
}

void RecordingEventService::subscribe(zel::events::IEventSubscription* subscription)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_subscriptions.push_back(subscription);
}

void RecordingEventService::unsubscribe(const boost::shared_ptr<zel::events::IEventSubscription>& subscription) noexcept
{
    unsubscribe(subscription.get());
}

// Removes every entry of the pointer, so one call undoes repeated subscriptions.
void RecordingEventService::unsubscribe(zel::events::IEventSubscription* subscription) noexcept
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_subscriptions.erase(std::remove(m_subscriptions.begin(), m_subscriptions.end(), subscription),
                          m_subscriptions.end());
}

void RecordingEventService::publish(const EventPtr& event)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_published.push_back(event);
}

// The lock is released before the handlers run, because a handler that dispatches takes the same
// non-recursive mutex. Events dispatched that way are delivered in the same call: with two waiting
// and the first causing a third, the index ends at 3. A handler that dispatches anew for each
// event would keep the loop running.
void RecordingEventService::deliver()
{
    for (;;) {
        EventPtr event;
        std::vector<zel::events::IEventHandler*> handlers;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            if (m_delivered >= m_dispatched.size()) {
                return;
            }
            event = m_dispatched[m_delivered++];
            // Copied afresh for each event, so a handler added or removed during one event counts
            // from the next.
            handlers = m_handlers;
        }
        for (zel::events::IEventHandler* handler : handlers) {
            handler->handle(*event);
        }
    }
}

std::vector<RecordingEventService::EventPtr> RecordingEventService::published() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_published;
}

std::vector<RecordingEventService::EventPtr> RecordingEventService::dispatched() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_dispatched;
}

std::vector<zel::events::IEventSubscription*> RecordingEventService::subscriptions() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_subscriptions;
}

// The index must return to 0 together with the emptied list, or later events would be skipped.
// Events still waiting are dropped; handlers and subscriptions stay.
void RecordingEventService::clear()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_published.clear();
    m_dispatched.clear();
    m_delivered = 0;
}

} // namespace rigc::test
