// zel::quornet::peer::detail::ThreeWayHandshakeServiceBuilder: makes the
// handshake service of a peer from its properties:
//
//   "EventService"      zel::events::IEventService*    the service's thread
//   "TimerService"      zel::time::ITimerService*      of the same context
//   "StopWatchFactory"  std::shared_ptr<IStopWatchFactory>
//   "PacketId"          HandshakePacketIds             Syn, SynAck, Ack ids
//   "Timeout"           std::int32_t                   ms: attempt time-out,
//                                                      check period, send
//                                                      time-out
//   "SequenceStart"     std::int32_t                   the first counter
//   "Channel"           std::shared_ptr<IChannel>      empty (the default):
//                                                      one from the peer,
//                                                      flags 5, priority 128
//   "RemotePeer"        std::shared_ptr<IPeer>         set by create
//
// create with an empty peer throws AssertNotNullFailure ("spRemotePeer")
// before anything else; a missing property or one of another type throws
// the property exceptions (ZelGeneral/util/PropertyExceptions.h).
#ifndef QUORNET_QUORNET_PEER_DETAIL_THREEWAYHANDSHAKESERVICEBUILDER_H
#define QUORNET_QUORNET_PEER_DETAIL_THREEWAYHANDSHAKESERVICEBUILDER_H

#include <memory>

#include "QuorNet/quornet/peer/detail/ThreeWayHandshakeService.h"
#include "ZelGeneral/util/Properties.h"

namespace zel::quornet::peer::detail {

class ThreeWayHandshakeServiceBuilder : public IConnectionServiceFactory,
                                        public zel::util::Properties {
public:
    ThreeWayHandshakeServiceBuilder();

    std::shared_ptr<IConnectionService> create(const std::shared_ptr<IPeer>& remotePeer) override;
};

} // namespace zel::quornet::peer::detail

#endif
