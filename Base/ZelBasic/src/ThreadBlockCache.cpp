#include "ThreadBlockCache.h"

#include <cstdint>
#include <cstring>

namespace zel {
namespace memory {
namespace detail {

namespace {

constexpr int kMaxPoolsPerThread = 8;
constexpr std::size_t kCacheBytesPerPool = 64 * 1024;
constexpr std::uint32_t kMinBlocksPerPool = 16;

// The free blocks of one pool kept by one thread, chained through their
// first bytes.
struct Cache {
    IMemoryPool* pool;
    void* head;
    std::uint32_t count;
    std::uint32_t limit;
};

// Plain data, so that it stays usable while the thread's other
// thread-local objects are being destroyed.
struct ThreadCaches {
    Cache caches[kMaxPoolsPerThread];
    int used;
    bool retired;
};

thread_local ThreadCaches t_caches;

void* nextOf(void* block)
{
    void* next = nullptr;
    std::memcpy(&next, block, sizeof next);
    return next;
}

void setNext(void* block, void* next)
{
    std::memcpy(block, &next, sizeof next);
}

void releaseBlocks(Cache& cache, std::uint32_t keep)
{
    while (cache.count > keep) {
        void* block = cache.head;
        cache.head = nextOf(block);
        --cache.count;
        cache.pool->free(block);
    }
}

// Gives every cached block back when the thread ends; from then on the
// thread uses the pools directly.
struct Retirement {
    ~Retirement()
    {
        ThreadCaches& caches = t_caches;
        caches.retired = true;
        for (int i = 0; i < caches.used; ++i) {
            releaseBlocks(caches.caches[i], 0);
        }
        caches.used = 0;
    }
};

thread_local Retirement t_retirement;

Cache* findCache(const IMemoryPool* pool)
{
    ThreadCaches& caches = t_caches;
    for (int i = 0; i < caches.used; ++i) {
        if (caches.caches[i].pool == pool) {
            return &caches.caches[i];
        }
    }
    return nullptr;
}

Cache* findOrAddCache(IMemoryPool& pool, std::size_t blockSize)
{
    if (Cache* cache = findCache(&pool)) {
        return cache;
    }
    ThreadCaches& caches = t_caches;
    if (caches.retired || caches.used == kMaxPoolsPerThread) {
        return nullptr;
    }
    // Makes sure the cache is emptied when the thread ends.
    static_cast<void>(&t_retirement);
    const std::size_t fit = blockSize > 0 ? kCacheBytesPerPool / blockSize : kMinBlocksPerPool;
    Cache& cache = caches.caches[caches.used++];
    cache.pool = &pool;
    cache.head = nullptr;
    cache.count = 0;
    cache.limit = fit > kMinBlocksPerPool ? static_cast<std::uint32_t>(fit) : kMinBlocksPerPool;
    return &cache;
}

} // namespace

void* takeCachedBlock(IMemoryPool& pool, std::size_t blockSize)
{
    Cache* cache = findOrAddCache(pool, blockSize);
    if (cache == nullptr || cache->head == nullptr) {
        return pool.allocate(blockSize);
    }
    void* block = cache->head;
    cache->head = nextOf(block);
    --cache->count;
    return block;
}

bool keepCachedBlock(IMemoryPool* pool, void* block)
{
    Cache* cache = findCache(pool);
    if (cache == nullptr) {
        return false;
    }
    setNext(block, cache->head);
    cache->head = block;
    if (++cache->count > cache->limit) {
        releaseBlocks(*cache, cache->limit / 2);
    }
    return true;
}

} // namespace detail
} // namespace memory
} // namespace zel
