// Mutex interface, the standard-library mutex and the locking-policy
// interface.
#include "ZelBasic/ZelMutexBase.h"

#include <chrono>

#include "ZelBasic/LockingPolicy.h"

ZelMutexBase::~ZelMutexBase() = default;

ZelStdMutex::~ZelStdMutex() = default;

void ZelStdMutex::lock()
{
    m_mutex.lock();
}

bool ZelStdMutex::lock(std::uint32_t timeoutMs)
{
    return m_mutex.try_lock_for(std::chrono::milliseconds(timeoutMs));
}

void ZelStdMutex::unlock()
{
    m_mutex.unlock();
}

namespace zel::thread {
ILockingPolicy::~ILockingPolicy() = default;
} // namespace zel::thread

