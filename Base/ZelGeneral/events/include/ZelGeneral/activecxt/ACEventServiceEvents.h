// The events through which an active context's event service carries out
// requests of other threads on the context's own thread: handler additions
// and removals (priority 5, so they overtake ordinary events already
// waiting) and the marker that releases a caller of dispatchAndWait.
// UncaughtExceptionEvent reports an exception that escaped a handler to the
// handlers of the same context; it is an ErrorEvent, so a handler of error
// events gets it too.
#ifndef ZELGENERAL_ACTIVECXT_ACEVENTSERVICEEVENTS_H
#define ZELGENERAL_ACTIVECXT_ACEVENTSERVICEEVENTS_H

#include <cstdint>
#include <memory>
#include <string>

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/log/ErrorEvent.h"

namespace zel {
namespace thread {
class IOsEvent;
}
namespace events {
class IEventHandler;
}
namespace activecxt::detail {

constexpr std::int32_t kHandlerAdministrationPriority = 5;

class HandlerAdministrationEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(HandlerAdministrationEvent, zel::events::Event)
public:
    explicit HandlerAdministrationEvent(zel::events::IEventHandler* handler)
        : Event(kHandlerAdministrationPriority, 0), m_handler(handler)
    {
    }
    HandlerAdministrationEvent(const HandlerAdministrationEvent& other) = default;

    zel::events::IEventHandler* getHandler() const { return m_handler; }

private:
    zel::events::IEventHandler* m_handler;
};

class AddEventHandler : public HandlerAdministrationEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(AddEventHandler, HandlerAdministrationEvent)
public:
    explicit AddEventHandler(zel::events::IEventHandler* handler) : HandlerAdministrationEvent(handler) {}
    AddEventHandler(const AddEventHandler& other) = default;
};

class RemoveEventHandler : public HandlerAdministrationEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(RemoveEventHandler, HandlerAdministrationEvent)
public:
    explicit RemoveEventHandler(zel::events::IEventHandler* handler) : HandlerAdministrationEvent(handler) {}
    RemoveEventHandler(const RemoveEventHandler& other) = default;
};

// Queued right behind the awaited event, with its priority; handling it
// sets the OS event the caller waits on. The OS event goes back to its pool
// with the last copy.
class DispatchAndWaitEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(DispatchAndWaitEvent, zel::events::Event)
public:
    DispatchAndWaitEvent(std::int32_t priority, const std::shared_ptr<zel::thread::IOsEvent>& osEvent)
        : Event(priority, 0), m_osEvent(osEvent)
    {
    }
    DispatchAndWaitEvent(const DispatchAndWaitEvent& other) = default;

    zel::thread::IOsEvent& getOsEvent() const { return *m_osEvent; }

private:
    std::shared_ptr<zel::thread::IOsEvent> m_osEvent;
};

} // namespace activecxt::detail

namespace events {

class UncaughtExceptionEvent : public ErrorEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(UncaughtExceptionEvent, ErrorEvent)
public:
    explicit UncaughtExceptionEvent(const std::string& text) : ErrorEvent(ZelString(text.c_str())) {}
    UncaughtExceptionEvent(const UncaughtExceptionEvent& other) = default;
};

} // namespace events
} // namespace zel

#endif
