// The interface of a pool of fixed-size blocks.
#ifndef ZELBASIC_IMEMORYPOOL_H
#define ZELBASIC_IMEMORYPOOL_H

#include <cstddef>

namespace zel::memory {

class IMemoryPool {
public:
    // A block of the pool's block size (the requested size may be ignored),
    // or null when the pool cannot grow.
    virtual void* allocate(std::size_t size) = 0;
    // Gives a block of this pool back.
    virtual void free(void* block) = 0;

    // Puts up to count blocks into blocks and returns how many: 0 when the
    // pool cannot give the first one (as allocate's null). Only the first
    // block may make the pool grow; the others are blocks it holds free, so
    // a batch grows the pool no more than a single block would. A pool that
    // cannot tell which blocks it holds free gives one block.
    virtual std::size_t allocateBatch(std::size_t size, void** blocks, std::size_t count)
    {
        if (count == 0) {
            return 0;
        }
        blocks[0] = allocate(size);
        return blocks[0] != nullptr ? 1 : 0;
    }
    // Gives count blocks of this pool back.
    virtual void freeBatch(void* const* blocks, std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i) {
            free(blocks[i]);
        }
    }

    virtual ~IMemoryPool() = default;
};

} // namespace zel::memory

#endif
