#include "HelvikFbd/FbdMemory.h"

namespace helvikfbd {

namespace {
std::uint32_t gFbdMemoryInUse = 0;
} // namespace

std::uint32_t fbdMemoryInUse()
{
    return gFbdMemoryInUse;
}

void* fbdAllocate(std::size_t size)
{
    void* pointer = ::operator new(size);
    gFbdMemoryInUse += static_cast<std::uint32_t>(size + kFbdBookkeeping);
    return pointer;
}

void fbdRelease(void* pointer, std::size_t size) noexcept
{
    if (pointer == nullptr) {
        return;
    }
    ::operator delete(pointer);
    gFbdMemoryInUse -= static_cast<std::uint32_t>(size + kFbdBookkeeping);
}

} // namespace helvikfbd
