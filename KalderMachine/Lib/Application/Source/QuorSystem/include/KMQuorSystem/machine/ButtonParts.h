// ButtonParts: the operator's buttons: the drill clock and the motors they
// start and stop. One part of the drill machine assembly, which builds it; its
// objects are destroyed in reverse order of declaration.
#ifndef KMQUORSYSTEM_MACHINE_BUTTON_PARTS_H
#define KMQUORSYSTEM_MACHINE_BUTTON_PARTS_H

#include <memory>

#include "DrillControl/RBDrillParam.h"
#include "Operator/KMButtonMotors.h"
#include "Operator/KMButtons.h"

namespace drillmachine {

struct ButtonParts {
    std::unique_ptr<DrillStopWatch> drillStopWatch;
    std::unique_ptr<km::KMThrustMotor> buttonThrustMotor;
    std::unique_ptr<km::KMDriveMotor> buttonDriveMotor;
    std::unique_ptr<km::KMRotationMotor> buttonRotationMotor;
    std::unique_ptr<KMButtons> buttons;
};

} // namespace drillmachine

#endif
