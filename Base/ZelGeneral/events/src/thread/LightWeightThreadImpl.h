// The state and the loop of a LightWeightThread: a task of the OS shell, so
// that a job that throws goes the way of every task's exception (the program's
// policy ends the program); the job is finished first.
#ifndef ZELGENERAL_SRC_THREAD_LIGHTWEIGHTTHREADIMPL_H
#define ZELGENERAL_SRC_THREAD_LIGHTWEIGHTTHREADIMPL_H

#include <atomic>
#include <cstdint>
#include <string>

#include "Hw/os_shell_mailbox.h"
#include "Hw/os_shell_sync.h"
#include "JobThreadState.h"
#include "ZelBasic/CriticalSection.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/process/ProcessSetup.h"
#include "ZelGeneral/task/Task.h"

class ZelMail;

namespace zel::thread {

class IRunnable;

namespace detail {

class LightWeightThreadImpl : public Task, public JobThreadState {
public:
    LightWeightThreadImpl(const char* name, const ProcessSetup& setup, bool startLater);
    ~LightWeightThreadImpl() override;
    LightWeightThreadImpl(const LightWeightThreadImpl&) = delete;
    LightWeightThreadImpl& operator=(const LightWeightThreadImpl&) = delete;

    const ZelString& getName() const { return m_name; }
    void setPriority(TaskPriority priority);
    void start();
    bool waitUntilIdle();
    void execute(IRunnable* r);
    void postMessage(const ZelMail& mail);
    bool readMessage(ZelMail& mail, std::int32_t timeout);
    const char* getLockName() const { return m_lockName.c_str(); }

private:
    void run() override;
    // With exceptions caught, the task's last touch of this object.
    void afterRun() override;
    void runJob(IRunnable* runnable);
    void finishJob();

    OSH_Mailbox m_mailbox;
    ZelString m_name;
    std::string m_lockName;
    CriticalSection m_lock;
    OSH_Event m_invoke;
    OSH_Event m_executed;
    OSH_Event m_ended;
    std::atomic<IRunnable*> m_runnable;
};

} // namespace detail
} // namespace zel::thread

#endif
