#include "Gui/StatusUnit.h"

std::int32_t statusUnitId = 0;
std::int32_t secondStatusUnitId = 0;

namespace {

int lowUnitHalf(std::int32_t id)
{
    return static_cast<int>(static_cast<std::uint32_t>(id) & 0xFFFFU);
}

// Arithmetic shift done on the bits, so all ones above bit 15 give -1.
int highUnitHalf(std::int32_t id)
{
    return static_cast<int>(static_cast<std::int16_t>(static_cast<std::uint32_t>(id) >> 16));
}

} // namespace

int getStatusUnitNo()
{
    return lowUnitHalf(statusUnitId);
}

int getStatusParentUnitNo()
{
    return highUnitHalf(statusUnitId);
}

int getSecondStatusUnitNo()
{
    return lowUnitHalf(secondStatusUnitId);
}

int getSecondStatusParentUnitNo()
{
    return highUnitHalf(secondStatusUnitId);
}
