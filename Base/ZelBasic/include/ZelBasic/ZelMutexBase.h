// The framework's mutex interface, a standard-library
// implementation of it, and the scoped lock MutexLock.
#ifndef ZELBASIC_ZELMUTEXBASE_H
#define ZELBASIC_ZELMUTEXBASE_H

#include <cstdint>
#include <mutex>

// The framework's mutex interface. Virtual operations in this order:
// destructor, lock, lock with a time-out in milliseconds (true when locked),
// unlock. ZelMutex (platform layer) implements it over an
// OS-shell mutex; ZelStdMutex below implements it over the standard library.
class ZelMutexBase {
public:
    virtual ~ZelMutexBase();
    virtual void lock() = 0;
    virtual bool lock(std::uint32_t timeoutMs) = 0;
    virtual void unlock() = 0;
};

// Recursive mutex over std::recursive_timed_mutex (ZelBasic includes no OS
// header). Used where no OS-shell mutex is installed, and in tests.
class ZelStdMutex : public ZelMutexBase {
public:
    ZelStdMutex() = default;
    explicit ZelStdMutex(const char* /*name*/) {}
    ~ZelStdMutex() override;
    ZelStdMutex(const ZelStdMutex&) = delete;
    ZelStdMutex& operator=(const ZelStdMutex&) = delete;

    void lock() override;
    bool lock(std::uint32_t timeoutMs) override;
    void unlock() override;

private:
    std::recursive_timed_mutex m_mutex;
};

// Scoped lock over a ZelMutexBase. A null mutex is accepted (nothing is
// locked). The destructor unlocks when still locked and never throws.
class MutexLock {
public:
    explicit MutexLock(ZelMutexBase* mutex);
    explicit MutexLock(ZelMutexBase& mutex) : MutexLock(&mutex) {}
    ~MutexLock();
    MutexLock(const MutexLock&) = delete;
    MutexLock& operator=(const MutexLock&) = delete;

    // Unlocks when the locked flag is set and clears the flag.
    void unlock();
    bool isLocked() const { return m_locked; }

private:
    ZelMutexBase* m_mutex;
    bool m_locked;
};

#endif
