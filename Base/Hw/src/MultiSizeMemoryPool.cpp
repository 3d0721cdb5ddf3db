/*
 * Hands out blocks whose sizes are powers of two and keeps returned ones in a list per size class
 * for reuse. allocate() records each block with its class in m_handedOut, and free() uses that
 * record to find the list, so callers pass no size. Both work under the pool's lock.
 */
#include "Hw/MultiSizeMemoryPool.h"

#include "ZelBasic/DebugInfo.h"

namespace zel::memory {

namespace {
constexpr int kMaxClasses = 32;
}

MultiSizeMemoryPool::MultiSizeMemoryPool(std::unique_ptr<ZelMutexBase> lock, int classCount)
    : m_lock(std::move(lock)),
      m_classCount(classCount < 0 ? 0 : (classCount > kMaxClasses ? kMaxClasses : classCount)),
      m_free(static_cast<std::size_t>(m_classCount))
{
}

// Blocks still handed out are deleted too, so no pointer from the pool may be used after it.
MultiSizeMemoryPool::~MultiSizeMemoryPool()
{
    for (auto& list : m_free) {
        for (std::uint8_t* block : list) {
            delete[] block;
        }
    }
    for (auto& entry : m_handedOut) {
        delete[] static_cast<std::uint8_t*>(entry.first);
    }
}

// The smallest k with 2^k >= size: 100 gives 7 (128 bytes), 128 also gives 7, 0 and 1 give 0.
int MultiSizeMemoryPool::sizeClassOf(std::size_t size)
{
    int k = 0;
    while (k < 63 && (std::uint64_t{1} << k) < size) {
        ++k;
    }
    return k;
}

void* MultiSizeMemoryPool::allocate(std::size_t size)
{
    MutexLock lock(m_lock.get());
    const int k = sizeClassOf(size);
    if (k >= m_classCount) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, size > 0x7FFFFFFFu ? 0x7FFFFFFF : size);
        return nullptr;
    }
    std::deque<std::uint8_t*>& list = m_free[static_cast<std::size_t>(k)];
    std::uint8_t* block = nullptr;
    if (list.empty()) {
        block = new std::uint8_t[std::size_t{1} << k];
    } else {
        block = list.front();
        list.pop_front();
    }
    m_handedOut.emplace(block, k);
    return block;
}

void MultiSizeMemoryPool::free(void* block)
{
    MutexLock lock(m_lock.get());
    const auto found = m_handedOut.find(block);
    // A pointer that is not handed out, such as null or a block already returned, is ignored.
    if (found == m_handedOut.end()) {
        return;
    }
    m_free[static_cast<std::size_t>(found->second)].push_back(static_cast<std::uint8_t*>(block));
    m_handedOut.erase(found);
}

} // namespace zel::memory
