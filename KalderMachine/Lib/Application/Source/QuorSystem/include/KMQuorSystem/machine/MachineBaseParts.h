// MachineBaseParts: the machine's base: the rotation direction, the auxiliary
// pressure control, the motor resources and the forced outputs of the drill,
// the wrenches, the pipe loader and the stingers (in this order). One part of
// the drill machine assembly, which builds it; its objects are destroyed in
// reverse order of declaration.
#ifndef KMQUORSYSTEM_MACHINE_MACHINE_BASE_PARTS_H
#define KMQUORSYSTEM_MACHINE_MACHINE_BASE_PARTS_H

#include <memory>
#include <vector>

#include "DrillControl/RotationDirection.h"
#include "MotorControlFSM/MotorResources.h"
#include "Operator/MovingMechanicsCommonDataSupplier.h"
#include "PeripheralDevices/PressureCtrl.h"

namespace drillmachine {

struct MachineBaseParts {
    std::unique_ptr<rb::drillControl::RotationDirection> rotationDirection;
    std::unique_ptr<PressureCtrl> pressureCtrl;
    std::unique_ptr<rb::motorcontrol::MotorResources> motorResources;
    std::vector<std::unique_ptr<MovingMechanicsCommonDataSupplier>> forcedOutputSuppliers;
};

} // namespace drillmachine

#endif
