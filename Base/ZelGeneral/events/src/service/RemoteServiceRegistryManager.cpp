/*
 * Keeps the registries of other nodes supplied with the local subscriptions, whichever comes
 * first. A new subscription goes to each registry known so far and is then stored; a registry that
 * is added gets all the stored ones. Registries are held by node address.
 */
#include "ZelGeneral/service/detail/RemoteServiceRegistryManager.h"

#include "ZelGeneral/activecxt/Messaging.h"
#include "ZelGeneral/quornet/node/IQuorNode.h"

namespace zel::service::detail {

RemoteServiceRegistryManager::RemoteServiceRegistryManager(
    const boost::shared_ptr<IRemoteServiceRegistryFactory>& factory)
    : m_factory(factory)
{
}

void RemoteServiceRegistryManager::addSubscription(const boost::shared_ptr<InternalSubscription>& subscription)
{
    for (const auto& entry : m_remoteRegistries) {
        entry.second->addSubscription(subscription);
    }
    m_localSubscriptions.push_back(subscription);
}

void RemoteServiceRegistryManager::addRemoteRegistry(const boost::shared_ptr<IServiceEndPoint>& endPoint)
{
    const zel::quornet::service::AddressPtr address = endPoint->getMessageEndPoint()->getNode()->getAddress();
    boost::shared_ptr<IRemoteServiceRegistry> registry;
    const auto known = m_remoteRegistries.find(address);
    if (known == m_remoteRegistries.end()) {
        registry = m_factory->create(endPoint);
        m_remoteRegistries.emplace(address, registry);
    } else {
        // A known address that announces itself again keeps its registry object. The new end point
        // must be in place before the loop below, which sends the subscriptions there once more.
        registry = known->second;
        registry->setEndPoint(endPoint);
    }
    for (const boost::shared_ptr<InternalSubscription>& subscription : m_localSubscriptions) {
        registry->addSubscription(subscription);
    }
}

} // namespace zel::service::detail
