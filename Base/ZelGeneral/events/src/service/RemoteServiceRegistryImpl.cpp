/*
 * Passes a subscription on to the registry of another node by sending it as a message to that
 * registry's end point.
 */
#include "ZelGeneral/service/detail/RemoteServiceRegistry.h"

#include "ZelGeneral/activecxt/Messaging.h"
#include "ZelGeneral/service/detail/SubscriberCmd.h"

namespace zel::service::detail {

RemoteServiceRegistryImpl::RemoteServiceRegistryImpl(zel::messaging::IMessageService* messageService,
                                                     const boost::shared_ptr<IServiceEndPoint>& endPoint)
    : m_messageService(messageService), m_endPoint(endPoint)
{
}

void RemoteServiceRegistryImpl::addSubscription(const boost::shared_ptr<InternalSubscription>& subscription)
{
    // The subscriber's node is not sent along; the command handler that receives the message takes
    // it from the sender.
    m_messageService->send(std::make_shared<AddRemoteSubscriberCmd>(subscription->subscription, subscription->dispatcher),
                           m_endPoint->getMessageEndPoint(), nullptr);
}

} // namespace zel::service::detail
