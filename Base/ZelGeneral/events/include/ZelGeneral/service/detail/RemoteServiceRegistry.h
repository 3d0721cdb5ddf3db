// The registries of other nodes as this program's registry sees them
// (zel::service::detail):
//
// IRemoteServiceRegistry: the registry of one other node. addSubscription
// hands it a subscriber of this program; setEndPoint points it at the
// node's registry anew (the node started again).
// IRemoteServiceRegistryFactory: makes the remote registry for the service
// end point of a node's registry.
// RemoteServiceRegistryImpl: sends each subscriber as an
// AddRemoteSubscriberCmd (its subscription and dispatcher) through the
// messaging service, without a reply handler, to the message end point of
// the node's registry. Used only on the thread that owns the messaging
// service (it refuses others with NotSupportedOperationException).
#ifndef ZELGENERAL_SERVICE_DETAIL_REMOTESERVICEREGISTRY_H
#define ZELGENERAL_SERVICE_DETAIL_REMOTESERVICEREGISTRY_H

#include <boost/shared_ptr.hpp>

#include "ZelGeneral/service/IServiceEndPoint.h"
#include "ZelGeneral/service/detail/ILocalServiceRegistry.h"

namespace zel {
namespace messaging {
class IMessageService;
}
namespace service::detail {

class IRemoteServiceRegistry {
public:
    virtual void addSubscription(const boost::shared_ptr<InternalSubscription>& subscription) = 0;
    virtual void setEndPoint(const boost::shared_ptr<IServiceEndPoint>& endPoint) = 0;
    virtual ~IRemoteServiceRegistry() = default;
};

class IRemoteServiceRegistryFactory {
public:
    virtual boost::shared_ptr<IRemoteServiceRegistry> create(const boost::shared_ptr<IServiceEndPoint>& endPoint) = 0;
    virtual ~IRemoteServiceRegistryFactory() = default;
};

class RemoteServiceRegistryImpl : public IRemoteServiceRegistry {
public:
    // The messaging service is not owned.
    RemoteServiceRegistryImpl(zel::messaging::IMessageService* messageService,
                              const boost::shared_ptr<IServiceEndPoint>& endPoint);

    void addSubscription(const boost::shared_ptr<InternalSubscription>& subscription) override;
    void setEndPoint(const boost::shared_ptr<IServiceEndPoint>& endPoint) override { m_endPoint = endPoint; }

private:
    zel::messaging::IMessageService* m_messageService;
    boost::shared_ptr<IServiceEndPoint> m_endPoint;
};

} // namespace service::detail
} // namespace zel

#endif
