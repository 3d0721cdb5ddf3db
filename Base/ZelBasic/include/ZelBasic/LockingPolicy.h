// The locking-policy interface and the scoped lock PolicyLock.
// (zel::thread::CriticalSection, the OS critical-section policy, belongs to
// the memory pools.)
#ifndef ZELBASIC_LOCKINGPOLICY_H
#define ZELBASIC_LOCKINGPOLICY_H

namespace zel {
namespace thread {

// Lock object interface; virtual operations in slot order: lock, unlock,
// virtual destructor.
class ILockingPolicy {
public:
    virtual void lock() = 0;
    virtual void unlock() = 0;
    virtual ~ILockingPolicy();
};

} // namespace thread
} // namespace zel

// Scoped lock over a locking policy: locks at construction (a null policy
// locks nothing); unlocks on every exit of the scope; never throws from the
// destructor.
class PolicyLock {
public:
    explicit PolicyLock(zel::thread::ILockingPolicy* policy);
    explicit PolicyLock(zel::thread::ILockingPolicy& policy) : PolicyLock(&policy) {}
    ~PolicyLock();
    PolicyLock(const PolicyLock&) = delete;
    PolicyLock& operator=(const PolicyLock&) = delete;

    void unlock();
    bool isLocked() const { return m_locked; }

private:
    zel::thread::ILockingPolicy* m_policy;
    bool m_locked;
};

#endif
