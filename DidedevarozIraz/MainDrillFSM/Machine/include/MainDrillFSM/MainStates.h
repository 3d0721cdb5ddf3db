// The top of the main drill state machine: the root, the pump states, the
// drilling and jogging main states and the terminal pump emergency stop.
//
//     DRootState
//       DMainStatePumpOff   -> pump on when a motor system runs
//       DMainStatePumpOn    -> pump off, drill (a pending drill command that
//                              may start), jog (a jog input or the remote's
//                              second lever), jog auto traverse (its key)
//       DMainStateDrill     always entered in DStateDrillIdlePumpOn
//       DMainStateJog       resumes its last jog sub-state
//       DStatePumpEmergencyStop  does nothing, ever
//
// Motors running means that the rotation or the feed system runs. Each
// state logs "<name> enter" and "<name> exit"; the pump-on state logs
// "DMainStatePumpOn onEntry" and "DMainStatePumpOn onExit".
#ifndef MAINDRILLFSM_MAINSTATES_H
#define MAINDRILLFSM_MAINSTATES_H

#include "MainDrillFSM/DrillingState.h"

class DRootState : public DrillingState {
public:
    using DrillingState::DrillingState;
    void onEntry() override;
    void onExit() override;
};

class DMainStatePumpOff : public DrillingState {
public:
    using DrillingState::DrillingState;
    void onEntry() override;
    void onExit() override;
    void onUpdateInputs() override;
    void onEmergencyStop() override;

private:
    bool m_emergency = false;
};

class DMainStatePumpOn : public DrillingState {
public:
    DMainStatePumpOn(ManAutDrillFSM* drillFsm, bool remoteControlFitted)
        : DrillingState(drillFsm), m_remoteControlFitted(remoteControlFitted)
    {
    }
    void onEntry() override;
    void onExit() override;
    void onUpdateInputs() override;
    void onKey(int keyCode, int keyState) override;
    void onForcedOutput() override {}
    void onEmergencyStop() override;

private:
    bool isRemoteJogRequested();

    bool m_remoteControlFitted;
};

class DMainStateDrill : public DrillingState {
public:
    using DrillingState::DrillingState;
    void onEntry() override;
    void onExit() override;
    void onCycle() override;
    void onUpdateInputs() override;
    void onDeallocated() override {}
};

class DMainStateJog : public DrillingState {
public:
    using DrillingState::DrillingState;
    void onEntry() override;
    void onExit() override;
    void onCycle() override;
    void onEmergencyStop() override;
};

// Terminal: every input stops here and nothing is logged.
class DStatePumpEmergencyStop : public DrillingDeadEndState {
public:
    using DrillingDeadEndState::DrillingDeadEndState;
};

#endif
