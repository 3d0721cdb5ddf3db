/*
 * Links the local registry with the registries of other nodes. When a node becomes available, this
 * registry announces itself there; an announcement that arrives goes to the remote manager, which
 * answers with the local subscriptions. Subscriber commands arrive as messages: AddSubscriberCmd
 * reaches the remote registries and the local one, AddRemoteSubscriberCmd the local one alone. The
 * message and event services must outlive the handler, since its destructor still calls them.
 */
#include "ZelGeneral/service/detail/ServiceRegistryCommandHandlerImpl.h"

#include <typeinfo>

#include <boost/make_shared.hpp>

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/quornet/node/IQuorNode.h"
#include "ZelGeneral/service/detail/SubscriberCmd.h"

namespace zel::service::detail {

namespace {

constexpr const char* kCommandHandlerSource = "ServiceRegistryCommandHandlerImpl";

// What comes from other nodes is checked before use: a command without
// subscription or dispatcher, or an announced end point without message end
// point or node, is dropped with a report.
template <class Tag>
bool isComplete(const SubscriberCmd<Tag>& command)
{
    if (command.getSubscription() && command.getDispatcher()) {
        return true;
    }
    DebugInfo::reportAssertFormatted(kCommandHandlerSource, __LINE__, "Dropped %s without %s",
                                     "subscriber command", "subscription or dispatcher");
    return false;
}

bool isComplete(const boost::shared_ptr<IServiceEndPoint>& endPoint)
{
    // Checked from the outside in, as each step dereferences the one before. addRemoteRegistry()
    // follows the same chain down to the node without checks of its own.
    if (endPoint && endPoint->getMessageEndPoint() && endPoint->getMessageEndPoint()->getNode()) {
        return true;
    }
    DebugInfo::reportAssertFormatted(kCommandHandlerSource, __LINE__, "Dropped %s without %s",
                                     "registry announcement", "message end point or node");
    return false;
}

template <class Tag>
boost::shared_ptr<InternalSubscription> subscriberOf(const SubscriberCmd<Tag>& command,
                                                     const std::shared_ptr<zel::messaging::IMessageEndPoint>& sender)
{
    auto subscriber = boost::make_shared<InternalSubscription>();
    subscriber->subscription = command.getSubscription();
    subscriber->dispatcher = command.getDispatcher();
    // Without a sender the node stays empty. isSameNode() does not match an empty node with a real
    // one, so such a subscription survives removeSubscriptionsOf() for any real node.
    if (sender) {
        subscriber->node = sender->getNode();
    }
    return subscriber;
}

} // namespace

ServiceRegistryCommandHandlerImpl::ServiceRegistryCommandHandlerImpl(
    zel::messaging::IMessageService* messageService, zel::events::IEventService* eventService,
    const boost::shared_ptr<IServiceEndPoint>& ownEndPoint, const boost::shared_ptr<ILocalServiceRegistry>& localRegistry,
    const boost::shared_ptr<IRemoteServiceRegistryManager>& remoteManager)
    : m_messageService(messageService),
      m_eventService(eventService),
      m_ownEndPoint(ownEndPoint),
      m_localRegistry(localRegistry),
      m_remoteManager(remoteManager),
      m_nodeSubscription(new zel::events::MultiEventSubscription<ServiceRegistryCommandEvents>())
{
    m_messageService->addMessageHandler(this);
    m_eventService->addEventHandler(this);
    m_eventService->subscribe(m_nodeSubscription);
}

ServiceRegistryCommandHandlerImpl::~ServiceRegistryCommandHandlerImpl()
{
    // Undoes the three registrations of the constructor, which handed out a plain this pointer.
    m_messageService->removeMessageHandler(this);
    m_eventService->removeEventHandler(this);
    m_eventService->unsubscribe(m_nodeSubscription);
}

void ServiceRegistryCommandHandlerImpl::handle(const zel::quornet::node::EvQuorNodeAvailable& event)
{
    const boost::shared_ptr<zel::quornet::node::IQuorNode>& node = event.getNode();
    // The node may have been here before, so its old subscriptions go first. The order matters:
    // the announcement makes the node's registry send its subscriptions again, and a removal after
    // that could take the fresh ones away.
    m_localRegistry->removeSubscriptionsOf(node);
    node->getDispatcher()->dispatch(new ServiceRegistryStartedEvent(m_ownEndPoint));
}

void ServiceRegistryCommandHandlerImpl::handle(const ServiceRegistryStartedEvent& event)
{
    if (isComplete(event.getEndPoint())) {
        m_remoteManager->addRemoteRegistry(event.getEndPoint());
    }
}

bool ServiceRegistryCommandHandlerImpl::handle(zel::messaging::IMessage& message,
                                               const zel::messaging::MessageInfo& /*info*/,
                                               const std::shared_ptr<zel::messaging::IMessageEndPoint>& sender)
{
    // The exact class is compared, so a class derived from the command is not taken here. The
    // match is what makes the static_cast valid.
    if (typeid(message) == typeid(AddSubscriberCmd)) {
        const auto& command = static_cast<const AddSubscriberCmd&>(message);
        if (isComplete(command)) {
            const boost::shared_ptr<InternalSubscription> subscriber = subscriberOf(command, sender);
            m_remoteManager->addSubscription(subscriber);
            m_localRegistry->addSubscription(subscriber);
        }
        // True for a dropped command as well: the result tells that the message type was
        // recognised, not that a subscription was added.
        return true;
    }
    if (typeid(message) == typeid(AddRemoteSubscriberCmd)) {
        const auto& command = static_cast<const AddRemoteSubscriberCmd&>(message);
        if (isComplete(command)) {
            // Not handed to the remote manager. The sending node has itself supplied the
            // registries it knows, and passing the command on would send it round between the
            // nodes.
            m_localRegistry->addSubscription(subscriberOf(command, sender));
        }
        return true;
    }
    return false;
}

} // namespace zel::service::detail
