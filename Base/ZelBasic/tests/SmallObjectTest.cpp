#include "ZelBasic/SmallObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ZelBasic/SmallObjectExceptions.h"
#include "ZelBasic/StackTraceDecorator.h"

using zel::memory::BoostMemoryPool;
using zel::memory::IMemoryPool;
using zel::memory::kBlockHeaderSize;
using zel::memory::SmallObject;
using zel::memory::detail::BadBlockSizeException;
using zel::memory::detail::ooops;
using zel::thread::CriticalSection;

namespace {

// A pool of 128-byte blocks that counts what passes through it and can be
// made to refuse.
class CountingPool : public IMemoryPool {
public:
    void* allocate(std::size_t size) override
    {
        ++allocations;
        return refuse ? nullptr : m_inner.allocate(size);
    }
    void free(void* block) override
    {
        ++frees;
        m_inner.free(block);
    }

    int allocations = 0;
    int frees = 0;
    bool refuse = false;

private:
    BoostMemoryPool<128> m_inner{CriticalSection("CountingPool")};
};

struct Trace : SmallObject<128> {
    explicit Trace(int v = 0) : value(v) {}
    int value;
};

struct ThrowingSmallObject : SmallObject<128> {
    ThrowingSmallObject() { throw std::runtime_error("constructor fails"); }
};

template <std::size_t N>
void expectLimit()
{
    SCOPED_TRACE(N);
    void* fits = SmallObject<N>::operator new(N - kBlockHeaderSize);
    ASSERT_NE(fits, nullptr);
    std::memset(fits, 0xAB, N - kBlockHeaderSize);
    SmallObject<N>::operator delete(fits);

    const std::string expected = "SmallObject: Requested " + std::to_string(N + 1) +
                                 " bytes, but max block size is " + std::to_string(N) +
                                 " bytes. Stack trace = ";
    try {
        SmallObject<N>::operator new(N - kBlockHeaderSize + 1);
        FAIL() << "no exception";
    } catch (const zel::exception::StackTraceDecorator<BadBlockSizeException>& e) {
        EXPECT_EQ(e.getRequestedSize(), N + 1);
        EXPECT_EQ(e.getMaxBlockSize(), N);
        EXPECT_EQ(std::string(e.what()).rfind(expected, 0), 0u) << e.what();
        EXPECT_GT(e.getFrameCount(), 0u);
        EXPECT_EQ(e.what(), e.what());
    }
}

} // namespace

TEST(SmallObjectTest, ObjectMayFillTheBlockBehindItsHeader)
{
    expectLimit<128>();
    expectLimit<512>();
    expectLimit<4096>();
}

TEST(SmallObjectTest, OversizedRequestIsABadAlloc)
{
    EXPECT_THROW(SmallObject<4096>::operator new(static_cast<std::size_t>(-1)), std::bad_alloc);
    EXPECT_THROW(SmallObject<4096>::operator new(100000), BadBlockSizeException);
}

TEST(SmallObjectTest, ObjectsGoBackToThePoolThatGaveThem)
{
    CountingPool own;
    Trace* mine = new (&own) Trace(7);
    Trace* shared = new Trace(8);
    EXPECT_EQ(own.allocations, 1);
    delete shared;
    EXPECT_EQ(own.frees, 0);
    delete mine;
    EXPECT_EQ(own.frees, 1);

    Trace* byDefault = new (static_cast<IMemoryPool*>(nullptr)) Trace(9);
    delete byDefault;
    EXPECT_EQ(own.allocations, 1);
    EXPECT_EQ(own.frees, 1);
}

TEST(SmallObjectTest, FailingConstructorReturnsTheBlock)
{
    CountingPool own;
    EXPECT_THROW(new (&own) ThrowingSmallObject(), std::runtime_error);
    EXPECT_EQ(own.allocations, 1);
    EXPECT_EQ(own.frees, 1);
}

TEST(SmallObjectTest, PoolThatCannotGrowThrowsOoops)
{
    CountingPool own;
    own.refuse = true;
    try {
        new (&own) Trace();
        FAIL() << "no exception";
    } catch (const zel::exception::StackTraceDecorator<ooops>& e) {
        EXPECT_EQ(std::string(e.what()).rfind("SmallObject: Failed allocate from pool. Stack trace = ", 0),
                  0u);
    }
    EXPECT_EQ(own.frees, 0);
}

