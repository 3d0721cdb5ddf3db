// kalder::misc::isUserInRange: whether a user number is one of the first
// `users` of a shared output (a valve, a lock); a number outside is reported
// as a failed check with the file and line that the caller names.
#ifndef MISC_USERRANGE_H
#define MISC_USERRANGE_H

#include <cstdint>

#include "ZelBasic/DebugInfo.h"

namespace kalder::misc {

inline bool isUserInRange(std::int32_t user, std::int32_t users, const char* file, std::int32_t line)
{
    if (user < 0 || user >= users) {
        DebugInfo::reportAssertValue(file, line, user);
        return false;
    }
    return true;
}

} // namespace kalder::misc

#endif
