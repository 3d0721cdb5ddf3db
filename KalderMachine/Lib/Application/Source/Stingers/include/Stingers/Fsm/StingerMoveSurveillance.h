// kalder::stinger::StingerMoveSurveillance: the stingers move while the
// magnitude of the stinger flow is above DBI_STINGER_MOVE_FLOW_LIMIT. Each
// isVolumeExceeded call (once per cycle) adds |flow| x cycle time to the
// moved volume, resets it while the stingers do not move, writes it to
// DBI_STINGER_MOVE_ALARM_VOLUME_VALUE and compares it with
// DBI_STINGER_MOVE_ALARM_VOLUME_LIMIT.
#ifndef STINGERS_FSM_STINGERMOVESURVEILLANCE_H
#define STINGERS_FSM_STINGERMOVESURVEILLANCE_H

#include "Stingers/Fsm/IStingerMoveSurveillance.h"
#include "KMEvents/IFlowSensor.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace kalder::stinger {

class StingerMoveSurveillance : public IStingerMoveSurveillance, public zel::datapoint::IDatapointSubscriber {
public:
    // Nothing is owned; the flow is per minute, the execution period the
    // cycle of the isVolumeExceeded calls.
    StingerMoveSurveillance(IFlowSensor* flowSensor, zel::datapoint::FloatDatapoint* flowLimit,
                            zel::datapoint::FloatDatapoint* volumeLimit, zel::datapoint::FloatDatapoint* volumeValue,
                            double executionPeriodMs);
    ~StingerMoveSurveillance() override;
    StingerMoveSurveillance(const StingerMoveSurveillance&) = delete;
    StingerMoveSurveillance& operator=(const StingerMoveSurveillance&) = delete;

    bool isMoving() override;
    bool isVolumeExceeded() override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    IFlowSensor* m_pFlowSensor;
    zel::datapoint::FloatDatapoint* m_pFlowLimit;
    zel::datapoint::FloatDatapoint* m_pVolumeLimit;
    zel::datapoint::FloatDatapoint* m_pVolumeValue;
    double m_cycleMinutes;
    double m_flowLimit = 0.0;
    double m_volumeLimit = 0.0;
    double m_volume = 0.0;
    zel::datapoint::FollowedDatapoints m_watch{this};
};

} // namespace kalder::stinger

#endif
