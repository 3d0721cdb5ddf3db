/*
 * Forwards the use of an active context to one ActiveContextImpl, which holds the thread, the
 * services and the run loop. The pointers handed out come from that object, so callers should not
 * keep them beyond the context's life. The destructor decides by the calling thread whether the
 * implementation is destroyed at once or left to its loop.
 */
#include "ZelGeneral/activecxt/ActiveContext.h"

#include "ZelBasic/DebugInfo.h"
#include "activecxt/ActiveContextImpl.h"

namespace zel {
namespace activecxt {

// Fills in the default stack and mailbox sizes; the timer factory is not passed, so the default
// argument of the longer constructor applies.
ActiveContext::ActiveContext(const char* name, const ProcessIdent& ident, std::int32_t priority,
                             zel::datapoint::IGroup* eventLogGroup, bool startsWithSystem)
    : ActiveContext(name, ident, priority, kDefaultStackSize, kDefaultMailboxSize, eventLogGroup, startsWithSystem)
{
}

ActiveContext::ActiveContext(const char* name, const ProcessIdent& ident, std::int32_t priority,
                             std::int32_t stackSize, std::int32_t mailboxSize, zel::datapoint::IGroup* eventLogGroup,
                             bool startsWithSystem, zel::thread::IZelTimerFactory* timerFactory)
    : m_impl(new detail::ActiveContextImpl(name, ident, priority, stackSize, mailboxSize, eventLogGroup,
                                           startsWithSystem, timerFactory))
{
}

ActiveContext::~ActiveContext()
{
    if (m_impl->getThread()->isCurrentThread()) {
        // Destroyed by one of its own handlers: waiting for the own loop
        // would never end, and the services must not go while it runs. The
        // loop ends after the pass that runs and keeps what it uses.
        ZEL_REPORT_ASSERT_FORMATTED("%s", "Active context destroyed on its own thread; left to its loop.");
        m_impl->stopFromOwnThread();
        // Gives up the pointer without running the destructor, which would wait in stopLoop for
        // this very thread. The object stays allocated for the loop that still uses it.
        m_impl.release();
        return;
    }
    // On another thread this blocks until the pass in progress has ended, so the caller must not
    // hold a lock that a running handler needs. A context that was never started is destroyed
    // without waiting.
    m_impl.reset();
}

zel::thread::IThread* ActiveContext::getThread() const
{
    return m_impl->getThread();
}

zel::events::IEventService* ActiveContext::getEventService() const
{
    return m_impl->getServices().getEventService();
}

zel::time::ITimerService* ActiveContext::getTimerService() const
{
    return m_impl->getServices().getTimerService();
}

zel::datapoint::IDatapointServer* ActiveContext::getDatapointServer() const
{
    return m_impl->getServices().getDatapointServer();
}

zel::mail::IMailService* ActiveContext::getMailService() const
{
    return m_impl->getServices().getMailService();
}

zel::messaging::IMessageService* ActiveContext::getMessageService() const
{
    return m_impl->getServices().getMessageService();
}

// Handlers run on the context's thread only after this call, which hands it the loop.
void ActiveContext::start()
{
    m_impl->start();
}

std::string ActiveContext::getStateText() const
{
    return m_impl->getServices().getStateText();
}

} // namespace activecxt
} // namespace zel
