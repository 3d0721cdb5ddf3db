// The states of the lube motor machine, all direct sub-states of the root.
#ifndef MOTORCONTROLFSM_LUBEMOTORSTATES_H
#define MOTORCONTROLFSM_LUBEMOTORSTATES_H

#include "MotorControlFSM/LubeMotorControlFSM.h"

class LubeMotorRootState : public LubeMotorState {
public:
    using LubeMotorState::LubeMotorState;
    void link() override { setActiveChild(m_fsm.offState()); }
    void onEmergencyStop() override { m_fsm.changeState(m_fsm.emergencyState()); }
};

// Off and error off: a start goes to the start-up once the oil temperature
// allows it.
class LubeMotorStoppedState : public LubeMotorState {
public:
    using LubeMotorState::LubeMotorState;
    void onStart() override;
};

class LubeMotorOffState : public LubeMotorStoppedState {
public:
    using LubeMotorStoppedState::LubeMotorStoppedState;
    void onEntry() override;
};

class LubeMotorStartupState : public LubeMotorState {
public:
    using LubeMotorState::LubeMotorState;
    void onEntry() override;
    void onCycle() override;
    void onStop() override { m_fsm.changeState(m_fsm.offState()); }
};

class LubeMotorOnState : public LubeMotorState {
public:
    using LubeMotorState::LubeMotorState;
    void onEntry() override;
    void onCycle() override;
    void onStop() override { m_fsm.changeState(m_fsm.offState()); }
};

class LubeMotorErrorState : public LubeMotorState {
public:
    using LubeMotorState::LubeMotorState;
    void onEntry() override;
    void onCycle() override;
};

class LubeMotorErrorRampDownState : public LubeMotorState {
public:
    using LubeMotorState::LubeMotorState;
    void onEntry() override;
    void onCycle() override;
    void onStop() override { m_fsm.changeState(m_fsm.errorOffState()); }
};

class LubeMotorErrorOffState : public LubeMotorStoppedState {
public:
    using LubeMotorStoppedState::LubeMotorStoppedState;
    void onEntry() override;
    void onExit() override { m_fsm.setErrorFlag(false); }
};

class LubeMotorEmergencyState : public FlagClearedEmergencyState<LubeMotorState> {
public:
    explicit LubeMotorEmergencyState(LubeMotorControlFSM& fsm)
        : FlagClearedEmergencyState(fsm, "LubeMotorEmergencyState")
    {
    }
};

#endif
