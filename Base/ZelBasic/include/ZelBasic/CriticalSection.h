// The critical-section locking policy of the object pools.
#ifndef ZELBASIC_CRITICALSECTION_H
#define ZELBASIC_CRITICALSECTION_H

#include <memory>
#include <mutex>

#include "ZelBasic/LockingPolicy.h"

namespace zel::thread {

// A recursive lock held through a shared pointer: copies share one lock and
// the last copy deletes it. The name is accepted for the callers' benefit and
// not kept.
class CriticalSection : public ILockingPolicy {
public:
    explicit CriticalSection(const char* name = "");
    CriticalSection(const CriticalSection& other) = default;
    CriticalSection& operator=(const CriticalSection& other) = default;
    ~CriticalSection() override;

    void lock() override { m_mutex->lock(); }
    void unlock() override { m_mutex->unlock(); }

private:
    std::shared_ptr<std::recursive_mutex> m_mutex;
};

} // namespace zel::thread

#endif
