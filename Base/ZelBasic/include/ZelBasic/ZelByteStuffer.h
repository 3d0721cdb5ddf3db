#ifndef ZELBASIC_ZELBYTESTUFFER_H
#define ZELBASIC_ZELBYTESTUFFER_H

#include <cstdint>

// Byte stuffing of the message frames on the serial line of the I/O module
// reached over RS-232.
//
// A frame is the start byte 0x01, the data bytes, and the end byte 0x17.
// Inside the frame each data byte 0x01, 0x10, 0x17 or 0x2B is preceded by
// the escape byte 0x10. A frame of n data bytes of which e are escaped is
// n + e + 2 bytes long.
class ZelByteStuffer {
public:
    static constexpr unsigned char startByte = 0x01;
    static constexpr unsigned char endByte = 0x17;
    static constexpr unsigned char escapeByte = 0x10;

    // Writes the frame of sourceLength bytes into destination and returns
    // its length, or -1 when it does not fit into destinationSize bytes
    // (nothing is written then) or the arguments are unusable (a failed
    // check).
    static std::int32_t encode(const unsigned char* source, std::int32_t sourceLength, unsigned char* destination,
                               std::int32_t destinationSize);

    // Decodes the frame at the start of frame[0 .. frameLength) into
    // destination and returns the number of data bytes; end then points just
    // past the end byte (where a following frame starts).
    // - No bytes yet (frameLength 0): 0.
    // - The first byte is not the start byte: a failed check, -1.
    // - The frame is incomplete (no end byte within frameLength, or the last
    //   byte is an escape): 0, and end is left as it was.
    // - The data does not fit into destinationSize bytes: a failed check, -1,
    //   end left as it was; nothing beyond destinationSize is written.
    static std::int32_t decode(const unsigned char* frame, std::int32_t frameLength, unsigned char* destination,
                               std::int32_t destinationSize, const unsigned char*& end);

    // True for the bytes that are escaped inside a frame.
    static bool needsEscape(unsigned char b)
    {
        return b == startByte || b == escapeByte || b == endByte || b == 0x2B;
    }
};

#endif
