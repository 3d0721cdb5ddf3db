// Singleton<T>, the framework's lazily created process-wide
// instances, built under one process-wide singleton mutex.
//
//     Singleton<MailServer> holder;      // makes sure the instance exists
//     holder->send(...);                 // or holder.instance()->...
//
// Instances are never deleted by the holder.
#ifndef ZELBASIC_SINGLETON_H
#define ZELBASIC_SINGLETON_H

#include <atomic>

#include "ZelBasic/ZelMutexBase.h"

// Installs the process-wide singleton mutex once at start-up (the ZelMutex
// "SingletonMutex"). Installing when one is installed, or installing none, is
// a failed check; the value is stored all the same. Not owned.
void setSingletonMutex(ZelMutexBase* mutex);
ZelMutexBase* getSingletonMutex();
// Lock and unlock the installed mutex; while none is installed, a start-up
// mutex of the process still keeps creations apart. An unlock without a lock
// on this thread is a failed check.
void lockSingletonMutex();
void unlockSingletonMutex();

// Holds the singleton mutex for one scope.
class SingletonMutexLock {
public:
    SingletonMutexLock() { lockSingletonMutex(); }
    ~SingletonMutexLock() { unlockSingletonMutex(); }
    SingletonMutexLock(const SingletonMutexLock&) = delete;
    SingletonMutexLock& operator=(const SingletonMutexLock&) = delete;
};

// The instance in the slot, made by make() under the singleton mutex at the
// first call that finds the slot empty; an exception from make() leaves the
// slot empty, releases the mutex and passes on.
template <class T, class Make>
T* createOnce(std::atomic<T*>& slot, Make make)
{
    T* instance = slot.load(std::memory_order_acquire);
    if (instance != nullptr) {
        return instance;
    }
    const SingletonMutexLock lock;
    instance = slot.load(std::memory_order_acquire);
    if (instance == nullptr) {
        instance = make();
        slot.store(instance, std::memory_order_release);
    }
    return instance;
}

template <class T>
class Singleton {
public:
    Singleton()
    {
        createOnce(s_instance, [] { return new T(); });
    }

    T* instance() const { return s_instance.load(std::memory_order_acquire); }
    T* operator->() const { return instance(); }
    T& operator*() const { return *instance(); }

    // The instance, created when needed (the same as constructing a holder).
    static T* getInstance() { return Singleton<T>().instance(); }

    // The instance without creating it (null before first use).
    static T* peekInstance() { return s_instance.load(std::memory_order_acquire); }

private:
    static inline std::atomic<T*> s_instance{nullptr};
};

#endif
