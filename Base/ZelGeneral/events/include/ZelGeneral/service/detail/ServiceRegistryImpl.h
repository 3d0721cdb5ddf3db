// zel::service::detail::ServiceRegistryImpl: the local service registry on
// the registry's context. It handles every ServiceStatusEvent (and every
// class derived from it) that is dispatched to the context or published in
// the system: a copy goes to each subscription that matches it, in the order
// the subscriptions were added, and into the history. A new subscription
// first gets the matching events of the history, oldest first.
//
// The history holds one event per service and kind of announcement: a
// status event of the same class as a kept one and for the same service end
// point (both empty, the same object, or the same dispatcher, not null, and
// the same message end point) takes the kept one's place, so repeated
// announcements do not make it grow.
//
// An exception from a subscriber's dispatcher passes to the caller and ends
// that pass. Every operation runs on the context's thread; no lock.
#ifndef ZELGENERAL_SERVICE_DETAIL_SERVICEREGISTRYIMPL_H
#define ZELGENERAL_SERVICE_DETAIL_SERVICEREGISTRYIMPL_H

#include <list>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <boost/mpl/vector.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelGeneral/event/MultiEventSubscription.h"
#include "ZelGeneral/event/SingleEventHandler.h"
#include "ZelGeneral/service/ServiceStatusEvent.h"
#include "ZelGeneral/service/detail/ILocalServiceRegistry.h"

namespace zel {
namespace events {
class IEventService;
}
namespace service::detail {

class ServiceRegistryImpl : public ILocalServiceRegistry, public zel::events::SingleEventHandler<ServiceStatusEvent> {
public:
    // Not owned; adds the handler and subscribes the status events.
    explicit ServiceRegistryImpl(zel::events::IEventService* eventService);
    ~ServiceRegistryImpl() override;
    ServiceRegistryImpl(const ServiceRegistryImpl&) = delete;
    ServiceRegistryImpl& operator=(const ServiceRegistryImpl&) = delete;

    void addSubscription(const boost::shared_ptr<InternalSubscription>& subscription) override;
    void removeSubscriptionsOf(const boost::shared_ptr<zel::quornet::node::IQuorNode>& node) override;

    void handle(const ServiceStatusEvent& event) override;

private:
    zel::events::IEventService* m_eventService;
    std::list<boost::shared_ptr<InternalSubscription>> m_subscriptions;
    std::vector<boost::intrusive_ptr<zel::events::Event>> m_history;
    boost::shared_ptr<zel::events::MultiEventSubscription<boost::mpl::vector<ServiceStatusEvent>>>
        m_statusSubscription;
};

} // namespace service::detail
} // namespace zel

#endif
