// zel::events::detail::RemoteEventDispatcherProxy: stands for the default
// dispatcher (interface id 0, its event registry) of another node, named by
// its address. Each event dispatched to it is wrapped in a
// DistributedDispatchEvent for that address and id 0 and handed to the
// process-wide distributed dispatcher, set at start-up (configure, from
// SystemEventDispatcherProxyFactory::initialize). Not serializable.
//
// Construction: a null address throws AssertNotNullFailure
// ("spRemoteAddress"); before configure, IllegalStateException
// "Distributed dispatcher not set".
#ifndef ZELGENERAL_EVENT_DETAIL_REMOTEEVENTDISPATCHERPROXY_H
#define ZELGENERAL_EVENT_DETAIL_REMOTEEVENTDISPATCHERPROXY_H

#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/quornet/service/Address.h"

namespace zel::events::detail {

class RemoteEventDispatcherProxy : public IEventDispatcher {
public:
    static void configure(IEventDispatcher* distributedDispatcher);

    explicit RemoteEventDispatcherProxy(const zel::quornet::service::AddressPtr& spRemoteAddress);
    ~RemoteEventDispatcherProxy() override;

    void dispatch(const boost::intrusive_ptr<Event>& event) override;

    const zel::quornet::service::AddressPtr& getRemoteAddress() const { return m_remoteAddress; }

private:
    zel::quornet::service::AddressPtr m_remoteAddress;
};

} // namespace zel::events::detail

#endif
