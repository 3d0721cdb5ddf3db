// PeripheralParts: the automatic shutdown, the muck chute outputs and the
// length sensors of the hole and the traverse position. One part of the drill
// machine assembly, which builds it; its objects are destroyed in reverse
// order of declaration.
#ifndef KMQUORSYSTEM_MACHINE_PERIPHERAL_PARTS_H
#define KMQUORSYSTEM_MACHINE_PERIPHERAL_PARTS_H

#include <memory>

#include "AutoShutDown/AutoShutDownManager.h"
#include "PeripheralDevices/LengthSensorControl.h"
#include "PeripheralDevices/MuckChuteOutputs.h"
#include "Tools/DebugLogger.h"
#include "Wrenches/KMMuckChuteOutputs.h"

namespace drillmachine {

struct PeripheralParts {
    std::unique_ptr<ruDedu::tools::DebugLogger> autoShutDownLogger;
    std::unique_ptr<AutoShutDownManager> autoShutDown;
    std::unique_ptr<MuckChuteOutputs> muckChuteOutputs;
    std::unique_ptr<kalder::misc::KMMuckChuteOutputs> kmMuckChuteOutputs;
    std::unique_ptr<LengthSensorControl> holeLengthSensor;
    std::unique_ptr<LengthSensorControl> traversePositionSensor;
};

} // namespace drillmachine

#endif
