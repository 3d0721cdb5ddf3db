// Test fakes of the peer layer: a service peer whose 32 channels record
// their settings and the packets sent on them, a remote peer whose address,
// availability and identity the test sets, a network service that hands its
// listeners the connections the test reports, and loopback addresses and
// identities by number, and a peer manager that records the addresses
// added to it.
#ifndef QUORNET_TESTS_PEER_PEERFAKES_H
#define QUORNET_TESTS_PEER_PEERFAKES_H

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "QuorNet/quornet/peer/IPeer.h"
#include "QuorNet/quornet/peer/IPeerManager.h"
#include "QuorNet/quornet/service/INetListener.h"
#include "QuorNet/quornet/service/IQuorNetService.h"
#include "QuorNet/quornet/service/IServicePeer.h"
#include "ZelGeneral/quornet/service/EndPointIp4.h"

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

// 127.0.0.1 at a port.
inline zel::quornet::service::AddressPtr loopbackAt(std::uint16_t port)
{
    return new zel::quornet::service::EndPointIp4(127, 0, 0, 1, port);
}

// An identity told apart by its first byte.
inline zel::quornet::service::NetGuid guidOf(std::uint8_t first)
{
    zel::quornet::service::NetGuid guid{};
    guid.data[0] = first;
    return guid;
}

// A remote peer (IPeer or an interface derived from it): each channel it
// creates is recorded with its flags and priority, and the receivers added
// and the removals.
template <class Interface>
class FakePeerOf : public Interface {
public:
    explicit FakePeerOf(const zel::quornet::service::AddressPtr& address) : address(address) {}
    const zel::quornet::service::AddressPtr& getAddress() const override { return address; }
    bool isAvailable() const override { return available; }
    std::shared_ptr<zel::quornet::service::IChannel> createChannel(std::uint32_t flags, std::uint32_t priority) override
    {
        auto channel = std::make_shared<FakeChannel>();
        channel->flags = flags;
        channel->priority = priority;
        channels.push_back(channel);
        return channel;
    }
    void addPacketReceiver(zel::quornet::peer::IPacketReceiver* receiver) override { receivers.push_back(receiver); }
    void removePacketReceiver(zel::quornet::peer::IPacketReceiver* /*receiver*/) noexcept override { ++removed; }
    zel::quornet::service::NetGuid getGuid() const override { return guid; }

    zel::quornet::service::AddressPtr address;
    bool available = false;
    zel::quornet::service::NetGuid guid{};
    std::vector<std::shared_ptr<FakeChannel>> channels;
    std::vector<zel::quornet::peer::IPacketReceiver*> receivers;
    int removed = 0;
};

using FakePeer = FakePeerOf<zel::quornet::peer::IPeer>;

// An Interface with addListener and removeListener of Listener: keeps the
// one listener it was given, until it is removed.
template <class Interface, class Listener>
class OneListener : public Interface {
public:
    bool addListener(Listener* added) override
    {
        listener = added;
        return true;
    }
    bool removeListener(Listener* /*removed*/) noexcept override
    {
        listener = nullptr;
        return true;
    }

    Listener* listener = nullptr;
};

// The network service: records the connection requests and its listeners,
// and reports the connections the test makes to every listener.
class FakeNetService : public zel::quornet::service::IQuorNetService {
public:
    void requestConnection(const zel::quornet::service::AddressPtr& address) override { requests.push_back(address); }
    void addNetListener(zel::quornet::service::INetListener* listener) override { listeners.push_back(listener); }
    void removeNetListener(zel::quornet::service::INetListener* listener) noexcept override
    {
        listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
    }
    void connected(const std::shared_ptr<zel::quornet::service::IServicePeer>& servicePeer)
    {
        for (auto* listener : std::vector<zel::quornet::service::INetListener*>(listeners)) {
            listener->peerConnected(servicePeer);
        }
    }
    void disconnected(const std::shared_ptr<zel::quornet::service::IServicePeer>& servicePeer)
    {
        for (auto* listener : std::vector<zel::quornet::service::INetListener*>(listeners)) {
            listener->peerDisconnected(servicePeer);
        }
    }

    std::vector<zel::quornet::service::AddressPtr> requests;
    std::vector<zel::quornet::service::INetListener*> listeners;
};

// The peer manager: records the addresses added; the look-up by address
// answers the known peer (none unless the test sets one), every other
// look-up and count nothing.
class FakePeerManager : public zel::quornet::peer::IPeerManager {
public:
    void addPeer(const zel::quornet::service::AddressPtr& address) override { added.push_back(address); }
    void addPeers(const std::vector<zel::quornet::service::AddressPtr>& /*addresses*/) override {}
    std::shared_ptr<zel::quornet::peer::IPeer> getPeerByAddress(const zel::quornet::service::AddressPtr&) override
    {
        return known;
    }
    std::shared_ptr<zel::quornet::peer::IPeer> getPeerByGuid(const zel::quornet::service::NetGuid&) override
    {
        return nullptr;
    }
    std::uint32_t getPeerCount() override { return 0; }
    std::uint32_t getAvailablePeerCount() override { return 0; }

    std::shared_ptr<zel::quornet::peer::IPeer> known;
    std::vector<zel::quornet::service::AddressPtr> added;
};

} // namespace peertest

#endif
