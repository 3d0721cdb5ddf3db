/*
 * Forwards the use of a sync-driven active context to one ActiveSyncContextImpl. There is no loop
 * of its own here: the sync thread calls the implementation phase by phase, and each phase
 * dispatches its event, takes the waiting mails and delivers the queued events. The destructor
 * therefore has to end the phases by a cancel, and does so differently when it is itself called
 * from within one.
 */
#include "ZelGeneral/activecxt/ActiveSyncContext.h"

#include "ZelBasic/DebugInfo.h"
#include "activecxt/ActiveSyncContextImpl.h"

namespace zel {
namespace activecxt {

// Fills in the default stack and mailbox sizes and leaves the timer factory to the default
// argument of the longer constructor.
ActiveSyncContext::ActiveSyncContext(const char* name, const ProcessIdent& ident, std::int32_t priority,
                                     zel::datapoint::IGroup* eventLogGroup, bool startsWithSystem)
    : ActiveSyncContext(name, ident, priority, kDefaultStackSize, kDefaultMailboxSize, eventLogGroup,
                        startsWithSystem)
{
}

ActiveSyncContext::ActiveSyncContext(const char* name, const ProcessIdent& ident, std::int32_t priority,
                                     std::int32_t stackSize, std::int32_t mailboxSize,
                                     zel::datapoint::IGroup* eventLogGroup, bool startsWithSystem,
                                     zel::thread::IZelTimerFactory* timerFactory)
    : m_impl(new detail::ActiveSyncContextImpl(name, ident, priority, stackSize, mailboxSize, eventLogGroup,
                                               startsWithSystem, timerFactory))
{
}

ActiveSyncContext::~ActiveSyncContext()
{
    if (m_impl->getThread()->isCurrentThread()) {
        // Destroyed from one of its own phases: the sync thread runs that
        // phase on the services, so they stay. The cancel is taken after the
        // phase; no later phase reaches them.
        ZEL_REPORT_ASSERT_FORMATTED("%s", "Active sync context destroyed on its own thread; left to its sync thread.");
        // Must come before release(), after which m_impl is null and the thread can no longer be
        // reached through it.
        m_impl->getThread()->cancel();
        // Skips the implementation's destructor, which would go on to destroy the services while
        // the calling phase still uses them.
        m_impl.release();
        return;
    }
    // On another thread the destructor's cancel returns only once no phase runs, and the services
    // go after that. The caller must not hold a lock that a running phase waits for.
    m_impl.reset();
}

zel::thread::IThread* ActiveSyncContext::getThread() const
{
    return m_impl->getThread();
}

zel::events::IEventService* ActiveSyncContext::getEventService() const
{
    return m_impl->getServices().getEventService();
}

zel::time::ITimerService* ActiveSyncContext::getTimerService() const
{
    return m_impl->getServices().getTimerService();
}

zel::datapoint::IDatapointServer* ActiveSyncContext::getDatapointServer() const
{
    return m_impl->getServices().getDatapointServer();
}

// Waiting mails are taken once in each phase, after the phase event and before the queued events,
// so a mail that arrives later waits for the next phase.
zel::mail::IMailService* ActiveSyncContext::getMailService() const
{
    return m_impl->getServices().getMailService();
}

zel::messaging::IMessageService* ActiveSyncContext::getMessageService() const
{
    return m_impl->getServices().getMessageService();
}

// No phase reaches the context before this call. The thread is started here only if it does not
// start with the system; in both cases it is then given the implementation to run.
void ActiveSyncContext::start()
{
    m_impl->start();
}

std::string ActiveSyncContext::getStateText() const
{
    return m_impl->getServices().getStateText();
}

} // namespace activecxt
} // namespace zel
