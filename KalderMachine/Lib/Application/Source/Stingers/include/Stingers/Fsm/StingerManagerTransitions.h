// The external transitions of the stinger manager machine, in the order in
// which PwmStingerManagerFsm builds them (within one state that order
// decides between two transitions of one event). Kept as data in
// data/StingerManagerTransitions.csv.
//
// States are named by class, the five SMovePassiveStingers as
// SMovePassiveStingers1 to 5; "history:<composite>" is the deep history of
// the composite. The guard is "-" or the guarded transition class, with
// ":true" or ":false" for its parameter.
#ifndef STINGERS_FSM_STINGERMANAGERTRANSITIONS_H
#define STINGERS_FSM_STINGERMANAGERTRANSITIONS_H

#include <cstddef>

namespace kalder::stinger {

struct StingerManagerTransition {
    int number;
    const char* source;
    const char* event;
    const char* guard;
    const char* target;
    const char* name;
};

const StingerManagerTransition* stingerManagerTransitions();
std::size_t stingerManagerTransitionCount();

} // namespace kalder::stinger

#endif
