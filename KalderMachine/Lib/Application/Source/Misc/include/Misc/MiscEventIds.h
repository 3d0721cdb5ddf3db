// The machine events the auxiliary machine functions report, and the
// process id their reports name as their source.
#ifndef MISC_MISCEVENTIDS_H
#define MISC_MISCEVENTIDS_H

#include <cstdint>

namespace kalder::misc {

// EV_TEMP_AIR_COMPRESSOR_GUARD
inline constexpr std::int32_t kEvTempAirCompressorGuard = -199982;
inline constexpr std::int32_t kMiscReportSource = -3;

} // namespace kalder::misc

#endif
