/*
 * Finds a state by its exact name in a list; the first match wins, and null means no match.
 */
#include "Misc/FsmBuilding.h"

#include <cstring>

namespace kalder {
namespace misc {

zel::fsm::IState* stateNamed(const std::vector<zel::fsm::IState*>& states, const char* name)
{
    for (zel::fsm::IState* state : states) {
        if (std::strcmp(state->getName().c_str(), name) == 0) {
            return state;
        }
    }
    return nullptr;
}

} // namespace misc
} // namespace kalder
