#include "ThreadBlockCache.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>

namespace zel::memory::detail {

namespace {

constexpr int kMaxPoolsPerThread = 8;
constexpr int kMaxSharedPools = 16;
constexpr std::size_t kCacheBytesPerPool = 64 * 1024;
constexpr std::uint32_t kMinBlocksPerPool = 16;
// The most blocks a cache takes from or gives back to its pool under one
// lock of the pool.
constexpr std::uint32_t kMaxBatchBlocks = 32;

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

// The process-wide pools served through the caches and their block sizes,
// so that a thread that only frees blocks of one (the receiving end of
// objects made on another thread) caches them as well. Entries are added
// under the lock and never removed; readers see the first count of them.
struct SharedPool {
    std::atomic<IMemoryPool*> pool;
    std::size_t blockSize;
};

SharedPool g_sharedPools[kMaxSharedPools];
std::atomic<int> g_sharedPoolCount{0};
std::mutex g_sharedPoolsLock;

const SharedPool* findSharedPool(const IMemoryPool* pool)
{
    const int count = g_sharedPoolCount.load(std::memory_order_acquire);
    for (int i = 0; i < count; ++i) {
        if (g_sharedPools[i].pool.load(std::memory_order_relaxed) == pool) {
            return &g_sharedPools[i];
        }
    }
    return nullptr;
}

// Records a process-wide pool once. Beyond kMaxSharedPools pools, the blocks
// of the others are cached only by the threads that take them.
void sharePool(IMemoryPool& pool, std::size_t blockSize)
{
    if (findSharedPool(&pool) != nullptr) {
        return;
    }
    std::lock_guard<std::mutex> guard(g_sharedPoolsLock);
    const int count = g_sharedPoolCount.load(std::memory_order_relaxed);
    if (findSharedPool(&pool) != nullptr || count == kMaxSharedPools) {
        return;
    }
    g_sharedPools[count].blockSize = blockSize;
    g_sharedPools[count].pool.store(&pool, std::memory_order_relaxed);
    g_sharedPoolCount.store(count + 1, std::memory_order_release);
}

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

std::uint32_t batchOf(const Cache& cache)
{
    return cache.limit / 2 < kMaxBatchBlocks ? cache.limit / 2 : kMaxBatchBlocks;
}

// Gives all blocks but keep back to the pool, a batch at a time.
void releaseBlocks(Cache& cache, std::uint32_t keep)
{
    void* batch[kMaxBatchBlocks];
    while (cache.count > keep) {
        std::uint32_t n = 0;
        while (n < kMaxBatchBlocks && cache.count > keep) {
            batch[n++] = cache.head;
            cache.head = nextOf(cache.head);
            --cache.count;
        }
        cache.pool->freeBatch(batch, n);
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

// A new empty cache for the pool; null when the thread has ended or keeps
// caches for as many pools as it may.
Cache* addCache(IMemoryPool& pool, std::size_t blockSize)
{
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
    Cache* cache = findCache(&pool);
    if (cache == nullptr) {
        sharePool(pool, blockSize);
        cache = addCache(pool, blockSize);
        if (cache == nullptr) {
            return pool.allocate(blockSize);
        }
    }
    if (cache->head == nullptr) {
        void* batch[kMaxBatchBlocks];
        const std::size_t taken = pool.allocateBatch(blockSize, batch, batchOf(*cache));
        if (taken == 0) {
            return nullptr;
        }
        for (std::size_t i = 1; i < taken; ++i) {
            setNext(batch[i], cache->head);
            cache->head = batch[i];
        }
        cache->count += static_cast<std::uint32_t>(taken - 1);
        return batch[0];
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
        const SharedPool* shared = findSharedPool(pool);
        cache = shared != nullptr ? addCache(*pool, shared->blockSize) : nullptr;
        if (cache == nullptr) {
            return false;
        }
    }
    if (cache->count == cache->limit) {
        releaseBlocks(*cache, cache->limit - batchOf(*cache));
    }
    setNext(block, cache->head);
    cache->head = block;
    ++cache->count;
    return true;
}

} // namespace zel::memory::detail
