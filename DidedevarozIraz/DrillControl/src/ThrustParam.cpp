/*
 * Converts a percentage into a valve current within the pressure or flow range; both conversions
 * share one clamped linear formula.
 */
#include "DrillControl/ThrustParam.h"

#include <algorithm>


namespace rb::drillControl {

namespace {

int thrustCurrentOf(double percent, const FeedValveCurrents::Range& range)
{
    const double p = std::min(100.0, std::max(0.0, percent));
    // The fraction is cut off before the minimum is added. For a range of 200 to 1000, 50 percent
    // gives 600, and 120 percent is clamped to 1000.
    return static_cast<int>(static_cast<double>(range.maximum - range.minimum) * p / 100.0) + range.minimum;
}

} // namespace

ThrustParam::ThrustParam(zel::datapoint::LongDatapoint& pressureMin, zel::datapoint::LongDatapoint& pressureMax,
                         zel::datapoint::LongDatapoint& flowMin, zel::datapoint::LongDatapoint& flowMax)
    : FeedValveCurrents(pressureMin, pressureMax, flowMin, flowMax, {0, 1500})
{
}

int ThrustParam::toPressureCurrent(double percent) const
{
    return thrustCurrentOf(percent, pressureRange());
}

int ThrustParam::toFlowCurrent(double percent) const
{
    return thrustCurrentOf(percent, flowRange());
}

} // namespace rb::drillControl
