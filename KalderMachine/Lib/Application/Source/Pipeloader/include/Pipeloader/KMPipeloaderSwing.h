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

#include "Misc/IMovingMechanicsCommonDataSupplier.h"
#include "Pipeloader/IKMPipeloaderInput.h"
#include "Pipeloader/PipeloaderPosition.h"
#include "Tools/IDebugLogger.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace kalder {
namespace pipeloader {

class KMPipeloaderSwing : public zel::datapoint::IDatapointSubscriber {
public:
    struct Points {
        zel::datapoint::LongDatapoint* output;
        zel::datapoint::LongDatapoint* toDrillCenterMin;
        zel::datapoint::LongDatapoint* toDrillCenterMax;
        zel::datapoint::LongDatapoint* toPlungeMin;
        zel::datapoint::LongDatapoint* toPlungeMax;
        zel::datapoint::LongDatapoint* lowAreaSpeedPercent;
        zel::datapoint::LongDatapoint* placement;
        zel::datapoint::BoolDatapoint* emergencyMode;
    };

    // Writes 0 to the output, then subscribes. Null collaborators throw
    // AssertNotNullFailure with the member's name.
    KMPipeloaderSwing(IPipeloaderPosition* position, IMovingMechanicsCommonDataSupplier* commonData,
                      const Points& points, ruDedu::tools::IDebugLogger* debugLogger);
    ~KMPipeloaderSwing() override;
    KMPipeloaderSwing(const KMPipeloaderSwing&) = delete;
    KMPipeloaderSwing& operator=(const KMPipeloaderSwing&) = delete;

    // True when a current was set.
    bool update(const PipeloaderMotionCommand& command);

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    bool stop();
    bool swing(std::int32_t direction, std::int32_t speed);

    IPipeloaderPosition* m_pPipeloaderPosition;
    IMovingMechanicsCommonDataSupplier* m_pCommonData;
    Points m_points;
    std::int32_t m_toDrillCenterMin = 0;
    std::int32_t m_toDrillCenterMax = 0;
    std::int32_t m_toPlungeMin = 0;
    std::int32_t m_toPlungeMax = 0;
    std::int32_t m_lowAreaSpeedPercent = 0;
    std::int32_t m_placement = 0;
    bool m_emergencyMode = false;
    ruDedu::tools::IDebugLogger* m_pDebugLogger;
};

} // namespace pipeloader
} // namespace kalder

#endif
