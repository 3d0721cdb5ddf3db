#include "ZelSyncWorkerThreadImpl.h"

#include <mutex>

#include "Hw/os_shell_tasks.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"

namespace zel {
namespace thread {
namespace detail {

namespace {

const char* syncLockName(const char* name)
{
    return name != nullptr ? name : "ZelSyncWorkerThreadImpl";
}

} // namespace

ZelSyncWorkerThreadImpl::ZelSyncWorkerThreadImpl(std::int32_t processId, std::int32_t instance,
                                                 std::int32_t priority, std::uint32_t stackSize,
                                                 std::int32_t mailboxSize, const char* name,
                                                 std::int32_t syncGroup, bool startLater)
    : SyncProcess(processId, instance, priority, stackSize, mailboxSize, name, syncGroup, startLater),
      m_threadId(0),
      m_busy(0),
      m_priority(priority),
      m_lock(syncLockName(name)),
      m_fsm(),
      m_postOffice(getMailbox(), getProcessIdent())
{
}

bool ZelSyncWorkerThreadImpl::isCurrentThread() const
{
    const std::uint32_t id = m_threadId.load();
    return id != 0 && id == OSH_getCurrentThreadId();
}

void ZelSyncWorkerThreadImpl::setPriority(std::int32_t priority)
{
    m_priority.store(priority);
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
    if (m_busy.load() == -1) {
        throw zel::exception::IllegalStateException(__FILE__, __LINE__, "I'm busy");
    }
    m_busy.exchange(-1);
    m_fsm.newRunnable(r);
}

void ZelSyncWorkerThreadImpl::cancel()
{
    std::lock_guard<CriticalSection> guard(m_lock);
    m_fsm.dispatchCancel();
    m_busy.exchange(0);
}

void ZelSyncWorkerThreadImpl::onRegistered()
{
    m_threadId.store(OSH_getCurrentThreadId());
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

} // namespace detail
} // namespace thread
} // namespace zel
