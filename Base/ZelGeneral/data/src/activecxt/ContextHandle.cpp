#include "ZelGeneral/activecxt/detail/ContextHandle.h"

#include "ZelGeneral/activecxt/ActiveContext.h"
#include "ZelGeneral/activecxt/ActiveSyncContext.h"
#include "activecxt/ActiveContextImpl.h"
#include "activecxt/ActiveSyncContextImpl.h"

namespace zel::activecxt::detail {

template <class Interface, class Impl>
ContextHandle<Interface, Impl>::ContextHandle(const char* name, const ProcessIdent& ident, TaskPriority priority,
                                              zel::datapoint::IGroup* eventLogGroup, bool startsWithSystem)
    : ContextHandle(name, ident, ProcessSetup{priority, kDefaultStackSize, kDefaultMailboxSize}, eventLogGroup,
                    startsWithSystem)
{
}

template <class Interface, class Impl>
ContextHandle<Interface, Impl>::ContextHandle(const char* name, const ProcessIdent& ident, const ProcessSetup& setup,
                                              zel::datapoint::IGroup* eventLogGroup, bool startsWithSystem,
                                              zel::thread::IZelTimerFactory* timerFactory)
    : m_impl(new Impl(name, ident, setup, eventLogGroup, startsWithSystem, timerFactory))
{
}

template <class Interface, class Impl>
ContextHandle<Interface, Impl>::~ContextHandle()
{
    if (m_impl->getThread()->isCurrentThread()) {
        // Destroyed by one of its own handlers or phases: waiting for the
        // own thread would never end, and the services must not go while it
        // runs them. They are left to it.
        m_impl->leaveToOwnThread();
        m_impl.release();
        return;
    }
    m_impl.reset();
}

template <class Interface, class Impl>
zel::thread::IThread* ContextHandle<Interface, Impl>::getThread() const
{
    return m_impl->getThread();
}

template <class Interface, class Impl>
zel::events::IEventService* ContextHandle<Interface, Impl>::getEventService() const
{
    return m_impl->getServices().getEventService();
}

template <class Interface, class Impl>
zel::time::ITimerService* ContextHandle<Interface, Impl>::getTimerService() const
{
    return m_impl->getServices().getTimerService();
}

template <class Interface, class Impl>
zel::datapoint::IDatapointServer* ContextHandle<Interface, Impl>::getDatapointServer() const
{
    return m_impl->getServices().getDatapointServer();
}

template <class Interface, class Impl>
zel::mail::IMailService* ContextHandle<Interface, Impl>::getMailService() const
{
    return m_impl->getServices().getMailService();
}

template <class Interface, class Impl>
zel::messaging::IMessageService* ContextHandle<Interface, Impl>::getMessageService() const
{
    return m_impl->getServices().getMessageService();
}

template <class Interface, class Impl>
void ContextHandle<Interface, Impl>::start()
{
    m_impl->start();
}

template <class Interface, class Impl>
std::string ContextHandle<Interface, Impl>::getStateText() const
{
    return m_impl->getServices().getStateText();
}

template class ContextHandle<IActiveContext, ActiveContextImpl>;
template class ContextHandle<IActiveSyncContext, ActiveSyncContextImpl>;

} // namespace zel::activecxt::detail
