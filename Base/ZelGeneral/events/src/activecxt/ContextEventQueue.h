// The queue of an active context's event processor. Any thread pushes; only
// the owning thread takes. Events come out higher priority first and equal
// priorities in push order, exactly as from one PriorityEventQueue that
// every push and every take locks.
//
// Pushing threads append to an inbox under its lock. Before each take the
// owner moves the whole inbox out under one hold of that lock (skipped
// while nothing came), so an event pushed during a delivery is still
// ordered among the waiting ones. A batch that is already in handling
// order behind what waits (all events of one priority, the usual case)
// is kept as a run and taken in order; any other batch goes, together
// with the rest of the run, into the priority heap, which then serves
// until it is empty.
#ifndef ZELGENERAL_SRC_ACTIVECXT_CONTEXTEVENTQUEUE_H
#define ZELGENERAL_SRC_ACTIVECXT_CONTEXTEVENTQUEUE_H

#include <atomic>
#include <cstddef>
#include <mutex>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/PriorityEventQueue.h"

namespace zel::activecxt::detail {

class ContextEventQueue {
public:
    using EventPtr = boost::intrusive_ptr<zel::events::Event>;

    // Any thread. A null event throws AssertNotNullFailure ("event") and
    // queues nothing.
    void push(const EventPtr& event);
    // Both under one hold of the lock: nothing pushed by another thread
    // comes between them.
    void push(const EventPtr& first, const EventPtr& second);

    // Owning thread: the next event to handle, null when none waits.
    EventPtr take();

private:
    void takeInbox();
    bool fitsBehindRun(const std::vector<EventPtr>& batch) const;
    bool runEmpty() const { return m_runNext == m_run.size(); }

    std::mutex m_inboxMutex;
    std::vector<EventPtr> m_inbox;
    std::atomic<bool> m_inboxFilled{false};

    // The owner's side. Either the run or the heap holds the waiting
    // events, never both; the vectors trade their storage, so none of them
    // allocates once grown.
    std::vector<EventPtr> m_taken;
    std::vector<EventPtr> m_run;
    std::size_t m_runNext = 0;
    zel::events::PriorityEventQueue m_heap;
};

} // namespace zel::activecxt::detail

#endif
