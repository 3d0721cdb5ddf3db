#include "IoFbd/messages/FbdVersion.h"

namespace {

void put16(std::uint8_t* at, std::uint16_t value)
{
    at[0] = static_cast<std::uint8_t>(value & 0xFF);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

std::uint16_t get16(const std::uint8_t* at) { return static_cast<std::uint16_t>(at[0] | (at[1] << 8)); }

} // namespace

std::uint16_t fbdVersionSerialize(FbdVersion& version, std::uint8_t* bytes, std::uint16_t length,
                                  std::uint16_t write)
{
    if (length < 6) {
        return 0;
    }
    if (write != 0) {
        put16(bytes, version.major);
        put16(bytes + 2, version.minor);
        put16(bytes + 4, version.revision);
    } else {
        version.major = get16(bytes);
        version.minor = get16(bytes + 2);
        version.revision = get16(bytes + 4);
    }
    return 6;
}

bool fbdVersionEqual(const FbdVersion& a, const FbdVersion& b)
{
    return a.major == b.major && a.minor == b.minor && a.revision == b.revision;
}
