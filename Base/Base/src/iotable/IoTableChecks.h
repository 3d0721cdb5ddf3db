// The unit checks and unit sets the I/O table's sources share.
#ifndef BASE_SRC_IOTABLE_IOTABLECHECKS_H
#define BASE_SRC_IOTABLE_IOTABLECHECKS_H

#include <cstdint>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/BitMask128.h"
#include "ZelGeneral/database/ZelDataBase.h"

namespace zel::io::detail {

inline constexpr const char kNoParent[] = "An IO Signal must have a parent";
inline constexpr const char kWrongUnit[] = "Wrong unit no";

// Throws AssertIndexWithinBoundsFailure<HwUnitNo> with the message unless the
// unit lies in [0, 7).
inline void checkUnit(HwUnitNo unit, const char* message, const char* file, std::int32_t line)
{
    if (unit < 0 || unit >= 7) {
        throw zel::assert::AssertIndexWithinBoundsFailure<HwUnitNo>(file, line, message, unit, 0, 7);
    }
}

// The bit of a boom unit 0..3; no bit for any other unit.
inline BitMask128 unitBit(HwUnitNo unit)
{
    return (unit >= 0 && unit <= 3) ? BitMask128(static_cast<std::uint64_t>(1) << unit) : BitMask128::NONE;
}

inline bool meets(const BitMask128& a, const BitMask128& b) { return !(a & b).isZero(); }

} // namespace zel::io::detail

#endif
