/*
 * Delivers service status events to subscribers and remembers them for those who come later. An
 * incoming event goes to the matching subscriptions and then into the history, where it replaces
 * an earlier announcement of the same class for the same service. A new subscription is first
 * given the matching history and then joins the list. Subscriptions leave by node, when the node
 * they came from is to be cleared.
 */
#include "ZelGeneral/service/detail/ServiceRegistryImpl.h"

#include <typeinfo>

#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/event/IEventSubscription.h"
#include "ZelGeneral/quornet/node/IQuorNode.h"
#include "ZelGeneral/quornet/service/AddressComparator.h"

namespace zel::service::detail {

namespace {

bool isSameServiceEndPoint(const boost::shared_ptr<IServiceEndPoint>& a, const boost::shared_ptr<IServiceEndPoint>& b)
{
    if (a == b) {
        return true;
    }
    if (!a || !b) {
        return false;
    }
    // Two end points that address no context are two services.
    return a->getEventDispatcher() != nullptr && a->getEventDispatcher() == b->getEventDispatcher() &&
           a->getMessageEndPoint() == b->getMessageEndPoint();
}

// The same announcement again: the same class for the same service.
bool isSameAnnouncement(const zel::events::Event& kept, const ServiceStatusEvent& event)
{
    const auto* keptStatus = dynamic_cast<const ServiceStatusEvent*>(&kept);
    // The classes must match exactly, so two different status classes for one service each keep
    // their own history entry.
    return keptStatus != nullptr && typeid(*keptStatus) == typeid(event) &&
           isSameServiceEndPoint(keptStatus->getServiceEndPoint(), event.getServiceEndPoint());
}

} // namespace

// Two nodes are the same if they are one object, share a GUID or have equal addresses. The address
// counts even when the GUIDs differ, so a node that comes back with a new GUID at its old address
// is still recognised. Two null pointers are the same; a null and a real node are not.
bool isSameNode(const zel::quornet::node::IQuorNode* a, const zel::quornet::node::IQuorNode* b)
{
    if (a == b) {
        return true;
    }
    if (a == nullptr || b == nullptr) {
        return false;
    }
    if (a->getGuid() == b->getGuid()) {
        return true;
    }
    const zel::quornet::service::AddressPtr addressA = a->getAddress();
    const zel::quornet::service::AddressPtr addressB = b->getAddress();
    return addressA && addressB &&
           zel::quornet::service::GlobalAddressComparator::instance()->compare(*addressA, *addressB) == 0;
}

ServiceRegistryImpl::ServiceRegistryImpl(zel::events::IEventService* eventService)
    : m_eventService(eventService),
      m_statusSubscription(new zel::events::MultiEventSubscription<boost::mpl::vector<ServiceStatusEvent>>())
{
    m_eventService->addEventHandler(this);
    m_eventService->subscribe(m_statusSubscription);
}

ServiceRegistryImpl::~ServiceRegistryImpl()
{
    m_eventService->unsubscribe(m_statusSubscription);
    m_eventService->removeEventHandler(this);
}

void ServiceRegistryImpl::handle(const ServiceStatusEvent& event)
{
    // One clone is shared by the dispatchers and the history, as the caller's event is known to
    // live only for this call.
    const boost::intrusive_ptr<zel::events::Event> copy = event.clone();
    for (const boost::shared_ptr<InternalSubscription>& s : m_subscriptions) {
        if (s->subscription->matches(*copy)) {
            s->dispatcher->dispatch(copy);
        }
    }
    for (boost::intrusive_ptr<zel::events::Event>& kept : m_history) {
        if (isSameAnnouncement(*kept, event)) {
            // Replaced in place, so the history neither grows nor changes its order: with A1, B1
            // kept, a new A2 gives A2, B1.
            kept = copy;
            return;
        }
    }
    m_history.push_back(copy);
}

void ServiceRegistryImpl::addSubscription(const boost::shared_ptr<InternalSubscription>& subscription)
{
    // The subscriber catches up on what was announced before it came; a kept event is handed out
    // as the shared object, not as a new clone.
    for (const boost::intrusive_ptr<zel::events::Event>& kept : m_history) {
        if (subscription->subscription->matches(*kept)) {
            subscription->dispatcher->dispatch(kept);
        }
    }
    m_subscriptions.push_back(subscription);
}

void ServiceRegistryImpl::removeSubscriptionsOf(const boost::shared_ptr<zel::quornet::node::IQuorNode>& node)
{
    // Each subscription of the node goes, not just the first. A null node would match the
    // subscriptions that have no node.
    m_subscriptions.remove_if([&node](const boost::shared_ptr<InternalSubscription>& s) {
        return isSameNode(s->node.get(), node.get());
    });
}

} // namespace zel::service::detail
