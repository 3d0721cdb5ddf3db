// ZelMemoryPool: the process-wide pool of raw buffers whose sizes are powers
// of two, handed out through ZelMemoryPoolHandle; ZelMemoryPoolAccess is its
// front. Freed blocks are kept for the next request of their size and never
// go back to the heap. The pool serializes on the installed "ZelPoolMutex"
// (ZelPoolMutex.h).
//
//     ZelMemoryPoolAccess pool;
//     ZelMemoryPoolHandle handle;
//     if (pool.allocate(handle, 5000)) {    // a block of 8192 bytes
//         fill(handle.getBuffer());
//         pool.free(handle);
//     }
#ifndef ZELBASIC_ZELMEMORYPOOL_H
#define ZELBASIC_ZELMEMORYPOOL_H

#include <cstddef>
#include <cstdint>

#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelMemoryPoolHandle.h"
#include "ZelBasic/ZelVector.h"

class ZelMemoryPool {
public:
    static constexpr std::int32_t kSizeClasses = 32;

    // The process-wide pool, created on first use and never destroyed.
    static ZelMemoryPool& instance();

    ZelMemoryPool();
    ~ZelMemoryPool();
    ZelMemoryPool(const ZelMemoryPool&) = delete;
    ZelMemoryPool& operator=(const ZelMemoryPool&) = delete;

    // Gives the handle a block of 2^k bytes, k the smallest class with
    // 2^k >= size (a size of 0 counts as 1): the oldest freed block of that
    // class, or a new one from the heap (std::bad_alloc when the heap has
    // none). A size beyond the largest class (2^31 bytes) is a failed
    // check: the handle stays empty and the answer is false.
    bool allocate(ZelMemoryPoolHandle& handle, std::size_t size);

    // Keeps the handle's block for its class and empties the handle. A
    // handle without block is a failed check.
    void free(ZelMemoryPoolHandle& handle);

    // The class of a size: the smallest k with 2^k >= size; kSizeClasses
    // when the size is too big for every class.
    static std::int32_t sizeClassOf(std::size_t size);

    // Number of free blocks kept for a class (0 for a class never used).
    long freeBlockCount(std::int32_t sizeClass) const;

private:
    ZelVector<ZelList<void*>*> m_freeLists;
};

// Stateless front of the process-wide pool; constructing one makes sure the
// pool exists.
class ZelMemoryPoolAccess {
public:
    ZelMemoryPoolAccess();

    bool allocate(ZelMemoryPoolHandle& handle, std::size_t size);
    void free(ZelMemoryPoolHandle& handle);
};

#endif
