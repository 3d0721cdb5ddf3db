// Lube motor diagnostics for tests and benchmarks: ready to run as ready
// says, no warning, no error, the temperature in order.
#ifndef DIAGNOSTICSTEST_READYLUBEDIAGNOSTICS_H
#define DIAGNOSTICSTEST_READYLUBEDIAGNOSTICS_H

#include "Diagnostics/LubeMotor/ILubeMotorDiagnostics.h"

namespace rb::test {

class ReadyLubeDiagnostics : public rb::diagnostics::ILubeMotorDiagnostics {
public:
    bool isReadyToRun() override { return ready; }
    bool hasWarning() override { return false; }
    bool hasError() override { return false; }
    void update() override {}
    bool checkTemperature() override { return true; }
    bool ready = true;
};

} // namespace rb::test

#endif
