// kalder::stinger::StingerInputState: what a stinger lever asks for.
#ifndef STINGERS_FSM_STINGERINPUTSTATE_H
#define STINGERS_FSM_STINGERINPUTSTATE_H

#include <cstdint>

namespace kalder::stinger {

struct StingerInputState {
    // 0 front left, 1 front right, 2 rear left, 3 rear right, 4 none, 5 all.
    std::int32_t selection;
    // 1 when the selected single stinger is outside its level's active set.
    std::int32_t inactive;
    // The signed movement request.
    double value;
};

} // namespace kalder::stinger

#endif
