// Entry ids: the sequence numbers the event logs give their entries, counted
// from 0 in a signed 32-bit word. The id after the largest, 2147483647, is 0
// again, so that a store holding the largest id goes on counting.
#ifndef BASE_EVENTREPORT_ENTRYIDS_H
#define BASE_EVENTREPORT_ENTRYIDS_H

#include <cstdint>
#include <limits>

namespace zel::eventreport {

inline std::int32_t followingEntryId(std::int32_t id)
{
    return id == std::numeric_limits<std::int32_t>::max() ? 0 : id + 1;
}

} // namespace zel::eventreport

#endif
