// The requests through which an active context's timer service is used from
// other threads: each is queued for the context (priority 3) and carried
// out there by the service.
#ifndef ZELGENERAL_ACTIVECXT_TIMERREQUESTEVENTS_H
#define ZELGENERAL_ACTIVECXT_TIMERREQUESTEVENTS_H

#include <cstdint>

#include <boost/intrusive_ptr.hpp>

#include "ZelGeneral/activecxt/MailHandlerEvents.h"
#include "ZelGeneral/event/Event.h"

namespace zel {
namespace time {
class ITimeEventHandler;
}
namespace activecxt::detail {

class ScheduleTimerEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(ScheduleTimerEvent, zel::events::Event)
public:
    ScheduleTimerEvent(const boost::intrusive_ptr<zel::events::Event>& event, std::int32_t time, bool cyclic)
        : Event(kServiceAdministrationPriority, 0), m_event(event), m_time(time), m_cyclic(cyclic ? 1 : 0)
    {
    }
    ScheduleTimerEvent(const ScheduleTimerEvent& other) = default;

    const boost::intrusive_ptr<zel::events::Event>& getEvent() const { return m_event; }
    std::int32_t getTime() const { return m_time; }
    bool isCyclic() const { return m_cyclic != 0; }

private:
    boost::intrusive_ptr<zel::events::Event> m_event;
    std::int32_t m_time;
    std::int32_t m_cyclic;
};

class CancelTimerEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(CancelTimerEvent, zel::events::Event)
public:
    explicit CancelTimerEvent(const boost::intrusive_ptr<zel::events::Event>& event)
        : Event(kServiceAdministrationPriority, 0), m_event(event)
    {
    }
    CancelTimerEvent(const CancelTimerEvent& other) = default;

    const boost::intrusive_ptr<zel::events::Event>& getEvent() const { return m_event; }

private:
    boost::intrusive_ptr<zel::events::Event> m_event;
};

class TimeHandlerEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(TimeHandlerEvent, zel::events::Event)
public:
    explicit TimeHandlerEvent(zel::time::ITimeEventHandler* handler)
        : Event(kServiceAdministrationPriority, 0), m_handler(handler)
    {
    }
    TimeHandlerEvent(const TimeHandlerEvent& other) = default;

    zel::time::ITimeEventHandler* getHandler() const { return m_handler; }

private:
    zel::time::ITimeEventHandler* m_handler;
};

class AddTimeHandlerEvent : public TimeHandlerEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(AddTimeHandlerEvent, TimeHandlerEvent)
public:
    explicit AddTimeHandlerEvent(zel::time::ITimeEventHandler* handler) : TimeHandlerEvent(handler) {}
    AddTimeHandlerEvent(const AddTimeHandlerEvent& other) = default;
};

class RemoveTimeHandlerEvent : public TimeHandlerEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(RemoveTimeHandlerEvent, TimeHandlerEvent)
public:
    explicit RemoveTimeHandlerEvent(zel::time::ITimeEventHandler* handler) : TimeHandlerEvent(handler) {}
    RemoveTimeHandlerEvent(const RemoveTimeHandlerEvent& other) = default;
};

} // namespace activecxt::detail
} // namespace zel

#endif
