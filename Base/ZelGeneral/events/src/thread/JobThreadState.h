// What the job threads (LightWeightThread, ZelWorkerThread,
// ZelSyncWorkerThread) keep alike: the priority last set, the thread their
// task runs on (none until the task has begun its loop), whether a job
// has been handed over and is not yet done; and for the two whose owner
// ends the task (LightWeightThread, ZelWorkerThread) the end of its loop.
#ifndef ZELGENERAL_SRC_THREAD_JOBTHREADSTATE_H
#define ZELGENERAL_SRC_THREAD_JOBTHREADSTATE_H

#include <atomic>
#include <cstdint>
#include <memory>

#include "Hw/os_shell_sync.h"
#include "Hw/os_shell_tasks.h"
#include "ZelBasic/DebugInfo.h"

namespace zel::thread::detail {

class JobThreadState {
public:
    bool isCurrentThread() const
    {
        const std::uint32_t id = m_threadId.load();
        return id != 0 && id == OSH_getCurrentThreadId();
    }
    std::int32_t getPriority() const { return m_priority.load(); }
    bool isBusy() const { return m_busy.load() == kBusy; }

protected:
    // The priority the task is created with.
    explicit JobThreadState(TaskPriority priority) : m_priority(static_cast<std::int32_t>(priority)) {}

    // On the task's own thread, as its loop begins.
    void enterTask() { m_threadId.store(OSH_getCurrentThreadId()); }
    void storePriority(TaskPriority priority) { m_priority.store(static_cast<std::int32_t>(priority)); }
    void setBusy(bool busy) { m_busy.exchange(busy ? kBusy : 0); }

    // Whether the loop is to end after the job it woke up for.
    bool isStopping() const { return m_stopping.load(); }
    // From the owner's destructor: the loop of the task (none at index 0)
    // is told to stop, woken through wakeUp, released when held, and
    // waited for until it sets ended.
    void stopTask(std::int32_t taskIndex, OSH_Event wakeUp, OSH_Event ended)
    {
        if (taskIndex == 0) {
            return;
        }
        m_stopping.store(true);
        OSH_setEvent(wakeUp);
        OSH_resumeTask(taskIndex);
        OSH_waitEvent(ended);
    }

private:
    static constexpr std::int32_t kBusy = -1;

    std::atomic<std::int32_t> m_priority;
    std::atomic<std::uint32_t> m_threadId{0};
    std::atomic<std::int32_t> m_busy{0};
    std::atomic<bool> m_stopping{false};
};

// An owner's destructor on its thread's own task, where waiting for the
// loop would never end: a failed check under the file and line, and the
// implementation is left to the loop, which goes on using it.
template <class Impl>
void leaveToOwnLoop(std::unique_ptr<Impl>& impl, const char* file, int line)
{
    if (impl->isCurrentThread()) {
        ::DebugInfo::reportAssert(file, line);
        impl.release();
    }
}

} // namespace zel::thread::detail

#endif
