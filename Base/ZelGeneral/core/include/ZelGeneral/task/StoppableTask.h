// StoppableTask: an OS-shell task that its owner can end, for the tasks
// whose owners may be destroyed (the CAN nets and the unit-status tasks).
// Task objects live to the end of the program; a stopped StoppableTask no
// longer touches its owner.
//
//     Receiver() : m_task("Receiver", TaskPriority::kHeartBeatProducer, StackSize{0x4000}, [this] { run(); }) {}
//     void run() { while (wait for work, !m_task.isStopping()) { ... } }
//     ~Receiver() { m_task.stop([this] { put a wake-up into the mailbox; }); }
//
// The task is created held and starts with all other tasks. stop sets the
// stop flag, releases the task if it is still held, calls the wake action
// and returns once the body has returned: the body looks at isStopping
// after every wait that the wake action can end, and before its first one.
// A task that was not stopped is stopped without a wake action when it is
// destroyed.
#ifndef ZELGENERAL_TASK_STOPPABLETASK_H
#define ZELGENERAL_TASK_STOPPABLETASK_H

#include <atomic>
#include <cstdint>
#include <functional>

#include "Hw/TaskSettings.h"

class StoppableTask {
public:
    StoppableTask(const char* name, TaskPriority priority, StackSize stackSize, std::function<void()> body);
    ~StoppableTask();
    StoppableTask(const StoppableTask&) = delete;
    StoppableTask& operator=(const StoppableTask&) = delete;

    bool isStopping() const { return m_stopping.load(); }
    // 0 when the task could not be created.
    std::int32_t getTaskIndex() const { return m_taskIndex; }

    void stop(const std::function<void()>& wake = std::function<void()>());

private:
    static void entry(void* data);

    const std::function<void()> m_body;
    std::atomic<bool> m_stopping;
    std::atomic<bool> m_ended;
    bool m_stopped;
    std::int32_t m_taskIndex;
};

#endif
