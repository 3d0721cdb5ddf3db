// zel::quornet::peer::detail::PeerFsmData: what a peer's state machine acts
// on. It moves the network service's reports about the service peer of its
// address onto the event service's thread (other addresses are ignored),
// listens to the peer's session, and reports the peer with EvPeerAvailable
// and EvPeerUnavailable, dispatched to the event service (printing
// "PeerFsmData: peer available <address>" / "... unavailable ...").
//
// start (once, by the peer) registers with the event service and the
// network service; the destructor deregisters, swallowing failures.
// isAvailable and getGuid may be called from any thread: the session
// information is replaced as a whole, atomically.
#ifndef QUORNET_QUORNET_PEER_DETAIL_PEERFSMDATA_H
#define QUORNET_QUORNET_PEER_DETAIL_PEERFSMDATA_H

#include <atomic>
#include <memory>

#include "QuorNet/quornet/peer/IPeer.h"
#include "QuorNet/quornet/peer/detail/IChannelManager.h"
#include "QuorNet/quornet/peer/detail/IPacketReceiverManager.h"
#include "QuorNet/quornet/peer/detail/IPeerFsmActions.h"
#include "QuorNet/quornet/peer/detail/ISessionManager.h"
#include "QuorNet/quornet/service/INetListener.h"
#include "QuorNet/quornet/service/IQuorNetService.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/event/IEventHandler.h"

namespace zel {
namespace events {
class IEventService;
}
namespace quornet::peer::detail {

class PeerFsmData : public IPeerFsmActions,
                    public zel::events::IEventHandler,
                    public ISessionListener,
                    public zel::quornet::service::INetListener {
public:
    // Everything is required (AssertNotNullFailure with the argument's name).
    PeerFsmData(zel::events::IEventService* pEventService, const zel::quornet::service::AddressPtr& spAddress,
                zel::quornet::service::IQuorNetService* pQuorNetService,
                const std::shared_ptr<IPacketReceiverManager>& spPacketReceiverManager,
                const std::shared_ptr<IChannelManager>& spChannelManager,
                const std::shared_ptr<ISessionManagerFactory>& spSessionManagerFactory);
    ~PeerFsmData() override;
    PeerFsmData(const PeerFsmData&) = delete;
    PeerFsmData& operator=(const PeerFsmData&) = delete;

    void setFsm(zel::events::IEventDispatcher* pFsm);
    void start(const std::shared_ptr<IPeer>& peer);
    void setReconnectable(bool reconnectable) { m_reconnectable = reconnectable; }
    bool isAvailable() const { return m_available; }
    zel::quornet::service::NetGuid getGuid() const;

    // IPeerFsmActions
    bool isReconnectable() const override { return m_reconnectable; }
    void requestConnection() override;
    void setServicePeer(const std::shared_ptr<zel::quornet::service::IServicePeer>& servicePeer) override;
    void connectSession() override;
    void resetSession() override;
    void setSessionInfo(const SessionInfoPtr& info) override;
    void peerAvailable() override;
    void peerUnavailable() override;

    bool handle(const zel::events::Event& event) override;
    void onSessionEstablished(const SessionInfoPtr& info) override;
    void onSessionTerminated() override;
    void peerConnected(const std::shared_ptr<zel::quornet::service::IServicePeer>& peer) override;
    void peerDisconnected(const std::shared_ptr<zel::quornet::service::IServicePeer>& peer) override;
    void serviceError(int result) override;
    void packetListenerRemoved(zel::quornet::service::IPacketListener* listener) override;

private:
    void report(const std::shared_ptr<zel::quornet::service::IServicePeer>& servicePeer, bool connected);
    void onReport(const std::shared_ptr<zel::quornet::service::IServicePeer>& servicePeer, bool connected);
    zel::events::IEventDispatcher& fsm() const;

    zel::events::IEventService* m_eventService;
    zel::quornet::service::AddressPtr m_address;
    zel::quornet::service::IQuorNetService* m_quorNetService;
    std::shared_ptr<IPacketReceiverManager> m_packetReceiverManager;
    std::shared_ptr<IChannelManager> m_channelManager;
    std::shared_ptr<ISessionManagerFactory> m_sessionManagerFactory;
    SessionInfoPtr m_sessionInfo;   // read and replaced with atomic_load / atomic_store
    bool m_guidChanged;
    std::atomic<bool> m_reconnectable;
    std::atomic<bool> m_available;
    std::shared_ptr<IPeer> m_peer;
    std::shared_ptr<ISessionManager> m_sessionManager;
    zel::events::IEventDispatcher* m_fsm;
    bool m_started;
};

} // namespace quornet::peer::detail
} // namespace zel

#endif
