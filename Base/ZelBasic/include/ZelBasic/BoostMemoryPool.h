// A pool of N-byte blocks over Boost's simple segregated storage, guarded by
// a locking policy.
#ifndef ZELBASIC_BOOSTMEMORYPOOL_H
#define ZELBASIC_BOOSTMEMORYPOOL_H

#include <cstddef>
#include <mutex>

#include <boost/pool/pool.hpp>

#include "ZelBasic/CriticalSection.h"
#include "ZelBasic/IMemoryPool.h"

namespace zel {
namespace memory {

// Every block is N bytes whatever size is asked for. The pool grows by
// chunks: the first holds 32 blocks and each further one twice the blocks of
// the one before. Freed blocks go back to the free list; chunks go back to
// the heap only when the pool is destroyed. Blocks may be freed on another
// thread than the one that took them. A batch of blocks is taken or given
// back under one lock.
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

    // Pops a block off the free list, growing the pool by a chunk when the
    // list is empty; null when the heap gives no chunk.
    void* allocate(std::size_t /*size*/) override
    {
        std::lock_guard<LockingPolicy> guard(m_lock);
        void* block = m_pool.malloc();
        if (block != nullptr) {
            ++m_blocksInUse;
        }
        return block;
    }

    // The first block as allocate gives it, then blocks off the free list
    // while it holds any.
    std::size_t allocateBatch(std::size_t /*size*/, void** blocks, std::size_t count) override
    {
        if (count == 0) {
            return 0;
        }
        std::lock_guard<LockingPolicy> guard(m_lock);
        blocks[0] = m_pool.malloc();
        if (blocks[0] == nullptr) {
            return 0;
        }
        std::size_t taken = 1;
        while (taken < count && m_pool.hasFreeBlock()) {
            blocks[taken++] = m_pool.malloc();
        }
        m_blocksInUse += taken;
        return taken;
    }

    // Pushes the block on the free list. The block must come from this pool.
    void free(void* block) override
    {
        if (block != nullptr) {
            freeBatch(&block, 1);
        }
    }

    // Pushes the blocks (null ones skipped) on the free list under one lock.
    void freeBatch(void* const* blocks, std::size_t count) override
    {
        bool last = false;
        {
            std::lock_guard<LockingPolicy> guard(m_lock);
            for (std::size_t i = 0; i < count; ++i) {
                if (blocks[i] != nullptr) {
                    m_pool.free(blocks[i]);
                    --m_blocksInUse;
                }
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
    // Boost's pool, which tells whether its free list holds a block.
    class Storage : public boost::pool<boost::default_user_allocator_new_delete> {
    public:
        using Base = boost::pool<boost::default_user_allocator_new_delete>;
        using Base::Base;
        bool hasFreeBlock() const { return !store().empty(); }
    };

    Storage m_pool;
    LockingPolicy m_lock;
    std::size_t m_blocksInUse = 0;
    bool m_released = false;
};

} // namespace memory
} // namespace zel

#endif
