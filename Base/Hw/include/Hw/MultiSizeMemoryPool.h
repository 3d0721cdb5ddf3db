// A pool of raw buffers in power-of-two size classes: a request gets a block
// of the smallest class 2^k that holds it, taken from the class's free list
// (oldest freed first) or newly allocated. Freed blocks stay in the pool for
// the next request of their class and go back to the heap only when the pool
// is destroyed.
#ifndef HW_MULTISIZEMEMORYPOOL_H
#define HW_MULTISIZEMEMORYPOOL_H

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "ZelBasic/IMemoryPool.h"
#include "ZelBasic/ZelMutexBase.h"

namespace zel::memory {

class MultiSizeMemoryPool : public IMemoryPool {
public:
    // classCount classes 2^0 .. 2^(classCount - 1) bytes (at most 32), each
    // operation under the lock.
    MultiSizeMemoryPool(std::unique_ptr<ZelMutexBase> lock, int classCount);
    ~MultiSizeMemoryPool() override;
    MultiSizeMemoryPool(const MultiSizeMemoryPool&) = delete;
    MultiSizeMemoryPool& operator=(const MultiSizeMemoryPool&) = delete;

    // A block of at least size bytes; a size above the largest class is a
    // failed check and gives null.
    void* allocate(std::size_t size) override;
    // Takes a block of this pool back; an unknown block is ignored.
    void free(void* block) override;

    // The smallest k with 2^k >= size (0 for sizes 0 and 1).
    static int sizeClassOf(std::size_t size);

private:
    std::unique_ptr<ZelMutexBase> m_lock;
    int m_classCount;
    std::vector<std::deque<std::uint8_t*>> m_free;
    std::map<void*, int> m_handedOut;
};

} // namespace zel::memory

#endif
