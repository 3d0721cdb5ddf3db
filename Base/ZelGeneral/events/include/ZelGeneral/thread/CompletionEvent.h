// zel::events::CompletionEvent: a job or some other work has finished. The token
// names the work (a worker thread puts the runnable it has just run); the
// event does not own it. Local to the process: no export key.
//
//     dispatcher->dispatch(new CompletionEvent(2, 0, &job));
//     ... if (completion.getToken() == &job) ...
#ifndef ZELGENERAL_THREAD_COMPLETIONEVENT_H
#define ZELGENERAL_THREAD_COMPLETIONEVENT_H

#include <cstdint>

#include "ZelGeneral/event/Event.h"

namespace zel::events {

class IAsynchCompletionToken;

class CompletionEvent : public Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(CompletionEvent, Event)
public:
    CompletionEvent(std::int32_t priority, std::int32_t id, IAsynchCompletionToken* token)
        : Event(priority, id), m_token(token)
    {
    }
    CompletionEvent(const CompletionEvent& other) = default;
    ~CompletionEvent() override;

    IAsynchCompletionToken* getToken() const { return m_token; }

private:
    IAsynchCompletionToken* m_token;
};

} // namespace zel::events

#endif
