// kalder::pipeloader::KMPipeloaderZoom: the zoom valve
// (DBI_OUT_R_PIPELOADER_ZOOM). update extends (1, negative current) or
// retracts (2, positive current) with a current between the direction's
// minimum and maximum by the speed, slowed by
// DBI_PIPELOADER_ZOOM_LOW_AREA_SPEED_PROCENT in the slow zones and stopped
// at the end positions (tolerance 100). In the emergency mode
// (DBI_PIPELOADER_NO_SENSORS_EMERGENCY_MODE) the position is not asked.
// Its points: the extend range first, then the retract range.
#ifndef PIPELOADER_KMPIPELOADERZOOM_H
#define PIPELOADER_KMPIPELOADERZOOM_H

#include <cstdint>

#include "Pipeloader/PipeloaderValveAxis.h"

namespace kalder::pipeloader {

class KMPipeloaderZoom : public PipeloaderValveAxis {
public:
    // Writes 0 to the output, then subscribes. Null collaborators throw
    // AssertNotNullFailure with the member's name.
    KMPipeloaderZoom(IPipeloaderPosition* position, IMovingMechanicsCommonDataSupplier* commonData,
                     const Points& points, ruDedu::tools::IDebugLogger* debugLogger);

private:
    bool isAtEnd(bool retract) const override;
    bool isNearEnd(bool retract) const override;
    bool drive(std::int32_t direction, std::int32_t speed) override;
};

} // namespace kalder::pipeloader

#endif
