// zel::events::ErrorEvent: something failed; the text says what happened.
// Published by the log file writer into the log service's event service
// (detail/LogFileWriter.h); the base of the report of an exception that
// escaped a handler of an active context. Local to the process: not
// serialized.
#ifndef ZELGENERAL_LOG_ERROREVENT_H
#define ZELGENERAL_LOG_ERROREVENT_H

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/event/Event.h"

namespace zel {
namespace events {

class ErrorEvent : public Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(ErrorEvent, Event)
public:
    explicit ErrorEvent(const ZelString& text) : Event(2, 0), m_text(text) {}
    ErrorEvent(const ErrorEvent& other) = default;

    const ZelString& getText() const { return m_text; }

private:
    ZelString m_text;
};

} // namespace events
} // namespace zel

#endif
