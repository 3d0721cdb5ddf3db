// zel::thread::LightWeightThread: an OS-shell task that runs one job at a
// time and has a mailbox of its own (the network transport's worker runs on
// one).
//
//     LightWeightThread thread("Transport", 30, 0x8000, 300, true);
//     thread.start();
//     thread.execute(&job);      // job.run() on the thread
//     thread.waitUntilIdle();
//
// A job that throws is reported as a failed check with the exception's text;
// the thread becomes idle and takes further jobs. Destroying the object ends
// the task and waits until it has left its loop (a running job is finished
// first; a held task is released for that); it must not be destroyed on its
// own thread.
#ifndef ZELGENERAL_THREAD_LIGHTWEIGHTTHREAD_H
#define ZELGENERAL_THREAD_LIGHTWEIGHTTHREAD_H

#include <cstdint>
#include <memory>

#include "ZelGeneral/process/ProcessSetup.h"
#include "ZelGeneral/thread/ILightWeightThread.h"

namespace zel::thread {

namespace detail {
class LightWeightThreadImpl;
}

class LightWeightThread : public ILightWeightThread {
public:
    // A task of that name with the task and mailbox of the set-up. With
    // startLater the task waits for start; otherwise it starts with the OS
    // shell.
    LightWeightThread(const char* name, const ProcessSetup& setup, bool startLater);
    ~LightWeightThread() override;
    LightWeightThread(const LightWeightThread&) = delete;
    LightWeightThread& operator=(const LightWeightThread&) = delete;

    const ZelString& getName() const override;
    bool isCurrentThread() const override;
    void setPriority(TaskPriority priority) override;
    std::int32_t getPriority() const override;
    void start() override;
    bool isBusy() const override;
    bool waitUntilIdle() override;
    void execute(IRunnable* r) override;
    void postMessage(const ZelMail& mail) override;
    bool readMessage(ZelMail& mail, std::int32_t timeout) override;

    // The name of the lock that guards the hand-over.
    const char* getLockName() const;

private:
    std::unique_ptr<detail::LightWeightThreadImpl> m_impl;
};

} // namespace zel::thread

#endif
