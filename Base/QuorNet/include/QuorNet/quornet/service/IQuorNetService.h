// zel::quornet::service::IQuorNetService: the network stack's door to the
// transport. Each operation posts its work to the network worker thread and
// returns before it is done:
//   requestConnection: the service peer of the address connects;
//   addNetListener (not null: AssertNotNullFailure "pListener"),
//   removeNetListener: change the listeners told of the transport's events.
#ifndef QUORNET_QUORNET_SERVICE_IQUORNETSERVICE_H
#define QUORNET_QUORNET_SERVICE_IQUORNETSERVICE_H

#include "QuorNet/quornet/service/INetListener.h"
#include "ZelGeneral/quornet/service/Address.h"

namespace zel::quornet::service {

class IQuorNetService {
public:
    virtual void requestConnection(const AddressPtr& address) = 0;
    virtual void addNetListener(INetListener* pListener) = 0;
    virtual void removeNetListener(INetListener* pListener) noexcept = 0;
    virtual ~IQuorNetService() = default;
};

} // namespace zel::quornet::service

#endif
