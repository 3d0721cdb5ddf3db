#include "ZelGeneral/thread/ZelWorkerThread.h"

#include "ZelWorkerThreadImpl.h"

namespace zel::thread {

ZelWorkerThread::ZelWorkerThread(std::int32_t processId, std::int32_t instance, const ProcessSetup& setup,
                                 const char* name, bool startLater)
    : m_impl(new detail::ZelWorkerThreadImpl(processId, instance, setup, name, startLater))
{
}

ZelWorkerThread::ZelWorkerThread(const ProcessSetup& setup, const char* name, bool startLater)
    : m_impl(new detail::ZelWorkerThreadImpl(ProcessIdent::kNoProcess, 0, setup, name, startLater))
{
}

ZelWorkerThread::~ZelWorkerThread()
{
    detail::leaveToOwnLoop(m_impl, __FILE__, __LINE__);
}

const ZelString& ZelWorkerThread::getName() const { return m_impl->getName(); }
bool ZelWorkerThread::isCurrentThread() const { return m_impl->isCurrentThread(); }
void ZelWorkerThread::setPriority(TaskPriority priority)
{
    m_impl->setPriority(priority);
}
std::int32_t ZelWorkerThread::getPriority() const { return m_impl->getPriority(); }
void ZelWorkerThread::start() { m_impl->start(); }
bool ZelWorkerThread::isBusy() const { return m_impl->isBusy(); }

void ZelWorkerThread::execute(IRunnable* r, zel::events::IEventDispatcher* completionDispatcher)
{
    m_impl->execute(r, completionDispatcher);
}

const ProcessIdent& ZelWorkerThread::getProcessIdent() const { return m_impl->getProcessIdent(); }
OSH_Mailbox ZelWorkerThread::getMailbox() const { return m_impl->getMailbox(); }

} // namespace zel::thread
