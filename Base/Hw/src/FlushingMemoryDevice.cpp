#include "Hw/FlushingMemoryDevice.h"

#include <algorithm>

#include <sys/mman.h>
#include <unistd.h>

#include "ZelBasic/DebugInfo.h"

namespace zel::memory {

namespace {

const char kFlushingMemoryDeviceSource[] = "FlushingMemoryDevice";

std::uintptr_t pageSize()
{
    static const std::uintptr_t s_pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    return s_pageSize;
}

} // namespace

FlushingMemoryDevice::FlushingMemoryDevice(std::int32_t blockCount, std::uint32_t blockSize, void* memory)
    : BufferMemoryDevice(blockCount, blockSize, memory),
      m_memory(static_cast<std::uint8_t*>(memory)),
      m_length(static_cast<std::int64_t>(getBlockCount()) * blockSize)
{
}

FlushingMemoryDevice::~FlushingMemoryDevice() = default;

void FlushingMemoryDevice::write(std::int32_t block, std::int32_t offset, const void* source, std::int32_t length)
{
    flushDeferred();
    BufferMemoryDevice::write(block, offset, source, length);
    flushRange(static_cast<std::int64_t>(block) * getBlockSize() + offset, length);
}

void FlushingMemoryDevice::clear(std::int32_t block, std::int32_t offset, std::int32_t length)
{
    flushDeferred();
    BufferMemoryDevice::clear(block, offset, length);
    flushRange(static_cast<std::int64_t>(block) * getBlockSize() + offset, length);
}

void FlushingMemoryDevice::writeDeferred(std::int32_t block, std::int32_t offset, const void* source,
                                         std::int32_t length)
{
    BufferMemoryDevice::write(block, offset, source, length);
    // A range the buffer refused copied nothing.
    if (block < 0 || block >= getBlockCount() || offset < 0 || length <= 0 ||
        static_cast<std::int64_t>(offset) + length > static_cast<std::int64_t>(getBlockSize())) {
        return;
    }
    const std::int64_t begin = static_cast<std::int64_t>(block) * getBlockSize() + offset;
    const std::int64_t end = begin + length;
    const bool none = m_deferredBegin == m_deferredEnd;
    m_deferredBegin = none ? begin : std::min(m_deferredBegin, begin);
    m_deferredEnd = none ? end : std::max(m_deferredEnd, end);
}

void FlushingMemoryDevice::flush()
{
    m_deferredBegin = m_deferredEnd = 0;
    flushRange(0, m_length);
}

void FlushingMemoryDevice::flushDeferred()
{
    if (m_deferredBegin == m_deferredEnd) {
        return;
    }
    const std::int64_t begin = m_deferredBegin;
    const std::int64_t length = m_deferredEnd - m_deferredBegin;
    m_deferredBegin = m_deferredEnd = 0;
    flushRange(begin, length);
}

void FlushingMemoryDevice::flushRange(std::int64_t offset, std::int64_t length)
{
    if (length <= 0 || offset < 0 || offset + length > m_length) {
        return;
    }
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(m_memory + offset);
    const std::uintptr_t start = first - first % pageSize();
    const std::uintptr_t end = first + static_cast<std::uintptr_t>(length);
    if (::msync(reinterpret_cast<void*>(start), end - start, MS_SYNC) != 0) {
        DebugInfo::reportAssert(kFlushingMemoryDeviceSource, 52);
    }
}

} // namespace zel::memory
