// NetworkHostAddress: an IPv4 host address, its 32-bit value and its dotted
// text (most significant byte first).
#ifndef ZELGENERAL_NETWORK_NETWORKHOSTADDRESS_H
#define ZELGENERAL_NETWORK_NETWORKHOSTADDRESS_H

#include <cstdint>

#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelString.h"

namespace zel {
namespace network {

class NetworkHostAddress {
public:
    explicit NetworkHostAddress(std::uint32_t value = 0);

    std::uint32_t getValue() const { return m_value; }
    const ZelString& getText() const { return m_text; }

private:
    std::uint32_t m_value;
    ZelString m_text;
};

bool operator==(const NetworkHostAddress& a, const NetworkHostAddress& b);

// Address, network mask and gateway of an interface.
struct IpConfiguration {
    NetworkHostAddress address;
    NetworkHostAddress mask;
    NetworkHostAddress gateway;
};

struct Route {
    NetworkHostAddress destination;
    NetworkHostAddress mask;
    NetworkHostAddress gateway;
};

using RouteList = ZelList<Route>;

} // namespace network
} // namespace zel

#endif
