// The per-thread caches of free blocks in front of the process-wide object
// pools (see SmallObject.h).
#ifndef ZELBASIC_SRC_THREADBLOCKCACHE_H
#define ZELBASIC_SRC_THREADBLOCKCACHE_H

#include <cstddef>

#include "ZelBasic/IMemoryPool.h"

namespace zel::memory::detail {

// A block of the pool for the calling thread: from its cache when it holds
// one, else from the pool, which fills the empty cache with a batch of the
// blocks it holds free under one lock (null when the pool cannot grow).
void* takeCachedBlock(IMemoryPool& pool, std::size_t blockSize);

// Keeps a free block in the calling thread's cache when the pool is one of
// the process-wide pools served through the caches, whether or not this
// thread took blocks of it; a full cache first gives a batch of its blocks
// back under one lock. False when the caller must free the block to
// the pool.
bool keepCachedBlock(IMemoryPool* pool, void* block);

} // namespace zel::memory::detail

#endif
