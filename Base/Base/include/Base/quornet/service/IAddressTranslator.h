// zel::quornet::service::IAddressTranslator: replaces network addresses by
// the addresses they stand for. translate gives the address an address is
// mapped to, reverse the address mapped to a given one; an address without
// a mapping comes back unchanged from both. NoTranslator maps nothing.
#ifndef BASE_QUORNET_SERVICE_IADDRESSTRANSLATOR_H
#define BASE_QUORNET_SERVICE_IADDRESSTRANSLATOR_H

#include "ZelGeneral/quornet/service/Address.h"

namespace zel::quornet::service {

class IAddressTranslator {
public:
    virtual const AddressPtr& translate(const AddressPtr& address) const = 0;
    virtual const Address& reverse(const Address& address) const = 0;
    virtual ~IAddressTranslator() = default;
};

namespace detail {

class NoTranslator : public IAddressTranslator {
public:
    const AddressPtr& translate(const AddressPtr& address) const override { return address; }
    const Address& reverse(const Address& address) const override { return address; }
};

} // namespace detail
} // namespace zel::quornet::service

#endif
