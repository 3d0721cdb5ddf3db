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

class LubeMotorOffState : public LubeMotorState {
public:
    using LubeMotorState::LubeMotorState;
    void onEntry() override;
    void onStart() override;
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

class LubeMotorErrorOffState : public LubeMotorState {
public:
    using LubeMotorState::LubeMotorState;
    void onEntry() override;
    void onExit() override { m_fsm.setErrorFlag(false); }
    void onStart() override;
};

class LubeMotorEmergencyState : public FlagClearedEmergencyState<LubeMotorState> {
public:
    explicit LubeMotorEmergencyState(LubeMotorControlFSM& fsm)
        : FlagClearedEmergencyState(fsm, "LubeMotorEmergencyState")
    {
    }
};

#endif
