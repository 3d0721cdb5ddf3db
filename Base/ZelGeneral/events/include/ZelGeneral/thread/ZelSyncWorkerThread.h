// zel::thread::ZelSyncWorkerThread: the thread of a synchronous active
// context. It is a sync process of the given group and drives one
// ISyncRunnable at a time through the group's cycle:
//
//     ZelSyncWorkerThread thread(kMoveId, 0, 30, 32768, 20, "MoveThread", 0, true);
//     thread.start();
//     thread.execute(&job);   // job.initEntry() at the next hook of the
//                             // cycle, ... runExecute() after each sync
//     thread.cancel();        // no callback until the next execute
//
// Each hook of the sync process (registered, waiting for the start, start,
// sync, post-run sync) becomes one event for a SyncRunnableFsm: a job handed
// over at any moment first gets initEntry, initExecute (once or more) and
// runEntry, one per hook, and only then runExecute and postRunExecute. An
// exception from a callback leaves the sync process's run and is handled by
// the process's thread body.
//
// execute and cancel may be called from any thread, also from a callback of
// the job (on the sync thread itself).
//
// A sync process cannot leave its group and its thread never ends, so
// destroying the object cancels the job and leaves the process running
// without one: its state stays alive to the end of the program.
#ifndef ZELGENERAL_THREAD_ZELSYNCWORKERTHREAD_H
#define ZELGENERAL_THREAD_ZELSYNCWORKERTHREAD_H

#include <cstdint>

#include "ZelGeneral/process/ProcessSetup.h"
#include "ZelGeneral/thread/ISyncWorkerThread.h"

namespace zel {
namespace mail {
class IPostOffice;
}
namespace thread {

namespace detail {
class ZelSyncWorkerThreadImpl;
}

class ZelSyncWorkerThread : public ISyncWorkerThread {
public:
    // A sync process {own module, instance, processId} of the sync group
    // with the task and mailbox of the setup. With startLater the thread
    // waits for start; otherwise it starts with the OS shell.
    ZelSyncWorkerThread(std::int32_t processId, std::int32_t instance, const ProcessSetup& setup, const char* name,
                        std::int32_t syncGroup, bool startLater);
    ~ZelSyncWorkerThread() override;
    ZelSyncWorkerThread(const ZelSyncWorkerThread&) = delete;
    ZelSyncWorkerThread& operator=(const ZelSyncWorkerThread&) = delete;

    // The name given, "NoName" without one.
    const ZelString& getName() const override;
    // False on every thread until the sync process has registered with its
    // group.
    bool isCurrentThread() const override;
    void setPriority(TaskPriority priority) override;
    std::int32_t getPriority() const override;
    void start() override;
    std::int32_t getCycleTime() const override;
    bool isBusy() const override;
    void execute(ISyncRunnable* r) override;
    void cancel() override;

    // Sends from and receives into the thread's own process.
    zel::mail::IPostOffice* getPostOffice() const;

private:
    detail::ZelSyncWorkerThreadImpl* m_impl;
};

} // namespace thread
} // namespace zel

#endif
