// zel::events::TextEvent: the text an event class carries to say what
// happened (ErrorEvent, WarningEvent, UnregisteredClassEvent, ...).
// Not a link of the single-inheritance chain: a class derived from it names
// TextEvent as its parent in IMPLEMENT_SINGLE_INHERITANCE_CHAIN and is then
// one step from Event, as if it derived from Event directly. Only a derived
// class is ever created.
#ifndef ZELGENERAL_EVENT_TEXTEVENT_H
#define ZELGENERAL_EVENT_TEXTEVENT_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/event/Event.h"

namespace zel::events {

class TextEvent : public Event {
public:
    const ZelString& getText() const { return m_text; }

protected:
    // Id 0.
    TextEvent(std::int32_t priority, const ZelString& text) : Event(priority, 0), m_text(text) {}
    TextEvent(const TextEvent& other) = default;

private:
    ZelString m_text;
};

} // namespace zel::events

#endif
