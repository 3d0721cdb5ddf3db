// zel::events::detail::SystemEventRegistryProxy: the registry that
// SystemEventRegistry::instance hands out, usable long before the real
// registry exists. Until setRegistry gives it the real one it keeps the
// subscriptions, cancellations and republish filters it receives, and
// setRegistry replays them into the real registry in the order received;
// afterwards it forwards them. The look-ups (getProcessDispatcher,
// getNodeDispatcher, getLocalDispatcher) cannot wait: they call the
// registry getter, which makes the real registry when it does not exist
// yet (and so ends in setRegistry), and go straight to the registry it
// returns.
//
// A subscription queued through a shared pointer is kept alive by the
// queue; one given as a plain pointer is not, so its owner keeps it until
// it has been unsubscribed. Destroying the proxy drops what is still queued
// without running it.
//
// The queue and the registry pointer are guarded by the process-wide
// singleton mutex, which the proxy never holds while it calls a registry.
#ifndef ZELGENERAL_EVENT_DETAIL_SYSTEMEVENTREGISTRYPROXY_H
#define ZELGENERAL_EVENT_DETAIL_SYSTEMEVENTREGISTRYPROXY_H

#include <memory>

#include "ZelGeneral/event/detail/ForwardingEventRegistry.h"

namespace zel::events::detail {

class SystemEventRegistryProxyImpl;

class SystemEventRegistryProxy : public ForwardingEventRegistry {
public:
    // Returns the real registry, making it on first use; may throw.
    using RegistryGetter = IEventRegistry* (*)();

    explicit SystemEventRegistryProxy(RegistryGetter registryGetter);
    ~SystemEventRegistryProxy() override;

    // Once, with the real registry: replays what was queued, then forwards.
    // An exception from a replayed operation leaves it; the operations not
    // yet replayed stay queued and the registry is not stored.
    void setRegistry(const boost::shared_ptr<IEventRegistry>& registry);

private:
    IEventRegistry& target() override;

    std::unique_ptr<SystemEventRegistryProxyImpl> m_impl;
};

} // namespace zel::events::detail

#endif
