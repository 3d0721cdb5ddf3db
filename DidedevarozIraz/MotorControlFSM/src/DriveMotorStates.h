// The states of the drive motor machine.
#ifndef MOTORCONTROLFSM_DRIVEMOTORSTATES_H
#define MOTORCONTROLFSM_DRIVEMOTORSTATES_H

#include "MotorControlFSM/DriveMotorControlFSM.h"

namespace rb::motorcontrol::drive {

using Fsm = DriveMotorControlFSM;

class DriveMotorRootState : public DriveMotorState {
public:
    using DriveMotorState::DriveMotorState;
    void onEntry() override { trace("DriveMotorRootState"); }
    void onEmergencyStop() override { m_fsm.changeState(Fsm::kEmergency); }
};

// Off and error off: a start goes to the switch-on sequence once the levers
// and the drive allow it.
class DriveMotorStoppedState : public DriveMotorState {
public:
    using DriveMotorState::DriveMotorState;
    void onStart() override;
};

class DriveMotorOffState : public DriveMotorStoppedState {
public:
    using DriveMotorStoppedState::DriveMotorStoppedState;
    void onEntry() override;
};

// The two main states: their own entries log only; a transition to them
// always targets their first sub-state.
class DMEnableRotationMainState : public DriveMotorState {
public:
    using DriveMotorState::DriveMotorState;
    void onEntry() override { trace("DMEnableRotationMainState"); }
};

class DMSwitchOnDisabledState : public DriveMotorState {
public:
    explicit DMSwitchOnDisabledState(Fsm& fsm)
        : DriveMotorState(fsm), m_delayWatch(fsm.makeWatch()), m_replyWatch(fsm.makeWatch())
    {
    }
    void onEntry() override;
    void onExit() override;
    void onCycle() override;
    void onStop() override { m_fsm.changeState(Fsm::kOff); }

private:
    ZelStopWatch m_delayWatch;
    ZelStopWatch m_replyWatch;
    bool m_contactorPending = false;
};

class DMReadyToSwitchOnState : public DriveMotorState {
public:
    explicit DMReadyToSwitchOnState(Fsm& fsm) : DriveMotorState(fsm), m_watch(fsm.makeWatch()) {}
    void onEntry() override;
    void onExit() override { m_watch.reset(); }
    void onCycle() override;

private:
    ZelStopWatch m_watch;
};

class DMSwitchedOnState : public DriveMotorState {
public:
    explicit DMSwitchedOnState(Fsm& fsm) : DriveMotorState(fsm), m_watch(fsm.makeWatch()) {}
    void onEntry() override;
    void onExit() override { m_watch.reset(); }
    void onCycle() override;

private:
    ZelStopWatch m_watch;
};

class DMOperationEnabledState : public DriveMotorState {
public:
    using DriveMotorState::DriveMotorState;
    void onEntry() override;
    void onCycle() override;
};

class DriveMotorOnState : public DriveMotorState {
public:
    using DriveMotorState::DriveMotorState;
    void onEntry() override;
    void onCycle() override;
    void onStop() override { m_fsm.changeState(Fsm::kDAOperationEnabled); }
};

class DMDisableRotationMainState : public DriveMotorState {
public:
    using DriveMotorState::DriveMotorState;
    void onEntry() override { trace("DMDisableRotationMainState"); }
};

class DMDAOperationEnabledState : public DriveMotorState {
public:
    using DriveMotorState::DriveMotorState;
    void onEntry() override;
    void onExit() override { m_fsm.setRunning(false); }
    void onCycle() override;
};

class DMDASwitchedOnState : public DriveMotorState {
public:
    using DriveMotorState::DriveMotorState;
    void onEntry() override;
    void onCycle() override;
};

class DMDAReadyToSwitchOnState : public DriveMotorState {
public:
    using DriveMotorState::DriveMotorState;
    void onEntry() override { trace("DMDAReadyToSwitchOnState"); }
    void onCycle() override;
};

class DriveMotorErrorState : public DriveMotorState {
public:
    using DriveMotorState::DriveMotorState;
    void onEntry() override;
    void onCycle() override;
    void onStop() override { m_fsm.changeState(Fsm::kDAOperationEnabled); }
    void onStart() override { m_fsm.diagnostics().checkLeversAndDriveStart(); }
};

class DriveMotorErrorRampDownState : public DriveMotorState {
public:
    using DriveMotorState::DriveMotorState;
    void onEntry() override { trace("DriveMotorErrorRampDownState"); }
    void onCycle() override;
    void onStop() override { m_fsm.changeState(Fsm::kDAOperationEnabled); }
};

class DriveMotorErrorOffState : public DriveMotorStoppedState {
public:
    explicit DriveMotorErrorOffState(Fsm& fsm) : DriveMotorStoppedState(fsm), m_watch(fsm.makeWatch()) {}
    void onEntry() override;
    void onExit() override;
    void onCycle() override;

private:
    ZelStopWatch m_watch;
};

class DriveMotorEmergencyState : public FlagClearedEmergencyState<DriveMotorState> {
public:
    explicit DriveMotorEmergencyState(Fsm& fsm) : FlagClearedEmergencyState(fsm, "DriveMotorEmergencyState") {}
};

} // namespace rb::motorcontrol::drive

#endif
