// zel::quornet::peer::IPeer: this program's view of one remote program
// instance.
//   getAddress: the address the peer is known by;
//   isAvailable: a session with it is up;
//   createChannel: a channel to it (see IChannelManager);
//   addPacketReceiver, removePacketReceiver: receivers of every packet that
//     arrives from it (each receiver picks the packet ids it handles);
//   getGuid: the guid of the remote program in the current session (the
//     nil guid before the first one); safe from any thread.
//
// zel::quornet::peer::IPacketReceiver::receive is called on the network
// worker thread with the peer and the packet.
#ifndef QUORNET_QUORNET_PEER_IPEER_H
#define QUORNET_QUORNET_PEER_IPEER_H

#include <cstdint>
#include <memory>

#include "QuorNet/quornet/service/IChannel.h"
#include "QuorNet/quornet/service/Packet.h"
#include "ZelGeneral/quornet/service/Address.h"
#include "ZelGeneral/quornet/service/NetGuid.h"

namespace zel::quornet::peer {

class IPeer;

class IPacketReceiver {
public:
    virtual void receive(IPeer& peer, const zel::quornet::service::PacketPtr& packet) = 0;
    virtual ~IPacketReceiver() = default;
};

class IPeer {
public:
    virtual const zel::quornet::service::AddressPtr& getAddress() const = 0;
    virtual bool isAvailable() const = 0;
    virtual std::shared_ptr<zel::quornet::service::IChannel> createChannel(std::uint32_t flags,
                                                                          std::uint32_t priority) = 0;
    virtual void addPacketReceiver(IPacketReceiver* receiver) = 0;
    virtual void removePacketReceiver(IPacketReceiver* receiver) noexcept = 0;
    virtual zel::quornet::service::NetGuid getGuid() const = 0;
    virtual ~IPeer() = default;
};

} // namespace zel::quornet::peer

#endif
