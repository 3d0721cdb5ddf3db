// kalder::pipeloader::KMPipeloaderSwing: the swing valve
// (DBI_OUT_R_PIPELOADER_SWING). update drives it for a command: toward the
// drill center (1) or the plunge position (2) with a current between the
// direction's minimum and maximum by |speed|, slowed by
// DBI_PIPELOADER_SWING_LOW_AREA_SPEED_PROCENT in the slow zones, and stopped
// at the end positions (tolerance 100) and while the zoom is out beyond the
// swing limit. Placements 0 and 3 drive toward the drill center with a
// negative current, 1 and 2 with a positive one. In the emergency mode
// (DBI_PIPELOADER_NO_SENSORS_EMERGENCY_MODE) the position is not asked.
#ifndef PIPELOADER_KMPIPELOADERSWING_H
#define PIPELOADER_KMPIPELOADERSWING_H

#include <cstdint>

#include "Pipeloader/PipeloaderValveAxis.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"

namespace kalder::pipeloader {

class KMPipeloaderSwing : public PipeloaderValveAxis {
public:
    // The valve's items (the drill-center range first, then the plunge
    // range) and the pipe loader's placement.
    struct Points {
        PipeloaderValveAxis::Points valve;
        zel::datapoint::LongDatapoint* placement;
    };

    // Writes 0 to the output, then subscribes. Null collaborators throw
    // AssertNotNullFailure with the member's name.
    KMPipeloaderSwing(IPipeloaderPosition* position, IMovingMechanicsCommonDataSupplier* commonData,
                      const Points& points, ruDedu::tools::IDebugLogger* debugLogger);
    ~KMPipeloaderSwing() override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    bool isAtEnd(bool toPlunge) const override;
    bool isNearEnd(bool toPlunge) const override;
    bool drive(std::int32_t direction, std::int32_t speed) override;

    zel::datapoint::LongDatapoint* m_pPlacement;
    std::int32_t m_placement = 0;
    zel::datapoint::FollowedDatapoints m_watch{this};
};

} // namespace kalder::pipeloader

#endif
