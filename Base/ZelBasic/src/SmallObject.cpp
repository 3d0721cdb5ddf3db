#include "ZelBasic/SmallObject.h"

#include <cstdint>
#include <cstring>
#include <limits>

#include "ZelBasic/SmallObjectExceptions.h"
#include "ZelBasic/StackTraceDecorator.h"
#include "ThreadBlockCache.h"

namespace zel::memory::detail {

namespace {
std::uint32_t clampTo32(std::size_t value)
{
    return value > std::numeric_limits<std::uint32_t>::max()
               ? std::numeric_limits<std::uint32_t>::max()
               : static_cast<std::uint32_t>(value);
}
} // namespace

void throwBadBlockSize(std::size_t requested, std::size_t maxBlockSize)
{
    throw zel::exception::StackTraceDecorator<BadBlockSizeException>(
        BadBlockSizeException(clampTo32(requested), clampTo32(maxBlockSize)));
}

void throwPoolExhausted()
{
    throw zel::exception::StackTraceDecorator<ooops>(ooops());
}

void* allocateObject(std::size_t size, std::size_t blockSize, IMemoryPool& pool, bool processWide)
{
    if (size > blockSize - kBlockHeaderSize) {
        const std::size_t requested =
            size > std::numeric_limits<std::size_t>::max() - kBlockHeaderSize
                ? std::numeric_limits<std::size_t>::max()
                : size + kBlockHeaderSize;
        throwBadBlockSize(requested, blockSize);
    }
    void* block = processWide ? takeCachedBlock(pool, blockSize) : pool.allocate(size + kBlockHeaderSize);
    if (block == nullptr) {
        throwPoolExhausted();
    }
    IMemoryPool* owner = &pool;
    std::memcpy(block, &owner, sizeof owner);
    return static_cast<unsigned char*>(block) + kBlockHeaderSize;
}

void releaseObject(void* object) noexcept
{
    if (object == nullptr) {
        return;
    }
    unsigned char* block = static_cast<unsigned char*>(object) - kBlockHeaderSize;
    IMemoryPool* owner = nullptr;
    std::memcpy(&owner, block, sizeof owner);
    if (!keepCachedBlock(owner, block)) {
        owner->free(block);
    }
}

} // namespace zel::memory::detail
