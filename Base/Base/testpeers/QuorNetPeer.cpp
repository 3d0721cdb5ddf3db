// quornet_peer: the program of the network tests. Started as
//     quornet_peer <module> -port=<base port>
// it builds its network service through the builder on the end point its
// module resolves to, accepting the modules of the table, and reports on
// standard output what its net and packet listeners see. The test drives it
// over standard input, one command a line:
//     connect <module>            request a connection to a module
//     connectto <a.b.c.d:port>    request a connection to an end point
//     send <module> <channel> <flags> <count> <max payload>
//                                 send numbered, checked packets
//     expect <channel> <max payload>
//                                 check the packets of a channel
//     stats <channel>             what arrived on a channel
//     unlisten <module>           remove the packet listener of a peer
//     drops                       the refused datagrams and short packets
//     exit
// Packets carry their channel and number in the packet id (channel << 24
// | number) and a payload whose size and bytes follow from the number, so
// the receiver checks each one.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <sstream>
#include <string>

#include "Base/init/ProgramOptions.h"
#include "Base/quornet/service/AddressResolverFactory.h"
#include "PeerLines.h"
#include "QuorNet/enet/ENetGlobalApi.h"
#include "QuorNet/quornet/service/detail/QuorNetServiceBuilder.h"
#include "ZelGeneral/can/FrameworkHooks.h"

namespace {

using namespace zel::quornet::service;
using namespace zel::quornet::service::detail;

using peerlines::printBareLine;
using peerlines::say;

std::uint32_t payloadSize(std::uint32_t number, std::uint32_t maxPayload)
{
    return (number * 7919u) % (maxPayload + 1);
}

std::uint8_t payloadByte(std::uint32_t number, std::uint32_t at)
{
    return static_cast<std::uint8_t>(number * 31u + at * 7u);
}

struct ChannelStats {
    std::uint32_t received = 0;
    std::uint32_t bad = 0;
    std::uint32_t disorder = 0;
    std::uint32_t next = 0;
};

class Peer : public INetListener, public IPacketListener {
public:
    void peerConnected(const std::shared_ptr<IServicePeer>& peer) override
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_peers[peer->getRemoteAddress()->toString()] = peer;
        }
        peer->addPacketListener(this);
        say("connected " + peer->getRemoteAddress()->toString());
    }
    void peerDisconnected(const std::shared_ptr<IServicePeer>& peer) override
    {
        say("disconnected " + peer->getRemoteAddress()->toString());
    }
    void serviceError(int result) override { say("error " + std::to_string(result)); }
    void packetListenerRemoved(IPacketListener* /*listener*/) override { say("listener-removed"); }

    void onPacket(IServicePeer& /*peer*/, const PacketPtr& packet) override
    {
        const std::uint32_t id = packet->getPacketId();
        const std::uint32_t channel = id >> 24;
        const std::uint32_t number = id & 0xFFFFFFu;
        std::lock_guard<std::mutex> lock(m_lock);
        ChannelStats& stats = m_stats[channel];
        ++stats.received;
        if (number != stats.next) {
            ++stats.disorder;
        }
        stats.next = number + 1;
        const std::uint32_t max = m_maxPayload[channel];
        bool intact = packet->getPayloadSize() == payloadSize(number, max);
        for (std::uint32_t at = 0; intact && at < packet->getPayloadSize(); ++at) {
            intact = packet->getPayload()[at] == payloadByte(number, at);
        }
        if (!intact) {
            ++stats.bad;
        }
    }

    std::shared_ptr<IServicePeer> find(const std::string& endPoint)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        const auto found = m_peers.find(endPoint);
        return found == m_peers.end() ? nullptr : found->second;
    }

    void expect(std::uint32_t channel, std::uint32_t maxPayload)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_maxPayload[channel] = maxPayload;
    }

    ChannelStats stats(std::uint32_t channel)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_stats[channel];
    }

private:
    std::mutex m_lock;
    std::map<std::string, std::shared_ptr<IServicePeer>> m_peers;
    std::map<std::uint32_t, ChannelStats> m_stats;
    std::map<std::uint32_t, std::uint32_t> m_maxPayload;
};

