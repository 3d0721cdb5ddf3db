#include "Hw/MultiSizeMemoryPool.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ZelBasicTest/FailedChecks.h"

namespace {

using zel::memory::MultiSizeMemoryPool;

TEST(MultiSizeMemoryPoolTest, SizeClassesArePowersOfTwo)
{
    const struct {
        std::size_t size;
        int sizeClass;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {4096, 12}, {4097, 13}, {0x80000000u, 31}};
    for (const auto& c : cases) {
        EXPECT_EQ(MultiSizeMemoryPool::sizeClassOf(c.size), c.sizeClass) << c.size;
    }
}

TEST(MultiSizeMemoryPoolTest, FreedBlocksAreHandedOutAgainPerClassOldestFirst)
{
    MultiSizeMemoryPool pool(std::make_unique<ZelStdMutex>(), 32);
    void* three = pool.allocate(3);
    void* four = pool.allocate(4);
    void* five = pool.allocate(5);
    std::memset(three, 1, 4);
    std::memset(four, 2, 4);
    std::memset(five, 3, 8);
    EXPECT_NE(three, four);
    pool.free(four);
    pool.free(three);
    EXPECT_EQ(pool.allocate(3), four);
    EXPECT_EQ(pool.allocate(4), three);
    EXPECT_NE(pool.allocate(4), five);
    pool.free(five);
    EXPECT_EQ(pool.allocate(8), five);
}

TEST(MultiSizeMemoryPoolTest, OversizedRequestGetsNoBlockAndUnknownBlocksAreIgnored)
{
    FailedChecks asserts;
    MultiSizeMemoryPool pool(std::make_unique<ZelStdMutex>(), 4);
    EXPECT_NE(pool.allocate(8), nullptr);
    EXPECT_EQ(pool.allocate(9), nullptr);
    EXPECT_EQ(asserts.count(), 1u);
    int notFromPool = 0;
    pool.free(&notFromPool);
    pool.free(nullptr);
    void* block = pool.allocate(2);
    pool.free(block);
    pool.free(block);
    EXPECT_EQ(pool.allocate(2), block);
    EXPECT_NE(pool.allocate(2), block);
}

} // namespace
