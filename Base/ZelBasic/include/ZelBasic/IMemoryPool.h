// The interface of a pool of fixed-size blocks.
#ifndef ZELBASIC_IMEMORYPOOL_H
#define ZELBASIC_IMEMORYPOOL_H

#include <cstddef>

namespace zel {
namespace memory {

class IMemoryPool {
public:
    // A block of the pool's block size (the requested size may be ignored),
    // or null when the pool cannot grow.
    virtual void* allocate(std::size_t size) = 0;
    // Gives a block of this pool back.
    virtual void free(void* block) = 0;
    virtual ~IMemoryPool() = default;
};

} // namespace memory
} // namespace zel

#endif
