// SupervisionParts: the diagnostics with the top stinger flow meter, the oil
// leakage supervision, the external conditions and the lube supervision. The
// pointers are parts kept by the assembly. One part of the drill machine
// assembly, which builds it; its objects are destroyed in reverse order of
// declaration.
#ifndef KMQUORSYSTEM_MACHINE_SUPERVISION_PARTS_H
#define KMQUORSYSTEM_MACHINE_SUPERVISION_PARTS_H

#include <memory>

#include "Diagnostics/LubeMotor/LubeMotorDiagnostics.h"
#include "Diagnostics/RBDiagnostics.h"
#include "KMDiagnostics/ExternalConditionsKM.h"
#include "KMDiagnostics/OilLeakageFlowSensorCylinder.h"
#include "KMDiagnostics/OilLeakageSupervisorKM.h"
#include "Misc/FlowSensor.h"

namespace drillmachine {

struct SupervisionParts {
    FlowSensor* topStingerFlow = nullptr;
    std::unique_ptr<km::diagnostics::OilLeakageSupervisorKM> oilLeakageSupervisor;
    km::diagnostics::OilLeakageFlowSensorCylinder* stingerCylinder = nullptr;
    km::diagnostics::ExternalConditionsKM* externalConditions = nullptr;
    std::unique_ptr<rb::diagnostics::LubeMotorDiagnostics> lubeDiagnostics;
    std::unique_ptr<rb::diagnostics::RBDiagnostics> diagnostics;
};

} // namespace drillmachine

#endif
