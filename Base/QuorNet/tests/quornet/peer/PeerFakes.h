// Test fakes of the peer layer: a service peer whose 32 channels record
// their settings and the packets sent on them.
#ifndef QUORNET_TESTS_PEER_PEERFAKES_H
#define QUORNET_TESTS_PEER_PEERFAKES_H

#include <array>
#include <cstdint>
#include <vector>

#include "QuorNet/quornet/service/IServicePeer.h"

namespace peertest {

class FakeChannel : public zel::quornet::service::IConfigurableChannel {
public:
    zel::quornet::service::ChannelId getId() const override { return id; }
    std::uint32_t getFlags() const override { return flags; }
    std::uint32_t getPriority() const override { return priority; }
    std::uint32_t send(const zel::quornet::service::PacketPtr& packet, std::uint32_t /*timeoutMs*/) override
    {
        sent.push_back(packet);
        return static_cast<std::uint32_t>(sent.size());
    }
    void setFlags(std::uint32_t value) override { flags = value; }
    void setPriority(std::uint32_t value) override { priority = value; }

    zel::quornet::service::ChannelId id = zel::quornet::service::CHANNEL_0;
    std::uint32_t flags = 0;
    std::uint32_t priority = 0;
    std::vector<zel::quornet::service::PacketPtr> sent;
};

class FakeServicePeer : public zel::quornet::service::IServicePeer {
public:
    FakeServicePeer()
    {
        for (std::uint32_t i = 0; i < channels.size(); ++i) {
            channels[i].id = static_cast<zel::quornet::service::ChannelId>(i);
        }
    }
    void disconnect() override { connected = false; }
    bool isConnected() const override { return connected; }
    zel::quornet::service::AddressPtr getRemoteAddress() const override { return address; }
    zel::quornet::service::IConfigurableChannel& getChannel(zel::quornet::service::ChannelId id) override
    {
        requested.push_back(id);
        return channels.at(id);
    }
    void addPacketListener(zel::quornet::service::IPacketListener* listener) override { listeners.push_back(listener); }
    void removePacketListener(zel::quornet::service::IPacketListener* /*listener*/) override {}

    bool connected = true;
    zel::quornet::service::AddressPtr address;
    std::array<FakeChannel, 32> channels;
    std::vector<std::uint32_t> requested;
    std::vector<zel::quornet::service::IPacketListener*> listeners;
};

} // namespace peertest

#endif
