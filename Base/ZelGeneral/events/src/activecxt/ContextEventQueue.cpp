/*
 * Orders events from many pushing threads for one taking thread. push touches just the inbox and
 * its flag; take first lets takeInbox sort new arrivals into the run or the heap, then serves from
 * whichever holds events. The run, its index, the heap and m_taken are used without a lock, so two
 * threads must not call take at once.
 */
#include "activecxt/ContextEventQueue.h"

#include <cstdint>
#include <iterator>
#include <utility>

#include "ZelBasic/AssertionFailure.h"

namespace zel::activecxt::detail {

void ContextEventQueue::push(const EventPtr& event)
{
    zel::assert::assertNotNull(event.get(), "event", __FILE__, __LINE__);
    std::lock_guard<std::mutex> guard(m_inboxMutex);
    m_inbox.push_back(event);
    m_inboxFilled.store(true, std::memory_order_release);
}

void ContextEventQueue::push(const EventPtr& first, const EventPtr& second)
{
    zel::assert::assertNotNull(first.get(), "event", __FILE__, __LINE__);
    zel::assert::assertNotNull(second.get(), "event", __FILE__, __LINE__);
    std::lock_guard<std::mutex> guard(m_inboxMutex);
    m_inbox.push_back(first);
    m_inbox.push_back(second);
    m_inboxFilled.store(true, std::memory_order_release);
}

ContextEventQueue::EventPtr ContextEventQueue::take()
{
    takeInbox();
    if (runEmpty()) {
        return m_heap.take();
    }
    EventPtr event = std::move(m_run[m_runNext++]);
    // m_runNext has to be 0 again before takeInbox swaps a new batch into m_run, or the first
    // events of that batch would be skipped.
    if (runEmpty()) {
        m_run.clear();
        m_runNext = 0;
    }
    return event;
}

// The batch in handling order, and none of it to be handled before the
// last event of the run.
bool ContextEventQueue::fitsBehindRun(const std::vector<EventPtr>& batch) const
{
    // The batch must not be empty when the run is, which takeInbox checks first. With 2 as the
    // run's last priority, a batch 2, 2, 1 fits; a batch 1, 2 fails at its second event, because
    // the bound has dropped to 1.
    std::int32_t bound = runEmpty() ? batch.front()->getPriority() : m_run.back()->getPriority();
    for (const EventPtr& event : batch) {
        const std::int32_t priority = event->getPriority();
        if (priority > bound) {
            return false;
        }
        bound = priority;
    }
    return true;
}

void ContextEventQueue::takeInbox()
{
    // Pairs with the release store in push. A push that sets the flag just after this load is
    // picked up by the next take.
    if (!m_inboxFilled.load(std::memory_order_acquire)) {
        return;
    }
    {
        std::lock_guard<std::mutex> guard(m_inboxMutex);
        m_taken.swap(m_inbox);
        m_inboxFilled.store(false, std::memory_order_relaxed);
    }
    if (m_taken.empty()) {
        return;
    }
    if (m_heap.empty() && fitsBehindRun(m_taken)) {
        if (runEmpty()) {
            m_run.swap(m_taken);
        } else {
            // Taken slots are erased once they make up at least half of the run, so no more events
            // are shifted than were taken: with 3 of 6 taken, three move down; with 2 of 6, the
            // batch is just appended.
            if (2 * m_runNext >= m_run.size()) {
                m_run.erase(m_run.begin(), m_run.begin() + static_cast<std::ptrdiff_t>(m_runNext));
                m_runNext = 0;
            }
            m_run.insert(m_run.end(), std::make_move_iterator(m_taken.begin()),
                         std::make_move_iterator(m_taken.end()));
        }
    } else {
        // The rest of the run goes first: it came before the batch.
        for (std::size_t i = m_runNext; i < m_run.size(); ++i) {
            m_heap.push(std::move(m_run[i]));
        }
        m_run.clear();
        m_runNext = 0;
        for (EventPtr& event : m_taken) {
            m_heap.push(std::move(event));
        }
    }
    m_taken.clear();
}

} // namespace zel::activecxt::detail
