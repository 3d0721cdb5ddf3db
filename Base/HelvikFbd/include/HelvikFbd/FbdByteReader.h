// helvikfbd::FbdByteReader: reads a command's bytes front to back. Numbers
// are little-endian; every read is checked against the 16-bit length, and a
// read that would pass the end fails without taking anything (a u16 needs
// both of its bytes).
#ifndef HELVIKFBD_FBDBYTEREADER_H
#define HELVIKFBD_FBDBYTEREADER_H

#include <cstdint>

namespace helvikfbd {

class FbdByteReader {
public:
    // The bytes are not copied; null is taken as no bytes.
    FbdByteReader(const std::uint8_t* bytes, std::uint16_t length)
        : m_bytes(bytes), m_length(bytes != nullptr ? length : 0), m_position(0)
    {
    }

    bool readU8(std::uint8_t& value);
    bool readU16(std::uint16_t& value);
    bool readS16(std::int16_t& value);

    std::uint16_t remaining() const { return static_cast<std::uint16_t>(m_length - m_position); }

private:
    const std::uint8_t* m_bytes;
    std::uint16_t m_length;
    std::uint16_t m_position;
};

} // namespace helvikfbd

#endif
