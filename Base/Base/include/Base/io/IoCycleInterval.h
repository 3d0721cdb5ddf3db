// The I/O cycle's current interval in milliseconds, as the I/O state machine
// last set it (200 until then). Timed I/O items (the analog output ramp) step
// by it.
#ifndef BASE_IO_IOCYCLEINTERVAL_H
#define BASE_IO_IOCYCLEINTERVAL_H

#include <cstdint>

namespace zel::io {

constexpr std::int32_t kDefaultCycleIntervalMs = 200;

std::int32_t getCycleIntervalMs();
// Values below 1 are taken as 1.
void setCycleIntervalMs(std::int32_t milliseconds);

} // namespace zel::io

#endif
