#include "ZelBasic/NonBlockingWriteManager.h"

#include "ZelBasic/DebugInfo.h"

namespace {
constexpr std::int32_t kCounterRange = (1 << 30) - 1;
// The counter must hold at least two full rounds of the buffers (a wrap limit
// of 4n or more), or a reader lapped once could not be told.
constexpr std::int32_t kLargestCount = kCounterRange / 4;

std::int32_t usableCount(std::int32_t n)
{
    if (n < 2) {
        DebugInfo::reportAssertValue("NonBlockingWriteManager", 27, n);
    } else if (n > 32) {
        DebugInfo::reportAssertValue("NonBlockingWriteManager", 31, n);
    }
    if (n < 1) {
        return 1;
    }
    return n > kLargestCount ? kLargestCount : n;
}
} // namespace

NonBlockingWriteManager::NonBlockingWriteManager(std::int32_t bufferCount)
    : NonBlockingWriteManager(bufferCount, 0)
{
}

NonBlockingWriteManager::NonBlockingWriteManager(std::int32_t bufferCount, std::int32_t counter)
    : m_counter(0),
      m_start(0),
      m_bufferCount(usableCount(bufferCount)),
      m_wrapLimit(m_bufferCount * (kCounterRange / (2 * m_bufferCount)) * 2)
{
    if (counter < 0 || counter >= m_wrapLimit || (counter & 1) != 0) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, counter);
        counter = 0;
    }
    m_counter.store(counter);
    m_start = counter;
}

std::int32_t NonBlockingWriteManager::beginWrite()
{
    const std::int32_t a = m_counter.fetch_add(1, std::memory_order_acq_rel);
    if ((a & 1) != 0) {
        DebugInfo::reportAssert("NonBlockingWriteManager", 43);
    }
    m_start = a;
    return (a / 2) % m_bufferCount;
}

void NonBlockingWriteManager::endWrite()
{
    std::int32_t next = m_start + 2;
    if (next >= m_wrapLimit) {
        next = 0;
    }
    m_counter.exchange(next, std::memory_order_release);
}

std::int32_t NonBlockingWriteManager::snapshot() const
{
    return m_counter.load(std::memory_order_acquire);
}

std::int32_t NonBlockingWriteManager::newestBuffer(std::int32_t snapshot) const
{
    std::int32_t a = snapshot;
    if (a < 2) {
        a += m_wrapLimit;
    }
    return (a / 2 - 1) % m_bufferCount;
}

bool NonBlockingWriteManager::isStillValid(std::int32_t snapshot) const
{
    // A read-modify-write that changes nothing: as a release it keeps the
    // reader's copy before it, and a write that begins after it sees it.
    std::int32_t b = m_counter.fetch_add(0, std::memory_order_acq_rel);
    if (b < snapshot) {
        b += m_wrapLimit;
    }
    return b - (snapshot & ~1) <= 2 * m_bufferCount - 2;
}
