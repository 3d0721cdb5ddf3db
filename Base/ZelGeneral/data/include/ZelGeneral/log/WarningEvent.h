// zel::events::WarningEvent: a log file could not be opened; the text says what happened.
// Published by the log file writer into the log service's event service
// (detail/LogFileWriter.h). Local to the process: not serialized.
#ifndef ZELGENERAL_LOG_WARNINGEVENT_H
#define ZELGENERAL_LOG_WARNINGEVENT_H

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/event/Event.h"

namespace zel {
namespace events {

class WarningEvent : public Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(WarningEvent, Event)
public:
    explicit WarningEvent(const ZelString& text) : Event(2, 0), m_text(text) {}
    WarningEvent(const WarningEvent& other) = default;

    const ZelString& getText() const { return m_text; }

private:
    ZelString m_text;
};

} // namespace events
} // namespace zel

#endif
