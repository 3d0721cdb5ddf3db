/*
 * Gives access to a pool block and converts the handle to and from a fixed-size record: the size
 * class in 4 bytes, then the block's address, low byte first. The record carries the address and
 * not the contents, so it has a meaning only where that address is valid.
 */
#include "ZelBasic/ZelMemoryPoolHandle.h"

#include <cstdint>

#include "ZelBasic/DebugInfo.h"

ZelMemoryPoolHandle::~ZelMemoryPoolHandle() = default;

void* ZelMemoryPoolHandle::getBuffer() const
{
    if (m_block == nullptr) {
        DebugInfo::reportAssert("ZelMemoryPoolHandle", 31);
    }
    return m_block;
}

long ZelMemoryPoolHandle::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    if (buffer == nullptr || size < kSerializedSize) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return 0;
    }
    std::int32_t sizeClass = m_sizeClass;
    ZelObject::serialize(&sizeClass, buffer, size, toBuffer);
    unsigned char* address = buffer + 4;
    if (toBuffer) {
        std::uintptr_t value = reinterpret_cast<std::uintptr_t>(m_block);
        for (std::size_t i = 0; i < sizeof(void*); ++i) {
            address[i] = static_cast<unsigned char>(value & 0xFFu);
            value >>= 8;
        }
        return kSerializedSize;
    }
    std::uintptr_t value = 0;
    // The index is unsigned, so the decrement sits in the test: the loop runs from the highest
    // byte down to 0 without wrapping.
    for (std::size_t i = sizeof(void*); i-- > 0;) {
        value = (value << 8) | address[i];
    }
    // A class outside 0 to 31 empties the handle, yet the record still counts as consumed.
    if (sizeClass < 0 || sizeClass > 31) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, sizeClass);
        m_sizeClass = 0;
        m_block = nullptr;
        return kSerializedSize;
    }
    m_sizeClass = sizeClass;
    m_block = reinterpret_cast<void*>(value);
    return kSerializedSize;
}
