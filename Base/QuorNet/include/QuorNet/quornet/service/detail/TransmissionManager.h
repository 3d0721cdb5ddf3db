// zel::quornet::service::detail::TransmissionManager: performs the ENet
// sends of the queued transmissions, on the network worker thread only
// (no lock).
//
// process (once per pass of the worker loop):
//   1. forgets the pending commands that are inactive or expired;
//   2. drains the send queue, smallest priority first and among equal
//      priorities smallest transmission id first (both compared as signed
//      32-bit numbers, so an id of 0x80000000 or more goes before 0): an
//      active, unexpired command whose channel is still attached to its
//      ENet peer hands its ENet packet to ENet (which then owns it; a
//      refused send leaves it with the Packet), the others are dropped
//      unsent.
// cancel (ENet peer): marks that peer's pending commands inactive.
#ifndef QUORNET_QUORNET_SERVICE_DETAIL_TRANSMISSIONMANAGER_H
#define QUORNET_QUORNET_SERVICE_DETAIL_TRANSMISSIONMANAGER_H

#include <memory>

#include "QuorNet/enet/ENetPeerApi.h"
#include "QuorNet/quornet/service/detail/TransmissionCommand.h"

namespace zel::quornet::service::detail {

class TransmissionManagerImpl;

class TransmissionManager : public ITransmissionManager {
public:
    // A null pENetPeerApi throws AssertNotNullFailure ("config.pENetPeerApi").
    explicit TransmissionManager(zel::enet::IENetPeerApi* pENetPeerApi);
    ~TransmissionManager() override;
    TransmissionManager(const TransmissionManager&) = delete;
    TransmissionManager& operator=(const TransmissionManager&) = delete;

    void process() override;
    void add(const TransmissionCommandPtr& command) override;
    void cancel(ENetPeer* peer) override;

private:
    std::unique_ptr<TransmissionManagerImpl> m_impl;
};

} // namespace zel::quornet::service::detail

#endif
