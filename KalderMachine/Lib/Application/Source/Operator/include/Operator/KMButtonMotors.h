// The three motor machines as the operator button actions use them, and
// their adapters over the real machines:
//
//     IKMThrustMotor / KMThrustMotor      ThrustMotorControlFSM
//     IKMDriveMotor / KMDriveMotor        DriveMotorControlFSM
//     IKMRotationMotor / KMRotationMotor  RMFSM
//
// A motor's status is its start stage: 0 off, 1 starting, 2 on. The
// rotation motor's power is its power flag (rotation system started).
#ifndef OPERATOR_KMBUTTONMOTORS_H
#define OPERATOR_KMBUTTONMOTORS_H

#include <cstdint>

#include "MotorControlFSM/DriveMotorControlFSM.h"
#include "MotorControlFSM/ThrustMotorControlFSM.h"
#include "RotationMotorFSM/RMFSM.h"

namespace km {

class IKMThrustMotor {
public:
    virtual ~IKMThrustMotor() = default;
    virtual std::int32_t getStatus() const = 0;
    // A delay above 0 starts the delayed-start timer first.
    virtual void start(std::int32_t delayMs) = 0;
    virtual void stop() = 0;
};

class IKMDriveMotor {
public:
    virtual ~IKMDriveMotor() = default;
    virtual std::int32_t getStatus() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
};

class IKMRotationMotor {
public:
    virtual ~IKMRotationMotor() = default;
    virtual bool isPowerOn() const = 0;
    virtual void togglePower() = 0;
    // One step up (false) or down (true) while the motor runs normally.
    virtual void stepSpeed(bool decrease) = 0;
    virtual void restorePresetSpeed() = 0;
};

class KMThrustMotor : public IKMThrustMotor {
public:
    explicit KMThrustMotor(ThrustMotorControlFSM& fsm) : m_fsm(fsm) {}
    std::int32_t getStatus() const override { return m_fsm.getStartStage(); }
    void start(std::int32_t delayMs) override { m_fsm.start(delayMs); }
    void stop() override { m_fsm.stop(); }

private:
    ThrustMotorControlFSM& m_fsm;
};

class KMDriveMotor : public IKMDriveMotor {
public:
    explicit KMDriveMotor(rb::motorcontrol::drive::DriveMotorControlFSM& fsm) : m_fsm(fsm) {}
    std::int32_t getStatus() const override { return m_fsm.getStartStage(); }
    void start() override { m_fsm.start(); }
    void stop() override { m_fsm.stop(); }

private:
    rb::motorcontrol::drive::DriveMotorControlFSM& m_fsm;
};

class KMRotationMotor : public IKMRotationMotor {
public:
    explicit KMRotationMotor(rb::application::rotmotor::RMFSM& fsm) : m_fsm(fsm) {}
    bool isPowerOn() const override { return m_fsm.isRotationSystemStarted(); }
    void togglePower() override { m_fsm.togglePower(); }
    void stepSpeed(bool decrease) override { m_fsm.stepRPM(decrease ? 1 : 0); }
    void restorePresetSpeed() override { m_fsm.restoreRPM(); }

private:
    rb::application::rotmotor::RMFSM& m_fsm;
};

} // namespace km

#endif
