/*
 * Drives queued events to handlers by joining a ContextEventQueue with a HandlerTable behind
 * EventProcessor. push only queues; processAll takes events one at a time and hands each to the
 * table, while processNow goes straight to the table. The table, m_pending and m_processing have
 * no lock, so everything except push belongs to the owning thread.
 */
#include "ZelGeneral/activecxt/EventProcessor.h"

#include <vector>

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/event/Event.h"
#include "activecxt/ContextEventQueue.h"
#include "activecxt/HandlerTable.h"

namespace zel::activecxt::detail {

using zel::events::Event;
using zel::events::IEventHandler;

class EventProcessorImpl {
public:
    // Takes effect before it returns, even when a handler calls it in the middle of a delivery;
    // the handler lists are built to be changed while walked.
    void change(bool add, IEventHandler* h)
    {
        m_pending.push_back(PendingChange{add, h});
        applyPending();
    }

    void push(const boost::intrusive_ptr<Event>& event) { m_queue.push(event); }

    void push(const boost::intrusive_ptr<Event>& first, const boost::intrusive_ptr<Event>& second)
    {
        m_queue.push(first, second);
    }

    // Runs until the queue is empty, so events pushed by handlers meanwhile are handled in the
    // same call. Without catchAll a handler's exception ends the loop: the event being delivered
    // is already off the queue, the others wait for the next call.
    void processAll(bool catchAll)
    {
        applyPending();
        m_processing = true;
        try {
            while (const boost::intrusive_ptr<Event> event = m_queue.take()) {
                m_table.deliver(*event, catchAll);
                applyPending();
            }
        } catch (...) {
            m_processing = false;
            throw;
        }
        m_processing = false;
    }

    // Skips the queue, so the event overtakes all waiting ones. Handler exceptions are swallowed
    // here, and isProcessing is not changed by this call.
    void processNow(const Event& event) { m_table.deliver(event, true); }
    bool isProcessing() const { return m_processing; }
    int getHandlerCount() const { return m_table.count(); }

private:
    struct PendingChange {
        bool add;
        IEventHandler* handler;
    };

    void applyPending()
    {
        while (!m_pending.empty()) {
            const PendingChange change = m_pending.back();
            // Taken off before it is applied, so a change whose application throws is not applied
            // a second time.
            m_pending.pop_back();
            if (change.add) {
                m_table.add(change.handler);
            } else {
                m_table.remove(change.handler);
            }
        }
    }

    HandlerTable m_table;
    ContextEventQueue m_queue;
    std::vector<PendingChange> m_pending;
    bool m_processing = false;
};

EventProcessor::EventProcessor() : m_impl(new EventProcessorImpl()) {}

EventProcessor::~EventProcessor() = default;

void EventProcessor::addHandler(IEventHandler* h)
{
    zel::assert::assertNotNull(h, "h", __FILE__, __LINE__);
    m_impl->change(true, h);
}

// Removing a handler that was not added changes nothing.
void EventProcessor::removeHandler(IEventHandler* h) noexcept
{
    m_impl->change(false, h);
}

void EventProcessor::push(const boost::intrusive_ptr<Event>& event)
{
    m_impl->push(event);
}

void EventProcessor::push(const boost::intrusive_ptr<Event>& first, const boost::intrusive_ptr<Event>& second)
{
    m_impl->push(first, second);
}

void EventProcessor::processAll(bool catchAll)
{
    m_impl->processAll(catchAll);
}

void EventProcessor::processNow(const Event& event)
{
    m_impl->processNow(event);
}

bool EventProcessor::isProcessing() const
{
    return m_impl->isProcessing();
}

int EventProcessor::getHandlerCount() const
{
    return m_impl->getHandlerCount();
}

} // namespace zel::activecxt::detail
