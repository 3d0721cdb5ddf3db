/*
 * Runs the loop of an active context on its own thread. start hands the object to the thread, and
 * run repeats runPass, mails first and then events, until m_stopping is set. stopLoop sets that
 * flag from another thread, wakes the loop with an urgent mail and waits for m_loopDone.
 * m_loopMutex guards m_handedOver and m_loopDone, while m_stopping is atomic because the loop
 * reads it without the mutex.
 */
#include "activecxt/ActiveContextImpl.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/activecxt/InvocationMessage.h"
#include "ZelGeneral/mail/ProcessIdent.h"

namespace zel::activecxt::detail {

ActiveContextImpl::ActiveContextImpl(const char* name, const ProcessIdent& ident, const ProcessSetup& setup,
                                     zel::datapoint::IGroup* eventLogGroup, bool startsWithSystem,
                                     zel::thread::IZelTimerFactory* timerFactory)
    : m_memoryPool(makeContextPool()),
      m_thread(std::make_shared<zel::thread::ZelWorkerThread>(ident.getProcessId(), ident.getInstance(), setup, name,
                                                              !startsWithSystem)),
      m_threadOffice(new WorkerThreadPostOffice(m_thread->getMailbox(), m_thread->getProcessIdent())),
      m_services(*m_thread, *m_threadOffice, m_thread->getProcessIdent(), m_memoryPool, eventLogGroup, timerFactory),
      m_startsWithSystem(startsWithSystem),
      m_stopping(false),
      m_loopMutex(),
      m_loopEnded(),
      m_handedOver(false),
      m_loopDone(false)
{
}

ActiveContextImpl::~ActiveContextImpl()
{
    // The members are destroyed after this body, so the loop must have stopped using them by then.
    stopLoop();
}

void ActiveContextImpl::stopLoop()
{
    std::unique_lock<std::mutex> lock(m_loopMutex);
    // Without a handover no run would ever set m_loopDone, and the wait below would not end.
    if (!m_handedOver || m_loopDone) {
        return;
    }
    m_stopping.store(true);
    // run needs this mutex to report its end. If it does so before the lock is retaken, the wait
    // finds m_loopDone already true, so no wake-up is lost.
    lock.unlock();
    m_services.getFilter().sendUrgent(InvocationMessage());
    // A thread that starts with the system may not be running yet, and unless it runs, the loop
    // cannot report its end.
    m_thread->start();
    lock.lock();
    m_loopEnded.wait(lock, [this] { return m_loopDone; });
}

void ActiveContextImpl::leaveToOwnThread()
{
    DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "%s",
                                     "Active context destroyed on its own thread; left to its loop.");
    m_stopping.store(true);
}

void ActiveContextImpl::start()
{
    if (!m_startsWithSystem) {
        m_thread->start();
    }
    {
        // Held across execute so that stopLoop cannot see a handed-over loop as not handed over.
        // If execute throws, m_handedOver stays false and the destructor does not wait.
        std::lock_guard<std::mutex> lock(m_loopMutex);
        m_thread->execute(this, nullptr);
        m_handedOver = true;
    }
    m_services.markStarted();
}

// Example: of three queued events the second one's handler throws. The first processEvents call
// ends there, survive returns false, and the next call delivers the third. A stop requested
// meanwhile ends the repetition.
void ActiveContextImpl::runPass()
{
    survive(m_thread->getName(), [this] { m_services.getMailService()->processMails(); });
    // The events behind one whose handler threw are delivered at once, not
    // left waiting for the next mail.
    while (!m_stopping.load() && !survive(m_thread->getName(), [this] { m_services.getEventService()->processEvents(); })) {
    }
}

void ActiveContextImpl::run()
{
    // Done here because the constructor runs on the creator's thread, not on the one that handles
    // the events.
    m_services.getEventServiceImpl().bindToCurrentThread();
    while (!m_stopping.load()) {
        runPass();
    }
    // Notifying under the lock keeps the waiting destructor from going on to destroy the condition
    // variable before notify_all has finished.
    std::lock_guard<std::mutex> lock(m_loopMutex);
    m_loopDone = true;
    m_loopEnded.notify_all();
}

} // namespace zel::activecxt::detail
