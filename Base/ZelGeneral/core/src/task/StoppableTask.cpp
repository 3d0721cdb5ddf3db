/*
 * Runs a given function on its own OS task and lets the owner end it. stop raises a flag, wakes
 * the task and then polls until entry has marked the end, so the body has to return on its own or
 * stop waits for good.
 */
#include "ZelGeneral/task/StoppableTask.h"

#include "Hw/os_shell_tasks.h"
#include "Hw/os_shell_time.h"

namespace {

constexpr std::uint32_t kEndPollMs = 1;

} // namespace

StoppableTask::StoppableTask(const char* name, TaskPriority priority, StackSize stackSize, std::function<void()> body)
    : m_body(std::move(body)),
      m_stopping(false),
      m_ended(false),
      m_stopped(false),
      m_taskIndex(0)
{
    m_taskIndex = OSH_createTask(name, &StoppableTask::entry, priority, stackSize, this, false);
}

StoppableTask::~StoppableTask()
{
    stop();
}

void StoppableTask::stop(const std::function<void()>& wake)
{
    if (m_stopped) {
        return;
    }
    m_stopped = true;
    m_stopping = true;
    // Without a task nobody would ever set m_ended.
    if (m_taskIndex == 0) {
        return;
    }
    OSH_resumeTask(m_taskIndex);
    if (wake) {
        wake();
    }
    while (!m_ended.load()) {
        OSH_sleep(kEndPollMs);
    }
}

void StoppableTask::entry(void* data)
{
    StoppableTask* task = static_cast<StoppableTask*>(data);
    task->m_body();
    // The last touch of the object: stop may return from here.
    task->m_ended = true;
}
