/*
 * Derives the lever's pressure and flow steps, in percent, from the width of the matching valve
 * current range, and works them out again for the range that changed.
 */
#include "MainDrillFSM/ThrustLeverChangeSpeed.h"

#include <cstdint>

ThrustLeverChangeSpeed::ThrustLeverChangeSpeed(zel::datapoint::LongDatapoint& pressureMin,
                                               zel::datapoint::LongDatapoint& pressureMax,
                                               zel::datapoint::LongDatapoint& flowMin,
                                               zel::datapoint::LongDatapoint& flowMax)
    : FeedValveCurrents(pressureMin, pressureMax, flowMin, flowMax, {0, 0})
{
    rangeChanged(true);
    rangeChanged(false);
}

void ThrustLeverChangeSpeed::rangeChanged(bool pressure)
{
    const Range& range = pressure ? pressureRange() : flowRange();
    // Widened to 64 bits first, so the subtraction cannot overflow for extreme limits.
    const std::int64_t width = static_cast<std::int64_t>(range.maximum) - range.minimum;
    if (width <= 0) {
        return; // an empty range keeps the previous steps
    }
    // One step is worth two units of the range: 300 to 500 is 200 wide, giving 100 / 200 * 2 = 1
    // percent.
    const double step = 100.0 / static_cast<double>(width) * 2.0;
    if (pressure) {
        m_pilotPressureStep = step;
        m_reamPressureStep = step;
    } else {
        m_flowStep = step;
    }
}
