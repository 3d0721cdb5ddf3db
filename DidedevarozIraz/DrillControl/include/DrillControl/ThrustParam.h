// rb::drillControl::ThrustParam: feed pressure and feed flow percentages
// to valve currents, (int)((maximum - minimum) x p / 100) + minimum with p
// clamped to 0 .. 100, over DBI_DRI_FEED_PRES_MIN_CURRENT / _MAX_ and
// DBI_DRI_FEED_FLOW_MIN_CURRENT / _MAX_ (0 and 1500 until notified).
#ifndef DRILLCONTROL_THRUSTPARAM_H
#define DRILLCONTROL_THRUSTPARAM_H

#include "MainDrillFSM/FeedValveCurrents.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace rb::drillControl {

class ThrustParam : public FeedValveCurrents {
public:
    // Not owned.
    ThrustParam(zel::datapoint::LongDatapoint& pressureMin, zel::datapoint::LongDatapoint& pressureMax,
                zel::datapoint::LongDatapoint& flowMin, zel::datapoint::LongDatapoint& flowMax);

    int toPressureCurrent(double percent) const;
    int toFlowCurrent(double percent) const;
};

} // namespace rb::drillControl

#endif
