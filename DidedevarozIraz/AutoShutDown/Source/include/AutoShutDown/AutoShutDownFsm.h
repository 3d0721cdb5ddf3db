// rb::autoShutDown::AutoShutDownFsm: the automatic shutdown sequence, built
// over its data object (build) and left in SIdle.
//
//     SIdle --EvDrillStopPosReached, may continue--> SStopFeed (status 2)
//     SStopFeed          feed off (command 2; 2500 ms time-out to SEnd)
//     SExcavateRock      the bit turns on the rock for the excavate time
//                        (at least 2500 ms); skipped without rotation
//     SStartBackOffFromRock  command 10; 2500 ms later the feed must run
//                        away from the rock; skipped for distance 0
//     SBackOffFromRock   the set distance at the set feed (600000 ms at most)
//     SStopBackOff       command 2; 2500 ms later the feed must be off
//     SAfterFlush        the after-flush time; skipped for 0
//     SStopBailingPump   EvStopBailing when enabled
//     SStopDrill         command 1, until rotation and feed are off
//                        (180000 ms time-out to SEnd)
//     SWait              the turn-off-pumps wait; skipped for 0
//     SStopMotors        turns off rotation, thrust and lube motors
//     SEnd               20000 ms, then back to SIdle
//
// EvQuit from every state from SStopFeed to SStopMotors leads to SEnd: the
// operator moved something, a continue check failed (switched off,
// emergency stop, jam) or a step failed. A
// sequence ended by a failed step or a time-out stops the drill (command 1)
// once on entering SEnd; an operator's quit leaves the drill to the
// operator. SEnd cancels both timers of the sequence.
#ifndef AUTOSHUTDOWN_AUTOSHUTDOWNFSM_H
#define AUTOSHUTDOWN_AUTOSHUTDOWNFSM_H

#include <vector>

#include "ZelGeneral/fsm/Fsm.h"
#include "ZelGeneral/fsm/IState.h"

namespace rb::autoShutDown {

class AutoShutDownDataObj;

class AutoShutDownFsm : public zel::fsm::Fsm<> {
public:
    AutoShutDownFsm();

    // Once: keeps the data object, builds the states and transitions and
    // enters SIdle.
    void build(AutoShutDownDataObj* dataObj);

    // The state of that name ("SIdle", ...); null for another.
    zel::fsm::IState* stateNamed(const char* name) const;

private:
    AutoShutDownDataObj* m_pDataObj = nullptr;
    std::vector<zel::fsm::IState*> m_states;
};

} // namespace rb::autoShutDown

#endif
