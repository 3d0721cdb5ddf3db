/*
 * Hands out memory blocks in power-of-two sizes and keeps returned ones on a free list per size
 * class, so that later requests of that class can reuse them. Allocating takes the head of the
 * list or, when it is empty, a new heap block; freeing appends the block to the tail. The handle
 * carries block and class between the two calls, and both run under the shared pool mutex.
 */
#include "ZelBasic/ZelMemoryPool.h"

#include <new>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelPoolMutex.h"

ZelMemoryPool& ZelMemoryPool::instance()
{
    // The static is a pointer, so program exit does not run the pool's destructor and handles
    // freed during static destruction still find the pool.
    static ZelMemoryPool* const pool = new ZelMemoryPool();
    return *pool;
}

ZelMemoryPool::ZelMemoryPool() : m_freeLists(kSizeClasses, nullptr) {}

ZelMemoryPool::~ZelMemoryPool()
{
    for (ZelList<void*>* list : m_freeLists) {
        if (list != nullptr) {
            for (void* block : *list) {
                ::operator delete(block);
            }
            delete list;
        }
    }
}

// Rounds up to the smallest k with 2^k >= size: 5 gives 3 (8 bytes), 0 and 1 give 0. A size beyond
// the largest class gives kSizeClasses, which allocate refuses.
std::int32_t ZelMemoryPool::sizeClassOf(std::size_t size)
{
    std::int32_t k = 0;
    while (k < kSizeClasses && (std::size_t{1} << k) < size) {
        ++k;
    }
    return k;
}

bool ZelMemoryPool::allocate(ZelMemoryPoolHandle& handle, std::size_t size)
{
    MutexLock lock(getPoolMutex());
    handle.m_sizeClass = 0;
    handle.m_block = nullptr;
    const std::int32_t k = sizeClassOf(size);
    if (k >= kSizeClasses) {
        DebugInfo::reportAssertFormatted("ZelMemoryPool", 95, "%zu", size);
        return false;
    }
    handle.m_sizeClass = k;
    ZelList<void*>*& list = m_freeLists[k];
    if (list == nullptr) {
        list = new ZelList<void*>();
    }
    if (ZelList<void*>::Node* head = list->getHead()) {
        handle.m_block = head->value;
        list->removeHead();
    } else {
        handle.m_block = ::operator new(std::size_t{1} << k);
    }
    return true;
}

void ZelMemoryPool::free(ZelMemoryPoolHandle& handle)
{
    MutexLock lock(getPoolMutex());
    const std::int32_t k = handle.m_sizeClass;
    if (handle.m_block == nullptr || k < 0 || k >= kSizeClasses) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    ZelList<void*>*& list = m_freeLists[k];
    if (list == nullptr) {
        list = new ZelList<void*>();
    }
    list->addTail(handle.m_block);
    // Clearing the block makes a second free of the same handle end in the assert above instead of
    // listing the block twice.
    handle.m_block = nullptr;
}

long ZelMemoryPool::freeBlockCount(std::int32_t sizeClass) const
{
    MutexLock lock(getPoolMutex());
    if (sizeClass < 0 || sizeClass >= kSizeClasses || m_freeLists[sizeClass] == nullptr) {
        return 0;
    }
    return m_freeLists[sizeClass]->count();
}

ZelMemoryPoolAccess::ZelMemoryPoolAccess()
{
    ZelMemoryPool::instance();
}

bool ZelMemoryPoolAccess::allocate(ZelMemoryPoolHandle& handle, std::size_t size)
{
    return ZelMemoryPool::instance().allocate(handle, size);
}

void ZelMemoryPoolAccess::free(ZelMemoryPoolHandle& handle)
{
    ZelMemoryPool::instance().free(handle);
}
