// zel::quornet::service::detail::ServicePeer: the service peer of one
// remote end point (IServicePeer) with what its registry needs
// (IInternalPeer), all on the network worker thread:
//   connect: from Disconnected, Connecting and up to ten ENet connect
//     attempts 50 ms apart (32 channels); the peer stays Connecting until
//     ENet reports the connection. After ten failed attempts it is
//     Disconnected again, so a later connect tries anew. In any other state
//     connect does nothing.
//   attach (ENet peer): resets an ENet peer attached before, attaches the
//     new one to the peer and its 32 channels; Connected.
//   detach (ENet peer): resets the attached ENet peer and clears the
//     channels; Disconnected. For an ENet peer other than the attached one
//     (a superseded connection or a failed attempt) only that peer's user
//     data is cleared, and a live connection stays attached.
//   deliver (packet): onPacket on every packet listener while connected;
//     dropped otherwise.
// While attached, the ENet peer's user data holds the ServicePeer.
//
// IPeerFactory makes the service peers of the registry.
#ifndef QUORNET_QUORNET_SERVICE_DETAIL_SERVICEPEER_H
#define QUORNET_QUORNET_SERVICE_DETAIL_SERVICEPEER_H

#include <memory>

#include <boost/intrusive_ptr.hpp>

#include "QuorNet/enet/ENetHostApi.h"
#include "QuorNet/enet/ENetPeerApi.h"
#include "QuorNet/quornet/service/IServicePeer.h"
#include "QuorNet/quornet/service/detail/Channel.h"
#include "QuorNet/quornet/service/detail/NetListenerContainer.h"
#include "QuorNet/quornet/service/detail/ServiceEventProcessor.h"
#include "ZelGeneral/quornet/service/EndPointIp4.h"

namespace zel::quornet::service::detail {

class IInternalPeer : public IServicePeer {
public:
    enum State { DISCONNECTED = 0, CONNECTING = 1, CONNECTED = 2 };

    virtual const EndPointIp4& getEndPoint() const = 0;
    virtual State getState() const = 0;
    virtual void connect() = 0;
    virtual void attach(ENetPeer* peer) = 0;
    virtual void detach(ENetPeer* peer) = 0;
    virtual void deliver(const PacketPtr& packet) = 0;
};

class ServicePeerImpl;

class ServicePeer : public IInternalPeer {
public:
    struct Config {
        boost::intrusive_ptr<const EndPointIp4> spRemoteAddress;
        IServiceEventProcessor* pServiceEventProcessor = nullptr;
        std::shared_ptr<INetListenerContainer> spNetListeners;
        std::shared_ptr<IChannelFactory> spChannelFactory;
        zel::enet::IENetHostApi* pENetHostApi = nullptr;
        zel::enet::IENetPeerApi* pENetPeerApi = nullptr;
        ENetHost* pLocalENetHost = nullptr;
    };

    // A null pointer throws AssertNotNullFailure ("config.spRemoteAddress",
    // "config.pServiceEventProcessor", "config.spNetListeners",
    // "config.spChannelFactory", "config.pENetHostApi",
    // "config.pENetPeerApi", "config.pLocalENetHost"). Makes the channels
    // 0 to 31 in order.
    explicit ServicePeer(const Config& config);
    ~ServicePeer() override;
    ServicePeer(const ServicePeer&) = delete;
    ServicePeer& operator=(const ServicePeer&) = delete;

    void disconnect() override;
    bool isConnected() const override;
    AddressPtr getRemoteAddress() const override;
    IConfigurableChannel& getChannel(ChannelId id) override;
    void addPacketListener(IPacketListener* pListener) override;
    void removePacketListener(IPacketListener* listener) override;

    const EndPointIp4& getEndPoint() const override;
    State getState() const override;
    void connect() override;
    void attach(ENetPeer* peer) override;
    void detach(ENetPeer* peer) override;
    void deliver(const PacketPtr& packet) override;

private:
    std::unique_ptr<ServicePeerImpl> m_impl;
};

class IPeerFactory {
public:
    virtual std::unique_ptr<IInternalPeer> create(const EndPointIp4& endPoint) = 0;
    virtual ~IPeerFactory() = default;
};

} // namespace zel::quornet::service::detail

#endif
