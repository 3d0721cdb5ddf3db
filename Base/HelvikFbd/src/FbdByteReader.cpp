#include "HelvikFbd/FbdByteReader.h"

namespace helvikfbd {

bool FbdByteReader::readU8(std::uint8_t& value)
{
    if (remaining() < 1) {
        return false;
    }
    value = m_bytes[m_position];
    ++m_position;
    return true;
}

bool FbdByteReader::readU16(std::uint16_t& value)
{
    if (remaining() < 2) {
        return false;
    }
    value = static_cast<std::uint16_t>(m_bytes[m_position] | (m_bytes[m_position + 1] << 8));
    m_position = static_cast<std::uint16_t>(m_position + 2);
    return true;
}

bool FbdByteReader::readS16(std::int16_t& value)
{
    std::uint16_t raw = 0;
    if (!readU16(raw)) {
        return false;
    }
    value = static_cast<std::int16_t>(raw);
    return true;
}

} // namespace helvikfbd
