// zel::service::detail::RemoteServiceRegistryManager: one remote registry
// per known node, and the subscribers made in this program.
//
// addSubscription hands a subscriber of this program to every remote
// registry known (in the order of their nodes' addresses) and keeps it.
// addRemoteRegistry takes the end point a node's registry announced: the
// node of its message end point is looked up by address (two nodes with
// equal addresses under the global address comparator share one entry);
// a new node gets a remote registry from the factory, a known one is
// pointed at the new end point; then the registry gets every kept
// subscriber, oldest first. Remote registries are never removed.
//
// Runs on the registry's context only; no lock. Exceptions from the
// factory or a remote registry pass to the caller.
#ifndef ZELGENERAL_SERVICE_DETAIL_REMOTESERVICEREGISTRYMANAGER_H
#define ZELGENERAL_SERVICE_DETAIL_REMOTESERVICEREGISTRYMANAGER_H

#include <map>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ZelGeneral/quornet/service/Address.h"
#include "ZelGeneral/service/detail/RemoteServiceRegistry.h"

namespace zel::service::detail {

class IRemoteServiceRegistryManager {
public:
    virtual void addSubscription(const boost::shared_ptr<InternalSubscription>& subscription) = 0;
    virtual void addRemoteRegistry(const boost::shared_ptr<IServiceEndPoint>& endPoint) = 0;
    virtual ~IRemoteServiceRegistryManager() = default;
};

class RemoteServiceRegistryManager : public IRemoteServiceRegistryManager {
public:
    explicit RemoteServiceRegistryManager(const boost::shared_ptr<IRemoteServiceRegistryFactory>& factory);

    void addSubscription(const boost::shared_ptr<InternalSubscription>& subscription) override;
    void addRemoteRegistry(const boost::shared_ptr<IServiceEndPoint>& endPoint) override;

private:
    boost::shared_ptr<IRemoteServiceRegistryFactory> m_factory;
    std::vector<boost::shared_ptr<InternalSubscription>> m_localSubscriptions;
    std::map<zel::quornet::service::AddressPtr, boost::shared_ptr<IRemoteServiceRegistry>, zel::quornet::service::AddressPtrLess>
        m_remoteRegistries;
};

} // namespace zel::service::detail

#endif
