// The engine's memory in use: one counter for every engine of the program.
// Every engine object and every list buffer of the engine is allocated
// through here and adds its size plus kFbdBookkeeping bytes; its release
// subtracts the same amount, so the counter is back where it was once a
// program is gone.
//
//   FbdAllocated         base of the engine's objects (class operator new
//                        and sized delete count them)
//   FbdAllocator<T>      the allocator of the engine's lists
//
// Only the thread that runs the engines touches the counter.
#ifndef HELVIKFBD_FBDMEMORY_H
#define HELVIKFBD_FBDMEMORY_H

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace helvikfbd {

constexpr std::size_t kFbdBookkeeping = 4;

// The bytes in use by all engines, bookkeeping included.
std::uint32_t fbdMemoryInUse();

void* fbdAllocate(std::size_t size);
void fbdRelease(void* pointer, std::size_t size) noexcept;

class FbdAllocated {
public:
    static void* operator new(std::size_t size) { return fbdAllocate(size); }
    static void operator delete(void* pointer, std::size_t size) noexcept { fbdRelease(pointer, size); }

protected:
    FbdAllocated() = default;
    ~FbdAllocated() = default;
};

template <class T>
class FbdAllocator {
public:
    typedef T value_type;

    FbdAllocator() noexcept = default;
    template <class U>
    FbdAllocator(const FbdAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(fbdAllocate(count * sizeof(T))); }
    void deallocate(T* pointer, std::size_t count) noexcept { fbdRelease(pointer, count * sizeof(T)); }

    template <class U>
    bool operator==(const FbdAllocator<U>&) const noexcept
    {
        return true;
    }
    template <class U>
    bool operator!=(const FbdAllocator<U>&) const noexcept
    {
        return false;
    }
};

// A list of the engine. Lists grow by doubling (reserve gives the first
// capacity).
template <class T>
using FbdList = std::vector<T, FbdAllocator<T>>;

} // namespace helvikfbd

#endif
