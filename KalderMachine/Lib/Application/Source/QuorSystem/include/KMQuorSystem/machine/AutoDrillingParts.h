// AutoDrillingParts: the automatic drilling (USE_AUTO_DRILLING) with its
// gearbox, bailing handler and start and quit trigger. One part of the drill
// machine assembly, which builds it; its objects are destroyed in reverse
// order of declaration.
#ifndef KMQUORSYSTEM_MACHINE_AUTO_DRILLING_PARTS_H
#define KMQUORSYSTEM_MACHINE_AUTO_DRILLING_PARTS_H

#include <memory>

#include "AutoDrilling/AutoDrillingFsmManager.h"
#include "AutoDrilling/TemporaryAutoDrillingTrigger.h"
#include "Diagnostics/Machine/IBailingAutomationHandler.h"
#include "KMQuorSystem/DrillContextAdapters.h"

namespace drillmachine {

struct AutoDrillingParts {
    std::unique_ptr<DummyBailingAutomationHandler> bailing;
    std::unique_ptr<AutoDrillingGearbox> autoDrillingGearbox;
    std::unique_ptr<AutoDrillingFsmManager> autoDrilling;
    std::unique_ptr<rb::autoDrilling::TemporaryAutoDrillingTrigger> autoDrillingTrigger;
};

} // namespace drillmachine

#endif
