#include "ZelGeneral/timer/TimerSchedulerTask.h"

#include "Hw/os_shell_tasks.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/timer/TimerScheduler.h"

namespace zel::thread {

namespace {

// The receiver of the request that wakes the loop for its end: the unset
// process id, which no timer is addressed to.
constexpr std::int32_t kSchedulerUnsetProcess = -3;

} // namespace

TimerSchedulerTask::TimerSchedulerTask(TimerScheduler& scheduler)
    : m_scheduler(scheduler), m_stopping(false), m_ended(nullptr), m_taskIndex(0)
{
    OSH_createEvent(&m_ended);
    m_taskIndex = OSH_createTask("TimerSchedulerTask", &TimerSchedulerTask::taskEntry, kSetup.priority,
                                 kSetup.stackSize, this, false);
}

TimerSchedulerTask::~TimerSchedulerTask()
{
    if (m_taskIndex != 0) {
        m_stopping.store(true);
        m_scheduler.cancel(ProcessIdent(kSchedulerUnsetProcess, 0, ProcessIdent().getModuleIndex()), 0);
        OSH_resumeTask(m_taskIndex);
        OSH_waitEvent(m_ended);
    }
    OSH_deleteEvent(m_ended);
}

void TimerSchedulerTask::start()
{
    OSH_resumeTask(m_taskIndex);
}

void TimerSchedulerTask::taskEntry(void* data)
{
    static_cast<TimerSchedulerTask*>(data)->run();
}

void TimerSchedulerTask::run()
{
    while (!m_stopping.load()) {
        m_scheduler.step(OSH_INFINITE);
    }
    // The last touch of this object: the destructor may go on at once.
    OSH_setEvent(m_ended);
}

} // namespace zel::thread
