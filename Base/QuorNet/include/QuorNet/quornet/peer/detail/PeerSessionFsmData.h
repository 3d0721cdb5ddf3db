// zel::quornet::peer::detail::PeerSessionFsmData: what a peer's session
// machine acts on: the peer's connection service (the handshake), the
// session channel, the session listeners and the session-information
// timer. It turns the outside world into the machine's events:
//
//   own attempt connected            EvLocalClientConnected
//   the service reports an incoming  EvRemoteClientConnected
//   own attempt failed               EvPeerSessionFsmTimeout
//   session-information timer        EvPeerSessionFsmTimeout (only the
//                                    timer armed last counts)
//   packet 10 / 11 from the peer     EvSessionInfoSynReceived / ...Ack...,
//                                    moved onto the event service's thread
//                                    first; one that does not parse is
//                                    dropped with a report
//
// attach (called by the machine) attaches the machine first and only then
// registers with the connection service, the peer and the event service;
// the destructor deregisters, swallowing failures. Everything but receive
// runs on the event service's thread.
#ifndef QUORNET_QUORNET_PEER_DETAIL_PEERSESSIONFSMDATA_H
#define QUORNET_QUORNET_PEER_DETAIL_PEERSESSIONFSMDATA_H

#include <cstdint>
#include <memory>

#include <boost/intrusive_ptr.hpp>

#include "QuorNet/quornet/peer/IConnectionService.h"
#include "QuorNet/quornet/peer/IPeer.h"
#include "QuorNet/quornet/peer/detail/ISessionListener.h"
#include "QuorNet/quornet/peer/detail/IPeerSessionFsmActions.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/event/IEventHandler.h"

namespace zel {
namespace events {
class IEventService;
}
namespace time {
class ITimerService;
}
namespace quornet::peer::detail {

class EvPeerSessionFsmTimeout;

class PeerSessionFsmData : public IPeerSessionFsmActions,
                           public zel::events::IEventHandler,
                           public IPacketReceiver,
                           public IConnectionListener {
public:
    // Everything is required (AssertNotNullFailure with the argument's
    // name); sessionInfoTimeout must be above 0 (AssertGreaterFailure).
    PeerSessionFsmData(zel::events::IEventService* pEventService, zel::time::ITimerService* pTimerService,
                       const std::shared_ptr<IConnectionService>& spConnectionService,
                       const std::shared_ptr<ISessionListenerContainer>& spSessionListeners,
                       const std::shared_ptr<IPeer>& spRemotePeer,
                       const std::shared_ptr<zel::quornet::service::IChannel>& spChannel,
                       std::uint32_t sessionInfoTimeout, const zel::quornet::service::NetGuid& localGuid);
    ~PeerSessionFsmData() override;
    PeerSessionFsmData(const PeerSessionFsmData&) = delete;
    PeerSessionFsmData& operator=(const PeerSessionFsmData&) = delete;

    void attach(zel::events::IEventDispatcher* pFsm);

    // IPeerSessionFsmActions
    void initiateConnection() override;
    void releaseConnection() noexcept override;
    void reportSessionEstablished() override;
    void reportSessionTerminated() override;
    std::uint32_t acceptSessionInfoSyn(const SessionInfo& info) override;
    void acceptSessionInfoAck(const SessionInfo& info) override;
    std::uint32_t sendSessionInfoSyn() override;
    void startSessionInfoTimer() override;
    void stopSessionInfoTimer() noexcept override;
    std::uint32_t getSessionId() const override;

    bool handle(const zel::events::Event& event) override;
    void receive(IPeer& peer, const zel::quornet::service::PacketPtr& packet) override;
    void onConnected(IConnectionProvider& provider) override;
    void onConnectionFailed(IConnectionProvider& provider) override;
    void onConnectionCancelled(IConnectionProvider& provider) override;

private:
    void onPacket(const zel::quornet::service::Packet& packet, const zel::quornet::service::AddressPtr& from);
    void dispatchToFsm(zel::events::Event* event);

    zel::events::IEventService* m_eventService;
    zel::time::ITimerService* m_timerService;
    std::shared_ptr<IConnectionService> m_connectionService;
    std::shared_ptr<ISessionListenerContainer> m_sessionListeners;
    std::shared_ptr<IPeer> m_remotePeer;
    std::shared_ptr<zel::quornet::service::IChannel> m_channel;
    std::uint32_t m_sessionInfoTimeout;
    zel::quornet::service::NetGuid m_localGuid;
    std::shared_ptr<IConnectionProvider> m_connectionAttempt;
    boost::intrusive_ptr<zel::events::Event> m_timerEvent;
    std::uint32_t m_sessionId;
    zel::quornet::service::NetGuid m_remoteGuid;
    std::uint32_t m_sendTimeout;
    zel::events::IEventDispatcher* m_fsm;
    bool m_registered;
};

} // namespace quornet::peer::detail
} // namespace zel

#endif
