// zel::thread::IWorkerThread: a thread that runs one job at a time and then
// reports its end to a completion dispatcher.
#ifndef ZELGENERAL_THREAD_IWORKERTHREAD_H
#define ZELGENERAL_THREAD_IWORKERTHREAD_H

#include "ZelGeneral/thread/IThread.h"

namespace zel {
namespace events {
class IEventDispatcher;
}
namespace thread {

class IRunnable;

class IWorkerThread : public IThread {
public:
    // True from execute until the job has run.
    virtual bool isBusy() const = 0;
    // Hands the job over and returns at once. The job runs on the thread;
    // then the thread is free again and the dispatcher (when not null) gets
    // a CompletionEvent whose token is the job. Neither is owned; both must
    // live until the completion. A null job throws AssertNotNullFailure
    // ("r"); a busy thread throws IllegalStateException "I'm busy".
    virtual void execute(IRunnable* r, zel::events::IEventDispatcher* completionDispatcher) = 0;
};

} // namespace thread
} // namespace zel

#endif
