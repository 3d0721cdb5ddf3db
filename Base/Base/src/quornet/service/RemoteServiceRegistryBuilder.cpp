#include "Base/quornet/service/RemoteServiceRegistryBuilder.h"

#include "ZelGeneral/activecxt/Messaging.h"

namespace zel::service::detail {

boost::shared_ptr<IRemoteServiceRegistry>
RemoteServiceRegistryBuilder::create(const boost::shared_ptr<IServiceEndPoint>& endPoint)
{
    setProperty("RemoteRegistryEndPoint", endPoint);
    return boost::shared_ptr<IRemoteServiceRegistry>(new RemoteServiceRegistryImpl(
        getValues().get<zel::messaging::IMessageService*>("MessageService"),
        getValues().get<boost::shared_ptr<IServiceEndPoint>>("RemoteRegistryEndPoint")));
}

} // namespace zel::service::detail
