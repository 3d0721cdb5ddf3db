// zel::quornet::service::IServicePeer: this node's view of one remote
// network service, named by its IPv4 end point, with its 32 channels.
//
//   disconnect: closes the ENet connection (the disconnect event that
//     follows detaches the peer);
//   isConnected, getRemoteAddress, getChannel: from any thread;
//     getChannel with an id of 32 or more throws AssertLessFailure ("id");
//   addPacketListener (not null: AssertNotNullFailure "pListener"),
//     removePacketListener: on the worker thread (posted when called from
//     another); a listener is listed once; removing a listed one tells the
//     net listeners packetListenerRemoved.
//
// IPacketListener::onPacket is called on the worker thread for every packet
// the connected peer receives, on every packet listener in the order of
// adding. The packet lives as long as a listener keeps a reference.
#ifndef QUORNET_QUORNET_SERVICE_ISERVICEPEER_H
#define QUORNET_QUORNET_SERVICE_ISERVICEPEER_H

#include "QuorNet/quornet/service/IChannel.h"
#include "QuorNet/quornet/service/Packet.h"
#include "ZelGeneral/quornet/service/Address.h"

namespace zel::quornet::service {

class IServicePeer;

class IPacketListener {
public:
    virtual void onPacket(IServicePeer& peer, const PacketPtr& packet) = 0;
    virtual ~IPacketListener() = default;
};

class IServicePeer {
public:
    virtual void disconnect() = 0;
    virtual bool isConnected() const = 0;
    virtual AddressPtr getRemoteAddress() const = 0;
    virtual IConfigurableChannel& getChannel(ChannelId id) = 0;
    virtual void addPacketListener(IPacketListener* pListener) = 0;
    virtual void removePacketListener(IPacketListener* listener) = 0;
    virtual ~IServicePeer() = default;
};

} // namespace zel::quornet::service

#endif
