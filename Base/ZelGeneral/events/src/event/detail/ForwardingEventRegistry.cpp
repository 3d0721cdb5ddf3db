#include "ZelGeneral/event/detail/ForwardingEventRegistry.h"

#include <utility>

namespace zel {
namespace events {
namespace detail {

ForwardingEventRegistry::ForwardingEventRegistry(std::unique_ptr<IEventRegistry> implementation)
    : m_implementation(std::move(implementation))
{
}

ForwardingEventRegistry::~ForwardingEventRegistry() = default;

void ForwardingEventRegistry::subscribe(const boost::shared_ptr<IEventSubscription>& subscription,
                                        IEventDispatcher* receiver)
{
    m_implementation->subscribe(subscription, receiver);
}

void ForwardingEventRegistry::subscribe(IEventSubscription* subscription, IEventDispatcher* receiver)
{
    m_implementation->subscribe(subscription, receiver);
}

void ForwardingEventRegistry::unsubscribe(const boost::shared_ptr<IEventSubscription>& subscription) noexcept
{
    m_implementation->unsubscribe(subscription);
}

void ForwardingEventRegistry::unsubscribe(IEventSubscription* subscription) noexcept
{
    m_implementation->unsubscribe(subscription);
}

IEventDispatcher* ForwardingEventRegistry::getProcessDispatcher(const ProcessIdent& process)
{
    return m_implementation->getProcessDispatcher(process);
}

IEventDispatcher* ForwardingEventRegistry::getNodeDispatcher(const zel::quornet::service::AddressPtr& node)
{
    return m_implementation->getNodeDispatcher(node);
}

IEventDispatcher* ForwardingEventRegistry::getNodeDispatcher(std::int32_t moduleId)
{
    return m_implementation->getNodeDispatcher(moduleId);
}

IEventDispatcher* ForwardingEventRegistry::getLocalDispatcher()
{
    return m_implementation->getLocalDispatcher();
}

void ForwardingEventRegistry::addRepublishFilter(IRepublishFilter* filter)
{
    m_implementation->addRepublishFilter(filter);
}

} // namespace detail
} // namespace events
} // namespace zel
