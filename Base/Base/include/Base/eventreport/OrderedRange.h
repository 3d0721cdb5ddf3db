// The read ranges every log kept oldest first answers alike: its n entries
// have the indexes 0..n-1, and a reader's count gives by its sign the
// direction of the walk.
#ifndef BASE_EVENTREPORT_ORDEREDRANGE_H
#define BASE_EVENTREPORT_ORDEREDRANGE_H

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zel::eventreport {

// Whether the walk goes backwards (a negative count); the count is left as
// its size. INT32_MIN has no 32-bit size; it stays the largest count.
inline bool takeDirection(std::int32_t& count)
{
    const bool backwards = count < 0;
    if (count == std::numeric_limits<std::int32_t>::min()) {
        count = std::numeric_limits<std::int32_t>::max();
    } else if (backwards) {
        count = -count;
    }
    return backwards;
}

// Types 0 (every entry), 1 (the first count entries) and 2 (the last count
// entries): the count and the first index set, true. Any other type: false,
// both left as they are.
inline bool orderedRange(std::int32_t type, std::int32_t n, std::int32_t& count, std::int32_t& start)
{
    switch (type) {
    case 0:
        count = n;
        start = 0;
        return true;
    case 1:
        count = std::min(count, n);
        start = 0;
        return true;
    case 2:
        count = std::min(count, n);
        start = n - count;
        return true;
    default:
        return false;
    }
}

// Type 3 of a log whose n entries hold the consecutive ids oldestId to
// oldestId + n - 1: forwards the entries after the id fromId, oldest first;
// backwards those before it, newest first. A from-id beyond the held ids
// reads from the nearest end, so a reader whose last entry has left the log
// goes on from the oldest. The count is clipped to the entries there are
// (0 when there is none, the index then left as it is).
inline void rangeAroundId(std::int64_t oldestId, std::int32_t n, std::int32_t fromId, bool reverse, std::int32_t& count,
                          std::int32_t& start)
{
    const std::int64_t newestId = oldestId + n - 1;
    const std::int64_t first = reverse ? std::min<std::int64_t>(std::int64_t{fromId} - 1, newestId)
                                       : std::max<std::int64_t>(std::int64_t{fromId} + 1, oldestId);
    if (first < oldestId || first > newestId) {
        count = 0;
        return;
    }
    start = static_cast<std::int32_t>(first - oldestId);
    count = std::min(count, reverse ? start + 1 : n - start);
}

} // namespace zel::eventreport

#endif
