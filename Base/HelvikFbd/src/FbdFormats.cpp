#include "HelvikFbd/FbdFormats.h"

namespace helvikfbd {

std::array<std::uint8_t, kFbdVersionSize> serializeFbdVersion(const FbdVersionRecord& version)
{
    const std::uint16_t numbers[3] = {version.major, version.minor, version.build};
    std::array<std::uint8_t, kFbdVersionSize> bytes{};
    for (std::size_t i = 0; i < 3; ++i) {
        bytes[2 * i] = static_cast<std::uint8_t>(numbers[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<std::uint8_t>(numbers[i] >> 8);
    }
    return bytes;
}

} // namespace helvikfbd
