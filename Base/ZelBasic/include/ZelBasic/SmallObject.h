// SmallObject: base class whose class-level new and delete take every object
// of a derived class from a pool of N-byte blocks.
//
//     class TraceEvent : public zel::memory::SmallObject<128> { ... };
//     TraceEvent* e = new TraceEvent;          // from the process-wide pool
//     TraceEvent* f = new (&myPool) TraceEvent; // from a pool of one's own
//     delete e; delete f;                       // back to the giving pool
//
// Block layout: the block starts with the address of the pool that gave it
// (kBlockHeaderSize bytes, the width of a pointer, so that the object stays
// pointer-aligned); the object follows. Every object takes a whole block,
// so an object may be at most N - kBlockHeaderSize bytes, and a class that
// needs more than pointer alignment must not be pooled.
//
// Each thread keeps the blocks it freed of the process-wide pools in a small
// cache of its own (at most 64 KiB of blocks per pool) and takes from there
// first, so that steady allocation and release on one thread does not touch
// the pool's lock. An empty cache is filled with a batch of the pool's free
// blocks and a full one gives a batch back, each under one lock of the pool,
// so that objects made on one thread and deleted on another take the lock
// once per batch. Whatever a cache holds goes back to its pool when the
// thread ends. Blocks of private pools always go straight back to them.
#ifndef ZELBASIC_SMALLOBJECT_H
#define ZELBASIC_SMALLOBJECT_H

#include <cstddef>

#include "ZelBasic/BoostMemoryPool.h"
#include "ZelBasic/CriticalSection.h"
#include "ZelBasic/IMemoryPool.h"

namespace zel::memory {

constexpr std::size_t kBlockHeaderSize = sizeof(IMemoryPool*);

namespace detail {
// Throws StackTraceDecorator<BadBlockSizeException>(requested, maxBlockSize).
[[noreturn]] void throwBadBlockSize(std::size_t requested, std::size_t maxBlockSize);
// Throws StackTraceDecorator<ooops>.
[[noreturn]] void throwPoolExhausted();

// Takes a block of blockSize bytes for an object of the given size and
// returns the object's address behind the block header. A process-wide pool
// (one that lives to the end of the program) is served through the calling
// thread's cache; any other pool directly.
void* allocateObject(std::size_t size, std::size_t blockSize, IMemoryPool& pool, bool processWide);
// Gives the block of an object back to the pool named in its header (through
// the thread's cache for a process-wide pool); null is ignored.
void releaseObject(void* object) noexcept;
} // namespace detail

// N: the block size. Pool: the pool type of the process-wide pool of this
// size class, constructible from a zel::thread::CriticalSection.
template <std::size_t N, class Pool = BoostMemoryPool<N, zel::thread::CriticalSection>>
class SmallObject {
    static_assert(N > kBlockHeaderSize, "a block must hold its header and an object");

public:
    static constexpr std::size_t kBlockSize = N;

    virtual ~SmallObject() = default;

    // Throws StackTraceDecorator<BadBlockSizeException> when size does not
    // fit a block, StackTraceDecorator<ooops> when the pool cannot grow.
    static void* operator new(std::size_t size)
    {
        return detail::allocateObject(size, N, defaultPool(), true);
    }

    // The same from the given pool, or from the default pool for null.
    static void* operator new(std::size_t size, IMemoryPool* pool)
    {
        if (pool == nullptr) {
            return detail::allocateObject(size, N, defaultPool(), true);
        }
        return detail::allocateObject(size, N, *pool, false);
    }

    static void operator delete(void* object) noexcept { detail::releaseObject(object); }
    // Used when a constructor throws after the pool form of new.
    static void operator delete(void* object, IMemoryPool* /*pool*/) noexcept
    {
        detail::releaseObject(object);
    }

    // The process-wide pool of this size class, created on first use and
    // never destroyed (objects may be deleted during program exit).
    static Pool& defaultPool()
    {
        static Pool* const pool = new Pool(zel::thread::CriticalSection("BoostMemoryPool"));
        return *pool;
    }
};

} // namespace zel::memory

#endif
