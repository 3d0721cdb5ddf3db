#include "ZelBasic/ZelMemoryPool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ZelBasic/ZelPoolMutex.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

class CountingPoolMutex : public ZelMutexBase {
public:
    void lock() override { ++locks; }
    bool lock(std::uint32_t) override { ++locks; return true; }
    void unlock() override { ++unlocks; }
    int locks = 0;
    int unlocks = 0;
};

} // namespace

TEST(ZelMemoryPoolTest, SizeClassIsTheSmallestPowerOfTwoThatHoldsTheSize)
{
    const struct {
        std::size_t size;
        std::int32_t sizeClass;
    } cases[] = {{0, 0},          {1, 0},           {2, 1},           {3, 2},
                 {4096, 12},      {4097, 13},       {1u << 31, 31},   {(1ull << 31) + 1, 32},
                 {~std::size_t{0}, 32}};
    for (const auto& c : cases) {
        EXPECT_EQ(ZelMemoryPool::sizeClassOf(c.size), c.sizeClass) << c.size;
    }
}

TEST(ZelMemoryPoolTest, FreedBlocksAreHandedOutAgainOldestFirst)
{
    ZelMemoryPool pool;
    ZelMemoryPoolHandle a, b, c;
    ASSERT_TRUE(pool.allocate(a, 3000));
    ASSERT_TRUE(pool.allocate(b, 4096));
    EXPECT_EQ(a.getSizeClass(), 12);
    EXPECT_EQ(a.getBlockSize(), 4096u);
    std::memset(a.getBuffer(), 1, a.getBlockSize());
    void* first = a.getBuffer();
    void* second = b.getBuffer();
    EXPECT_NE(first, second);
    pool.free(a);
    pool.free(b);
    EXPECT_FALSE(a.hasBuffer());
    EXPECT_EQ(pool.freeBlockCount(12), 2);

    ASSERT_TRUE(pool.allocate(c, 2049));
    EXPECT_EQ(c.getBuffer(), first);
    ASSERT_TRUE(pool.allocate(a, 4000));
    EXPECT_EQ(a.getBuffer(), second);
    ASSERT_TRUE(pool.allocate(b, 5000));
    EXPECT_EQ(b.getSizeClass(), 13);
    pool.free(a);
    pool.free(b);
    pool.free(c);
}

TEST(ZelMemoryPoolTest, MisuseIsReportedAndHarmless)
{
    ZelMemoryPool pool;
    FailedChecks capture;
    ZelMemoryPoolHandle handle;
    EXPECT_FALSE(pool.allocate(handle, (std::size_t{1} << 31) + 1));
    EXPECT_FALSE(handle.hasBuffer());
    EXPECT_EQ(handle.getSizeClass(), 0);
    ASSERT_EQ(capture.reports().size(), 1u);
    EXPECT_EQ(capture.reports()[0].line, 95);

    EXPECT_EQ(handle.getBuffer(), nullptr);
    ASSERT_EQ(capture.reports().size(), 2u);
    EXPECT_EQ(capture.reports()[1].file, "ZelMemoryPoolHandle");
    EXPECT_EQ(capture.reports()[1].line, 31);

    pool.free(handle);
    EXPECT_EQ(capture.reports().size(), 3u);
    EXPECT_EQ(pool.freeBlockCount(0), 0);
}

TEST(ZelMemoryPoolTest, HandleSerializesClassAndAddress)
{
    ZelMemoryPoolAccess access;
    ZelMemoryPoolHandle handle;
    ASSERT_TRUE(access.allocate(handle, 8000));
    unsigned char buffer[ZelMemoryPoolHandle::kSerializedSize + 2] = {};
    ASSERT_EQ(handle.serialize(buffer, sizeof buffer, true), ZelMemoryPoolHandle::kSerializedSize);
    EXPECT_EQ(buffer[0], 0x0D);
    EXPECT_EQ(buffer[1], 0);
    EXPECT_EQ(buffer[2], 0);
    EXPECT_EQ(buffer[3], 0);
    std::uintptr_t address = 0;
    for (std::size_t i = sizeof(void*); i-- > 0;) {
        address = (address << 8) | buffer[4 + i];
    }
    EXPECT_EQ(reinterpret_cast<void*>(address), handle.getBuffer());

    ZelMemoryPoolHandle received;
    ASSERT_EQ(received.serialize(buffer, sizeof buffer, false), ZelMemoryPoolHandle::kSerializedSize);
    EXPECT_EQ(received.getSizeClass(), 13);
    EXPECT_EQ(received.getBuffer(), handle.getBuffer());
    access.free(received);

    FailedChecks capture;
    EXPECT_EQ(handle.serialize(buffer, ZelMemoryPoolHandle::kSerializedSize - 1, true), 0);
    buffer[0] = 40;
    ZelMemoryPoolHandle bad;
    bad.serialize(buffer, sizeof buffer, false);
    EXPECT_FALSE(bad.hasBuffer());
    EXPECT_EQ(capture.reports().size(), 2u);
}

TEST(ZelMemoryPoolTest, PoolLocksTheInstalledMutex)
{
    FailedChecks capture;
    CountingPoolMutex first, second;
    setPoolMutex(&first);
    EXPECT_TRUE(capture.reports().empty());
    ZelMemoryPool pool;
    ZelMemoryPoolHandle handle;
    pool.allocate(handle, 10);
    pool.free(handle);
    EXPECT_EQ(first.locks, 2);
    EXPECT_EQ(first.unlocks, 2);

    setPoolMutex(&second);
    ASSERT_EQ(capture.reports().size(), 1u);
    EXPECT_EQ(capture.reports()[0].file, "ZelPoolMutex");
    EXPECT_EQ(capture.reports()[0].line, 29);
    EXPECT_EQ(getPoolMutex(), &second);

    setPoolMutex(nullptr);
    ASSERT_GE(capture.reports().size(), 2u);
    EXPECT_EQ(capture.reports()[1].line, 31);
    EXPECT_EQ(getPoolMutex(), nullptr);
}
