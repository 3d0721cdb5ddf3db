// zel::fsm::IFsmElement: the root of every element of a state machine
// (states, transitions, guards and the machine itself). An element is named;
// the names appear in the machine's trace texts.
#ifndef ZELGENERAL_FSM_IFSMELEMENT_H
#define ZELGENERAL_FSM_IFSMELEMENT_H

#include "ZelBasic/ZelString.h"

namespace zel::fsm {

class IFsmElement {
public:
    virtual ~IFsmElement() = default;
    virtual const ZelString& getName() const = 0;
};

} // namespace zel::fsm

#endif