// Null when the text is no a.b.c.d:port.
AddressPtr parseEndPoint(const std::string& text)
{
    unsigned a = 0, b = 0, c = 0, d = 0, port = 0;
    if (std::sscanf(text.c_str(), "%u.%u.%u.%u:%u", &a, &b, &c, &d, &port) != 5) {
        return nullptr;
    }
    return new EndPointIp4(a, b, c, d, static_cast<std::uint16_t>(port));
}

} // namespace

int main(int argc, char** argv)
{
    installFrameworkHooks();
    std::int32_t module = 0;
    if (!peerlines::takeCommandLine(argc, argv, "usage: quornet_peer <module> -port=<base port>", module)) {
        return 2;
    }
    peerlines::startProgram("QuorNetPeer", false, &printBareLine);
    zel::enet::ENetGlobalApi::instance()->initialize();
    AddressResolverBase& resolver = getSystemAddressResolver();
    const EndPointIp4 local = getLocalEndPoint(module);

    QuorNetServiceBuilder builder;
    builder.set("EndPoint", local);
    builder.set("MaxPeerCount", std::uint32_t{200});
    builder.set("ThreadPrio", std::int32_t{27});
    builder.set("AcceptedPeers", getAcceptedPeers());
    std::unique_ptr<QuorNetService> service = builder.build();
    if (!service) {
        say("failed " + local.toString());
        return 1;
    }
    Peer peer;
    service->addNetListener(&peer);
    service->start();
    say("ready " + local.toString());

    peerlines::takeCommands([&](const std::string& command, std::istringstream& in) {
        if (command == "connect") {
            std::int32_t other = 0;
            in >> other;
            service->requestConnection(resolver.getAddress(other));
        } else if (command == "connectto") {
            std::string text;
            in >> text;
            if (const AddressPtr target = parseEndPoint(text)) {
                service->requestConnection(target);
            }
        } else if (command == "send") {
            std::int32_t other = 0;
            std::uint32_t channel = 0, flags = 0, count = 0, maxPayload = 0;
            in >> other >> channel >> flags >> count >> maxPayload;
            const auto target = peer.find(resolver.getAddress(other)->toString());
            std::uint32_t last = Packet::kNoTransmissionId;
            std::uint32_t queued = 0;
            if (target && channel < kChannelCount) {
                IConfigurableChannel& out = target->getChannel(static_cast<ChannelId>(channel));
                out.setFlags(flags);
                for (std::uint32_t number = 0; number < count; ++number) {
                    PacketPtr packet(new Packet(channel << 24 | number, payloadSize(number, maxPayload)));
                    for (std::uint32_t at = 0; at < packet->getPayloadSize(); ++at) {
                        packet->getPayload()[at] = payloadByte(number, at);
                    }
                    last = out.send(packet, 0);
                    queued += last != Packet::kNoTransmissionId ? 1 : 0;
                }
            }
            say("sent " + std::to_string(queued) + " " + std::to_string(last));
        } else if (command == "expect") {
            std::uint32_t channel = 0, maxPayload = 0;
            in >> channel >> maxPayload;
            peer.expect(channel, maxPayload);
            say("expecting " + std::to_string(channel));
        } else if (command == "stats") {
            std::uint32_t channel = 0;
            in >> channel;
            const ChannelStats stats = peer.stats(channel);
            say("stats " + std::to_string(channel) + " " + std::to_string(stats.received) + " " +
                std::to_string(stats.bad) + " " + std::to_string(stats.disorder));
        } else if (command == "unlisten") {
            std::int32_t other = 0;
            in >> other;
            if (const auto target = peer.find(resolver.getAddress(other)->toString())) {
                target->removePacketListener(&peer);
            }
        } else if (command == "drops") {
            say("drops " + std::to_string(service->getDropCount()) + " " +
                std::to_string(service->getShortPacketCount()));
        }
    });
    service->removeNetListener(&peer);
    service.reset();
    return 0;
}
