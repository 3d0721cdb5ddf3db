// The packets a node takes from its peers: the first input byte picks the
// packet id, the rest is the payload.
//   even  the distributed-event packet (id 1), parsed and its header value
//         read, with the packet id the byte gives (1 to 127)
//   odd   the session-information packets (ids 10 and 11, others refused)
// A refused packet throws; nothing it built may stay behind.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>

#include <boost/archive/archive_exception.hpp>

#include "FuzzSupport.h"
#include "QuorNet/event/detail/DistributedEventPacket.h"
#include "QuorNet/quornet/peer/detail/SessionInfoPackets.h"
#include "QuorNet/quornet/service/Packet.h"
#include "ZelGeneral/event/DistributedDispatchEvent.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    if (size == 0) {
        return 0;
    }
    const std::uint8_t pick = data[0];
    const std::uint32_t payloadSize = static_cast<std::uint32_t>(size - 1);
    const bool event = (pick & 1) == 0;
    const std::uint32_t packetId = event ? ((pick >> 1) % 3 == 0 ? 1u : (pick >> 1)) : 10u + ((pick >> 1) % 3);
    try {
        const zel::quornet::service::PacketPtr packet(new zel::quornet::service::Packet(packetId, payloadSize));
        if (payloadSize != 0) {
            std::memcpy(packet->getPayload(), data + 1, payloadSize);
        }
        if (event) {
            const zel::events::detail::DistributedEventPacketParser parser;
            parser.readHeaderValue(*packet);
            parser.parse(*packet);
        } else {
            zel::quornet::peer::detail::SessionInfoPacketParser().parse(*packet);
        }
    } catch (const boost::archive::archive_exception&) {
    } catch (const std::exception&) {
    }
    return 0;
}
