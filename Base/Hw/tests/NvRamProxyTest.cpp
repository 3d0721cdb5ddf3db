#include "Hw/NvRamProxy.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "Hw/NvRamUpdater.h"
#include "Hw/os_shell_tasks.h"
#include "Hw/os_shell_time.h"
#include "RamMemory.h"
#include "ShellTestSupport.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasicTest/FailedChecks.h"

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
    void flush() override { ++flushes; }

    MultiSizeMemoryPool pool{std::make_unique<ZelStdMutex>(), 32};
    std::vector<NvRamUpdaterMail> orders;
    int flushes = 0;
};

// An NV-RAM whose writes wait while its gate is shut, as a write does that
// the disk holds up; it tells when a write has begun. Deferred writes wait
// for no disk: they pass, counted apart, and may echo (a writer that goes on
// writing while the orders are carried out).
class GatedMemory : public RamMemory {
public:
    bool write(std::int32_t area, const void* source) override
    {
        std::unique_lock<std::mutex> lock(m_gateLock);
        m_entered = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_open; });
        lock.unlock();
        ++m_durable;
        const bool written = RamMemory::write(area, source);
        if (echo) {
            echo();
        }
        return written;
    }
    bool writeDeferred(std::int32_t area, const void* source) override
    {
        ++m_deferred;
        const bool written = RamMemory::write(area, source);
        if (echo) {
            echo();
        }
        return written;
    }
    bool writeElementDeferred(std::int32_t area, const void* source, std::int32_t element) override
    {
        ++m_deferred;
        return RamMemory::writeElement(area, source, element);
    }
    // The writes of whole areas that waited for the disk, and the deferred
    // writes of whole areas and of elements.
    int durableWrites() const { return m_durable.load(); }
    int deferredWrites() const { return m_deferred.load(); }

    void shut()
    {
        std::lock_guard<std::mutex> lock(m_gateLock);
        m_open = false;
        m_entered = false;
    }
    void open()
    {
        std::lock_guard<std::mutex> lock(m_gateLock);
        m_open = true;
        m_changed.notify_all();
    }
    void waitForAWrite()
    {
        std::unique_lock<std::mutex> lock(m_gateLock);
        m_changed.wait(lock, [this] { return m_entered; });
    }

    // Called after every write of a whole area when set (before the task
    // is resumed).
    std::function<void()> echo;

private:
    std::mutex m_gateLock;
    std::condition_variable m_changed;
    bool m_open = true;
    bool m_entered = false;
    std::atomic<int> m_durable{0};
    std::atomic<int> m_deferred{0};
};

// An updater with its own memories; its task runs for the rest of the
// process (held until resumed), so each test keeps its rig to the end.
struct UpdaterRig {
    UpdaterRig()
    {
        hwtest::ensureShell("HwTests");
        updater = new NvRamUpdater(*nvRam, *ram,
                                   std::make_unique<MultiSizeMemoryPool>(std::make_unique<ZelStdMutex>(), 32));
    }
    GatedMemory* nvRam = new GatedMemory();
    RamMemory* ram = new RamMemory();
    NvRamUpdater* updater = nullptr;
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

TEST_F(NvRamProxyTest, FlushHasTheUpdaterCatchUpFirst)
{
    proxy.flush();
    EXPECT_EQ(updater.flushes, 1);
    EXPECT_EQ(nvRam.writes(), 0);
}

TEST_F(NvRamProxyTest, WritesToUnknownAreasThrow)
{
    EXPECT_THROW(proxy.write(0, "x"), zel::assert::AssertTrueFailure);
    EXPECT_THROW(proxy.writeElement(3, "x", 0), zel::assert::AssertTrueFailure);
}

TEST_F(NvRamProxyTest, AreaMapCapacityIsAllocationLimit)
{
    FailedChecks asserts;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(proxy.allocate(1, 1, nullptr), i);
    }
    EXPECT_EQ(proxy.allocate(1, 1, nullptr), -1);
    EXPECT_EQ(asserts.count(), 1u);
}

TEST(NvRamUpdaterTest, TaskCopiesTheLastWrittenValueToTheNvRam)
{
    hwtest::ensureShell("HwTests");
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

TEST(NvRamUpdaterTest, FlushCarriesOutTheQueuedOrdersDeferredWhileTheTaskIsHeld)
{
    static UpdaterRig& rig = *new UpdaterRig();
    NvRamProxy proxy(*rig.nvRam, *rig.ram, *rig.updater, std::make_unique<ZelStdMutex>(), 8);
    const std::int32_t area = proxy.allocate(4, 2, "00000000");
    const std::int32_t other = proxy.allocate(2, 1, "aa");
    for (const char* value : {"11111111", "22222222"}) {
        proxy.write(area, value);
    }
    proxy.writeElement(area, "3333", 0);
    proxy.write(other, "bb");
    EXPECT_TRUE(rig.nvRam->equals(area, "00000000"));

    rig.updater->flush();
    EXPECT_TRUE(rig.nvRam->equals(area, "33332222"));
    EXPECT_TRUE(rig.nvRam->equals(other, "bb"));
    // None waited for the disk: the NV-RAM's flush after them does, once.
    EXPECT_EQ(rig.nvRam->durableWrites(), 0);
    EXPECT_EQ(rig.nvRam->deferredWrites(), 4);
    // Nothing queued: nothing to wait for.
    rig.updater->flush();
}

TEST(NvRamUpdaterTest, FlushWaitsForTheOrderTheTaskIsCarryingOutHoweverLongItTakes)
{
    static UpdaterRig& rig = *new UpdaterRig();
    NvRamProxy proxy(*rig.nvRam, *rig.ram, *rig.updater, std::make_unique<ZelStdMutex>(), 8);
    const std::int32_t area = proxy.allocate(4, 1, "0000");
    rig.nvRam->shut();
    OSH_resumeTask(rig.updater->getTaskIndex());
    proxy.write(area, "1111");
    rig.nvRam->waitForAWrite();
    // Queued behind the one under way.
    proxy.write(area, "2222");
    FailedChecks asserts;
    std::thread end([&proxy] { proxy.flush(); });
    rig.nvRam->open();
    end.join();
    EXPECT_TRUE(rig.nvRam->equals(area, "2222"));
    EXPECT_EQ(asserts.count(), 0u);
}

TEST(NvRamUpdaterTest, FlushEndsWhileWritersGoOnQueueing)
{
    static UpdaterRig& rig = *new UpdaterRig();
    static NvRamProxy& proxy = *new NvRamProxy(*rig.nvRam, *rig.ram, *rig.updater, std::make_unique<ZelStdMutex>(), 8);
    const std::int32_t area = proxy.allocate(4, 1, "0000");
    const std::int32_t other = proxy.allocate(4, 1, "0000");
    // Every write of the area reaching the NV-RAM brings a new one, so the
    // queue never runs dry while the flush waits for the task.
    static std::atomic<int> echoes{0};
    rig.nvRam->echo = [area] {
        if (echoes.load() > 0) {
            const char value[] = {static_cast<char>('0' + echoes-- % 10), 'e', 'e', 'e'};
            proxy.write(area, value);
        }
    };
    echoes = 1000000;
    OSH_resumeTask(rig.updater->getTaskIndex());
    proxy.write(area, "1111");
    proxy.write(other, "2222");
    FailedChecks asserts;
    proxy.flush();
    EXPECT_TRUE(rig.nvRam->equals(other, "2222"));
    EXPECT_GT(echoes.load(), 0);
    echoes = 0;
    EXPECT_EQ(asserts.count(), 0u);
}

} // namespace
