#include "Hw/NvRamProxy.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "AssertRecorder.h"
#include "Hw/NvRamUpdater.h"
#include "Hw/os_shell_tasks.h"
#include "Hw/os_shell_time.h"
#include "RamMemory.h"
#include "ShellTestSupport.h"
#include "ZelBasic/AssertionFailure.h"

namespace {

using zel::memory::INvRamUpdater;
using zel::memory::IMemoryPool;
using zel::memory::MultiSizeMemoryPool;
using zel::memory::NvRamProxy;
using zel::memory::NvRamUpdater;
using zel::memory::NvRamUpdaterMail;

// Keeps the orders instead of carrying them out.
class RecordingUpdater : public INvRamUpdater {
public:
    void queueArea(std::int32_t nvRamArea, std::int32_t ramArea) override
    {
        orders.push_back(NvRamUpdaterMail{nvRamArea, ramArea, 0, 1});
    }
    void queueElement(std::int32_t nvRamArea, std::int32_t ramArea, std::int32_t element) override
    {
        orders.push_back(NvRamUpdaterMail{nvRamArea, ramArea, element, 0});
    }
    IMemoryPool& getBufferPool() override { return pool; }

    MultiSizeMemoryPool pool{std::make_unique<ZelStdMutex>(), 32};
    std::vector<NvRamUpdaterMail> orders;
};

class NvRamProxyTest : public ::testing::Test {
protected:
    RamMemory nvRam;
    RamMemory ram;
    RecordingUpdater updater;
    NvRamProxy proxy{nvRam, ram, updater, std::make_unique<ZelStdMutex>(), 4};
};

TEST_F(NvRamProxyTest, AllocationWithoutDataShowsTheStoredContent)
{
    nvRam.presetNextArea("persist!");
    const std::int32_t area = proxy.allocate(4, 2, nullptr);
    char content[9] = {};
    EXPECT_TRUE(proxy.read(area, content));
    EXPECT_STREQ(content, "persist!");
    EXPECT_TRUE(updater.orders.empty());

    nvRam.presetNextArea("stale!!!");
    const std::int32_t given = proxy.allocate(4, 2, "initial!");
    EXPECT_TRUE(proxy.equals(given, "initial!"));
    EXPECT_TRUE(nvRam.equals(given, "initial!"));
}

TEST_F(NvRamProxyTest, OnlyChangingWritesQueueOrders)
{
    const std::int32_t area = proxy.allocate(2, 3, "aabbcc");
    EXPECT_TRUE(proxy.write(area, "aabbcc"));
    EXPECT_TRUE(updater.orders.empty());
    EXPECT_TRUE(proxy.write(area, "xxbbcc"));
    EXPECT_TRUE(proxy.write(area, "xxbbcc"));
    ASSERT_EQ(updater.orders.size(), 1u);
    EXPECT_EQ(updater.orders[0].wholeArea, 1);

    EXPECT_TRUE(proxy.writeElement(area, "bb", 1));
    EXPECT_TRUE(proxy.writeElement(area, "yy", 2));
    ASSERT_EQ(updater.orders.size(), 2u);
    EXPECT_EQ(updater.orders[1].wholeArea, 0);
    EXPECT_EQ(updater.orders[1].element, 2);

    char content[7] = {};
    EXPECT_TRUE(proxy.read(area, content));
    EXPECT_STREQ(content, "xxbbyy");
    EXPECT_TRUE(nvRam.equals(area, "aabbcc"));
    EXPECT_TRUE(proxy.equalsElement(area, "yy", 2));
    EXPECT_TRUE(proxy.matches(area, 2, 3));
    EXPECT_EQ(proxy.getSize(area), 6);
}

TEST_F(NvRamProxyTest, ClearZeroesTheNvRamAndTheCopyFollows)
{
    const std::int32_t area = proxy.allocate(2, 2, "abcd");
    proxy.clear();
    EXPECT_EQ(nvRam.clears(), 1);
    EXPECT_TRUE(nvRam.isZero(area));
    EXPECT_TRUE(proxy.isZero(area));
    // The old value written again is a change that reaches the NV-RAM.
    EXPECT_TRUE(proxy.write(area, "abcd"));
    ASSERT_EQ(updater.orders.size(), 1u);
    EXPECT_EQ(updater.orders[0].wholeArea, 1);
}

TEST_F(NvRamProxyTest, WritesToUnknownAreasThrow)
{
    EXPECT_THROW(proxy.write(0, "x"), zel::assert::AssertTrueFailure);
    EXPECT_THROW(proxy.writeElement(3, "x", 0), zel::assert::AssertTrueFailure);
}

TEST_F(NvRamProxyTest, AreaMapCapacityIsAllocationLimit)
{
    AssertRecorder asserts;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(proxy.allocate(1, 1, nullptr), i);
    }
    EXPECT_EQ(proxy.allocate(1, 1, nullptr), -1);
    EXPECT_EQ(asserts.count(), 1u);
}

TEST(NvRamUpdaterTest, TaskCopiesTheLastWrittenValueToTheNvRam)
{
    hwtest::ensureShell();
    // The task runs for the rest of the process, so its memories stay too.
    static RamMemory* nvRamMemory = new RamMemory();
    static RamMemory* ramMemory = new RamMemory();
    static NvRamUpdater* updaterTask = new NvRamUpdater(
        *nvRamMemory, *ramMemory, std::make_unique<MultiSizeMemoryPool>(std::make_unique<ZelStdMutex>(), 32));
    RamMemory& nvRam = *nvRamMemory;
    NvRamUpdater& updater = *updaterTask;
    NvRamProxy proxy(nvRam, *ramMemory, updater, std::make_unique<ZelStdMutex>(), 8);
    ASSERT_NE(updater.getTaskIndex(), 0);

    const std::int32_t area = proxy.allocate(4, 2, "00000000");
    for (const char* value : {"11111111", "22222222", "33333333"}) {
        proxy.write(area, value);
    }
    proxy.writeElement(area, "4444", 1);
    OSH_resumeTask(updater.getTaskIndex());
    for (int wait = 0; wait < 5000 && !nvRam.equals(area, "33334444"); ++wait) {
        OSH_sleep(1);
    }
    EXPECT_TRUE(nvRam.equals(area, "33334444"));
}

} // namespace
