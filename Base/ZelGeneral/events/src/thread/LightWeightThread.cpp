/*
 * Forwards the calls on a job thread to its implementation, which holds the task, the events and
 * the mailbox. Destruction is the one step with logic of its own, as it depends on the thread it
 * happens on.
 */
#include "ZelGeneral/thread/LightWeightThread.h"

#include "LightWeightThreadImpl.h"

namespace zel::thread {

LightWeightThread::LightWeightThread(const char* name, const ProcessSetup& setup, bool startLater)
    : m_impl(new detail::LightWeightThreadImpl(name, setup, startLater))
{
}

LightWeightThread::~LightWeightThread()
{
    // On the thread's own task this empties m_impl, so nothing is deleted under the running loop.
    // On another thread m_impl is deleted after this body, and its destructor stops the loop and
    // waits for its end.
    detail::leaveToOwnLoop(m_impl, __FILE__, __LINE__);
}

const ZelString& LightWeightThread::getName() const { return m_impl->getName(); }
bool LightWeightThread::isCurrentThread() const { return m_impl->isCurrentThread(); }
void LightWeightThread::setPriority(TaskPriority priority)
{
    m_impl->setPriority(priority);
}
std::int32_t LightWeightThread::getPriority() const { return m_impl->getPriority(); }
void LightWeightThread::start() { m_impl->start(); }
bool LightWeightThread::isBusy() const { return m_impl->isBusy(); }
bool LightWeightThread::waitUntilIdle() { return m_impl->waitUntilIdle(); }
void LightWeightThread::execute(IRunnable* r) { m_impl->execute(r); }
void LightWeightThread::postMessage(const ZelMail& mail) { m_impl->postMessage(mail); }
bool LightWeightThread::readMessage(ZelMail& mail, std::int32_t timeout) { return m_impl->readMessage(mail, timeout); }
const char* LightWeightThread::getLockName() const { return m_impl->getLockName(); }

} // namespace zel::thread
