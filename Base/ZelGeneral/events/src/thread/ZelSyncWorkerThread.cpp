#include "ZelGeneral/thread/ZelSyncWorkerThread.h"

#include "ZelSyncWorkerThreadImpl.h"

namespace zel::thread {

ZelSyncWorkerThread::ZelSyncWorkerThread(std::int32_t processId, std::int32_t instance, const ProcessSetup& setup,
                                         const char* name, std::int32_t syncGroup, bool startLater)
    : m_impl(new detail::ZelSyncWorkerThreadImpl(processId, instance, setup, name, syncGroup, startLater))
{
}

// The implementation is not deleted: the sync process stays in its group and
// its thread runs on, so the state it uses lives to the end of the program.
ZelSyncWorkerThread::~ZelSyncWorkerThread()
{
    try {
        m_impl->cancel();
    } catch (...) {
        // The sync process goes on without a job whatever the machine did.
    }
}

const ZelString& ZelSyncWorkerThread::getName() const { return m_impl->getName(); }
bool ZelSyncWorkerThread::isCurrentThread() const { return m_impl->isCurrentThread(); }
void ZelSyncWorkerThread::setPriority(TaskPriority priority)
{
    m_impl->setPriority(priority);
}
std::int32_t ZelSyncWorkerThread::getPriority() const { return m_impl->getPriority(); }
void ZelSyncWorkerThread::start() { m_impl->resume(); }
std::int32_t ZelSyncWorkerThread::getCycleTime() const { return m_impl->getCycleTime(); }
bool ZelSyncWorkerThread::isBusy() const { return m_impl->isBusy(); }
void ZelSyncWorkerThread::execute(ISyncRunnable* r) { m_impl->execute(r); }
void ZelSyncWorkerThread::cancel() { m_impl->cancel(); }
zel::mail::IPostOffice* ZelSyncWorkerThread::getPostOffice() const { return m_impl->getPostOffice(); }

} // namespace zel::thread
