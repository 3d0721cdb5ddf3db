// The conversions of database values between double and the element types,
// with the results of the rig's processors for values out of range: a
// truncation that does not fit (or NaN) gives the smallest integer of the
// width, a double beyond the float range the float infinity of its sign.
#ifndef ZELGENERAL_SRC_DATABASE_DBVALUECONVERSION_H
#define ZELGENERAL_SRC_DATABASE_DBVALUECONVERSION_H

#include <cstdint>
#include <limits>

namespace zel::database {

// Toward zero.
inline std::int32_t truncToInt32(double value)
{
    if (!(value > -2147483649.0 && value < 2147483648.0)) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

inline std::int64_t truncToInt64(double value)
{
    if (!(value >= -9223372036854775808.0 && value < 9223372036854775808.0)) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

// Rounded to the nearest float.
inline float toFloat(double value)
{
    if (value > static_cast<double>(std::numeric_limits<float>::max())) {
        return std::numeric_limits<float>::infinity();
    }
    if (value < -static_cast<double>(std::numeric_limits<float>::max())) {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

} // namespace zel::database

#endif
