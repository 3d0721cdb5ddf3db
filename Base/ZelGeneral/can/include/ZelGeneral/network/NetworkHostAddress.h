// NetworkHostAddress: an IPv4 host address of the own interfaces (address,
// mask, gateway), its 32-bit value (first octet in bits 31 to 24), its
// dotted text ("%i.%i.%i.%i", no leading zeros) and a flag that tells
// whether it holds a valid address. Copied by value.
//
//   default             invalid, text empty, value 0
//   from a value        that value and its text, valid
//   from a text         parse; a text that does not parse leaves it invalid
//   parse               four numbers 0..255 split at "." (the framework
//                       tokenizer: runs of dots count as one); on failure
//                       false, invalid set, value and text kept
//
// Serialized form (export key "zel::network::NetworkHostAddress", class
// version 0):
//
//   | order | field   | width                   |
//   |-------|---------|-------------------------|
//   | 1     | invalid | signed 32-bit integer   |
//   | 2     | value   | unsigned 32-bit integer |
//
// The text is rebuilt from the value on loading; the invalid flag is kept as
// it was stored, so a stored invalid setting stays invalid.
#ifndef ZELGENERAL_NETWORK_NETWORKHOSTADDRESS_H
#define ZELGENERAL_NETWORK_NETWORKHOSTADDRESS_H

#include <cstdint>

#include <boost/serialization/access.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/split_member.hpp>

#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/serialization/IInputArchive.h"
#include "ZelBasic/serialization/IOutputArchive.h"

namespace zel::network {

class NetworkHostAddress {
public:
    NetworkHostAddress() = default;
    explicit NetworkHostAddress(std::uint32_t value);
    explicit NetworkHostAddress(const ZelString& text);

    bool parse(const ZelString& text);

    bool isInvalid() const { return m_invalid != 0; }
    std::uint32_t getValue() const { return m_value; }
    const ZelString& getText() const { return m_text; }

    void save(zel::serialization::IOutputArchive& ar, const unsigned int version) const;
    void load(zel::serialization::IInputArchive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

private:
    friend class boost::serialization::access;

    void setValue(std::uint32_t value);

    std::int32_t m_invalid = 1;
    ZelString m_text;
    std::uint32_t m_value = 0;
};

bool operator==(const NetworkHostAddress& a, const NetworkHostAddress& b);

// Address, network mask and gateway of an interface.
// The IP address, net mask and default gateway of one interface; three
// default (invalid) addresses by default.
struct NetworkInterfaceAddresses {
    NetworkInterfaceAddresses() = default;
    NetworkInterfaceAddresses(const NetworkHostAddress& ip, const NetworkHostAddress& mask,
                              const NetworkHostAddress& gateway)
        : ipAddress(ip), netMask(mask), defaultGateway(gateway)
    {
    }

    NetworkHostAddress ipAddress;
    NetworkHostAddress netMask;
    NetworkHostAddress defaultGateway;
};

struct Route {
    NetworkHostAddress destination;
    NetworkHostAddress mask;
    NetworkHostAddress gateway;
};

using RouteList = ZelList<Route>;

} // namespace zel::network

BOOST_CLASS_EXPORT_KEY2(zel::network::NetworkHostAddress, "zel::network::NetworkHostAddress")

#endif
