#include "ZelSyncWorkerThreadImpl.h"

#include <mutex>

#include "Hw/os_shell_tasks.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"

namespace zel::thread::detail {

namespace {

const char* syncLockName(const char* name)
{
    return name != nullptr ? name : "ZelSyncWorkerThreadImpl";
}

} // namespace

ZelSyncWorkerThreadImpl::ZelSyncWorkerThreadImpl(std::int32_t processId, std::int32_t instance,
                                                 const ProcessSetup& setup, const char* name, std::int32_t syncGroup,
                                                 bool startLater)
    : SyncProcess(processId, instance, setup, name, syncGroup, startLater),
      JobThreadState(setup.priority),
      m_lock(syncLockName(name)),
      m_fsm(),
      m_postOffice(getMailbox(), getProcessIdent())
{
}

void ZelSyncWorkerThreadImpl::setPriority(TaskPriority priority)
{
    storePriority(priority);
    SyncProcess::setPriority(priority);
}

std::int32_t ZelSyncWorkerThreadImpl::getCycleTime() const
{
    return SyncProcess::getCycleTime(getSyncGroup());
}

void ZelSyncWorkerThreadImpl::execute(ISyncRunnable* r)
{
    zel::assert::assertNotNull(r, "r", __FILE__, __LINE__);
    std::lock_guard<CriticalSection> guard(m_lock);
    if (isBusy()) {
        throw zel::exception::IllegalStateException(__FILE__, __LINE__, "I'm busy");
    }
    setBusy(true);
    m_fsm.newRunnable(r);
}

void ZelSyncWorkerThreadImpl::cancel()
{
    std::lock_guard<CriticalSection> guard(m_lock);
    m_fsm.dispatchCancel();
    setBusy(false);
}

void ZelSyncWorkerThreadImpl::onRegistered()
{
    enterTask();
    std::lock_guard<CriticalSection> guard(m_lock);
    m_fsm.dispatchInitEntry();
}

void ZelSyncWorkerThreadImpl::onWaitForStart()
{
    std::lock_guard<CriticalSection> guard(m_lock);
    m_fsm.dispatchInitExecute();
}

void ZelSyncWorkerThreadImpl::onStart()
{
    std::lock_guard<CriticalSection> guard(m_lock);
    m_fsm.dispatchRunEntry();
}

void ZelSyncWorkerThreadImpl::onSync()
{
    std::lock_guard<CriticalSection> guard(m_lock);
    m_fsm.dispatchRunExecute();
}

void ZelSyncWorkerThreadImpl::onPostRunSync()
{
    std::lock_guard<CriticalSection> guard(m_lock);
    m_fsm.dispatchPostRunExecute();
}

} // namespace zel::thread::detail
