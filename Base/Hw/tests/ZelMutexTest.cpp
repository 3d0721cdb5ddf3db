/*
 * Checks that the thread holding a ZelMutex can lock it again, while another thread is refused
 * until the holder has undone its locks.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Hw/ZelMutex.h"
#include "ZelBasic/ZelMutexBase.h"

namespace {

TEST(ZelMutexTest, RecursiveForItsOwnerExclusiveForOthers)
{
    ZelMutex mutex("DebugInfoMutex");
    ZelMutexBase& base = mutex;
    base.lock();
    EXPECT_TRUE(base.lock(0));
    bool other = true;
    std::thread t([&] { other = mutex.lock(0); });
    t.join();
    EXPECT_FALSE(other);
    // Two locks were taken above, so both unlocks must come before thread u can succeed.
    base.unlock();
    base.unlock();
    std::thread u([&] {
        other = mutex.lock(5000);
        if (other) {
            mutex.unlock();
        }
    });
    u.join();
    EXPECT_TRUE(other);
    {
        MutexLock lock(mutex);
        EXPECT_TRUE(lock.isLocked());
    }
}

} // namespace
