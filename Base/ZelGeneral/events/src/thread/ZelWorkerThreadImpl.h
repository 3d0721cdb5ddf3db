// The state and the loop of a ZelWorkerThread.
#ifndef ZELGENERAL_SRC_THREAD_ZELWORKERTHREADIMPL_H
#define ZELGENERAL_SRC_THREAD_ZELWORKERTHREADIMPL_H

#include <cstdint>

#include "Hw/os_shell_sync.h"
#include "JobThreadState.h"
#include "ZelBasic/CriticalSection.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/process/ProcessMailbox.h"
#include "ZelGeneral/process/ProcessSetup.h"

namespace zel {
namespace events {
class IEventDispatcher;
}
namespace thread {

class IRunnable;

namespace detail {

class ZelWorkerThreadImpl : public JobThreadState {
public:
    // With a process id: the set-up's mailbox, registered under the
    // identity; with kNoProcess: neither.
    ZelWorkerThreadImpl(std::int32_t processId, std::int32_t instance, const ProcessSetup& setup, const char* name,
                        bool startLater);
    ~ZelWorkerThreadImpl();
    ZelWorkerThreadImpl(const ZelWorkerThreadImpl&) = delete;
    ZelWorkerThreadImpl& operator=(const ZelWorkerThreadImpl&) = delete;

    const ZelString& getName() const { return m_name; }
    void setPriority(TaskPriority priority);
    void start();
    void execute(IRunnable* r, zel::events::IEventDispatcher* completionDispatcher);

    const ProcessIdent& getProcessIdent() const { return m_defaultReceiver; }
    OSH_Mailbox getMailbox() const { return m_mailbox.getHandle(); }

private:
    static void taskEntry(void* data);
    void run();
    void runJob(IRunnable* runnable);
    void complete(IRunnable* runnable, zel::events::IEventDispatcher* dispatcher);

    ZelString m_name;
    ProcessMailbox m_mailbox;
    ProcessIdent m_defaultReceiver;
    // The priority last given to the task through setPriority (under
    // m_lock); the creation's own priority does not count.
    static constexpr std::int32_t kNoPriorityApplied = -1;
    std::int32_t m_appliedPriority;
    CriticalSection m_lock;
    OSH_Event m_wakeUp;
    OSH_Event m_ended;
    IRunnable* m_runnable;
    zel::events::IEventDispatcher* m_dispatcher;
    std::int32_t m_taskIndex;
};

} // namespace detail
} // namespace thread
} // namespace zel

#endif
