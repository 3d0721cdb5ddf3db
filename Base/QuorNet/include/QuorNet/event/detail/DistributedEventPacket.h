// The distributed-event packet (packet id 1): how an event for a subscriber
// on another node crosses the network. Payload, all words unsigned 32-bit
// little-endian, offsets from the start of the payload:
//
//   offset  width  content
//   0       4      marker 0x17424711
//   4       4      header length: the header bytes after the marker (8)
//   8       4      header value: the first Qos integer of the envelope
//   12      n      the envelope, a binary archive without archive header
//
// zel::events::detail::DistributedEventPacketBuilder (one per packer job
// spooler, used by one job at a time):
//   create: the packet of an envelope. A saving error throws
//     SerializationException "<archive error> when serializing: <carried
//     event's type name or 'No Event'>"; any other standard exception
//     StdExceptionWrapper named "create". The byte string that receives the
//     archive keeps its storage between packets; after an archive longer
//     than twice the reserve size it gives the storage back and reserves
//     the reserve size again. It writes through one stream over that
//     string, made with the builder.
//
// zel::events::detail::DistributedEventPacketParser (no state):
//   parse: the envelope of a packet. A payload without the marker (or of 8
//     bytes or less) is taken whole as the archive. Throws
//     SerializationException "Invalid packet id: <id>." for another packet
//     id, SerializationException "Header length <n> beyond the payload of
//     <size> bytes" when the header would end outside the payload,
//     UnregisteredTypeException for a class this program does not know and
//     SerializationException for any other archive error; other standard
//     exceptions as StdExceptionWrapper named "parse".
//   readHeaderValue: the header value, 1 for a packet without header. A
//     header length of 4 or less gives 1; of 5 to 7 its value bytes are laid
//     over 1 in little-endian order; bytes beyond the payload are never read.
#ifndef QUORNET_EVENT_DETAIL_DISTRIBUTEDEVENTPACKET_H
#define QUORNET_EVENT_DETAIL_DISTRIBUTEDEVENTPACKET_H

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

#include <boost/intrusive_ptr.hpp>

#include "QuorNet/quornet/service/Packet.h"
#include "ZelBasic/serialization/ByteStreamBuffers.h"

namespace zel::events::detail {

class DistributedDispatchEvent;

constexpr std::uint32_t kDistributedEventPacketId = 1;
constexpr std::uint32_t kDistributedEventMarker = 0x17424711u;
// The reserve the event sender gives each of its builders (1 MiB).
constexpr std::uint32_t kDistributedEventReserve = 1048576u;

class DistributedEventPacketBuilder {
public:
    explicit DistributedEventPacketBuilder(std::uint32_t reserveSize);
    DistributedEventPacketBuilder(const DistributedEventPacketBuilder&) = delete;
    DistributedEventPacketBuilder& operator=(const DistributedEventPacketBuilder&) = delete;

    zel::quornet::service::PacketPtr create(const DistributedDispatchEvent& event);
    // The storage the byte string holds for the next packet.
    std::size_t getStorageCapacity() const { return m_bytes.capacity(); }

private:
    std::string m_bytes;
    std::uint32_t m_reserveSize;
    // The stream over m_bytes, made once for every packet of the builder.
    zel::serialization::AppendingStringBuffer m_buffer;
    std::ostream m_stream;
};

class DistributedEventPacketParser {
public:
    boost::intrusive_ptr<DistributedDispatchEvent> parse(const zel::quornet::service::Packet& packet) const;
    std::int32_t readHeaderValue(const zel::quornet::service::Packet& packet) const;
};

} // namespace zel::events::detail

#endif
