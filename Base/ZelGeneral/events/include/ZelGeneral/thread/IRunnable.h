// zel::thread::IRunnable: a job for a worker or lightweight thread. The job
// itself is the completion token of its completion event.
#ifndef ZELGENERAL_THREAD_IRUNNABLE_H
#define ZELGENERAL_THREAD_IRUNNABLE_H

#include "ZelGeneral/thread/IAsynchCompletionToken.h"

namespace zel::thread {

class IRunnable : public zel::events::IAsynchCompletionToken {
public:
    ~IRunnable() override = default;
    virtual void run() = 0;
};

} // namespace zel::thread

#endif
