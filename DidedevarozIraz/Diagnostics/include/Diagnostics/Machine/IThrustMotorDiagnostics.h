// rb::diagnostics::IThrustMotorDiagnostics: the supervision of the thrust
// (feed) pump motor. The machine implements it.
#ifndef DIAGNOSTICS_MACHINE_ITHRUSTMOTORDIAGNOSTICS_H
#define DIAGNOSTICS_MACHINE_ITHRUSTMOTORDIAGNOSTICS_H

namespace rb::diagnostics {

class IThrustMotorDiagnostics {
public:
    virtual bool isReady() = 0;
    // Cyclic.
    virtual bool evaluate() = 0;
    virtual bool hasError() = 0;
    virtual bool hasWarning() = 0;
    // report: whether a refusal is reported.
    virtual bool checkStart(bool report) = 0;
    virtual bool isMotorRunning() = 0;

protected:
    ~IThrustMotorDiagnostics() = default;
};

} // namespace rb::diagnostics

#endif
