// DeadThreadEvent: tells the handlers of this program that a thread died;
// carries the thread's information. Dispatched only inside the program.
#ifndef ZELGENERAL_EVENT_DEADTHREADEVENT_H
#define ZELGENERAL_EVENT_DEADTHREADEVENT_H

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/exception/ThreadInfo.h"

namespace zel::exception {

class DeadThreadEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(DeadThreadEvent, zel::events::Event)
public:
    explicit DeadThreadEvent(const ThreadInfo& thread) : Event(2, 0), m_thread(thread) {}

    const ThreadInfo& getThreadInfo() const { return m_thread; }

private:
    ThreadInfo m_thread;
};

} // namespace zel::exception

#endif
