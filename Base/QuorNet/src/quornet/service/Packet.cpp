/*
 * Wraps an ENet packet whose data starts with a header of 32-bit words, the packet id at offset 0
 * and the transmission id at offset 4, followed by the payload. Both constructors make sure the
 * header is there, and the accessors rely on that instead of checking again.
 */
#include "QuorNet/quornet/service/Packet.h"

#include <enet/enet.h>

#include <cstring>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/ByteOrder.h"

namespace zel::quornet::service {

Packet::Packet(std::uint32_t packetId, std::uint32_t payloadSize) : m_packet(nullptr), m_owner(true)
{
    // ENet copies nothing when the data pointer is null and leaves the buffer unset, hence the
    // memset below. A null result means the allocation failed.
    m_packet = enet_packet_create(nullptr, std::size_t{payloadSize} + kHeaderSize, 0);
    if (m_packet == nullptr) {
        throw detail::ooops();
    }
    std::memset(m_packet->data, 0, m_packet->dataLength);
    setWord(0, packetId);
    setWord(4, kNoTransmissionId);
    setWord(8, kNoTransmissionId);
}

// Takes ownership of the packet even when it throws.
Packet::Packet(ENetPacket* packet) : m_packet(packet), m_owner(true)
{
    if (packet == nullptr || packet->dataLength < kHeaderSize) {
        const unsigned length = packet == nullptr ? 0u : static_cast<unsigned>(packet->dataLength);
        if (packet != nullptr) {
            // The destructor does not run for an object whose constructor throws, so the packet
            // has to be freed here.
            enet_packet_destroy(packet);
        }
        throw zel::assert::AssertGreaterEqualFailure<unsigned>(__FILE__, __LINE__, "dataLength", length,
                                                               kHeaderSize);
    }
}

Packet::~Packet()
{
    if (m_owner) {
        enet_packet_destroy(m_packet);
    }
}

std::uint32_t Packet::word(std::uint32_t offset) const
{
    return zel::bytes::load32(m_packet->data + offset);
}

void Packet::setWord(std::uint32_t offset, std::uint32_t value)
{
    zel::bytes::store32(m_packet->data + offset, value);
}

std::uint32_t Packet::getPacketId() const
{
    return word(0);
}

std::uint32_t Packet::getTransmissionId() const
{
    return word(4);
}

void Packet::setTransmissionId(std::uint32_t id)
{
    setWord(4, id);
}

std::uint8_t* Packet::getPayload()
{
    return m_packet->data + kHeaderSize;
}

const std::uint8_t* Packet::getPayload() const
{
    return m_packet->data + kHeaderSize;
}

std::uint32_t Packet::getPayloadSize() const
{
    // Cannot go below zero, since no Packet exists with less data than the header.
    return static_cast<std::uint32_t>(m_packet->dataLength - kHeaderSize);
}

void Packet::addENetFlags(std::uint32_t flags)
{
    // Flags are only added: a packet sent again keeps those of its earlier sends.
    m_packet->flags |= flags;
}

std::uint32_t Packet::getENetFlags() const
{
    return m_packet->flags;
}

} // namespace zel::quornet::service
