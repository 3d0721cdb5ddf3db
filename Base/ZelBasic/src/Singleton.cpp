// The process-wide singleton mutex.
#include "ZelBasic/Singleton.h"

#include <atomic>

#include "ZelBasic/DebugInfo.h"

namespace {
std::atomic<ZelMutexBase*> g_singletonMutex{nullptr};
}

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
    ZelMutexBase* mutex = g_singletonMutex.load();
    if (mutex != nullptr) {
        mutex->lock();
    }
}

void unlockSingletonMutex()
{
    ZelMutexBase* mutex = g_singletonMutex.load();
    if (mutex != nullptr) {
        mutex->unlock();
    }
}
