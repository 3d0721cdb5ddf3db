// zel::quornet::service::AddressTranslator: an immutable table from key
// addresses to the addresses they are translated to, ordered by the global
// address order, so a key is found whatever object holds the same end
// point. reverse walks the entries in key order and gives the key of the
// first entry whose mapped address equals the argument. Any thread may use
// it.
#ifndef BASE_QUORNET_SERVICE_ADDRESSTRANSLATOR_H
#define BASE_QUORNET_SERVICE_ADDRESSTRANSLATOR_H

#include <map>

#include "Base/quornet/service/IAddressTranslator.h"

namespace zel::quornet::service {

using AddressTable = std::map<AddressPtr, AddressPtr, AddressPtrLess>;

class AddressTranslator : public IAddressTranslator {
public:
    AddressTranslator() = default;
    explicit AddressTranslator(const AddressTable& table) : m_table(table) {}

    const AddressPtr& translate(const AddressPtr& address) const override;
    const Address& reverse(const Address& address) const override;

    const AddressTable& getTable() const { return m_table; }

private:
    AddressTable m_table;
};

} // namespace zel::quornet::service

#endif
