#include "ZelGeneral/event/detail/RemoteEventDispatcherProxy.h"

#include <atomic>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/event/DistributedDispatchEvent.h"

namespace zel::events::detail {

namespace {
std::atomic<IEventDispatcher*> g_remoteDistributedDispatcher{nullptr};
}

void RemoteEventDispatcherProxy::configure(IEventDispatcher* distributedDispatcher)
{
    g_remoteDistributedDispatcher.store(distributedDispatcher);
}

RemoteEventDispatcherProxy::RemoteEventDispatcherProxy(const zel::quornet::service::AddressPtr& spRemoteAddress)
    : m_remoteAddress(spRemoteAddress)
{
    zel::assert::assertNotNull(spRemoteAddress.get(), "spRemoteAddress", __FILE__, __LINE__);
    if (g_remoteDistributedDispatcher.load() == nullptr) {
        throw zel::exception::IllegalStateException(__FILE__, __LINE__, "Distributed dispatcher not set");
    }
}

RemoteEventDispatcherProxy::~RemoteEventDispatcherProxy() = default;

void RemoteEventDispatcherProxy::dispatch(const boost::intrusive_ptr<Event>& event)
{
    const boost::intrusive_ptr<Event> envelope(new DistributedDispatchEvent(event, m_remoteAddress, 0));
    g_remoteDistributedDispatcher.load()->dispatch(envelope);
}

} // namespace zel::events::detail
