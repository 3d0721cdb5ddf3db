// The name a machine gives its current state: looked up in the machine's
// table of named states, the name given for any other (or no) state
// otherwise.
//
//     return stateNameOf(getCurrentState(), {{m_on.get(), "On"}, {m_off.get(), "Off"}}, "None");
#ifndef RIGCOMMON_STATENAMES_H
#define RIGCOMMON_STATENAMES_H

#include <initializer_list>

#include "ZelBasic/ZelState.h"

struct StateName {
    const ZelState* state;
    const char* name;
};

inline const char* stateNameOf(const ZelState* current, std::initializer_list<StateName> names,
                               const char* otherwise)
{
    for (const StateName& named : names) {
        if (current == named.state) {
            return named.name;
        }
    }
    return otherwise;
}

#endif
