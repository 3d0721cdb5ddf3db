// rb::diagnostics::ILubeMotorDiagnostics: the lube motor questions of the
// diagnostics facade. update runs cyclically; the others answer from what
// the last update and the datapoint notifications found.
#ifndef DIAGNOSTICS_LUBEMOTOR_ILUBEMOTORDIAGNOSTICS_H
#define DIAGNOSTICS_LUBEMOTOR_ILUBEMOTORDIAGNOSTICS_H

namespace rb::diagnostics {

class ILubeMotorDiagnostics {
public:
    virtual bool isReadyToRun() = 0;
    virtual bool hasWarning() = 0;
    virtual bool hasError() = 0;
    virtual void update() = 0;
    virtual bool checkTemperature() = 0;

protected:
    ~ILubeMotorDiagnostics() = default;
};

} // namespace rb::diagnostics

#endif
