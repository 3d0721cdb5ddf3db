// kalder::water::WaterBailingManual: the open-loop bailing valve. While
// active and a flow key is held, each cycle drives the valve with the
// manual current (DBI_BAILING_VALVE_OPEN_CLOSE_CURRENT) in the key's
// direction; otherwise it stops the valve. Nothing drives the valve while
// the emergency stop or the forced output is set, and an emergency stop
// releases the load valve.
#ifndef WATER_WATERBAILINGMANUAL_H
#define WATER_WATERBAILINGMANUAL_H

#include <cstdint>

#include "Misc/ILoadValve.h"
#include "Water/BailingValve.h"
#include "Water/IWaterBailing.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace kalder::water {

class WaterBailingManual : public IWaterBailing, public zel::datapoint::IDatapointSubscriber {
public:
    // Nothing is owned.
    WaterBailingManual(ILoadValve* loadValve, zel::datapoint::BoolDatapoint* emergencyStop,
                       zel::datapoint::BoolDatapoint* forcedOutput, zel::datapoint::LongDatapoint* output,
                       zel::datapoint::LongDatapoint* manualCurrent, zel::datapoint::FloatDatapoint* measuredFlow);
    ~WaterBailingManual() override;
    WaterBailingManual(const WaterBailingManual&) = delete;
    WaterBailingManual& operator=(const WaterBailingManual&) = delete;

    void execute() override;
    void setActive(bool on) override { m_active = on; }
    bool isActive() override { return m_active; }
    void openValve() override;
    void closeValve() override;
    void increaseFlow() override { m_wantedCurrent = m_manualCurrent; }
    void decreaseFlow() override { m_wantedCurrent = -m_manualCurrent; }
    void stopValve() override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    BailingValve m_valve;
    zel::datapoint::LongDatapoint* m_pManualCurrent;
    zel::datapoint::FloatDatapoint* m_pMeasuredFlow;
    std::int32_t m_wantedCurrent = 0;
    std::int32_t m_manualCurrent = 0;
    bool m_active = false;
    zel::datapoint::FollowedDatapoints m_watch{this};
};

} // namespace kalder::water

#endif
