#include "ZelGeneral/event/detail/ForwardingEventRegistry.h"

namespace zel::events::detail {

void ForwardingEventRegistry::subscribe(const boost::shared_ptr<IEventSubscription>& subscription,
                                        IEventDispatcher* receiver)
{
    target().subscribe(subscription, receiver);
}

void ForwardingEventRegistry::subscribe(IEventSubscription* subscription, IEventDispatcher* receiver)
{
    target().subscribe(subscription, receiver);
}

void ForwardingEventRegistry::unsubscribe(const boost::shared_ptr<IEventSubscription>& subscription) noexcept
{
    target().unsubscribe(subscription);
}

void ForwardingEventRegistry::unsubscribe(IEventSubscription* subscription) noexcept
{
    target().unsubscribe(subscription);
}

IEventDispatcher* ForwardingEventRegistry::getProcessDispatcher(const ProcessIdent& process)
{
    return target().getProcessDispatcher(process);
}

IEventDispatcher* ForwardingEventRegistry::getNodeDispatcher(const zel::quornet::service::AddressPtr& node)
{
    return target().getNodeDispatcher(node);
}

IEventDispatcher* ForwardingEventRegistry::getNodeDispatcher(std::int32_t moduleId)
{
    return target().getNodeDispatcher(moduleId);
}

IEventDispatcher* ForwardingEventRegistry::getLocalDispatcher()
{
    return target().getLocalDispatcher();
}

void ForwardingEventRegistry::addRepublishFilter(IRepublishFilter* filter)
{
    target().addRepublishFilter(filter);
}

} // namespace zel::events::detail
