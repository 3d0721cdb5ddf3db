#include "ZelGeneral/event/PriorityEventQueue.h"

#include <algorithm>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/NoSuchElementException.h"

namespace zel::events {

namespace {

// Heap order: a is below b when b is to be handled first.
bool handledLater(const PriorityEventQueue::Entry& a, const PriorityEventQueue::Entry& b)
{
    const std::int32_t pa = a.getPriority();
    const std::int32_t pb = b.getPriority();
    if (pa != pb) {
        return pa < pb;
    }
    return a.getSequence() > b.getSequence();
}

} // namespace

void PriorityEventQueue::push(const boost::intrusive_ptr<Event>& event)
{
    push(boost::intrusive_ptr<Event>(event));
}

void PriorityEventQueue::push(boost::intrusive_ptr<Event>&& event)
{
    zel::assert::assertNotNull(event.get(), "event", __FILE__, __LINE__);
    m_heap.emplace_back(std::move(event), ++m_sequence);
    std::push_heap(m_heap.begin(), m_heap.end(), handledLater);
}

const PriorityEventQueue::Entry& PriorityEventQueue::top() const
{
    if (m_heap.empty()) {
        throw zel::exception::NoSuchElementException(__FILE__, __LINE__, "Queue is empty.");
    }
    return m_heap.front();
}

void PriorityEventQueue::pop()
{
    take();
}

boost::intrusive_ptr<Event> PriorityEventQueue::take()
{
    if (m_heap.empty()) {
        return nullptr;
    }
    std::pop_heap(m_heap.begin(), m_heap.end(), handledLater);
    boost::intrusive_ptr<Event> event = m_heap.back().getEvent();
    m_heap.pop_back();
    return event;
}

} // namespace zel::events
