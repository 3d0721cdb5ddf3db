// VoIoDccmPacket: one packet of the serial I/O line, its type and up to
// eight data bytes.
#ifndef BASE_IO_VOIODCCMPACKET_H
#define BASE_IO_VOIODCCMPACKET_H

#include <cstdint>

struct VoIoDccmPacket {
    static constexpr std::uint8_t kMaxData = 8;

    std::uint8_t type = 0;
    std::uint8_t length = 0;
    std::uint8_t data[kMaxData] = {};
};

#endif
