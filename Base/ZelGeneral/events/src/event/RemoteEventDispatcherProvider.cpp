#include "ZelGeneral/event/RemoteEventDispatcherProvider.h"

#include "event/RemoteEventDispatcherProviderImpl.h"

namespace zel {
namespace events {
namespace detail {

RemoteEventDispatcherProvider::RemoteEventDispatcherProvider(
    IEventRegistry* pEventRegistry, IEventDispatcherProxyFactory* pProxyFactory, IEventService* pEventService,
    const boost::shared_ptr<IEventDispatcherCall>& spSyncCall,
    const boost::shared_ptr<IRemoteEventManager>& spRemoteEventManager, EventDispatcherRegistry* pEDRegistry)
    : m_impl(new RemoteEventDispatcherProviderImpl(pEventRegistry, pProxyFactory, pEventService, spSyncCall,
                                                   spRemoteEventManager, pEDRegistry))
{
}

// The implementation's end drops what fails while it undoes its
// registrations.
RemoteEventDispatcherProvider::~RemoteEventDispatcherProvider() = default;

IEventDispatcher* RemoteEventDispatcherProvider::getProcessDispatcher(const zel::quornet::service::AddressPtr& node,
                                                                      const ProcessIdent& process)
{
    return m_impl->getProcessDispatcher(node, process);
}

IEventDispatcher* RemoteEventDispatcherProvider::getNodeDispatcher(const zel::quornet::service::AddressPtr& node)
{
    return m_impl->getNodeDispatcher(node);
}

} // namespace detail
} // namespace events
} // namespace zel
