// The module families of the channel types: for each run of channel types,
// the module type code, the module number of unit 0 and how many units the
// family has. One table, read by the I/O table (module type and module name
// of a point) and by the simulator (module number of a simulated signal).
//
//   channel types        module type          unit 0   units
//   0-2                  resolver (3)             30       4
//   3-10, 23-24          DecT2 (11)              160       8
//   11-22, 30-33         IoT2 (12)               170       8
//   26-29                IoDccm (0)                0       4
//   34-39                DecT3 (21)              190       8
//   40-49                PowIo (30)              220       8
//   50-56                PwmIo (31)              230       8
//   57-64                MmiIo (32)              240       8
//
// Custom I/O (25) and values outside 0..64 belong to no family.
#ifndef BASE_IOTABLE_IOMODULEFAMILY_H
#define BASE_IOTABLE_IOMODULEFAMILY_H

#include <cstdint>

#include "Base/iotable/IoTypes.h"

struct IoModuleFamily {
    IoModuleTypeCode typeCode;
    std::int32_t firstModuleNumber;
    std::int32_t units;

    // firstModuleNumber + unit for a unit of the family, else -1.
    std::int32_t moduleNumberOf(std::int32_t unit) const
    {
        return (unit >= 0 && unit < units) ? firstModuleNumber + unit : -1;
    }
};

// The family of a channel type; nullptr for custom I/O and values outside
// 0..64.
const IoModuleFamily* ioModuleFamilyOf(std::int32_t ioType);

#endif
