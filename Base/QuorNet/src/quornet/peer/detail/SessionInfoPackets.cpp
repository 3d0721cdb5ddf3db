#include "QuorNet/quornet/peer/detail/SessionInfoPackets.h"

#include <algorithm>
#include <string>

#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/SerializationException.h"

namespace zel::quornet::peer::detail {

using zel::quornet::service::Packet;
using zel::quornet::service::PacketPtr;

namespace {

constexpr std::uint32_t kPayloadSize = 29;
const char* const kParserSource = "Base/QuorNet/Source/quornet/peer/detail/SessionInfoPacketParser";

// Reads the payload front to back; running past its end throws.
class PayloadReader {
public:
    PayloadReader(const std::uint8_t* data, std::uint32_t size) : m_data(data), m_size(size), m_at(0) {}

    const std::uint8_t* take(std::uint32_t count)
    {
        if (m_size - m_at < count) {
            throw zel::exception::SerializationException(kParserSource, __LINE__, "input stream error");
        }
        const std::uint8_t* at = m_data + m_at;
        m_at += count;
        return at;
    }
    std::uint8_t byte() { return *take(1); }
    std::uint32_t word()
    {
        return zel::bytes::load32(take(4));
    }

private:
    const std::uint8_t* m_data;
    std::uint32_t m_size;
    std::uint32_t m_at;
};

} // namespace

PacketPtr SessionInfoPacketBuilder::build(const SessionInfo& info) const
{
    PacketPtr packet(new Packet(m_packetId, kPayloadSize));
    std::uint8_t* out = packet->getPayload();
    out[0] = 1;                      // tracking flag
    zel::bytes::store32(out + 1, 0); // class version
    zel::bytes::store32(out + 5, 0); // object id
    zel::bytes::store32(out + 9, info.sessionId);
    std::copy(info.guid.begin(), info.guid.end(), out + 13);
    return packet;
}

SessionInfoPtr SessionInfoPacketParser::parse(const Packet& packet) const
{
    const std::uint32_t id = packet.getPacketId();
    if (id != kSessionInfoSynPacketId && id != kSessionInfoAckPacketId) {
        throw zel::exception::SerializationException(kParserSource, __LINE__,
                                                     "Incorrect packet id: " + std::to_string(static_cast<int>(id)));
    }
    PayloadReader reader(packet.getPayload(), packet.getPayloadSize());
    SessionInfoPtr info(new SessionInfo());
    const std::uint8_t tracking = reader.byte();
    reader.word();   // class version
    if (tracking != 0) {
        reader.word();   // object id
    }
    info->sessionId = reader.word();
    const std::uint8_t* guid = reader.take(16);
    std::copy(guid, guid + 16, info->guid.begin());
    return info;
}

} // namespace zel::quornet::peer::detail
