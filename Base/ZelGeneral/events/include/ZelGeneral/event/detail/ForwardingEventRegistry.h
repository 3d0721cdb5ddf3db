// zel::events::detail::ForwardingEventRegistry: a registry that hands every
// operation unchanged to another one, the target its subclass names.
#ifndef ZELGENERAL_EVENT_DETAIL_FORWARDINGEVENTREGISTRY_H
#define ZELGENERAL_EVENT_DETAIL_FORWARDINGEVENTREGISTRY_H

#include <cstdint>

#include <boost/shared_ptr.hpp>

#include "ZelGeneral/event/IEventRegistry.h"

namespace zel {
namespace events {
namespace detail {

class ForwardingEventRegistry : public IEventRegistry {
public:
    void subscribe(const boost::shared_ptr<IEventSubscription>& subscription, IEventDispatcher* receiver) override
    {
        target().subscribe(subscription, receiver);
    }
    void subscribe(IEventSubscription* subscription, IEventDispatcher* receiver) override
    {
        target().subscribe(subscription, receiver);
    }
    void unsubscribe(const boost::shared_ptr<IEventSubscription>& subscription) noexcept override
    {
        target().unsubscribe(subscription);
    }
    void unsubscribe(IEventSubscription* subscription) noexcept override { target().unsubscribe(subscription); }
    IEventDispatcher* getProcessDispatcher(const ProcessIdent& process) override
    {
        return target().getProcessDispatcher(process);
    }
    IEventDispatcher* getNodeDispatcher(const zel::quornet::service::AddressPtr& node) override
    {
        return target().getNodeDispatcher(node);
    }
    IEventDispatcher* getNodeDispatcher(std::int32_t moduleId) override { return target().getNodeDispatcher(moduleId); }
    IEventDispatcher* getLocalDispatcher() override { return target().getLocalDispatcher(); }
    void addRepublishFilter(IRepublishFilter* filter) override { target().addRepublishFilter(filter); }

protected:
    virtual IEventRegistry& target() = 0;
};

} // namespace detail
} // namespace events
} // namespace zel

#endif
