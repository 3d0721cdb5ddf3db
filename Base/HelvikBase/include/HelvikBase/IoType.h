// What the channel type (IoType, the I/O table's) of a simulated signal
// fixes for the simulator: the range of its value, the database value type
// (0 long, 2 bool) of its items and the module number of its unit, by the
// module type descriptions of Base/iomodules/IoModuleTypes.h; the signals
// of a type without its own module numbers (ownModuleNumbers) and custom
// I/O signals have none (-1).
//
// The four range functions assert (source "HelvikBase/Source/SimulatedItem")
// for CustomIo and for values outside 0 to 64, answering 0 (maximum,
// minimum, centre) or -1 (value type).
#ifndef HELVIKBASE_IOTYPE_H
#define HELVIKBASE_IOTYPE_H

#include <cstdint>

#include "Base/iotable/IoTypes.h"

std::int32_t maxValueOf(std::int32_t ioType);
std::int32_t minValueOf(std::int32_t ioType);
std::int32_t centreValueOf(std::int32_t ioType);
// 2 (bool) or 0 (long).
std::int32_t valueTypeOf(std::int32_t ioType);

// The module number of the unit of the channel type's module type; -1 when
// none.
std::int32_t moduleNumberOf(std::int32_t ioType, std::int32_t unit);
// The index of the channel within its module group; -1 when none.
std::int32_t channelIndexOf(std::int32_t channel, std::int32_t ioType);

#endif
