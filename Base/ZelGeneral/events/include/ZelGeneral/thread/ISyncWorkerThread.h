// zel::thread::ISyncWorkerThread: a sync thread that drives one job at a
// time through the cycles of its group, until the job is cancelled.
#ifndef ZELGENERAL_THREAD_ISYNCWORKERTHREAD_H
#define ZELGENERAL_THREAD_ISYNCWORKERTHREAD_H

#include "ZelGeneral/thread/ISyncThread.h"

namespace zel::thread {

class ISyncRunnable;

class ISyncWorkerThread : public ISyncThread {
public:
    // True from execute until cancel, also while the job still waits for
    // its first callback.
    virtual bool isBusy() const = 0;
    // Hands the job (not owned) over and returns at once; its callbacks
    // start with the next hook of the sync cycle. A null job throws
    // AssertNotNullFailure ("r"); a busy thread throws IllegalStateException
    // "I'm busy" and keeps its job.
    virtual void execute(ISyncRunnable* r) = 0;
    // Takes the job away; no callback follows until the next execute.
    virtual void cancel() = 0;
};

} // namespace zel::thread

#endif
