// The FBD message types and the version of the FBD runtime of an I/O
// module.
//
// FbdVersion travels as 6 bytes: major, minor, revision, each an unsigned
// 16-bit number, low byte first. The version in use on both sides is
// 1, 0, 0.
#ifndef IOFBD_MESSAGES_FBDVERSION_H
#define IOFBD_MESSAGES_FBDVERSION_H

#include <cstdint>

// The first byte of every FBD message. The upload messages: 7 a time
// measurement, 8 a memory measurement.
enum FbdMsgType : std::int32_t { FBD_MSG_TIME_MEASUREMENT = 7, FBD_MSG_MEMORY_MEASUREMENT = 8 };

struct FbdVersion {
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    std::uint16_t revision = 0;
};

// With write non-zero writes the version into bytes 0..5, else reads it
// from them; answers 6, or 0 (touching nothing) when length is below 6.
std::uint16_t fbdVersionSerialize(FbdVersion& version, std::uint8_t* bytes, std::uint16_t length,
                                  std::uint16_t write);
bool fbdVersionEqual(const FbdVersion& a, const FbdVersion& b);

#endif
