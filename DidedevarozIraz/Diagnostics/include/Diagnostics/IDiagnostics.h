// IDiagnostics: how the machine's state machines ask the rig diagnostics
// whether an action may start or continue. A check that refuses reports its
// reason as an event itself. The implementation is RBDiagnostics, which
// gives each operation its behaviour; the operations keep their slot
// order, and none of the first 37 takes an argument except setFlag. The
// object lives for the whole program and is destroyed through its other
// bases.
//
// The machine functions name the queries by what they ask; each is the
// operation of this interface that answers it:
//
//     asked as                         operation
//     isOkToStartRotationMotor         checkLeversAndDriveStart
//     isOkToStartThrustMotor           checkLeversAndThrustStart
//     hasThrustMotorError / Warning    thrustHasError / thrustHasWarning
//     hasLubeMotorError / Warning      lubeHasError / lubeHasWarning
//     isOkToStartLubeMotor             lubeCheckTemperature
//     isDriveMotorReady                driveIsReady
//     isDriveMotorRunningOk            checkRotation1 (the rotation motor)
//                                      driveIsRunning (the drive motor,
//                                      the rotation motor while idle)
//     isDriveMotorHeldOn               checkRotationOnce1
//     isOkToNormalRun                  checkDrillContinue
//     isOkToPickPipe                   checkWrenchesAndGear
//     isOkToThread / isOkToUnThread    checkGearAndRunningOnce1 / 2
//     isOkToMakeUp / isOkToBreakOut    checkMakeBreak1 / checkMakeBreak2
//     isOkToAutoMakeUp                 checkMakeBreak3
//     isOkToFeed, drill start          checkDrillStart
//     traverse permission              checkWrenchesAndThrust
//     setRotationActive / isRotationActive   setFlag / getFlag
//     isRotationStopped                driveIsFirstInputClear
//     isRotationDriveStopped           driveIsSecondInputClear
//     isOkToStartRotation              isSecondaryConditionMet
//     second rotation permission       isTertiaryConditionMet
//
// The queries without a slot of their own behaviour follow the last one,
// each passing the drive motor diagnostics' answer on:
//
//     isDriveMotorStartOk (delay running)   its start check
//     hasDriveMotorWarning                  its warning
//     getHydDriveContactor                  its contactor feedback
//     driveIsRunning                        its running check
//     isHydDriveWorking                     its hydraulic drive supervision
#ifndef DIAGNOSTICS_IDIAGNOSTICS_H
#define DIAGNOSTICS_IDIAGNOSTICS_H

#include <cstdint>

class IDiagnostics {
public:
    // Levers neutral, the drive motor's start check, the external start
    // permission.
    virtual bool checkLeversAndDriveStart() = 0;
    virtual bool driveHasNoError() = 0;
    virtual bool driveHasError() = 0;
    virtual bool driveIsMotorErrorClear() = 0;
    virtual bool driveIsReady() = 0;
    virtual bool driveIsAvailable() = 0;
    virtual std::int32_t checkCollisionAndThrust() = 0;
    virtual bool isThrustReady() = 0;
    virtual bool isThrustMotorRunning() = 0;
    virtual bool isSecondaryConditionMet() = 0;
    virtual bool isTertiaryConditionMet() = 0;
    virtual bool thrustHasWarning() = 0;
    virtual bool thrustHasError() = 0;
    virtual bool checkLeversAndThrustStart() = 0;
    virtual bool lubeHasWarning() = 0;
    virtual bool lubeHasError() = 0;
    virtual bool lubeCheckTemperature() = 0;
    // Cyclic: runs the held diagnostics.
    virtual bool update() = 0;
    virtual bool checkWrenchesAndThrust() = 0;
    virtual bool checkRotation1() = 0;
    virtual bool checkRotationOnce1() = 0;
    virtual bool checkRotation2() = 0;
    virtual bool checkRotationOnce2() = 0;
    virtual bool checkDrillStart() = 0;
    virtual bool driveCheckRunningWithCondition() = 0;
    virtual bool checkWrenchesAndGear() = 0;
    virtual bool checkDrillContinue() = 0;
    virtual bool checkMakeBreak1() = 0;
    virtual bool checkGearAndRunningOnce1() = 0;
    virtual bool checkMakeBreak2() = 0;
    virtual bool checkGearAndRunningOnce2() = 0;
    virtual bool checkMakeBreak3() = 0;
    virtual bool checkGearAndRunningOnce3() = 0;
    // The rotation-active flag.
    virtual void setFlag(bool flag) = 0;
    virtual bool getFlag() = 0;
    virtual bool driveIsFirstInputClear() = 0;
    virtual bool driveIsSecondInputClear() = 0;
    // The drive motor's start check (delayRunning: the delayed start is
    // still running).
    virtual bool isDriveMotorStartOk(bool delayRunning) = 0;
    virtual bool hasDriveMotorWarning() = 0;
    virtual bool getHydDriveContactor() = 0;
    virtual bool isHydDriveWorking() = 0;
    // The drive motor machine's own running check. It has no lube, direction
    // or gear condition: the lube motor starts only once the drive motor
    // runs, and the rotation keeps those conditions.
    virtual bool driveIsRunning() = 0;

protected:
    ~IDiagnostics() = default;
};

#endif
