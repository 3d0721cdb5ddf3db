// The session-information packets: Syn (packet id 10) and Ack (11), each
// carrying one SessionInfo in a 29-byte payload, integers little-endian:
//
//   offset  size  field
//   0       1     tracking flag, written 1
//   1       4     class version, written 0
//   5       4     object id, written 0 (present only when the flag is not 0)
//   9       4     session number
//   13      16    guid bytes in memory order
//
// The parser reads version and object id without testing them and ignores
// bytes after the guid. A packet id other than 10 or 11 throws
// SerializationException "Incorrect packet id: <id>"; a payload that ends
// early throws SerializationException "input stream error". The parser
// keeps no state.
#ifndef QUORNET_QUORNET_PEER_DETAIL_SESSIONINFOPACKETS_H
#define QUORNET_QUORNET_PEER_DETAIL_SESSIONINFOPACKETS_H

#include <cstdint>

#include "QuorNet/quornet/peer/detail/SessionInfo.h"
#include "QuorNet/quornet/service/Packet.h"

namespace zel::quornet::peer::detail {

constexpr std::uint32_t kSessionInfoSynPacketId = 10;
constexpr std::uint32_t kSessionInfoAckPacketId = 11;

class SessionInfoPacketBuilder {
public:
    virtual ~SessionInfoPacketBuilder() = default;

    zel::quornet::service::PacketPtr build(const SessionInfo& info) const;

protected:
    explicit SessionInfoPacketBuilder(std::uint32_t packetId) : m_packetId(packetId) {}

private:
    std::uint32_t m_packetId;
};

class SessionInfoSynPacketBuilder : public SessionInfoPacketBuilder {
public:
    SessionInfoSynPacketBuilder() : SessionInfoPacketBuilder(kSessionInfoSynPacketId) {}
};

class SessionInfoAckPacketBuilder : public SessionInfoPacketBuilder {
public:
    SessionInfoAckPacketBuilder() : SessionInfoPacketBuilder(kSessionInfoAckPacketId) {}
};

class SessionInfoPacketParser {
public:
    SessionInfoPtr parse(const zel::quornet::service::Packet& packet) const;
};

} // namespace zel::quornet::peer::detail

#endif
