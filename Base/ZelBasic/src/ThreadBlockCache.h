// The per-thread caches of free blocks in front of the process-wide object
// pools (see SmallObject.h).
#ifndef ZELBASIC_SRC_THREADBLOCKCACHE_H
#define ZELBASIC_SRC_THREADBLOCKCACHE_H

#include <cstddef>

#include "ZelBasic/IMemoryPool.h"

namespace zel {
namespace memory {
namespace detail {

// A block of the pool for the calling thread: from its cache when it holds
// one, else from the pool (null when the pool cannot grow).
void* takeCachedBlock(IMemoryPool& pool, std::size_t blockSize);

// Keeps a free block in the calling thread's cache when the thread caches
// blocks of that pool; false when the caller must free it to the pool.
bool keepCachedBlock(IMemoryPool* pool, void* block);

} // namespace detail
} // namespace memory
} // namespace zel

#endif
