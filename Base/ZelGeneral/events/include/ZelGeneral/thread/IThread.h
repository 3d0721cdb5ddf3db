// zel::thread::IThread: a thread of its own with a name and a priority
// (0..63, higher is more urgent).
#ifndef ZELGENERAL_THREAD_ITHREAD_H
#define ZELGENERAL_THREAD_ITHREAD_H

#include <cstdint>

#include "Hw/TaskPriorities.h"

class ZelString;

namespace zel::thread {

class IThread {
public:
    virtual ~IThread() = default;
    virtual const ZelString& getName() const = 0;
    // True only on the thread itself, once it runs.
    virtual bool isCurrentThread() const = 0;
    virtual void setPriority(TaskPriority priority) = 0;
    virtual std::int32_t getPriority() const = 0;
    // Releases a thread created to start later.
    virtual void start() = 0;
};

} // namespace zel::thread

#endif
