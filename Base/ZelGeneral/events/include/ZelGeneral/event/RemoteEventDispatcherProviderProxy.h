// zel::events::detail::RemoteEventDispatcherProviderProxy: an
// IRemoteEventDispatcherProvider that passes every call on to a provider
// set after construction, so that the event registry can be given it
// before the provider (which needs the registry) exists. A call before the
// provider is set throws IllegalStateException "Remote event dispatcher
// provider is not set". Set the provider once, during start-up.
#ifndef ZELGENERAL_EVENT_REMOTEEVENTDISPATCHERPROVIDERPROXY_H
#define ZELGENERAL_EVENT_REMOTEEVENTDISPATCHERPROVIDERPROXY_H

#include <boost/shared_ptr.hpp>

#include "ZelGeneral/event/IRemoteEventDispatcherProvider.h"

namespace zel::events::detail {

class RemoteEventDispatcherProviderProxy : public IRemoteEventDispatcherProvider {
public:
    RemoteEventDispatcherProviderProxy();
    ~RemoteEventDispatcherProviderProxy() override;

    void setTarget(const boost::shared_ptr<IRemoteEventDispatcherProvider>& target) { m_target = target; }

    IEventDispatcher* getProcessDispatcher(const zel::quornet::service::AddressPtr& node,
                                           const ProcessIdent& process) override;
    IEventDispatcher* getNodeDispatcher(const zel::quornet::service::AddressPtr& node) override;

private:
    IRemoteEventDispatcherProvider& target() const;

    boost::shared_ptr<IRemoteEventDispatcherProvider> m_target;
};

} // namespace zel::events::detail

#endif
