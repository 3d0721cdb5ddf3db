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

template <class T>
class Singleton {
public:
    Singleton()
    {
        if (s_instance.load(std::memory_order_acquire) != nullptr) {
            return;
        }
        lockSingletonMutex();
        if (s_instance.load(std::memory_order_acquire) == nullptr) {
            try {
                s_instance.store(new T(), std::memory_order_release);
            } catch (...) {
                unlockSingletonMutex();
                throw;
            }
        }
        unlockSingletonMutex();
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
