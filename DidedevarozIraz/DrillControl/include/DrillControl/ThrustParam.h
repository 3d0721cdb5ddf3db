// rb::drillControl::ThrustParam: feed pressure and feed flow percentages
// to valve currents, (int)((maximum - minimum) x p / 100) + minimum with p
// clamped to 0 .. 100, over DBI_DRI_FEED_PRES_MIN_CURRENT / _MAX_ and
// DBI_DRI_FEED_FLOW_MIN_CURRENT / _MAX_ (0 and 1500 until notified).
#ifndef DRILLCONTROL_THRUSTPARAM_H
#define DRILLCONTROL_THRUSTPARAM_H

#include <cstdint>

#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace rb {
namespace drillControl {

class ThrustParam : public zel::datapoint::IDatapointSubscriber {
public:
    // Not owned; subscribed with their present values delivered at once.
    ThrustParam(zel::datapoint::LongDatapoint& pressureMin, zel::datapoint::LongDatapoint& pressureMax,
                zel::datapoint::LongDatapoint& flowMin, zel::datapoint::LongDatapoint& flowMax);
    ~ThrustParam() override;
    ThrustParam(const ThrustParam&) = delete;
    ThrustParam& operator=(const ThrustParam&) = delete;

    int toPressureCurrent(double percent) const;
    int toFlowCurrent(double percent) const;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    zel::datapoint::LongDatapoint& m_dpPressureMin;
    zel::datapoint::LongDatapoint& m_dpPressureMax;
    zel::datapoint::LongDatapoint& m_dpFlowMin;
    zel::datapoint::LongDatapoint& m_dpFlowMax;
    int m_pressureMin = 0;
    int m_pressureMax = 1500;
    int m_flowMin = 0;
    int m_flowMax = 1500;
};

} // namespace drillControl
} // namespace rb

#endif
