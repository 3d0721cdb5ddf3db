// zel::quornet::peer::detail::ThreeWayHandshakeService: opens connections
// to one remote peer with a three-message exchange on one channel:
//
//   initiator -> Syn    [x, 0]
//   responder -> SynAck [y, x + 1]
//   initiator -> Ack    [x + 1, y + 1]
//
// Each message is a 20-byte packet: the transport's 12-byte header (packet
// id: the service's Syn, SynAck or Ack id), then the two words, unsigned
// 32-bit little-endian; sums wrap at 2^32. Sequence numbers come from one
// counter per service, incremented before each use.
//
// One step runs at a time: a connect made while a step runs sends nothing
// and its attempt fails by time-out (or is cancelled when another attempt
// completes). Of two crossing Syns the one with the larger number is
// answered; with equal numbers neither is. An attempt not completed within
// the time-out fails when the next periodic check (every time-out) finds it
// expired: outgoing attempts tell their listeners onConnectionFailed. When
// one attempt completes, every other pending attempt is cancelled
// (onConnectionCancelled). Nothing is retransmitted.
//
// receive runs on the network thread and only hands matching packets (the
// service's remote peer and ids, at least 20 bytes) to the event service;
// everything else runs on the event service's thread, without locks;
// connect must be called there too. Destroying the service notifies
// nobody.
#ifndef QUORNET_QUORNET_PEER_DETAIL_THREEWAYHANDSHAKESERVICE_H
#define QUORNET_QUORNET_PEER_DETAIL_THREEWAYHANDSHAKESERVICE_H

#include <cstdint>
#include <memory>

#include "QuorNet/quornet/peer/IConnectionService.h"
#include "QuorNet/quornet/peer/IPeer.h"
#include "QuorNet/quornet/peer/detail/AbstractConnectionProvider.h"
#include "ZelGeneral/memory/IStopWatchFactory.h"

namespace zel {
namespace events {
class IEventService;
}
namespace time {
class ITimerService;
}
namespace quornet::peer::detail {

struct HandshakePacketIds {
    std::int32_t syn;
    std::int32_t synAck;
    std::int32_t ack;
};

class ThreeWayHandshakeServiceImpl;

class ThreeWayHandshakeService : public AbstractConnectionProvider<IConnectionService> {
public:
    // Every collaborator is required (AssertNotNullFailure "pEventService",
    // "pTimerService", "spWatchFactory", "spRemotePeer", "spChannel").
    ThreeWayHandshakeService(zel::events::IEventService* pEventService, zel::time::ITimerService* pTimerService,
                             const std::shared_ptr<zel::quornet::service::detail::IStopWatchFactory>& spWatchFactory,
                             const std::shared_ptr<IPeer>& spRemotePeer, std::uint32_t timeoutMs,
                             const HandshakePacketIds& packetIds,
                             const std::shared_ptr<zel::quornet::service::IChannel>& spChannel,
                             std::uint32_t sequenceStart);
    ~ThreeWayHandshakeService() override;
    ThreeWayHandshakeService(const ThreeWayHandshakeService&) = delete;
    ThreeWayHandshakeService& operator=(const ThreeWayHandshakeService&) = delete;

    std::shared_ptr<IConnectionProvider> connect() override;

private:
    std::unique_ptr<ThreeWayHandshakeServiceImpl> m_impl;
};

// Makes the connection service of a peer.
class IConnectionServiceFactory {
public:
    virtual std::shared_ptr<IConnectionService> create(const std::shared_ptr<IPeer>& remotePeer) = 0;
    virtual ~IConnectionServiceFactory() = default;
};

} // namespace quornet::peer::detail
} // namespace zel

#endif
