// zel::quornet::service::IAddressResolver: between module numbers and the
// network addresses of the modules.
//   getAddress: the module's address (NoSuchElementException for a module
//     the resolver does not know).
//   getNodeCode: a code combining the node numbers of two modules.
//   getModuleNumberOf: the module whose address this is; -1 when none.
#ifndef ZELGENERAL_QUORNET_SERVICE_IADDRESSRESOLVER_H
#define ZELGENERAL_QUORNET_SERVICE_IADDRESSRESOLVER_H

#include <cstdint>

#include "ZelGeneral/quornet/service/Address.h"

namespace zel::quornet::service {

class IAddressResolver {
public:
    virtual AddressPtr getAddress(std::int32_t moduleNumber) const = 0;
    virtual int getNodeCode(std::int32_t moduleA, std::int32_t moduleB) const = 0;
    virtual std::int32_t getModuleNumberOf(const Address& address) const = 0;
    virtual ~IAddressResolver() = default;
};

} // namespace zel::quornet::service

#endif
