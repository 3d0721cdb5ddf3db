// zel::quornet::service::Packet: one network packet, a reference-counted
// wrapper around one ENet packet (pooled, 128-byte blocks). Its data starts
// with the packet header; all words unsigned 32-bit little-endian:
//
//   offset  width  field
//   0       4      packet id: the kind of packet; receivers route by it
//   4       4      transmission id: 0xFFFFFFFF at creation, written by
//                  IChannel::send (0xFFFFFFFF: not queued)
//   8       4      reserved: 0xFFFFFFFF, never changed
//   12      n      payload, zero-filled at creation
//
// There is no length field: the payload size is the ENet data length minus
// 12. A received ENet packet shorter than the header is never wrapped (the
// adopting constructor refuses it), so no accessor reads outside the data.
//
// While the owner flag is set the destructor destroys the ENet packet; the
// transmission manager clears it when ENet takes the packet over.
#ifndef QUORNET_QUORNET_SERVICE_PACKET_H
#define QUORNET_QUORNET_SERVICE_PACKET_H

#include <cstdint>
#include <new>

#include <boost/intrusive_ptr.hpp>

#include "QuorNet/enet/ENetTypes.h"
#include "ZelBasic/RefCountingObject.h"
#include "ZelBasic/SmallObject.h"

namespace zel::quornet::service {

namespace detail {
// The ENet packet of a new Packet could not be allocated.
class ooops : public std::bad_alloc {
public:
    const char* what() const noexcept override { return "Failed to allocate ENetPacket."; }
};
} // namespace detail

class Packet : public zel::util::RefCountingObject<zel::util::MultiThread>,
               public zel::memory::SmallObject<128> {
public:
    static constexpr std::uint32_t kHeaderSize = 12;
    static constexpr std::uint32_t kNoTransmissionId = 0xFFFFFFFFu;

    // A packet of payloadSize + 12 bytes with ENet flags 0, header (packetId,
    // 0xFFFFFFFF, 0xFFFFFFFF), payload zero-filled. Throws detail::ooops
    // when ENet cannot allocate it.
    Packet(std::uint32_t packetId, std::uint32_t payloadSize);
    // Adopts a received ENet packet. One shorter than the header is destroyed
    // and refused with AssertGreaterEqualFailure<unsigned> ("dataLength").
    explicit Packet(ENetPacket* packet);
    ~Packet() override;
    Packet(const Packet&) = delete;
    Packet& operator=(const Packet&) = delete;

    std::uint32_t getPacketId() const;
    std::uint32_t getTransmissionId() const;
    void setTransmissionId(std::uint32_t id);
    std::uint8_t* getPayload();
    const std::uint8_t* getPayload() const;
    std::uint32_t getPayloadSize() const;

    ENetPacket* getENetPacket() const { return m_packet; }
    void setOwner(bool owner) { m_owner = owner; }
    // Adds ENet packet flags (ENET_PACKET_FLAG_...); none is removed.
    void addENetFlags(std::uint32_t flags);
    std::uint32_t getENetFlags() const;

private:
    std::uint32_t word(std::uint32_t offset) const;
    void setWord(std::uint32_t offset, std::uint32_t value);

    ENetPacket* m_packet;
    bool m_owner;
};

using PacketPtr = boost::intrusive_ptr<Packet>;

} // namespace zel::quornet::service

#endif
