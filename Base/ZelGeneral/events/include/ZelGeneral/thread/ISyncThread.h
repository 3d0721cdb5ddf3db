// zel::thread::ISyncThread: a thread that works in step with a sync group.
#ifndef ZELGENERAL_THREAD_ISYNCTHREAD_H
#define ZELGENERAL_THREAD_ISYNCTHREAD_H

#include <cstdint>

#include "ZelGeneral/thread/IThread.h"

namespace zel::thread {

class ISyncThread : public IThread {
public:
    // The cycle time in milliseconds of the thread's own sync group.
    virtual std::int32_t getCycleTime() const = 0;
};

} // namespace zel::thread

#endif
