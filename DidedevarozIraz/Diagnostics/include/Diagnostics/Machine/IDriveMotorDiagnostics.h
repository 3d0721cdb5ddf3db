// rb::diagnostics::IDriveMotorDiagnostics: the supervision of the rotation
// drive motor (running feedback, pressure sensor cables, motor errors).
// The check operations report their refusal themselves; the "Once" forms
// report an error only on its rising edge. The machine implements it.
#ifndef DIAGNOSTICS_MACHINE_IDRIVEMOTORDIAGNOSTICS_H
#define DIAGNOSTICS_MACHINE_IDRIVEMOTORDIAGNOSTICS_H

namespace rb::diagnostics {

class IDriveMotorDiagnostics {
public:
    // Cyclic; the result is not used.
    virtual bool evaluate() = 0;
    virtual bool checkRunning() = 0;
    virtual bool checkRunningOnce() = 0;
    virtual bool checkRunningAndSensors() = 0;
    virtual bool checkRunningAndSensorsOnce() = 0;
    virtual bool checkRunningWithCondition() = 0;
    virtual bool checkRunningAlternate() = 0;
    virtual bool hasNoError() = 0;
    virtual bool hasError() = 0;
    virtual bool isMotorErrorClear() = 0;
    virtual bool isReady() = 0;
    virtual bool isAvailable() = 0;
    virtual bool isFirstInputClear() = 0;
    virtual bool isSecondInputClear() = 0;
    // report: whether a refusal is reported.
    virtual bool checkStart(bool report) = 0;
    virtual bool hasWarning() = 0;
    // The feedback of the drive's contactor.
    virtual bool getContactor() = 0;
    // The supervision of the hydraulic drive: whether it works (true
    // during its first 20 calls).
    virtual bool superviseHydDrive() = 0;

protected:
    ~IDriveMotorDiagnostics() = default;
};

} // namespace rb::diagnostics

#endif
