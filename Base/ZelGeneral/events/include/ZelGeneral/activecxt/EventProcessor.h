// zel::activecxt::detail::EventProcessor: the queue and the handler table of
// an active context's event service.
//
// Any thread may push events; only the owning thread (the context's own)
// registers handlers and runs processAll, which offers each queued event,
// higher priority first and equal priorities in push order, to the
// registered handlers. Handlers are learnt per dynamic event class: the
// first event of a class is offered to every handler; a handler that
// answers true gets every later event of that class, one that answers
// false is not asked about that class again. Handlers may be added and
// removed while an event is being delivered; setting the event's consumed
// flag ends its delivery.
//
//     EventProcessor processor;
//     processor.addHandler(&handler);          // owning thread
//     processor.push(event);                   // any thread
//     processor.processAll(false);             // owning thread
#ifndef ZELGENERAL_ACTIVECXT_EVENTPROCESSOR_H
#define ZELGENERAL_ACTIVECXT_EVENTPROCESSOR_H

#include <memory>

#include <boost/intrusive_ptr.hpp>

#include "ZelGeneral/event/EventHandlerFwd.h"

namespace zel::activecxt::detail {

class EventProcessorImpl;

class EventProcessor {
public:
    EventProcessor();
    // Events still queued are released without being delivered.
    ~EventProcessor();
    EventProcessor(const EventProcessor&) = delete;
    EventProcessor& operator=(const EventProcessor&) = delete;

    // A null handler throws AssertNotNullFailure ("h"). Adding a handler
    // twice registers it once.
    void addHandler(zel::events::IEventHandler* h);
    void removeHandler(zel::events::IEventHandler* h) noexcept;

    // Any thread.
    void push(const boost::intrusive_ptr<zel::events::Event>& event);
    // Both under one hold of the queue lock: nothing pushed by another
    // thread comes between them.
    void push(const boost::intrusive_ptr<zel::events::Event>& first,
              const boost::intrusive_ptr<zel::events::Event>& second);

    // Delivers until the queue is empty, events queued meanwhile included.
    // With catchAll a handler's exception is dropped; without it the
    // exception leaves at once (the event that failed is not offered again,
    // the ones behind it stay queued).
    void processAll(bool catchAll);
    // Delivers one event at once, outside the queue, dropping exceptions.
    void processNow(const zel::events::Event& event);

    bool isProcessing() const;
    int getHandlerCount() const;

private:
    std::unique_ptr<EventProcessorImpl> m_impl;
};

} // namespace zel::activecxt::detail

#endif
