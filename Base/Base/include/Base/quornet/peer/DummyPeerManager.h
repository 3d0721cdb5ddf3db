// zel::quornet::peer::DummyPeerManager: the peer manager of a program whose
// network is off: registrations are ignored, look-ups find nothing and the
// counts are 0.
#ifndef BASE_QUORNET_PEER_DUMMYPEERMANAGER_H
#define BASE_QUORNET_PEER_DUMMYPEERMANAGER_H

#include "QuorNet/quornet/peer/IPeerManager.h"

namespace zel::quornet::peer {

class DummyPeerManager : public IPeerManager {
public:
    void addPeer(const zel::quornet::service::AddressPtr& /*address*/) override {}
    void addPeers(const std::vector<zel::quornet::service::AddressPtr>& /*addresses*/) override {}
    std::shared_ptr<IPeer> getPeerByAddress(const zel::quornet::service::AddressPtr& /*address*/) override
    {
        return nullptr;
    }
    std::shared_ptr<IPeer> getPeerByGuid(const zel::quornet::service::NetGuid& /*guid*/) override { return nullptr; }
    std::uint32_t getPeerCount() override { return 0; }
    std::uint32_t getAvailablePeerCount() override { return 0; }
};

} // namespace zel::quornet::peer

#endif
