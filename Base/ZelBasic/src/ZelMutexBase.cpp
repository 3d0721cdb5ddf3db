// Mutex interface, the standard-library mutex and the scoped
// locks.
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

MutexLock::MutexLock(ZelMutexBase* mutex) : m_mutex(mutex), m_locked(false)
{
    if (m_mutex != nullptr) {
        m_mutex->lock();
        m_locked = true;
    }
}

MutexLock::~MutexLock()
{
    try {
        unlock();
    } catch (...) {
    }
}

void MutexLock::unlock()
{
    if (m_locked) {
        m_locked = false;
        m_mutex->unlock();
    }
}

namespace zel {
namespace thread {
ILockingPolicy::~ILockingPolicy() = default;
} // namespace thread
} // namespace zel

PolicyLock::PolicyLock(zel::thread::ILockingPolicy* policy) : m_policy(policy), m_locked(false)
{
    if (m_policy != nullptr) {
        m_policy->lock();
        m_locked = true;
    }
}

PolicyLock::~PolicyLock()
{
    try {
        unlock();
    } catch (...) {
    }
}

void PolicyLock::unlock()
{
    if (m_locked) {
        m_locked = false;
        m_policy->unlock();
    }
}
