// zel::quornet::peer::detail::PeerManager: the IPeerManager on one context
// (its event and timer services). It makes a peer through the factory for
// every address added (reconnectable) and for every service peer that
// connects from an address it does not know (not reconnectable until
// added), ticks every peer's connection attempts with one cyclic
// EvConnectTimeout every connectIntervalMs, keeps the look-up tables from
// the peers' availability events and then publishes those events.
// Everything is required (AssertNotNullFailure "pQuorNetService",
// "pEventService", "pTimerService", "spPeerFactory"); the interval must be
// above 0 (AssertGreaterFailure "connectIntervalTime").
#ifndef QUORNET_QUORNET_PEER_DETAIL_PEERMANAGER_H
#define QUORNET_QUORNET_PEER_DETAIL_PEERMANAGER_H

#include <memory>

#include "QuorNet/quornet/peer/IPeerManager.h"
#include "QuorNet/quornet/peer/detail/IInternalPeer.h"
#include "QuorNet/quornet/service/IQuorNetService.h"

namespace zel {
namespace events {
class IEventService;
}
namespace time {
class ITimerService;
}
namespace quornet::peer::detail {

class PeerManagerImpl;

class PeerManager : public IPeerManager {
public:
    PeerManager(zel::quornet::service::IQuorNetService* pQuorNetService, zel::events::IEventService* pEventService,
                zel::time::ITimerService* pTimerService, const std::shared_ptr<IInternalPeerFactory>& spPeerFactory,
                std::uint32_t connectIntervalMs);
    ~PeerManager() override;
    PeerManager(const PeerManager&) = delete;
    PeerManager& operator=(const PeerManager&) = delete;

    void addPeer(const zel::quornet::service::AddressPtr& address) override;
    void addPeers(const std::vector<zel::quornet::service::AddressPtr>& addresses) override;
    std::shared_ptr<IPeer> getPeerByAddress(const zel::quornet::service::AddressPtr& address) override;
    std::shared_ptr<IPeer> getPeerByGuid(const zel::quornet::service::NetGuid& guid) override;
    std::uint32_t getPeerCount() override;
    std::uint32_t getAvailablePeerCount() override;

private:
    std::unique_ptr<PeerManagerImpl> m_impl;
};

} // namespace quornet::peer::detail
} // namespace zel

#endif
