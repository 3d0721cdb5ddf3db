// SharedEventPrototype<T>: the one shared instance of an event class
// without data members, built on first use (a test, then a second test
// under the process-wide singleton mutex) and kept to the end of the
// process: tasks may still dispatch it while the program's statics go.
// Classes reach it through Class::prototype(), given by
// IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED; code that raises such an event
// dispatches the shared instance. T needs a default constructor.
#ifndef ZELGENERAL_EVENT_SHAREDEVENTPROTOTYPE_H
#define ZELGENERAL_EVENT_SHAREDEVENTPROTOTYPE_H

#include <atomic>

#include <boost/intrusive_ptr.hpp>

#include "ZelBasic/Singleton.h"

namespace zel::events {

template <class T>
class SharedEventPrototype {
public:
    static const boost::intrusive_ptr<T>& get()
    {
        if (!s_built.load(std::memory_order_acquire)) {
            lockSingletonMutex();
            try {
                if (!s_built.load(std::memory_order_relaxed)) {
                    s_instance = new boost::intrusive_ptr<T>(new T());
                    s_built.store(true, std::memory_order_release);
                }
            } catch (...) {
                unlockSingletonMutex();
                throw;
            }
            unlockSingletonMutex();
        }
        return *s_instance;
    }

private:
    static inline std::atomic<bool> s_built{false};
    // Constant-initialized, so usable at any point of start-up; never
    // destroyed.
    static inline boost::intrusive_ptr<T>* s_instance = nullptr;
};

} // namespace zel::events

#endif
