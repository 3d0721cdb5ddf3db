// zel::quornet::service::detail::QuorNetService: the owner of the
// node-to-node transport, put together by QuorNetServiceBuilder.
//
// start hands the worker loop to the worker thread ("ENetWorkerThread") and
// resumes it; until then posted requests wait in the queue. Each pass of
// the loop runs the posted commands, the transmission manager and the ENet
// event processor, in this order. An exception in a pass prints
// "QuorNetService: Crash ..." with its text and the loop goes on with the
// next pass, so the transport is never left unserviced.
//
// Destroying a started service stops the loop after its current pass (cut
// short through the wake, when given) and waits for the worker before the
// collaborators go.
#ifndef QUORNET_QUORNET_SERVICE_DETAIL_QUORNETSERVICE_H
#define QUORNET_QUORNET_SERVICE_DETAIL_QUORNETSERVICE_H

#include <cstdint>
#include <memory>

#include "QuorNet/enet/ENetHostWake.h"
#include "QuorNet/quornet/service/IQuorNetService.h"
#include "QuorNet/quornet/service/detail/AcceptedPeerFilter.h"
#include "QuorNet/quornet/service/detail/ENetEventProcessor.h"
#include "QuorNet/quornet/service/detail/NetListenerContainer.h"
#include "QuorNet/quornet/service/detail/ServiceEventProcessor.h"
#include "QuorNet/quornet/service/detail/ServicePeerRegistry.h"
#include "QuorNet/quornet/service/detail/TransmissionCommand.h"
#include "ZelGeneral/thread/ILightWeightThread.h"

namespace zel::quornet::service::detail {

struct QuorNetServiceConfig {
    std::shared_ptr<IServiceEventProcessor> spServiceEventProcessor;
    std::shared_ptr<IENetEventProcessor> spENetEventProcessor;
    std::shared_ptr<ITransmissionManager> spTransmissionManager;
    std::shared_ptr<INetListenerContainer> spNetListeners;
    std::shared_ptr<IServicePeerRegistry> spPeerRegistry;
    std::shared_ptr<zel::thread::ILightWeightThread> spThread;
    // Optional: the filter whose drops getDropCount reports.
    std::shared_ptr<AcceptedPeerFilter> spPeerFilter;
    // Optional: the wake of the worker's wait, signalled on destruction.
    std::shared_ptr<zel::enet::IENetHostWake> spWake;
};

class QuorNetServiceImpl;

class QuorNetService : public IQuorNetService {
public:
    // An empty pointer throws AssertNotNullFailure
    // ("config.spServiceEventProcessor", "config.spENetEventProcessor",
    // "config.spTransmissionManager", "config.spNetListeners",
    // "config.spPeerRegistry", "config.spThread"), the first in this order.
    explicit QuorNetService(const QuorNetServiceConfig& config);
    ~QuorNetService() override;
    QuorNetService(const QuorNetService&) = delete;
    QuorNetService& operator=(const QuorNetService&) = delete;

    // Once. A thread that refuses the loop or cannot start passes its
    // exception on.
    void start();

    void requestConnection(const AddressPtr& address) override;
    void addNetListener(INetListener* pListener) override;
    void removeNetListener(INetListener* pListener) noexcept override;

    // Datagrams dropped for coming from end points outside the accepted
    // ones; received packets dropped for being shorter than the header.
    std::uint64_t getDropCount() const;
    std::uint64_t getShortPacketCount() const;

private:
    std::unique_ptr<QuorNetServiceImpl> m_impl;
};

} // namespace zel::quornet::service::detail

#endif
