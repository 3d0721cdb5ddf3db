#ifndef ZELBASIC_CRC16_H
#define ZELBASIC_CRC16_H

#include <cstdint>

// CRC-16/XMODEM: polynomial 0x1021, initial value 0, most significant bit
// first, no reflection, no final XOR. The CRC of "123456789" is 0x31C3.
// Used by the text protocol frames of the event-recorder servers and by the
// file transfers over CAN and remote files.
class Crc16 {
public:
    Crc16() = default;

    // Running value back to 0.
    void reset() { m_value = 0; }

    // Feeds length bytes (nothing for a length of 0 or less) and returns the
    // running value.
    std::uint16_t update(const void* data, std::int32_t length);

    std::uint16_t getCrc() const { return static_cast<std::uint16_t>(m_value); }

    // The CRC of length bytes, computed from 0 in one call.
    static std::uint16_t crc16(const void* data, std::int32_t length);

private:
    std::uint32_t m_value = 0;
};

#endif
