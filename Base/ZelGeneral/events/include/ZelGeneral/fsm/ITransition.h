// The transition interfaces of zel::fsm:
//   ITransition          runs an action for an event;
//   IInitialTransition   names the sub-state a composite state is entered
//                        through (the machine never runs its action);
//   IGuardedTransition   reacts to one event type (and its derived types)
//                        when all its guards agree;
//   IExternalTransition  leaves its source state for a target state;
//   IInternalTransition  only runs its action; the active states stay.
#ifndef ZELGENERAL_FSM_ITRANSITION_H
#define ZELGENERAL_FSM_ITRANSITION_H

#include "ZelGeneral/fsm/IFsmElement.h"

namespace zel {
namespace events {
class Event;
}

namespace fsm {

class IGuard;
class IState;

class ITransition : public IFsmElement {
public:
    // Runs the transition's action for the event, which must be one the
    // transition is triggered by.
    virtual void executeAction(const zel::events::Event& event) = 0;
};

class IInitialTransition : public ITransition {
public:
    virtual IState* getTarget() const = 0;
};

class IGuardedTransition : public ITransition {
public:
    virtual unsigned int getGuardCount() const = 0;
    virtual IGuard* getGuard(unsigned int i) const = 0;
    // Whether the event's type is the one this transition reacts to or
    // derives from it.
    virtual bool isTriggeredBy(const zel::events::Event& event) const = 0;
};

class IExternalTransition : public IGuardedTransition {
public:
    virtual IState* getTarget() const = 0;
};

class IInternalTransition : public IGuardedTransition {
};

} // namespace fsm
} // namespace zel

#endif
