// zel::events::UnregisteredClassEvent: an event arrived from another node
// whose class this program does not know; the text is the failure's. It is
// published on the context of the remote event manager; the event itself
// is lost.
#ifndef QUORNET_EVENT_UNREGISTEREDCLASSEVENT_H
#define QUORNET_EVENT_UNREGISTEREDCLASSEVENT_H

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/event/Event.h"

namespace zel {
namespace events {

class UnregisteredClassEvent : public Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(UnregisteredClassEvent, Event)
public:
    explicit UnregisteredClassEvent(const ZelString& text) : Event(4, 0), m_text(text) {}
    UnregisteredClassEvent(const UnregisteredClassEvent& other) = default;

    const ZelString& getText() const { return m_text; }

private:
    ZelString m_text;
};

} // namespace events
} // namespace zel

#endif
