// The machine events the auxiliary machine functions report.
#ifndef MISC_MISCEVENTIDS_H
#define MISC_MISCEVENTIDS_H

#include <cstdint>

namespace kalder::misc {

// EV_TEMP_AIR_COMPRESSOR_GUARD
inline constexpr std::int32_t kEvTempAirCompressorGuard = -199982;

} // namespace kalder::misc

#endif
