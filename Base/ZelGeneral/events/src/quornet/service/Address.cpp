#include "ZelGeneral/quornet/service/Address.h"

#include "ZelGeneral/quornet/service/AddressComparator.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::quornet::service::Address)

namespace zel::quornet::service {

Address::~Address() = default;

bool operator==(const Address& a, const Address& b)
{
    return GlobalAddressComparator::instance()->compare(a, b) == 0;
}

bool operator!=(const Address& a, const Address& b)
{
    return !(a == b);
}

bool operator<(const Address& a, const Address& b)
{
    return GlobalAddressComparator::instance()->compare(a, b) < 0;
}

} // namespace zel::quornet::service
