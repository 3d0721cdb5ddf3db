#include "Base/quornet/service/AddressTranslator.h"

namespace zel::quornet::service {

const AddressPtr& AddressTranslator::translate(const AddressPtr& address) const
{
    const auto found = m_table.find(address);
    return found == m_table.end() ? address : found->second;
}

const Address& AddressTranslator::reverse(const Address& address) const
{
    for (const auto& [key, mapped] : m_table) {
        if (*mapped == address) {
            return *key;
        }
    }
    return address;
}

} // namespace zel::quornet::service
