#include "ZelGeneral/event/RemoteEventDispatcherProviderProxy.h"

#include "ZelBasic/Exceptions.h"

namespace zel::events::detail {

RemoteEventDispatcherProviderProxy::RemoteEventDispatcherProviderProxy() = default;

RemoteEventDispatcherProviderProxy::~RemoteEventDispatcherProviderProxy() = default;

IEventDispatcher* RemoteEventDispatcherProviderProxy::getProcessDispatcher(
    const zel::quornet::service::AddressPtr& node, const ProcessIdent& process)
{
    return target().getProcessDispatcher(node, process);
}

IEventDispatcher* RemoteEventDispatcherProviderProxy::getNodeDispatcher(const zel::quornet::service::AddressPtr& node)
{
    return target().getNodeDispatcher(node);
}

IRemoteEventDispatcherProvider& RemoteEventDispatcherProviderProxy::target() const
{
    if (!m_target) {
        throw zel::exception::IllegalStateException(__FILE__, __LINE__, "Remote event dispatcher provider is not set");
    }
    return *m_target;
}

} // namespace zel::events::detail
