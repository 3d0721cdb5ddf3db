// FunctionParts: the remaining functions: the windscreen wiper, the derrick's
// plunge lock and tilt support, the optional compressor and air controls, the
// crane's external control, the surveillance and the automatic-drilling
// permission. One part of the drill machine assembly, which builds it; its
// objects are destroyed in reverse order of declaration.
#ifndef KMQUORSYSTEM_MACHINE_FUNCTION_PARTS_H
#define KMQUORSYSTEM_MACHINE_FUNCTION_PARTS_H

#include <memory>

#include "KMQuorSystem/KMAutoPermissionHandler.h"
#include "KMQuorSystem/QuorSurveillance.h"
#include "Misc/AirControl.h"
#include "Misc/AirControlWatermist.h"
#include "Misc/CraneExternalControl.h"
#include "Misc/DerrickPlunch.h"
#include "Misc/DerrickTiltSupport.h"
#include "Misc/KMCompressorFsm.h"
#include "Misc/WaterMistSurveillance.h"
#include "Misc/WindscreenWiper.h"

namespace drillmachine {

struct FunctionParts {
    std::unique_ptr<WindscreenWiperManager> windscreenWiper;
    std::unique_ptr<kalder::misc::DerrickPlunch> derrickPlunch;
    std::unique_ptr<kalder::misc::DerrickTiltSupport> derrickTiltSupport;
    std::unique_ptr<kalder::misc::KMCompressorFsm> compressor;
    std::unique_ptr<kalder::misc::AirControl> airControl;
    std::unique_ptr<kalder::misc::AirControlWatermist> airControlWatermist;
    std::unique_ptr<kalder::misc::WaterMistSurveillance> waterMistSurveillance;
    std::unique_ptr<kalder::misc::CraneExternalControl> craneExternalControl;
    std::unique_ptr<QuorSurveillance> surveillance;
    std::unique_ptr<KMAutoPermissionHandler> autoPermission;
};

} // namespace drillmachine

#endif
