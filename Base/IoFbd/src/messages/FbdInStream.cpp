#include "IoFbd/messages/FbdInStream.h"

namespace zel::iofbd {

FbdInStream::~FbdInStream() = default;

std::int16_t FbdInStream::readByte() { return -1; }

std::size_t FbdInStream::read(std::uint8_t* buffer, std::size_t count)
{
    std::size_t copied = 0;
    while (copied < count) {
        const std::int16_t c = readByte();
        if (c < 0) {
            break;
        }
        buffer[copied++] = static_cast<std::uint8_t>(c);
    }
    return copied;
}

std::size_t FbdInStream::skip(std::size_t count)
{
    std::size_t skipped = 0;
    while (skipped < count && readByte() >= 0) {
        ++skipped;
    }
    return skipped;
}

std::int16_t FbdMemInStream::readByte()
{
    if (m_position < m_size) {
        return m_data[m_position++];
    }
    return -1;
}

} // namespace zel::iofbd
