// zel::quornet::service::detail::ENetEventProcessor: the last step of each
// pass of the network worker loop. process services the ENet host (which
// also puts the packets handed to ENet on the wire) and routes every event
// that arrived: connect to the registry's onConnect, disconnect to the
// registry's onDisconnect and then the transmission manager's cancel,
// receive to the registry's onReceive. Without a wake (spWake), the first
// service call waits up to the service time-out (5 ms) and further service
// calls drain what is pending without waiting, so a pass ends as soon as
// nothing more is pending. With one, the host is serviced without waiting
// and the events ENet already holds are drained (checkEvents) without
// reading the socket again; when nothing was pending, the pass waits on the
// wake up to the service time-out, for a datagram or a command posted by
// another thread, and returns, so that the worker loop runs the commands
// before the next pass. A pass reads the socket only when the last wait
// found it readable or timed out, and after 16 passes without a read (ENet
// checks its own time-outs only in a service call); otherwise it flushes
// the host and drains what ENet holds: a pass for a posted command costs no
// read that finds the socket empty. A failed service call (negative result) is told
// to the net listeners (serviceError) and ends the pass. A pass that ends
// with nothing pending treats every half-closed ENet peer of the host
// (IENetHostApi) as disconnected, as if ENet had said so, so that both
// sides see the connection end and the peers can make it again.
#ifndef QUORNET_QUORNET_SERVICE_DETAIL_ENETEVENTPROCESSOR_H
#define QUORNET_QUORNET_SERVICE_DETAIL_ENETEVENTPROCESSOR_H

#include <cstdint>
#include <memory>
#include <vector>

#include "QuorNet/enet/ENetHostApi.h"
#include "QuorNet/enet/ENetHostWake.h"
#include "QuorNet/quornet/service/detail/NetListenerContainer.h"
#include "QuorNet/quornet/service/detail/ServicePeerRegistry.h"
#include "QuorNet/quornet/service/detail/TransmissionCommand.h"

namespace zel::quornet::service::detail {

class IENetEventProcessor {
public:
    virtual void process() = 0;
    virtual ~IENetEventProcessor() = default;
};

class ENetEventProcessorImpl;

class ENetEventProcessor : public IENetEventProcessor {
public:
    struct Config {
        std::shared_ptr<ENetHost> spENetHost;
        zel::enet::IENetHostApi* pHostApi = nullptr;
        std::shared_ptr<INetListenerContainer> spListeners;
        std::shared_ptr<IServicePeerRegistry> spPeerRegistry;
        std::shared_ptr<ITransmissionManager> spTransmissionManager;
        std::uint32_t serviceTimeoutMs = 5;
        std::shared_ptr<zel::enet::IENetHostWake> spWake;
    };

    // A null pointer throws AssertNotNullFailure ("config.spENetHost",
    // "config.pHostApi", "config.spListeners", "config.spPeerRegistry",
    // "config.spTransmissionManager"); spWake may be null.
    explicit ENetEventProcessor(const Config& config);
    ~ENetEventProcessor() override;
    ENetEventProcessor(const ENetEventProcessor&) = delete;
    ENetEventProcessor& operator=(const ENetEventProcessor&) = delete;

    void process() override;

private:
    std::unique_ptr<ENetEventProcessorImpl> m_impl;
};

} // namespace zel::quornet::service::detail

#endif