TEST(SmallObjectTest, ChunksDoubleFromThirtyTwoBlocks)
{
    BoostMemoryPool<128> pool{CriticalSection("test")};
    EXPECT_EQ(pool.getNextChunkBlocks(), 32u);
    std::vector<void*> blocks;
    for (int i = 0; i < 32; ++i) {
        blocks.push_back(pool.allocate(1));
    }
    EXPECT_EQ(pool.getNextChunkBlocks(), 64u);
    blocks.push_back(pool.allocate(1));
    EXPECT_EQ(pool.getNextChunkBlocks(), 128u);
    for (void* b : blocks) {
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(pool.isFrom(b));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % alignof(void*), 0u);
        pool.free(b);
    }
    // Freed blocks are reused before the pool grows again.
    for (int i = 0; i < 33; ++i) {
        blocks[i] = pool.allocate(1);
    }
    EXPECT_EQ(pool.getNextChunkBlocks(), 128u);
    for (void* b : blocks) {
        pool.free(b);
    }
}

TEST(SmallObjectTest, BatchGrowsThePoolForItsFirstBlockOnly)
{
    BoostMemoryPool<128> pool{CriticalSection("test")};
    struct Step {
        std::size_t asked;
        std::size_t taken;
        std::size_t nextChunkBlocks;
    };
    // The first chunk holds 32 blocks; a batch takes what is free and grows
    // the pool only when no block is free for its first one.
    const Step steps[] = {{10, 10, 64}, {40, 22, 64}, {40, 40, 128}, {0, 0, 128}};
    std::vector<void*> taken;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.asked);
        std::vector<void*> batch(step.asked + 1, nullptr);
        EXPECT_EQ(pool.allocateBatch(1, batch.data(), step.asked), step.taken);
        EXPECT_EQ(pool.getNextChunkBlocks(), step.nextChunkBlocks);
        for (std::size_t i = 0; i < step.taken; ++i) {
            ASSERT_TRUE(pool.isFrom(batch[i]));
            taken.push_back(batch[i]);
        }
        EXPECT_EQ(batch[step.taken], nullptr);
        EXPECT_EQ(pool.getBlocksInUse(), taken.size());
    }
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(std::adjacent_find(taken.begin(), taken.end()), taken.end()) << "a block was given twice";

    taken.push_back(nullptr);
    pool.freeBatch(taken.data(), taken.size());
    EXPECT_EQ(pool.getBlocksInUse(), 0u);
    for (std::size_t i = 0; i + 1 < taken.size(); ++i) {
        taken[i] = pool.allocate(1);
    }
    EXPECT_EQ(pool.getNextChunkBlocks(), 128u) << "freed blocks were not reused";
    pool.freeBatch(taken.data(), taken.size());
}

// The process-wide pool of 1024-byte blocks of Message, which counts the
// calls that take its lock and can be made to refuse.
class CountingSharedPool : public IMemoryPool {
public:
    explicit CountingSharedPool(const CriticalSection& lock) : m_inner(lock) {}

    void* allocate(std::size_t size) override
    {
        ++calls;
        return refuse ? nullptr : m_inner.allocate(size);
    }
    std::size_t allocateBatch(std::size_t size, void** blocks, std::size_t count) override
    {
        ++calls;
        return refuse ? 0 : m_inner.allocateBatch(size, blocks, count);
    }
    void free(void* block) override
    {
        ++calls;
        m_inner.free(block);
    }
    void freeBatch(void* const* blocks, std::size_t count) override
    {
        ++calls;
        m_inner.freeBatch(blocks, count);
    }
    std::size_t blocksInUse() { return m_inner.getBlocksInUse(); }

    std::atomic<int> calls{0};
    std::atomic<bool> refuse{false};

private:
    BoostMemoryPool<1024> m_inner;
};

// Used by the two tests below alone.
struct Message : SmallObject<1024, CountingSharedPool> {
    explicit Message(int v) : value(v) {}
    int value;
};

