// 32-bit sums of the stop watches that stop at the ends of the range
// instead of overflowing.
#ifndef HW_SATURATING_H
#define HW_SATURATING_H

#include <cstdint>
#include <limits>

namespace zel::os {

inline std::int32_t saturate32(std::int64_t value)
{
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

} // namespace zel::os

#endif
