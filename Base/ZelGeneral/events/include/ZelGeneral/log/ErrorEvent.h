// zel::events::ErrorEvent: something failed; the text says what happened.
// Published by the log file writer into the log service's event service
// (detail/LogFileWriter.h); the base of the report of an exception that
// escaped a handler of an active context. Local to the process: not
// serialized.
#ifndef ZELGENERAL_LOG_ERROREVENT_H
#define ZELGENERAL_LOG_ERROREVENT_H

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/event/TextEvent.h"

namespace zel::events {

class ErrorEvent : public TextEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(ErrorEvent, TextEvent)
public:
    explicit ErrorEvent(const ZelString& text) : TextEvent(kDefaultEventPriority, text) {}
    ErrorEvent(const ErrorEvent& other) = default;
};

} // namespace zel::events

#endif
