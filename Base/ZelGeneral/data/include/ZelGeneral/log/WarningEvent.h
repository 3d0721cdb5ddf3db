// zel::events::WarningEvent: a log file could not be opened; the text says what happened.
// Published by the log file writer into the log service's event service
// (detail/LogFileWriter.h). Local to the process: not serialized.
#ifndef ZELGENERAL_LOG_WARNINGEVENT_H
#define ZELGENERAL_LOG_WARNINGEVENT_H

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/event/TextEvent.h"

namespace zel::events {

class WarningEvent : public TextEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(WarningEvent, TextEvent)
public:
    explicit WarningEvent(const ZelString& text) : TextEvent(kDefaultEventPriority, text) {}
    WarningEvent(const WarningEvent& other) = default;
};

} // namespace zel::events

#endif
