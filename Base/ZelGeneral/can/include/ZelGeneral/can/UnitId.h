// Unit ids: how the unit status names a unit of the CAN net. A unit id is
// number + (index << 16) in 32-bit two's-complement arithmetic (it wraps, as
// the 32-bit value it is on the wire). A module as a whole is index
// kWholeUnit (-1): its id is the module number minus 65536, that is
// 0xFFFF0000 + module for the modules 0 to 65535. A sub-unit of a module
// that reports its own heartbeat is number = sub-unit, index = module.
#ifndef ZELGENERAL_CAN_UNITID_H
#define ZELGENERAL_CAN_UNITID_H

#include <cstdint>

constexpr std::int32_t kWholeUnit = -1;

constexpr std::int32_t makeUnitId(std::int32_t number, std::int32_t index = kWholeUnit)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(number) +
                                     (static_cast<std::uint32_t>(index) << 16));
}

#endif
