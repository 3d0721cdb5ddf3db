// The valid window of a sensor's raw input count by sensor type. A count
// more than 30 below the low bound or above the high bound means a broken
// cable; a count on the bound minus or plus 30 is still valid.
//
//     type   low   high
//     0, 1   196   983
//     2       50   983
//     3      102   922
//     7      409  3687   (cable-break sensors only)
#ifndef DIAGNOSTICS_PRIMITIVES_SENSORWINDOW_H
#define DIAGNOSTICS_PRIMITIVES_SENSORWINDOW_H

#include <cstdint>

namespace rb::diagnostics {

struct SensorWindow {
    static constexpr std::int32_t kMargin = 30;

    std::int32_t low;
    std::int32_t high;

    bool isBroken(std::int32_t raw) const { return raw < low - kMargin || raw > high + kMargin; }

    // False for a type without a window; withType7 admits type 7.
    static bool forType(std::uint32_t type, bool withType7, SensorWindow& out);
};

} // namespace rb::diagnostics

#endif
