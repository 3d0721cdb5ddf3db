#include "ZelWorkerThreadImpl.h"

#include <exception>
#include <mutex>

#include "Hw/os_shell_tasks.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/thread/CompletionEvent.h"
#include "ZelGeneral/thread/IRunnable.h"

namespace zel::thread::detail {

namespace {

const char* threadNameOrDefault(const char* name)
{
    return name != nullptr ? name : "NoName";
}

const char* workerLockName(const char* name)
{
    return name != nullptr ? name : "ZelWorkerThreadImpl.m_i...Lock";
}

ProcessIdent identity(std::int32_t processId, std::int32_t instance)
{
    ProcessIdent ident(processId);
    ident.setInstance(instance);
    return ident;
}

} // namespace

ZelWorkerThreadImpl::ZelWorkerThreadImpl(std::int32_t processId, std::int32_t instance, const ProcessSetup& setup,
                                         const char* name, bool startLater)
    : JobThreadState(setup.priority),
      m_name(threadNameOrDefault(name)),
      m_mailbox(processId == ProcessIdent::kNoProcess ? MailboxSize{0} : setup.mailboxSize,
                MailboxName{threadNameOrDefault(name)}),
      m_defaultReceiver(identity(processId, instance)),
      m_appliedPriority(kNoPriorityApplied),
      m_lock(workerLockName(name)),
      m_wakeUp(nullptr),
      m_ended(nullptr),
      m_runnable(nullptr),
      m_dispatcher(nullptr),
      m_taskIndex(0)
{
    OSH_createEvent(&m_wakeUp, name != nullptr ? name : "ZelWorkerThreadImpl.m_...Event");
    OSH_createEvent(&m_ended);
    if (processId != ProcessIdent::kNoProcess) {
        MailServer::instance()->registerProcess(m_defaultReceiver, m_mailbox.getHandle());
    }
    m_taskIndex = OSH_createTask(m_name.c_str(), &ZelWorkerThreadImpl::taskEntry, setup.priority, setup.stackSize, this,
                                 startLater);
}

ZelWorkerThreadImpl::~ZelWorkerThreadImpl()
{
    stopTask(m_taskIndex, m_wakeUp, m_ended);
    OSH_deleteEvent(m_ended);
    OSH_deleteEvent(m_wakeUp);
}

void ZelWorkerThreadImpl::setPriority(TaskPriority priority)
{
    // A pooled thread is given its job's priority for every job; the system
    // call is made only when the value changes.
    std::lock_guard<CriticalSection> guard(m_lock);
    storePriority(priority);
    const std::int32_t number = static_cast<std::int32_t>(priority);
    if (number != m_appliedPriority) {
        m_appliedPriority = number;
        OSH_setTaskPriority(m_taskIndex, priority);
    }
}

void ZelWorkerThreadImpl::start()
{
    OSH_resumeTask(m_taskIndex);
}

void ZelWorkerThreadImpl::execute(IRunnable* r, zel::events::IEventDispatcher* completionDispatcher)
{
    zel::assert::assertNotNull(r, "r", __FILE__, __LINE__);
    {
        std::lock_guard<CriticalSection> guard(m_lock);
        if (isBusy()) {
            throw zel::exception::IllegalStateException(__FILE__, __LINE__, "I'm busy");
        }
        m_runnable = r;
        m_dispatcher = completionDispatcher;
        setBusy(true);
    }
    OSH_setEvent(m_wakeUp);
}

void ZelWorkerThreadImpl::taskEntry(void* data)
{
    static_cast<ZelWorkerThreadImpl*>(data)->run();
}

void ZelWorkerThreadImpl::run()
{
    enterTask();
    for (;;) {
        OSH_waitEvent(m_wakeUp);
        OSH_resetEvent(m_wakeUp);
        // Written before the event was set, and not again while busy.
        IRunnable* const runnable = m_runnable;
        zel::events::IEventDispatcher* const dispatcher = m_dispatcher;
        if (runnable != nullptr) {
            runJob(runnable);
            m_runnable = nullptr;
            m_dispatcher = nullptr;
            setBusy(false);
            complete(runnable, dispatcher);
        } else if (!isStopping()) {
            DebugInfo::reportAssert(__FILE__, __LINE__);
            setBusy(false);
        }
        if (isStopping()) {
            break;
        }
    }
    // The last touch of this object: the destructor may go on at once.
    OSH_setEvent(m_ended);
}

void ZelWorkerThreadImpl::runJob(IRunnable* runnable)
{
    try {
        runnable->run();
    } catch (const std::exception& exception) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Job of %s threw: %s", m_name.c_str(), exception.what());
    } catch (...) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Job of %s threw an unknown exception", m_name.c_str());
    }
}

void ZelWorkerThreadImpl::complete(IRunnable* runnable, zel::events::IEventDispatcher* dispatcher)
{
    if (dispatcher == nullptr) {
        return;
    }
    try {
        const boost::intrusive_ptr<zel::events::Event> event(new zel::events::CompletionEvent(2, 0, runnable));
        dispatcher->dispatch(event);
    } catch (const std::exception& exception) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Completion of %s failed: %s", m_name.c_str(),
                                         exception.what());
    } catch (...) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Completion of %s failed", m_name.c_str());
    }
}

} // namespace zel::thread::detail
