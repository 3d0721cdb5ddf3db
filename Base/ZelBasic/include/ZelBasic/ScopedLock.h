// ScopedLock: the scoped lock over anything with lock() and unlock(), the
// one behind MutexLock and PolicyLock.
#ifndef ZELBASIC_SCOPEDLOCK_H
#define ZELBASIC_SCOPEDLOCK_H

// Locks at construction; a null lockable is accepted (nothing is locked).
// The destructor unlocks when still locked and never throws.
template <class Lockable>
class ScopedLock {
public:
    explicit ScopedLock(Lockable* lockable) : m_lockable(lockable), m_locked(false)
    {
        if (m_lockable != nullptr) {
            m_lockable->lock();
            m_locked = true;
        }
    }
    explicit ScopedLock(Lockable& lockable) : ScopedLock(&lockable) {}
    ~ScopedLock()
    {
        try {
            unlock();
        } catch (...) {
            // Each lockable unlocks in its own way, some over mail; the flag is cleared all the same.
        }
    }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

    // Unlocks when the locked flag is set and clears the flag first, so an
    // unlock that throws is not tried again.
    void unlock()
    {
        if (m_locked) {
            m_locked = false;
            m_lockable->unlock();
        }
    }
    bool isLocked() const { return m_locked; }

private:
    Lockable* m_lockable;
    bool m_locked;
};

#endif
