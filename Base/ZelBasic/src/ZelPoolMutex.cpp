/*
 * Holds the process-wide pointer to the pool's mutex. A null or repeated registration is reported,
 * but the new pointer is stored all the same.
 */
#include "ZelBasic/ZelPoolMutex.h"

#include <atomic>

#include "ZelBasic/DebugInfo.h"

namespace {
std::atomic<ZelMutexBase*> g_poolMutex{nullptr};
}

void setPoolMutex(ZelMutexBase* mutex)
{
    if (mutex == nullptr) {
        DebugInfo::reportAssert("ZelPoolMutex", 31);
    }
    if (g_poolMutex.exchange(mutex) != nullptr) {
        DebugInfo::reportAssert("ZelPoolMutex", 29);
    }
}

ZelMutexBase* getPoolMutex()
{
    return g_poolMutex.load();
}
