// The framework's mutex interface, a standard-library
// implementation of it, and the scoped lock MutexLock.
#ifndef ZELBASIC_ZELMUTEXBASE_H
#define ZELBASIC_ZELMUTEXBASE_H

#include <cstdint>
#include <mutex>

#include "ZelBasic/ScopedLock.h"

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

// Scoped lock over a ZelMutexBase (ScopedLock.h).
class MutexLock : public ScopedLock<ZelMutexBase> {
public:
    using ScopedLock::ScopedLock;
};

#endif