TEST(SmallObjectTest, ObjectsMadeOnOneThreadAndDeletedOnAnotherReachThePoolInBatches)
{
    constexpr int kMessages = 640;
    CountingSharedPool& pool = Message::defaultPool();
    const std::size_t inUseBefore = pool.blocksInUse();
    std::vector<Message*> made;
    const int callsBefore = pool.calls;
    std::thread producer([&made] {
        for (int i = 0; i < kMessages; ++i) {
            made.push_back(new Message(i));
        }
    });
    producer.join();
    const int producerCalls = pool.calls - callsBefore;
    EXPECT_LE(producerCalls, kMessages / 8) << "the pool was locked for single blocks";

    int wrong = 0;
    std::thread consumer([&made, &wrong] {
        for (int i = 0; i < kMessages; ++i) {
            wrong += made[static_cast<std::size_t>(i)]->value != i ? 1 : 0;
            delete made[static_cast<std::size_t>(i)];
        }
    });
    consumer.join();
    EXPECT_EQ(wrong, 0);
    EXPECT_LE(pool.calls - callsBefore - producerCalls, kMessages / 8) << "the pool was locked for single blocks";
    EXPECT_EQ(pool.blocksInUse(), inUseBefore) << "blocks were left behind in an ended thread's cache";
}

TEST(SmallObjectTest, SharedPoolThatCannotGiveABlockThrowsOoops)
{
    CountingSharedPool& pool = Message::defaultPool();
    pool.refuse = true;
    bool thrown = false;
    // A new thread, whose cache holds no block.
    std::thread worker([&thrown] {
        try {
            delete new Message(1);
        } catch (const zel::exception::StackTraceDecorator<ooops>&) {
            thrown = true;
        }
    });
    worker.join();
    pool.refuse = false;
    EXPECT_TRUE(thrown);
}

// The 256-byte class is used by this test alone.
struct Record : SmallObject<256> {
    int value = 0;
};

TEST(SmallObjectTest, BlocksCachedByAThreadGoBackToThePoolWhenItEnds)
{
    std::thread worker([] {
        std::vector<Record*> records;
        for (int i = 0; i < 10; ++i) {
            records.push_back(new Record);
        }
        for (Record* r : records) {
            delete r;
        }
        // Taken again from the thread's own cache.
        delete new Record;
    });
    worker.join();
    auto& pool = Record::defaultPool();
    EXPECT_EQ(pool.getNextChunkBlocks(), 64u);
    std::vector<void*> blocks;
    for (int i = 0; i < 32; ++i) {
        blocks.push_back(pool.allocate(1));
    }
    EXPECT_EQ(pool.getNextChunkBlocks(), 64u) << "blocks were left behind in the thread's cache";
    for (void* b : blocks) {
        pool.free(b);
    }
}

TEST(SmallObjectTest, ObjectsFreedOnOtherThreadsKeepTheirContents)
{
    constexpr int kThreads = 4;
    constexpr int kRounds = 2000;
    std::atomic<int> corrupted{0};
    std::vector<std::thread> threads;
    std::vector<std::vector<Trace*>> handedOver(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &corrupted, &handedOver] {
            std::vector<Trace*> live;
            for (int i = 0; i < kRounds; ++i) {
                live.push_back(new Trace(t * kRounds + i));
                if (i % 3 == 0) {
                    Trace* old = live[live.size() / 2];
                    live.erase(live.begin() + static_cast<long>(live.size() / 2));
                    delete old;
                }
            }
            for (std::size_t i = 0; i < live.size(); ++i) {
                if (live[i]->value / kRounds != t) {
                    ++corrupted;
                }
            }
            handedOver[t] = live;
        });
    }
    for (std::thread& th : threads) {
        th.join();
    }
    threads.clear();
    // Each thread deletes the objects another one made.
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &handedOver] {
            for (Trace* p : handedOver[(t + 1) % kThreads]) {
                delete p;
            }
        });
    }
    for (std::thread& th : threads) {
        th.join();
    }
    EXPECT_EQ(corrupted.load(), 0);
}
