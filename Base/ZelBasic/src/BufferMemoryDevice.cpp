#include "ZelBasic/BufferMemoryDevice.h"

#include <cstring>

#include "ZelBasic/DebugInfo.h"

namespace zel::memory {

namespace {
const char* const kBufferMemoryDeviceSource = "BufferMemoryDevice.cpp";
}

BufferMemoryDevice::BufferMemoryDevice(std::int32_t blockCount, std::uint32_t blockSize, void* data)
    : m_blockCount(blockCount < 0 ? 0 : blockCount),
      m_blockSize(blockSize),
      m_data(static_cast<std::uint8_t*>(data)),
      m_ownsData(data == nullptr)
{
    if (m_ownsData) {
        const std::size_t size = static_cast<std::size_t>(m_blockCount) * m_blockSize;
        m_data = new std::uint8_t[size > 0 ? size : 1]();
    }
}

BufferMemoryDevice::~BufferMemoryDevice()
{
    if (m_ownsData) {
        delete[] m_data;
    }
}

std::uint8_t* BufferMemoryDevice::locate(std::int32_t block, std::int32_t offset, std::int32_t length,
                                         std::int32_t blockLine, std::int32_t rangeLine) const
{
    if (block < 0 || block >= m_blockCount) {
        DebugInfo::reportAssertValue(kBufferMemoryDeviceSource, blockLine, block);
        return nullptr;
    }
    const std::int64_t end = static_cast<std::int64_t>(offset) + length;
    if (offset < 0 || end > static_cast<std::int64_t>(m_blockSize)) {
        DebugInfo::reportAssertValue(kBufferMemoryDeviceSource, rangeLine, static_cast<std::int32_t>(end));
        return nullptr;
    }
    return m_data + static_cast<std::size_t>(block) * m_blockSize + static_cast<std::size_t>(offset);
}

void BufferMemoryDevice::read(std::int32_t block, std::int32_t offset, void* destination, std::int32_t length)
{
    std::uint8_t* at = locate(block, offset, length, 52, 58);
    if (at != nullptr && length > 0) {
        std::memcpy(destination, at, static_cast<std::size_t>(length));
    }
}

void BufferMemoryDevice::write(std::int32_t block, std::int32_t offset, const void* source, std::int32_t length)
{
    std::uint8_t* at = locate(block, offset, length, 70, 76);
    if (at != nullptr && length > 0) {
        std::memcpy(at, source, static_cast<std::size_t>(length));
    }
}

void BufferMemoryDevice::clear(std::int32_t block, std::int32_t offset, std::int32_t length)
{
    std::uint8_t* at = locate(block, offset, length, 89, 95);
    if (at != nullptr && length > 0) {
        std::memset(at, 0, static_cast<std::size_t>(length));
    }
}

std::int32_t BufferMemoryDevice::getSize() const
{
    return static_cast<std::int32_t>(static_cast<std::int64_t>(m_blockCount) * m_blockSize);
}

} // namespace zel::memory
