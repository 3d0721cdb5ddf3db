// ruDedu::tools::stateNamed: the state of a machine's list whose name is
// the given one ("SIdle", ...), null when none is; the first of equal names.
#ifndef TOOLS_STATENAMED_H
#define TOOLS_STATENAMED_H

#include <cstring>
#include <vector>

#include "ZelGeneral/fsm/IState.h"

namespace ruDedu::tools {

inline zel::fsm::IState* stateNamed(const std::vector<zel::fsm::IState*>& states, const char* name)
{
    for (zel::fsm::IState* state : states) {
        if (std::strcmp(state->getName().c_str(), name) == 0) {
            return state;
        }
    }
    return nullptr;
}

} // namespace ruDedu::tools

#endif
