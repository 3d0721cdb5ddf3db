// zel::service::detail::RemoteServiceRegistryBuilder: the factory through
// which the remote registry manager makes the registry of another node. Its
// property "MessageService" (zel::messaging::IMessageService*) is the
// messaging service the remote registries send through; create records the
// end point as "RemoteRegistryEndPoint" and makes a RemoteServiceRegistryImpl
// from the two. Without "MessageService" create throws
// NoSuchPropertyException.
#ifndef BASE_QUORNET_SERVICE_REMOTESERVICEREGISTRYBUILDER_H
#define BASE_QUORNET_SERVICE_REMOTESERVICEREGISTRYBUILDER_H

#include "ZelGeneral/service/detail/RemoteServiceRegistry.h"
#include "ZelGeneral/util/Properties.h"

namespace zel::service::detail {

class RemoteServiceRegistryBuilder : public IRemoteServiceRegistryFactory, public zel::util::BaseProperties {
public:
    boost::shared_ptr<IRemoteServiceRegistry> create(const boost::shared_ptr<IServiceEndPoint>& endPoint) override;
};

} // namespace zel::service::detail

#endif
