// The states of the rotation motor machine.
#ifndef ROTATIONMOTORFSM_RMSTATES_H
#define ROTATIONMOTORFSM_RMSTATES_H

#include "RotationMotorFSM/RMFSM.h"

namespace rb::application::rotmotor {

using Fsm = RMFSM;

// The end of every rotation: the hour counter and the running item off.
void endRotation(Fsm& fsm);

// A state in which the drive runs: it supervises the drive motor, and an
// emergency stop takes the machine to the stop state given.
template <Fsm::StateIndex kStop>
class RMDrivingState : public RMState {
public:
    using RMState::RMState;
    // The target is fixed at compile time, so a derived state picks its emergency ramp, speed or
    // torque, by its base class alone.
    void emergencyStopActivated() override { m_fsm.changeState(kStop); }
    void supervise() override { superviseDriveMotor(); }
};

// Running on speed, and on torque (the stop ramps the torque down).
using RMRunningState = RMDrivingState<Fsm::kEmergencyStop>;
using RMTorqueRunningState = RMDrivingState<Fsm::kTorqueEmergencyStop>;

class RMRootState : public RMState {
public:
    using RMState::RMState;
    void link() override;
};

class RMPowerOffMainState : public RMState {
public:
    using RMState::RMState;
    void onEntry() override;
};

// Waits for the drive and its motor with a time limit. It is not a driving state, because
// supervising a drive motor that is still starting would end the start too early.
class RMPowerOnMainState : public RMState {
public:
    explicit RMPowerOnMainState(Fsm& fsm) : RMState(fsm), m_timer(fsm.makeWatch()) {}
    void onEntry() override;
    void execute() override;

private:
    ZelStopWatch m_timer;
};

// Accepts the start command and has its own supervision and emergency reaction, as there is no
// rotation to ramp down.
class RMIdleMainState : public RMState {
public:
    using RMState::RMState;
    void onEntry() override;
    void execute() override;
    void emergencyStopActivated() override;
    void startRotationMotor(int mode) override;
    void supervise() override;
};

// The drilling rotation. Of the states here, only this one overrides the rpm commands; in the
// others they fall to the version in RMState.
class RMNormalStartMainState : public RMRunningState {
public:
    explicit RMNormalStartMainState(Fsm& fsm) : RMRunningState(fsm), m_cycleTimeSeconds(fsm.getCycleTimeSeconds()) {}
    void onEntry() override;
    void execute() override;
    void stopRotationMotor(int kind) override;
    void changeRPM(double newRpm, double rampTime) override;
    void restoreRPM() override;
    void stepRPM(int direction) override;
    void changeTorque(bool decrease) override;

private:
    // Used as the ramp time of one rpm step. It is read once at construction, so a cycle time
    // changed later is not noticed.
    double m_cycleTimeSeconds;
};

// The ending of a drilling rotation, shared by the normal and quick stop.
class RMDrillStopState : public RMRunningState {
public:
    using RMRunningState::RMRunningState;
    // Sitting in the shared base, this also runs when an emergency stop interrupts the ramp, so
    // the drilling flags come down on that way out too.
    void onExit() override;
    void execute() override;
};

// Can still be turned into a quick stop while its ramp runs, which is why it alone of the two
// drill stops overrides stopRotationMotor.
class RMNormalStopMainState : public RMDrillStopState {
public:
    using RMDrillStopState::RMDrillStopState;
    void onEntry() override;
    void stopRotationMotor(int kind) override;
};

class RMQuickStopMainState : public RMDrillStopState {
public:
    using RMDrillStopState::RMDrillStopState;
    void onEntry() override;
};

// Built on the torque-running base, so an emergency stop during the ramp-down goes on ramping the
// torque instead of switching to a speed ramp.
class RMTorqueRampDownMainState : public RMTorqueRunningState {
public:
    using RMTorqueRunningState::RMTorqueRunningState;
    void onEntry() override;
    void onExit() override;
    // The flag is passed by reference so that an operations object can keep its progress between
    // cycles; the hydraulic one ignores it and looks only at the pressure output.
    void execute() override { m_fsm.operations().monitorTorqueRampDown(m_pressureRampStarted); }

private:
    // Reset on entry, because the state object outlives a single ramp-down.
    bool m_pressureRampStarted = false;
};

// An emergency stop's ramp: the rpm or the torque ramps to zero over the
// quick-stop ramp time, and the machine powers off once that time has run
// out.
class RMEmergencyRampState : public RMState {
public:
    explicit RMEmergencyRampState(Fsm& fsm) : RMState(fsm), m_timer(fsm.makeWatch()) {}
    void execute() override;

protected:
    // Takes rampRpm or rampTorque of the drive, so those two have to keep this common signature.
    // Call it from onEntry: it also starts the watch that execute waits for.
    void rampToZero(void (IGeneralDrive::*ramp)(double rampTime, double target));

private:
    ZelStopWatch m_timer;
};

// Ramps the speed. Unlike the torque version it does not supervise the drive motor; idle comes
// here precisely because that motor has stopped running.
class RMEmergencyStopMainState : public RMEmergencyRampState {
public:
    using RMEmergencyRampState::RMEmergencyRampState;
    void onEntry() override;
    void onExit() override;
};

// Ramps the torque, for states in which the torque rather than the speed is being controlled.
class RMTorqueEmergencyStopMainState : public RMEmergencyRampState {
public:
    using RMEmergencyRampState::RMEmergencyRampState;
    void onEntry() override;
    void onExit() override;
    void supervise() override { superviseDriveMotor(); }
};

class RMPipePickingStartMainState : public RMRunningState {
public:
    using RMRunningState::RMRunningState;
    void onEntry() override;
    void execute() override;
    // The kind of stop is ignored: quick and torque stops also become the normal stop, whose exit
    // lowers the flags raised on entry.
    void stopRotationMotor(int) override { m_fsm.changeState(Fsm::kNormalStop); }
    // Deliberately empty, so a torque command during pipe picking changes neither the drive nor
    // the stored run torque.
    void changeTorque(bool) override {}
};

// Threading and unthreading on the lever: the oil flow stops on leaving,
// and a stop ends in the threading stop.
class RMThreadingJogState : public RMRunningState {
public:
    using RMRunningState::RMRunningState;
    // Runs on an emergency stop as well as on a normal one, so the oil flow output is zeroed
    // whichever way jogging ends.
    void onExit() override { m_fsm.operations().stopOilFlow(); }
    void stopRotationMotor(int) override { m_fsm.changeState(Fsm::kThreadingStop); }

protected:
    // The last lever reading, kept between cycles. Entry sets it to 0, and the hydraulic jog
    // renews it only while a gear is engaged.
    double m_leverValue = 0.0;
    // Handed to the operations by reference and left unchanged by the hydraulic ones.
    double m_spare = 0.0;
};

class RMThreadingStartMainState : public RMThreadingJogState {
public:
    using RMThreadingJogState::RMThreadingJogState;
    void onEntry() override;
    void execute() override;
};

class RMUnThreadingStartMainState : public RMThreadingJogState {
public:
    using RMThreadingJogState::RMThreadingJogState;
    void onEntry() override;
    void execute() override;

private:
    bool m_spareFlag = false;
};

// Still a running state: while it waits for the drive to stop, the drive motor stays supervised
// and an emergency stop still works.
class RMThreadingStopMainState : public RMRunningState {
public:
    using RMRunningState::RMRunningState;
    void onEntry() override;
    void onExit() override;
    void execute() override;
};

// Derives from RMState directly, so its emergency reaction is its own method and not a stop state
// fixed by the template.
class RMMakeUpStartMainState : public RMState {
public:
    explicit RMMakeUpStartMainState(Fsm& fsm) : RMState(fsm), m_holdTimer(fsm.makeWatch()) {}
    void onEntry() override;
    void execute() override;
    void stopRotationMotor(int kind) override;
    void emergencyStopActivated() override;
    void supervise() override { superviseDriveMotor(); }

private:
    ZelStopWatch m_holdTimer;
};

// Takes the stop command and the supervision, while the emergency reaction is declared in the ramp
// and hold states.
class RMAutoMakeUpStartMainState : public RMState {
public:
    using RMState::RMState;
    void link() override;
    void onEntry() override;
    void stopRotationMotor(int kind) override;
    void supervise() override { superviseDriveMotor(); }
};

class RMAutoMakeUpRampState : public RMState {
public:
    explicit RMAutoMakeUpRampState(Fsm& fsm) : RMState(fsm), m_rampTimer(fsm.makeWatch()) {}
    void link() override;
    void onEntry() override;
    void execute() override;
    void emergencyStopActivated() override;

private:
    // The target and the ramp time are members, so they last from one cycle to the next while the
    // state is active.
    double m_targetTorque = 0.0;
    double m_rampTime = 0.0;
    ZelStopWatch m_rampTimer;
};

class RMAutoMakeUpHoldState : public RMState {
public:
    explicit RMAutoMakeUpHoldState(Fsm& fsm) : RMState(fsm), m_holdTimer(fsm.makeWatch()) {}
    void link() override;
    void onEntry() override;
    void onExit() override;
    void execute() override;
    void emergencyStopActivated() override;

private:
    ZelStopWatch m_holdTimer;
};

// The two stops that end a make-up; the exit tells how it ended.
class RMMakeUpStopMainState : public RMTorqueRunningState {
public:
    using RMTorqueRunningState::RMTorqueRunningState;
    void onEntry() override;
    void onExit() override;
    void execute() override;
};

class RMMakeUpTorqueOvershootStopState : public RMTorqueRunningState {
public:
    using RMTorqueRunningState::RMTorqueRunningState;
    void onEntry() override;
    void onExit() override;
    void execute() override;
};

class RMBreakOutStartMainState : public RMState {
public:
    using RMState::RMState;
    void onEntry() override;
    void execute() override;
    // Every kind of stop ends in the break-out stop.
    void stopRotationMotor(int) override { m_fsm.changeState(Fsm::kBreakOutStop); }
    void emergencyStopActivated() override;
    void supervise() override { superviseDriveMotor(); }
};

class RMBreakOutStopMainState : public RMTorqueRunningState {
public:
    using RMTorqueRunningState::RMTorqueRunningState;
    void onEntry() override;
    void onExit() override;
    void execute() override;
};

// The operations of the hydraulic rotation drive.
class RMSpecificOperationsHydraulic : public IRMSpecificOperations {
public:
    // Keeps references only, so the machine and the gear control must outlive this object.
    RMSpecificOperationsHydraulic(Fsm& fsm, rb::gearbox::IGearControl& gearControl)
        : m_fsm(fsm), m_gearControl(gearControl)
    {
    }
    // The peak is kept by the machine; this object holds no torque value of its own.
    void updateMaxMakeUpTorque() override { m_fsm.trackMakeUpPeak(); }
    void jogThreading(double& leverValue, double& spare) override;
    void jogUnThreading(double& leverValue, double& spare, bool& spareFlag) override;
    void stopOilFlow() override;
    void monitorTorqueRampDown(bool& pressureRampStarted) override;

private:
    // Common to threading and unthreading, which differ only in the speed they pass.
    void jog(double speed, double& leverValue);

    Fsm& m_fsm;
    rb::gearbox::IGearControl& m_gearControl;
};

} // namespace rb::application::rotmotor

#endif
