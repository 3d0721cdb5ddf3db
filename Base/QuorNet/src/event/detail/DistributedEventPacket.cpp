/*
 * Turns a DistributedDispatchEvent into a Packet and back. The payload is a 12-byte header
 * followed by a binary archive of the event: a marker word, a length word and the first value of
 * the event's Qos. The builder archives into a string it keeps between calls, then copies the
 * bytes behind the header. The parser uses the length word to find the archive, and also accepts a
 * payload without the marker, which it reads as archive from its first byte. Both sides must use
 * the same archive flags.
 */
#include "QuorNet/event/detail/DistributedEventPacket.h"

#include <cstring>
#include <exception>
#include <istream>
#include <ostream>

#include <boost/archive/archive_exception.hpp>

#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/SerializationException.h"
#include "ZelBasic/StdExceptionWrapper.h"
#include "ZelBasic/serialization/BinaryInputArchive.h"
#include "ZelBasic/serialization/BinaryOutputArchive.h"
#include "ZelBasic/serialization/ByteStreamBuffers.h"
#include "ZelGeneral/event/DistributedDispatchEvent.h"

namespace zel::events::detail {

using zel::quornet::service::Packet;
using zel::quornet::service::PacketPtr;

using zel::serialization::ReadingBuffer;

namespace {

// No archive header, no code conversion.
constexpr unsigned int kEventPacketArchiveFlags = 3;
constexpr std::uint32_t kEventPacketHeaderSize = 12;

std::uint32_t eventPayloadWord(const Packet& packet, std::uint32_t offset)
{
    return zel::bytes::load32(packet.getPayload() + offset);
}

void setEventPayloadWord(Packet& packet, std::uint32_t offset, std::uint32_t value)
{
    zel::bytes::store32(packet.getPayload() + offset, value);
}

// The size test comes first, so the marker word is never read from a shorter payload. More than 8
// bytes also means that the length word is present and at least one byte follows it, which
// readHeaderValue relies on.
bool carriesEventHeader(const Packet& packet)
{
    return packet.getPayloadSize() > 8 && eventPayloadWord(packet, 0) == kDistributedEventMarker;
}

} // namespace

// m_stream writes through m_buffer into m_bytes, so the three belong together for the builder's
// lifetime. One builder must not run two create calls at once.
DistributedEventPacketBuilder::DistributedEventPacketBuilder(std::uint32_t reserveSize)
    : m_reserveSize(reserveSize), m_buffer(m_bytes), m_stream(&m_buffer)
{
    m_bytes.reserve(reserveSize);
}

PacketPtr DistributedEventPacketBuilder::create(const DistributedDispatchEvent& event)
{
    m_bytes.clear();
    // A failed packet's state is not the next one's.
    m_stream.clear();
    // The archive lives only inside this block, so it is finished and destroyed before the size of
    // m_bytes is taken below.
    try {
        zel::serialization::BinaryOutputArchive ar(m_stream, kEventPacketArchiveFlags);
        static_cast<zel::serialization::IOutputArchive&>(ar) << event;
    } catch (const boost::archive::archive_exception& e) {
        // Named only when it failed: the name is a demangling.
        const std::string name = event.getEvent() ? event.getEvent()->getTypeName() : std::string("No Event");
        throw zel::exception::SerializationException(__FILE__, __LINE__,
                                                     std::string(e.what()) + " when serializing: " + name);
    } catch (const zel::exception::SerializationException&) {
        // Passed on as it is, ahead of the std::exception handler that would wrap it.
        throw;
    } catch (const std::exception& e) {
        throw zel::exception::StdExceptionWrapper(__FILE__, __LINE__, e, "create");
    }

    const std::uint32_t archiveSize = static_cast<std::uint32_t>(m_bytes.size());
    PacketPtr packet(new Packet(kDistributedEventPacketId, archiveSize + kEventPacketHeaderSize));
    setEventPayloadWord(*packet, 0, kDistributedEventMarker);
    // The length counts itself and the value after it, 4 + 4 bytes, but not the marker. The parser
    // therefore finds the archive at 4 + 8 = 12, which is kEventPacketHeaderSize.
    setEventPayloadWord(*packet, 4, 8);
    setEventPayloadWord(*packet, 8, static_cast<std::uint32_t>(event.getQos().first));
    if (archiveSize != 0) {
        std::memcpy(packet->getPayload() + kEventPacketHeaderSize, m_bytes.data(), archiveSize);
    }

    // One large event must not pin its memory for good. With a reserve of 1000, an archive of 2001
    // bytes makes the string give up its storage and start again at 1000, while one of 2000 keeps
    // it. clear() alone would not release the capacity.
    if (m_bytes.size() > 2 * std::size_t{m_reserveSize}) {
        std::string().swap(m_bytes);
        m_bytes.reserve(m_reserveSize);
    }
    return packet;
}

boost::intrusive_ptr<DistributedDispatchEvent> DistributedEventPacketParser::parse(const Packet& packet) const
{
    if (packet.getPacketId() != kDistributedEventPacketId) {
        throw zel::exception::SerializationException(
            __FILE__, __LINE__,
            "Invalid packet id: " + std::to_string(static_cast<std::int32_t>(packet.getPacketId())) + ".");
    }

    const std::uint32_t payloadSize = packet.getPayloadSize();
    std::uint64_t archiveStart = 0;
    if (carriesEventHeader(packet)) {
        const std::uint32_t headerLength = eventPayloadWord(packet, 4);
        // Added in 64 bits so that a huge length cannot wrap: 0xFFFFFFFF gives 0x100000003 and is
        // refused, where 32 bits would give 3. A start equal to the payload size passes and leaves
        // an empty archive.
        archiveStart = 4 + std::uint64_t{headerLength};
        if (archiveStart > payloadSize) {
            throw zel::exception::SerializationException(__FILE__, __LINE__,
                                                         "Header length " + std::to_string(headerLength) +
                                                             " beyond the payload of " + std::to_string(payloadSize) +
                                                             " bytes");
        }
    }

    const char* archive = reinterpret_cast<const char*>(packet.getPayload()) + archiveStart;
    ReadingBuffer buffer(archive, payloadSize - static_cast<std::uint32_t>(archiveStart));
    std::istream stream(&buffer);
    boost::intrusive_ptr<DistributedDispatchEvent> event(new DistributedDispatchEvent());
    try {
        zel::serialization::BinaryInputArchive ar(stream, kEventPacketArchiveFlags);
        static_cast<zel::serialization::IInputArchive&>(ar) >> *event;
    } catch (const boost::archive::archive_exception& e) {
        event.reset();
        // A type this process has not registered gets its own exception, so a caller can tell it
        // from damaged data.
        if (e.code == boost::archive::archive_exception::unregistered_class) {
            throw zel::exception::UnregisteredTypeException(__FILE__, __LINE__, e.what());
        }
        throw zel::exception::SerializationException(__FILE__, __LINE__, e.what());
    } catch (const zel::exception::SerializationException&) {
        event.reset();
        throw;
    } catch (const std::exception& e) {
        event.reset();
        throw zel::exception::StdExceptionWrapper(__FILE__, __LINE__, e, "parse");
    }
    return event;
}

// Reads the header value without touching the archive. The result is 1 when there is no header or
// its length leaves no room for a value.
std::int32_t DistributedEventPacketParser::readHeaderValue(const Packet& packet) const
{
    if (!carriesEventHeader(packet)) {
        return 1;
    }
    std::uint32_t headerLength = eventPayloadWord(packet, 4);
    if (headerLength > 8) {
        headerLength = 8;
    }
    if (headerLength <= 4) {
        return 1;
    }
    std::uint32_t count = headerLength - 4;
    const std::uint32_t available = packet.getPayloadSize() - 8;
    if (count > available) {
        count = available;
    }
    // Starts from the default 1 and replaces one byte at a time, lowest first. A header length of
    // 6 gives two bytes: 02 01 yields 0x0102, and the upper bytes stay 0.
    std::uint32_t value = 1;
    const std::uint8_t* at = packet.getPayload() + 8;
    for (std::uint32_t i = 0; i < count; ++i) {
        value = (value & ~(0xFFu << (8 * i))) | (std::uint32_t{at[i]} << (8 * i));
    }
    return static_cast<std::int32_t>(value);
}

} // namespace zel::events::detail
