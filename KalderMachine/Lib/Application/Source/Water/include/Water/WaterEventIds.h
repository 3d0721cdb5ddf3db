// The machine events the water system reports.
#ifndef WATER_WATEREVENTIDS_H
#define WATER_WATEREVENTIDS_H

#include <cstdint>

namespace kalder::water {

// EV_WATER_SYSTEM_CLEANING_MODE
inline constexpr std::int32_t kEvWaterSystemCleaningMode = 20020;
// EV_WATER_PRESSURE_LOW
inline constexpr std::int32_t kEvWaterPressureLow = 20635;
// EV_WATER_PRESSURE_HIGH
inline constexpr std::int32_t kEvWaterPressureHigh = 20650;

} // namespace kalder::water

#endif
