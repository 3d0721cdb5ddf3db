// zel::events::detail::ForwardingEventRegistry: an event registry that
// passes every operation on, as it is, to the registry its subclass names
// (target): the facade of the registries whose implementation stays in
// their source (EventRegistry, SystemEventRegistryProxy) and of the system
// registry, which forwards to the registry it keeps.
#ifndef ZELGENERAL_EVENT_DETAIL_FORWARDINGEVENTREGISTRY_H
#define ZELGENERAL_EVENT_DETAIL_FORWARDINGEVENTREGISTRY_H

#include <cstdint>

#include "ZelGeneral/event/IEventRegistry.h"

namespace zel::events::detail {

class ForwardingEventRegistry : public IEventRegistry {
public:
    ~ForwardingEventRegistry() override = default;
    ForwardingEventRegistry(const ForwardingEventRegistry&) = delete;
    ForwardingEventRegistry& operator=(const ForwardingEventRegistry&) = delete;

    void subscribe(const boost::shared_ptr<IEventSubscription>& subscription, IEventDispatcher* receiver) override;
    void subscribe(IEventSubscription* subscription, IEventDispatcher* receiver) override;
    void unsubscribe(const boost::shared_ptr<IEventSubscription>& subscription) noexcept override;
    void unsubscribe(IEventSubscription* subscription) noexcept override;
    IEventDispatcher* getProcessDispatcher(const ProcessIdent& process) override;
    IEventDispatcher* getNodeDispatcher(const zel::quornet::service::AddressPtr& node) override;
    IEventDispatcher* getNodeDispatcher(std::int32_t moduleId) override;
    IEventDispatcher* getLocalDispatcher() override;
    void addRepublishFilter(IRepublishFilter* filter) override;

protected:
    ForwardingEventRegistry() = default;

private:
    virtual IEventRegistry& target() = 0;
};

} // namespace zel::events::detail

#endif
