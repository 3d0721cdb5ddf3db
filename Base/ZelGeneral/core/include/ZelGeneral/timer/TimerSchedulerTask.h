// TimerSchedulerTask: the OS-shell task "TimerSchedulerTask" (priority 63,
// stack 16384 bytes) that runs a TimerScheduler's step until the task is
// destroyed. It is created held and starts with the OS shell (OSH_start) or
// with start.
#ifndef ZELGENERAL_TIMER_TIMERSCHEDULERTASK_H
#define ZELGENERAL_TIMER_TIMERSCHEDULERTASK_H

#include <atomic>
#include <cstdint>

#include "Hw/os_shell_sync.h"
#include "ZelGeneral/process/ProcessSetup.h"

namespace zel::thread {

class TimerScheduler;

class TimerSchedulerTask {
public:
    static constexpr ProcessSetup kSetup{TaskPriority::kTimerSchedulerTask, StackSize{0x4000}};

    // The scheduler is not owned and must outlive the task.
    explicit TimerSchedulerTask(TimerScheduler& scheduler);
    // Stops the loop and waits until the task has left it (a held task is
    // released for that).
    ~TimerSchedulerTask();
    TimerSchedulerTask(const TimerSchedulerTask&) = delete;
    TimerSchedulerTask& operator=(const TimerSchedulerTask&) = delete;

    // Releases the held task.
    void start();
    // The OS-shell task index (0 when the task could not be created).
    std::int32_t getTaskIndex() const { return m_taskIndex; }

private:
    static void taskEntry(void* data);
    void run();

    TimerScheduler& m_scheduler;
    std::atomic<bool> m_stopping;
    OSH_Event m_ended;
    std::int32_t m_taskIndex;
};

} // namespace zel::thread

#endif
