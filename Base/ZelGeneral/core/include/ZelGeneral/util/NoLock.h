// zel::thread::NoLock: the locking policy of objects used from one thread
// only; lock and unlock do nothing.
#ifndef ZELGENERAL_UTIL_NOLOCK_H
#define ZELGENERAL_UTIL_NOLOCK_H

#include "ZelBasic/LockingPolicy.h"

namespace zel::thread {

class NoLock : public ILockingPolicy {
public:
    // The name is accepted for symmetry with CriticalSection and not kept.
    explicit NoLock(const char* name = "");
    ~NoLock() override;

    void lock() override {}
    void unlock() override {}
};

} // namespace zel::thread

#endif
