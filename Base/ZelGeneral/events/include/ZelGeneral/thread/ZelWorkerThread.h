// zel::thread::ZelWorkerThread: an OS-shell task that runs one job at a time
// (the thread of an asynchronous active context, or a member of a worker
// thread pool).
//
//     ZelWorkerThread worker(5, 0x10000, "Packer", true);
//     worker.start();
//     worker.execute(&job, &dispatcher);   // job.run() on the worker, then
//                                          // a CompletionEvent to dispatcher
//
// The thread is free again before the completion event is dispatched, so a
// completion handler may hand it the next job at once. A job that throws is
// reported as a failed check with the exception's text; the thread still
// becomes free, still sends the completion and takes further jobs.
//
// Destroying the worker ends its loop and waits until the thread has left it
// (a job that is running is finished first; a held thread is released for
// that). It must not be destroyed on its own thread or while another thread
// calls execute.
#ifndef ZELGENERAL_THREAD_ZELWORKERTHREAD_H
#define ZELGENERAL_THREAD_ZELWORKERTHREAD_H

#include <cstdint>
#include <memory>

#include "Hw/os_shell_mailbox.h"
#include "ZelGeneral/process/ProcessSetup.h"
#include "ZelGeneral/thread/IWorkerThread.h"

class ProcessIdent;

namespace zel::thread {

namespace detail {
class ZelWorkerThreadImpl;
}

class ZelWorkerThread : public IWorkerThread {
public:
    // A process {own module, instance, processId} with the task and mailbox
    // of the set-up, registered with the mail server. With startLater the
    // thread waits for start; otherwise it starts with the OS shell.
    ZelWorkerThread(std::int32_t processId, std::int32_t instance, const ProcessSetup& setup, const char* name,
                    bool startLater);
    // A thread without mailbox and without process id (the "none" identity):
    // the set-up's mailbox size is not used.
    ZelWorkerThread(const ProcessSetup& setup, const char* name, bool startLater);
    ~ZelWorkerThread() override;
    ZelWorkerThread(const ZelWorkerThread&) = delete;
    ZelWorkerThread& operator=(const ZelWorkerThread&) = delete;

    // The name given, "NoName" without one.
    const ZelString& getName() const override;
    bool isCurrentThread() const override;
    void setPriority(TaskPriority priority) override;
    std::int32_t getPriority() const override;
    void start() override;
    bool isBusy() const override;
    void execute(IRunnable* r, zel::events::IEventDispatcher* completionDispatcher) override;

    // The thread's process identity: the receiver of its mails and timers.
    const ProcessIdent& getProcessIdent() const;
    // The process's mailbox; null for a thread without one.
    OSH_Mailbox getMailbox() const;

private:
    std::unique_ptr<detail::ZelWorkerThreadImpl> m_impl;
};

} // namespace zel::thread

#endif
