// zel::service::detail::ServiceRegistryCommandHandlerImpl: the service
// registry's side on its context, where the subscriber commands and the
// node events arrive.
//
//   AddSubscriberCmd (a client of this program): the subscriber, with the
//     node of the sending end point, goes to the remote registries and then
//     to the local registry;
//   AddRemoteSubscriberCmd (another node's registry): the subscriber, with
//     that node, goes to the local registry only, never on to other nodes;
//   EvQuorNodeAvailable: the local registry drops the node's earlier
//     subscribers (its registry sends them again), then a
//     ServiceRegistryStartedEvent with the own end point goes to the node's
//     dispatcher;
//   ServiceRegistryStartedEvent: its end point goes to the remote registry
//     manager.
// Messages are taken by their exact class. What other nodes send is checked
// first: a subscriber command without subscription or dispatcher and an
// announcement without message end point or node are dropped with a report
// (the commands still count as handled). Exceptions of the registries
// and of the messaging service pass to the service that called the
// handler. The constructor adds the message handler and the event handler
// and subscribes the two event classes; the destructor undoes it in that
// order, swallowing any failure.
#ifndef ZELGENERAL_SERVICE_DETAIL_SERVICEREGISTRYCOMMANDHANDLERIMPL_H
#define ZELGENERAL_SERVICE_DETAIL_SERVICEREGISTRYCOMMANDHANDLERIMPL_H

#include <boost/mpl/vector.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelGeneral/activecxt/Messaging.h"
#include "ZelGeneral/event/EventHandler.h"
#include "ZelGeneral/event/MultiEventSubscription.h"
#include "ZelGeneral/event/QuorNodeEvent.h"
#include "ZelGeneral/service/IServiceEndPoint.h"
#include "ZelGeneral/service/detail/ILocalServiceRegistry.h"
#include "ZelGeneral/service/detail/RemoteServiceRegistryManager.h"
#include "ZelGeneral/service/detail/ServiceRegistryStartedEvent.h"

namespace zel {
namespace events {
class IEventService;
}
namespace service::detail {

using ServiceRegistryCommandEvents =
    boost::mpl::vector<zel::quornet::node::EvQuorNodeAvailable, ServiceRegistryStartedEvent>;

class ServiceRegistryCommandHandlerImpl : public zel::events::EventHandler<ServiceRegistryCommandEvents>,
                                          public zel::messaging::IMessageHandler {
public:
    // The two services are not owned.
    ServiceRegistryCommandHandlerImpl(zel::messaging::IMessageService* messageService,
                                      zel::events::IEventService* eventService,
                                      const boost::shared_ptr<IServiceEndPoint>& ownEndPoint,
                                      const boost::shared_ptr<ILocalServiceRegistry>& localRegistry,
                                      const boost::shared_ptr<IRemoteServiceRegistryManager>& remoteManager);
    ~ServiceRegistryCommandHandlerImpl() override;
    ServiceRegistryCommandHandlerImpl(const ServiceRegistryCommandHandlerImpl&) = delete;
    ServiceRegistryCommandHandlerImpl& operator=(const ServiceRegistryCommandHandlerImpl&) = delete;

    using zel::events::EventHandler<ServiceRegistryCommandEvents>::handle;
    void handle(const zel::quornet::node::EvQuorNodeAvailable& event) override;
    void handle(const ServiceRegistryStartedEvent& event) override;
    bool handle(zel::messaging::IMessage& message, const zel::messaging::MessageInfo& info,
                const std::shared_ptr<zel::messaging::IMessageEndPoint>& sender) override;

private:
    zel::messaging::IMessageService* m_messageService;
    zel::events::IEventService* m_eventService;
    boost::shared_ptr<IServiceEndPoint> m_ownEndPoint;
    boost::shared_ptr<ILocalServiceRegistry> m_localRegistry;
    boost::shared_ptr<IRemoteServiceRegistryManager> m_remoteManager;
    boost::shared_ptr<zel::events::MultiEventSubscription<ServiceRegistryCommandEvents>> m_nodeSubscription;
};

} // namespace service::detail
} // namespace zel

#endif
