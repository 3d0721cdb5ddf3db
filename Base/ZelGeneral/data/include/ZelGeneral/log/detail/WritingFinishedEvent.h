// zel::log::detail::WritingFinishedEvent: a writing run of a log writer has
// ended, whether it wrote everything, was stopped or failed. Published by
// the writer into the log service's event service once it is idle again
// (LogFileWriter.h). Local to the process: not serialized.
#ifndef ZELGENERAL_LOG_DETAIL_WRITINGFINISHEDEVENT_H
#define ZELGENERAL_LOG_DETAIL_WRITINGFINISHEDEVENT_H

#include "ZelGeneral/event/Event.h"

namespace zel::log::detail {

class ILogWriter;

class WritingFinishedEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(WritingFinishedEvent, zel::events::Event)
public:
    // Not owned.
    explicit WritingFinishedEvent(ILogWriter* writer) : Event(2, 0), m_pWriter(writer) {}
    WritingFinishedEvent(const WritingFinishedEvent& other) = default;

    ILogWriter* getWriter() const { return m_pWriter; }

private:
    ILogWriter* m_pWriter;
};

} // namespace zel::log::detail

#endif
