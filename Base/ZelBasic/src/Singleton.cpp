// The process-wide singleton mutex.
#include "ZelBasic/Singleton.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "ZelBasic/DebugInfo.h"

namespace {
std::atomic<ZelMutexBase*> g_singletonMutex{nullptr};

// Guards creation while no singleton mutex is installed yet: threads can
// start before the base system installs it, and two of them must never both
// create one singleton.
std::recursive_mutex& startUpMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

// The installed mutex each nested lock of this thread took, so that an unlock
// releases what its lock took even when the mutex is installed in between.
thread_local std::vector<ZelMutexBase*> t_lockedMutexes;
} // namespace

void setSingletonMutex(ZelMutexBase* mutex)
{
    ZelMutexBase* previous = g_singletonMutex.exchange(mutex);
    if (previous != nullptr || mutex == nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
}

ZelMutexBase* getSingletonMutex()
{
    return g_singletonMutex.load();
}

void lockSingletonMutex()
{
    startUpMutex().lock();
    ZelMutexBase* mutex = g_singletonMutex.load();
    if (mutex != nullptr) {
        mutex->lock();
    }
    t_lockedMutexes.push_back(mutex);
}

void unlockSingletonMutex()
{
    if (t_lockedMutexes.empty()) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    ZelMutexBase* mutex = t_lockedMutexes.back();
    t_lockedMutexes.pop_back();
    if (mutex != nullptr) {
        mutex->unlock();
    }
    startUpMutex().unlock();
}
