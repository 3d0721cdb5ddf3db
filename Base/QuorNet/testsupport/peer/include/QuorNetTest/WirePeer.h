// Test support: the remote peer as one side of a test wire sees it, and
// the one channel to it. Packets "from" the peer go to its receivers; what
// the side sends on the channel is kept with its time-out and put onto the
// wire, from which the test carries it to the other side (or loses it).
// The peer has the address it is made with (none by default).
#ifndef QUORNETTEST_WIREPEER_H
#define QUORNETTEST_WIREPEER_H

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "QuorNet/quornet/peer/IPeer.h"
#include "QuorNet/quornet/service/IChannel.h"
#include "QuorNet/quornet/service/Packet.h"

namespace peertest {

class WirePeer : public zel::quornet::peer::IPeer, public zel::quornet::service::IChannel {
public:
    explicit WirePeer(zel::quornet::service::AddressPtr address = zel::quornet::service::AddressPtr())
        : m_address(std::move(address))
    {
    }
    const zel::quornet::service::AddressPtr& getAddress() const override { return m_address; }
    bool isAvailable() const override { return true; }
    std::shared_ptr<zel::quornet::service::IChannel> createChannel(std::uint32_t, std::uint32_t) override
    {
        return std::shared_ptr<zel::quornet::service::IChannel>(this, [](zel::quornet::service::IChannel*) {});
    }
    void addPacketReceiver(zel::quornet::peer::IPacketReceiver* receiver) override { receivers.push_back(receiver); }
    void removePacketReceiver(zel::quornet::peer::IPacketReceiver* receiver) noexcept override
    {
        receivers.erase(std::remove(receivers.begin(), receivers.end(), receiver), receivers.end());
    }
    zel::quornet::service::NetGuid getGuid() const override { return zel::quornet::service::NetGuid(); }

    zel::quornet::service::ChannelId getId() const override { return zel::quornet::service::CHANNEL_0; }
    std::uint32_t getFlags() const override { return 5; }
    std::uint32_t getPriority() const override { return 128; }
    std::uint32_t send(const zel::quornet::service::PacketPtr& packet, std::uint32_t timeoutMs) override
    {
        sent.push_back(packet);
        sendTimeouts.push_back(timeoutMs);
        wire.push_back(packet);
        return 1;
    }

    void deliver(const zel::quornet::service::PacketPtr& packet)
    {
        const std::vector<zel::quornet::peer::IPacketReceiver*> now = receivers;
        for (zel::quornet::peer::IPacketReceiver* receiver : now) {
            receiver->receive(*this, packet);
        }
    }

    std::vector<zel::quornet::peer::IPacketReceiver*> receivers;
    std::vector<zel::quornet::service::PacketPtr> sent;
    std::vector<std::uint32_t> sendTimeouts;
    std::vector<zel::quornet::service::PacketPtr> wire;

private:
    zel::quornet::service::AddressPtr m_address;
};

} // namespace peertest

#endif
