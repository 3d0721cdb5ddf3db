// A pool of N-byte blocks over Boost's simple segregated storage, guarded by
// a locking policy.
#ifndef ZELBASIC_BOOSTMEMORYPOOL_H
#define ZELBASIC_BOOSTMEMORYPOOL_H

#include <cstddef>
#include <mutex>
#include <new>
#include <vector>

#include <boost/pool/pool.hpp>

#include "ZelBasic/CriticalSection.h"
#include "ZelBasic/IMemoryPool.h"

namespace zel::memory {

// Every block is N bytes whatever size is asked for. The pool grows by
// chunks: the first holds 32 blocks and each further one twice the blocks of
// the one before. Freed blocks go back to the pool; chunks go back to the
// heap only when the pool is destroyed. Blocks may be freed on another
// thread than the one that took them. A batch of blocks is taken or given
// back under one lock. Freed blocks are kept in an array and handed out
// again first, the most recent first, so that taking a batch of them reads
// no block: blocks freed by another thread are not in the taking thread's
// memory cache, and following a free list through them would wait for each
// in turn. The array makes room for a chunk's blocks when the pool grows,
// so that giving blocks back never allocates.
//
// LockingPolicy: a copyable class with lock and unlock (recursive for its
// owning thread), such as zel::thread::CriticalSection.
template <std::size_t N, class LockingPolicy = zel::thread::CriticalSection>
class BoostMemoryPool : public IMemoryPool {
public:
    static constexpr std::size_t kBlockSize = N;
    static constexpr std::size_t kStartChunkBlocks = 32;

    explicit BoostMemoryPool(const LockingPolicy& lock)
        : m_pool(N, kStartChunkBlocks, 0), m_lock(lock)
    {
    }
    BoostMemoryPool(const BoostMemoryPool&) = delete;
    BoostMemoryPool& operator=(const BoostMemoryPool&) = delete;

    // A free block, growing the pool by a chunk when it holds none; null
    // when the heap gives no chunk.
    void* allocate(std::size_t /*size*/) override
    {
        std::lock_guard<LockingPolicy> guard(m_lock);
        void* block = takeFreeBlock();
        if (block != nullptr) {
            ++m_blocksInUse;
        }
        return block;
    }

    // The first block as allocate gives it, then free blocks while the pool
    // holds any.
    std::size_t allocateBatch(std::size_t /*size*/, void** blocks, std::size_t count) override
    {
        if (count == 0) {
            return 0;
        }
        std::lock_guard<LockingPolicy> guard(m_lock);
        blocks[0] = takeFreeBlock();
        if (blocks[0] == nullptr) {
            return 0;
        }
        std::size_t taken = 1;
        while (taken < count && !m_freed.empty()) {
            blocks[taken++] = m_freed.back();
            m_freed.pop_back();
        }
        while (taken < count && m_pool.hasFreeBlock()) {
            blocks[taken++] = m_pool.malloc();
        }
        m_blocksInUse += taken;
        return taken;
    }

    // Takes the block back. The block must come from this pool.
    void free(void* block) override
    {
        if (block != nullptr) {
            freeBatch(&block, 1);
        }
    }

    // Takes the blocks back (null ones skipped) under one lock.
    void freeBatch(void* const* blocks, std::size_t count) override
    {
        bool last = false;
        {
            std::lock_guard<LockingPolicy> guard(m_lock);
            for (std::size_t i = 0; i < count; ++i) {
                if (blocks[i] == nullptr) {
                    continue;
                }
                if (m_freed.size() < m_freed.capacity()) {
                    m_freed.push_back(blocks[i]);
                } else {
                    m_pool.free(blocks[i]);
                }
                --m_blocksInUse;
            }
            last = m_released && m_blocksInUse == 0;
        }
        if (last) {
            delete this;
        }
    }

    // Blocks handed out and not freed yet.
    std::size_t getBlocksInUse()
    {
        std::lock_guard<LockingPolicy> guard(m_lock);
        return m_blocksInUse;
    }

    // Gives up a pool made with new: it deletes itself at once when no block
    // is out, else when the last one comes back.
    void release()
    {
        bool now = false;
        {
            std::lock_guard<LockingPolicy> guard(m_lock);
            m_released = true;
            now = m_blocksInUse == 0;
        }
        if (now) {
            delete this;
        }
    }

    // Number of blocks of the chunk the pool will allocate next.
    std::size_t getNextChunkBlocks()
    {
        std::lock_guard<LockingPolicy> guard(m_lock);
        return m_pool.get_next_size();
    }

    // Whether the block lies in one of this pool's chunks.
    bool isFrom(void* block)
    {
        std::lock_guard<LockingPolicy> guard(m_lock);
        return m_pool.is_from(block);
    }

private:
    // A freed block, else a block of a chunk not used yet; when there is
    // none the pool grows by a chunk, which the array of freed blocks
    // makes room for first. Null when the heap gives no room.
    void* takeFreeBlock()
    {
        if (!m_freed.empty()) {
            void* block = m_freed.back();
            m_freed.pop_back();
            return block;
        }
        if (m_pool.hasFreeBlock()) {
            return m_pool.malloc();
        }
        const std::size_t chunkBlocks = m_chunkBlocks + m_pool.get_next_size();
        try {
            m_freed.reserve(chunkBlocks);
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
        void* block = m_pool.malloc();
        if (block != nullptr) {
            m_chunkBlocks = chunkBlocks;
        }
        return block;
    }

    // Boost's pool, which tells whether its free list holds a block.
    class Storage : public boost::pool<boost::default_user_allocator_new_delete> {
    public:
        using Base = boost::pool<boost::default_user_allocator_new_delete>;
        using Base::Base;
        bool hasFreeBlock() const { return !store().empty(); }
    };

    Storage m_pool;
    // Freed blocks; the most recent last.
    std::vector<void*> m_freed;
    // Blocks of all chunks (at most: a chunk may come out smaller when the
    // heap is short).
    std::size_t m_chunkBlocks = 0;
    LockingPolicy m_lock;
    std::size_t m_blocksInUse = 0;
    bool m_released = false;
};

} // namespace zel::memory

#endif
