// zel::events::UnregisteredClassEvent: an event arrived from another node
// whose class this program does not know; the text is the failure's. It is
// published on the context of the remote event manager; the event itself
// is lost.
#ifndef QUORNET_EVENT_UNREGISTEREDCLASSEVENT_H
#define QUORNET_EVENT_UNREGISTEREDCLASSEVENT_H

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/event/TextEvent.h"

namespace zel::events {

class UnregisteredClassEvent : public TextEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(UnregisteredClassEvent, TextEvent)
public:
    explicit UnregisteredClassEvent(const ZelString& text) : TextEvent(4, text) {}
    UnregisteredClassEvent(const UnregisteredClassEvent& other) = default;
};

} // namespace zel::events

#endif
