// The local calendar fields of the OS shell's time record and seconds
// since 1970, both ways, by the local-time rules of the C library.
#ifndef HW_SRC_LOCALTIMEFIELDS_H
#define HW_SRC_LOCALTIMEFIELDS_H

#include <cstdint>
#include <ctime>

#include "Hw/os_shell_time.h"

namespace zel::hw {

// The record of the seconds and nanoseconds (milliseconds from the
// nanoseconds); all fields 0 when the conversion refuses the seconds.
void toLocalTime(std::int64_t seconds, std::int32_t nanoseconds, OSH_LocalTime& time);
// The seconds of the record's year, month, day, hour, minute and second
// (daylight saving by the rules, day of week and milliseconds ignored); -1
// when the conversion refuses them.
std::time_t localSeconds(const OSH_LocalTime& time);
// The seconds and the milliseconds as nanoseconds; false when the seconds
// are refused or the milliseconds are above 999.
bool fromLocalTime(const OSH_LocalTime& time, struct timespec& out);

} // namespace zel::hw

#endif
