// zel::quornet::service::IInternetAddressFactory: the network address that
// stands for an address: a module address becomes the end point of its
// module, a network address comes back unchanged.
#ifndef QUORNET_QUORNET_SERVICE_IINTERNETADDRESSFACTORY_H
#define QUORNET_QUORNET_SERVICE_IINTERNETADDRESSFACTORY_H

#include "ZelGeneral/quornet/service/Address.h"

namespace zel::quornet::service {

class IInternetAddressFactory {
public:
    virtual AddressPtr create(const AddressPtr& address) = 0;
    virtual ~IInternetAddressFactory() = default;
};

} // namespace zel::quornet::service

#endif
