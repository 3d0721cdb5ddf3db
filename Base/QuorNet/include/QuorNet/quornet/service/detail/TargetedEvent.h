// zel::quornet::service::detail::TargetedEvent<Owner, Value>: a value that
// a network object moves onto its event service's thread for itself. The
// object dispatches it with itself as the target; every object of the
// class sees the event and acts on it only when the target is itself.
// Owner keeps the events of different classes apart (the event service
// offers an event class to its handlers by type), Value is what it carries.
//
//     m_eventService->dispatch(new EvAddPeer(this, address));
//     ...
//     if (const auto* add = dynamic_cast<const EvAddPeer*>(&event)) {
//         if (add->getTarget() == this) { ... add->getValue() ... }
//     }
#ifndef QUORNET_QUORNET_SERVICE_DETAIL_TARGETEDEVENT_H
#define QUORNET_QUORNET_SERVICE_DETAIL_TARGETEDEVENT_H

#include <utility>

#include "ZelGeneral/event/Event.h"

namespace zel::quornet::service::detail {

template <class Owner, class Value>
class TargetedEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(TargetedEvent, zel::events::Event)
public:
    TargetedEvent(const void* target, Value value) : Event(2, 0), m_target(target), m_value(std::move(value)) {}
    TargetedEvent(const TargetedEvent& other) = default;

    const void* getTarget() const { return m_target; }
    const Value& getValue() const { return m_value; }

private:
    const void* m_target;
    Value m_value;
};

} // namespace zel::quornet::service::detail

#endif
