// Test helper: a CAN frame of the platform's CAN net with the given id and
// data bytes; bytes beyond the frame's eight are dropped.
#ifndef HWTEST_CANFRAMES_H
#define HWTEST_CANFRAMES_H

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Hw/DDCanNet.h"

namespace hwtest {

inline DDCanFrame canFrameOf(std::uint32_t id, const std::vector<std::uint8_t>& bytes)
{
    DDCanFrame frame{};
    frame.id = id;
    frame.length = static_cast<std::uint16_t>(bytes.size());
    if (!bytes.empty()) {
        std::memcpy(frame.data, bytes.data(), std::min(bytes.size(), sizeof frame.data));
    }
    return frame;
}

} // namespace hwtest

#endif
