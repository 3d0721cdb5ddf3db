// zel::quornet::peer::IPeerManager: the peers of this program, one per
// remote address.
//   addPeer, addPeers: peers to reach actively; from any thread (the work
//     is done on the manager's context);
//   getPeerByAddress: a peer ever reported available at the address;
//   getPeerByGuid: the peer whose session presented the guid last at its
//     address (an older guid of the same address finds nothing);
//   getPeerCount: the peers known by guid; getAvailablePeerCount: the
//     peers available now. The look-ups may be called from any thread.
#ifndef QUORNET_QUORNET_PEER_IPEERMANAGER_H
#define QUORNET_QUORNET_PEER_IPEERMANAGER_H

#include <cstdint>
#include <memory>
#include <vector>

#include "QuorNet/quornet/peer/IPeer.h"

namespace zel::quornet::peer {

class IPeerManager {
public:
    virtual void addPeer(const zel::quornet::service::AddressPtr& address) = 0;
    virtual void addPeers(const std::vector<zel::quornet::service::AddressPtr>& addresses) = 0;
    virtual std::shared_ptr<IPeer> getPeerByAddress(const zel::quornet::service::AddressPtr& address) = 0;
    virtual std::shared_ptr<IPeer> getPeerByGuid(const zel::quornet::service::NetGuid& guid) = 0;
    virtual std::uint32_t getPeerCount() = 0;
    virtual std::uint32_t getAvailablePeerCount() = 0;
    virtual ~IPeerManager() = default;
};

} // namespace zel::quornet::peer

#endif
