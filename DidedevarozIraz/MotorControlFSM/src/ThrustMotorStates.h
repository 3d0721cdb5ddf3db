// The states of the thrust motor machine, all direct sub-states of the
// root.
#ifndef MOTORCONTROLFSM_THRUSTMOTORSTATES_H
#define MOTORCONTROLFSM_THRUSTMOTORSTATES_H

#include "MotorControlFSM/ThrustMotorControlFSM.h"

// Parent of the other states. It names Off as the first active child and holds the one transition
// to Emergency, which no sub-state overrides.
class ThrustMotorRootState : public ThrustMotorState {
public:
    using ThrustMotorState::ThrustMotorState;
    void link() override { setActiveChild(m_fsm.offState()); }
    void onEmergencyStop() override { m_fsm.changeState(m_fsm.emergencyState()); }
};

// Leaves only on a permitted start.
class ThrustMotorOffState : public ThrustMotorState {
public:
    using ThrustMotorState::ThrustMotorState;
    void onEntry() override;
    void onStart() override;
};

// Holds the start back for the configured delay. The pump is not on yet, so a stop can go straight
// to Off.
class ThrustMotorWaitForDelayedStartState : public ThrustMotorState {
public:
    using ThrustMotorState::ThrustMotorState;
    void onEntry() override;
    void onCycle() override;
    void onStop() override { m_fsm.changeState(m_fsm.offState()); }
};

// The pump output is on but the contactor has not replied. A stop here skips the unload state.
class ThrustMotorStartupState : public ThrustMotorState {
public:
    using ThrustMotorState::ThrustMotorState;
    void onEntry() override;
    void onCycle() override;
    void onStop() override { m_fsm.changeState(m_fsm.offState()); }
};

class ThrustMotorOnState : public ThrustMotorState {
public:
    using ThrustMotorState::ThrustMotorState;
    void onEntry() override;
    void onCycle() override;
    // A running pump is unloaded first, so Off is reached only after the unload time.
    void onStop() override { m_fsm.changeState(m_fsm.unloadState()); }
};

// Declares no onStop(): this state is left for Unload when the thrust error is gone.
class ThrustMotorErrorState : public ThrustMotorState {
public:
    using ThrustMotorState::ThrustMotorState;
    void onEntry() override;
    void onCycle() override;
    void onStart() override;
};

// Has a watch of its own and contains no transition to another state.
class ThrustMotorEmergencyState : public ThrustMotorState {
public:
    explicit ThrustMotorEmergencyState(ThrustMotorControlFSM& fsm) : ThrustMotorState(fsm), m_watch(fsm.makeWatch()) {}
    void onEntry() override;
    void onCycle() override;

private:
    ZelStopWatch m_watch;
};

class ThrustMotorUnloadPumpState : public ThrustMotorState {
public:
    explicit ThrustMotorUnloadPumpState(ThrustMotorControlFSM& fsm) : ThrustMotorState(fsm), m_watch(fsm.makeWatch())
    {
    }
    void onEntry() override;
    // Clears the watch however the state is left, also when an emergency stop cuts the unloading
    // short.
    void onExit() override { m_watch.reset(); }
    void onCycle() override;

private:
    ZelStopWatch m_watch;
};

#endif
