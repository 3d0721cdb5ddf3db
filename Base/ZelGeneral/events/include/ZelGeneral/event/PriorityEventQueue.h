// PriorityEventQueue: events in the order they are to be handled: higher
// priority first, equal priorities in arrival order. The queue holds one
// reference to every queued event. Not locked.
#ifndef ZELGENERAL_EVENT_PRIORITYEVENTQUEUE_H
#define ZELGENERAL_EVENT_PRIORITYEVENTQUEUE_H

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "ZelGeneral/event/Event.h"

namespace zel::events {

class PriorityEventQueue {
public:
    class Entry {
    public:
        Entry(boost::intrusive_ptr<Event> event, std::int64_t sequence)
            : m_event(std::move(event)), m_sequence(sequence), m_priority(m_event ? m_event->getPriority() : 0)
        {
        }

        const boost::intrusive_ptr<Event>& getEvent() const { return m_event; }
        std::int64_t getSequence() const { return m_sequence; }
        // The event's priority, kept beside it so that ordering the heap
        // does not visit the events.
        std::int32_t getPriority() const { return m_priority; }

    private:
        boost::intrusive_ptr<Event> m_event;
        std::int64_t m_sequence;
        std::int32_t m_priority;
    };

    // A null event throws zel::assert::AssertNotNullFailure ("event").
    void push(const boost::intrusive_ptr<Event>& event);
    void push(boost::intrusive_ptr<Event>&& event);
    // The entry to be handled next; on an empty queue throws
    // zel::exception::NoSuchElementException "Queue is empty.".
    const Entry& top() const;
    // Removes the top entry and releases its event; nothing when empty.
    void pop();
    // Removes the top entry and hands over its event; null when empty.
    boost::intrusive_ptr<Event> take();
    bool empty() const { return m_heap.empty(); }
    std::size_t size() const { return m_heap.size(); }

private:
    std::vector<Entry> m_heap;
    std::int64_t m_sequence = 0;
};

} // namespace zel::events

#endif
