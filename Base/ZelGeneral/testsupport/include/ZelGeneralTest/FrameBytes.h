// Test helper: a frame with the bytes a test lists, for every frame that has
// a length and a data array (a raw CAN frame, a bus frame, a CAN mail): the
// length is their number, and as many as the data holds are copied.
#ifndef ZELGENERALTEST_FRAMEBYTES_H
#define ZELGENERALTEST_FRAMEBYTES_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace frametest {

template <class Frame>
Frame withBytes(Frame frame, const std::vector<std::uint8_t>& bytes)
{
    frame.length = static_cast<std::uint16_t>(bytes.size());
    for (std::size_t i = 0; i < bytes.size() && i < sizeof frame.data; ++i) {
        frame.data[i] = bytes[i];
    }
    return frame;
}

// A frame of the identifier with the bytes, its other fields zero.
template <class Frame>
Frame frameOf(std::uint32_t id, const std::vector<std::uint8_t>& bytes)
{
    Frame frame{};
    frame.id = id;
    return withBytes(frame, bytes);
}

} // namespace frametest

#endif
