// rb::diagnostics::IExternalConditions: what the machine adds to the
// diagnostics' start and run checks (collision protection, thrust
// pressures, the machine's own start and drilling permissions). The
// machine implements it.
#ifndef DIAGNOSTICS_MACHINE_IEXTERNALCONDITIONS_H
#define DIAGNOSTICS_MACHINE_IEXTERNALCONDITIONS_H

#include <cstdint>

namespace rb::diagnostics {

class IExternalConditions {
public:
    virtual std::int32_t checkCollisionAndThrust() = 0;
    virtual bool isThrustReady() = 0;
    virtual bool checkThrustStart() = 0;
    virtual bool isSecondaryConditionMet() = 0;
    virtual bool isTertiaryConditionMet() = 0;
    // report: whether a refusal is reported.
    virtual bool isDriveStartAllowed(bool report) = 0;
    virtual bool isDrillingAllowed() = 0;

protected:
    ~IExternalConditions() = default;
};

} // namespace rb::diagnostics

#endif
