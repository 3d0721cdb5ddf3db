// The machine's own events, both of priority 2: NewTopEvent replaces the
// application's top state (one per setTopState), InitializationEvent enters
// it (one instance shared by every machine).
#ifndef ZELGENERAL_FSM_DETAIL_FSMEVENTS_H
#define ZELGENERAL_FSM_DETAIL_FSMEVENTS_H

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/fsm/IState.h"

namespace zel::fsm::detail {

class NewTopEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(NewTopEvent, zel::events::Event)

    explicit NewTopEvent(IState* pState) : Event(2, 0), m_pState(pState) {}
    IState* getState() const { return m_pState; }

private:
    IState* m_pState;
};

class InitializationEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(InitializationEvent, zel::events::Event)

    InitializationEvent() : Event(2, 0) {}
};

} // namespace zel::fsm::detail

#endif
