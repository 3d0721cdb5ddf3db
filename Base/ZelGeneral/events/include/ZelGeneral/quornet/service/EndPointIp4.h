// zel::quornet::service::EndPointIp4: an IPv4 address with a UDP port, the
// address the transport connects to. The address value holds the first
// octet in its least significant byte (a.b.c.d is a + b*256 + c*65536 +
// d*16777216), so on a little-endian machine its bytes are the address in
// network order.
//
//     EndPointIp4 local(127, 0, 0, 1, 19000);   // "127.0.0.1:19000"
//
// Serialized (export key "{7ab63db0-4981-41a3-9781-e941ed00f938}", class
// version 0) as the Address base, the address (4 bytes) and the port (2
// bytes); the cached text is rebuilt after loading.
#ifndef ZELGENERAL_QUORNET_SERVICE_ENDPOINTIP4_H
#define ZELGENERAL_QUORNET_SERVICE_ENDPOINTIP4_H

#include <cstdint>
#include <string>

#include <boost/serialization/access.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/split_member.hpp>

#include "ZelBasic/serialization/IInputArchive.h"
#include "ZelBasic/serialization/IOutputArchive.h"
#include "ZelGeneral/quornet/service/Address.h"

namespace zel::quornet::service {

class EndPointIp4 : public Address {
public:
    // 0.0.0.0:0.
    EndPointIp4();
    // The "any" address with the port.
    explicit EndPointIp4(std::uint16_t port);
    EndPointIp4(std::uint32_t address, std::uint16_t port);
    // Each octet is taken as its low 8 bits.
    EndPointIp4(unsigned a, unsigned b, unsigned c, unsigned d, std::uint16_t port);
    EndPointIp4(const EndPointIp4& other);
    ~EndPointIp4() override;

    std::uint32_t getAddress() const { return m_address; }
    std::uint16_t getPort() const { return m_port; }

    void accept(IConstAddressVisitor& visitor) const override;
    // "a.b.c.d:port", built once under the singleton mutex.
    const std::string& toString() const override;

    // -1, 0 or 1: the address values (unsigned), then the ports.
    static int compare(const EndPointIp4& a, const EndPointIp4& b);
    bool operator<(const EndPointIp4& other) const { return compare(*this, other) < 0; }

    void save(zel::serialization::IOutputArchive& ar, const unsigned int version) const;
    void load(zel::serialization::IInputArchive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

private:
    friend class boost::serialization::access;

    std::uint32_t m_address;
    std::uint16_t m_port;
    mutable std::string m_text;
    mutable bool m_textValid;
};

} // namespace zel::quornet::service

BOOST_CLASS_EXPORT_KEY2(zel::quornet::service::EndPointIp4, "{7ab63db0-4981-41a3-9781-e941ed00f938}")

#endif
