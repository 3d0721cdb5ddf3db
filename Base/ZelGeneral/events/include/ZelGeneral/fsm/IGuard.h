// zel::fsm::IGuard: a condition of a guarded transition; the transition fires
// only when all its guards agree.
#ifndef ZELGENERAL_FSM_IGUARD_H
#define ZELGENERAL_FSM_IGUARD_H

#include "ZelGeneral/fsm/IFsmElement.h"

namespace zel {
namespace events {
class Event;
}

namespace fsm {

class IGuard : public IFsmElement {
public:
    // Whether the guarded transition may fire for this event.
    virtual bool evaluate(const zel::events::Event& event) = 0;
};

} // namespace fsm
} // namespace zel

#endif
