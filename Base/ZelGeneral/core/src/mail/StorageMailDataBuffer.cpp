/*
 * Holds a bounded run of bytes and turns it into a 4-byte length followed by the bytes, and back.
 * Positions and lengths are checked against kCapacity before a copy: set refuses or clips what
 * would not fit, and serialize tests a length it has read before using it.
 */
#include "ZelGeneral/mail/StorageMailDataBuffer.h"

#include <cstring>

#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/DebugInfo.h"

StorageMailDataBuffer::StorageMailDataBuffer() : m_length(0), m_data() {}

void StorageMailDataBuffer::set(std::int32_t position, const void* data, std::int32_t count)
{
    if (position < 0 || position > kCapacity || count < 0 || (count > 0 && data == nullptr)) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, count);
        return;
    }
    // Subtracting from kCapacity avoids the overflow that position + count could have.
    if (count > kCapacity - position) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, count);
        count = kCapacity - position;
    }
    if (count > 0) {
        std::memcpy(m_data + position, data, static_cast<std::size_t>(count));
    }
    // The end of this write becomes the length, even if the data was longer before: position 2
    // with count 3 gives 5.
    m_length = position + count;
}

namespace {

// The line the storage side's reports name for a buffer that does not fit.
constexpr std::int32_t kRefusedCheck = 196;

} // namespace

long StorageMailDataBuffer::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    if (buffer == nullptr || size < 4) {
        DebugInfo::reportAssertValue("StorageMail", kRefusedCheck, static_cast<std::int32_t>(size));
        return 0;
    }
    if (toBuffer) {
        // The data is stored whole or not at all: 10 bytes need a size of at least 14.
        if (m_length > size - 4) {
            DebugInfo::reportAssertValue("StorageMail", kRefusedCheck, m_length);
            return 0;
        }
        zel::bytes::store32(buffer, static_cast<std::uint32_t>(m_length));
        std::memcpy(buffer + 4, m_data, static_cast<std::size_t>(m_length));
        return m_length + 4;
    }
    const std::int32_t length = static_cast<std::int32_t>(zel::bytes::load32(buffer));
    // A bad length empties the buffer, yet 4 is returned so that the caller steps past the length
    // field alone.
    if (length < 0 || length > kCapacity || length > size - 4) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, length);
        m_length = 0;
        return 4;
    }
    std::memcpy(m_data, buffer + 4, static_cast<std::size_t>(length));
    m_length = length;
    return length + 4;
}
