// The locking-policy interface and the scoped lock PolicyLock.
// (zel::thread::CriticalSection, the OS critical-section policy, belongs to
// the memory pools.)
#ifndef ZELBASIC_LOCKINGPOLICY_H
#define ZELBASIC_LOCKINGPOLICY_H

#include "ZelBasic/ScopedLock.h"

namespace zel::thread {

// Lock object interface; virtual operations in slot order: lock, unlock,
// virtual destructor.
class ILockingPolicy {
public:
    virtual void lock() = 0;
    virtual void unlock() = 0;
    virtual ~ILockingPolicy();
};

} // namespace zel::thread

// Scoped lock over a locking policy (ScopedLock.h).
class PolicyLock : public ScopedLock<zel::thread::ILockingPolicy> {
public:
    using ScopedLock::ScopedLock;
};

#endif
