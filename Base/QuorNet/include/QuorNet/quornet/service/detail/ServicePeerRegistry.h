// zel::quornet::service::detail::ServicePeerRegistry: one service peer per
// remote end point, made on demand, kept until the registry goes (never
// removed on disconnection). The ENet event processor routes the host's
// events here, on the network worker thread:
//   onConnect (ENet peer): the peer of the sender's end point (made when
//     new); one still connected is told disconnected first; then attached
//     and told connected to the net listeners.
//   onDisconnect (ENet peer): detaches it from its service peer and resets
//     it; a peer that was connected is told disconnected.
//   onReceive (ENet event): wraps the packet and delivers it to the service
//     peer; without a service peer, or shorter than the 12-byte packet
//     header, the ENet packet is destroyed (the short ones counted) and
//     false returned.
//   connect (address): an end point's service peer connects (on the worker
//     thread; posted from another). Another kind of address is reported
//     ("Illegal address: <type>") and ignored; an end point refused by the
//     accepted-peer filter is reported and ignored.
// As change listener of the net listeners, it tells a newly added net
// listener of every connected peer, in end point order.
#ifndef QUORNET_QUORNET_SERVICE_DETAIL_SERVICEPEERREGISTRY_H
#define QUORNET_QUORNET_SERVICE_DETAIL_SERVICEPEERREGISTRY_H

#include <cstdint>
#include <memory>

#include "QuorNet/quornet/service/detail/AcceptedPeerFilter.h"
#include "QuorNet/quornet/service/detail/ServicePeer.h"

namespace zel::quornet::service::detail {

class IServicePeerRegistry {
public:
    virtual void onConnect(ENetPeer* peer) = 0;
    virtual void onDisconnect(ENetPeer* peer) = 0;
    virtual bool onReceive(ENetEvent& event) = 0;
    virtual void connect(const AddressPtr& address) = 0;
    virtual ~IServicePeerRegistry() = default;
};

class ServicePeerRegistryImpl;

class ServicePeerRegistry : public IServicePeerRegistry {
public:
    struct Config {
        IServiceEventProcessor* pServiceEventProcessor = nullptr;
        zel::enet::IENetHostApi* pENetHostApi = nullptr;
        ENetHost* pLocalENetHost = nullptr;
        zel::enet::IENetPeerApi* pENetPeerApi = nullptr;
        std::shared_ptr<IPeerFactory> spPeerFactory;
        std::shared_ptr<INetListenerContainer> spNetListeners;
        // Null: every end point may be connected to.
        std::shared_ptr<AcceptedPeerFilter> spPeerFilter;
    };

    // A null pointer throws AssertNotNullFailure
    // ("config.pServiceEventProcessor", "config.pENetHostApi",
    // "config.pLocalENetHost", "config.spPeerFactory",
    // "config.spNetListeners").
    explicit ServicePeerRegistry(const Config& config);
    ~ServicePeerRegistry() override;
    ServicePeerRegistry(const ServicePeerRegistry&) = delete;
    ServicePeerRegistry& operator=(const ServicePeerRegistry&) = delete;

    void onConnect(ENetPeer* peer) override;
    void onDisconnect(ENetPeer* peer) override;
    bool onReceive(ENetEvent& event) override;
    void connect(const AddressPtr& address) override;

    // The service peer of an end point; null when none was made.
    std::shared_ptr<IInternalPeer> find(const EndPointIp4& endPoint) const;
    // Received packets dropped for being shorter than the packet header.
    std::uint64_t getShortPacketCount() const;

private:
    std::unique_ptr<ServicePeerRegistryImpl> m_impl;
};

} // namespace zel::quornet::service::detail

#endif
