// WrenchParts: the crosshead position and the wrenches. One part of the drill
// machine assembly, which builds it; its objects are destroyed in reverse
// order of declaration.
#ifndef KMQUORSYSTEM_MACHINE_WRENCH_PARTS_H
#define KMQUORSYSTEM_MACHINE_WRENCH_PARTS_H

#include <memory>

#include "PeripheralDevices/CrossheadPos.h"
#include "Wrenches/WrenchCommandFlags.h"
#include "Wrenches/WrenchControl.h"

namespace drillmachine {

struct WrenchParts {
    std::unique_ptr<CrossheadPos> crossheadPos;
    kalder::wrenches::WrenchCommandFlags wrenchFlags;
    std::unique_ptr<kalder::wrenches::WrenchControl> wrenchControl;
};

} // namespace drillmachine

#endif
