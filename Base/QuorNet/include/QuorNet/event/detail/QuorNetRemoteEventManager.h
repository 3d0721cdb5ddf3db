// zel::events::detail::QuorNetRemoteEventManager: the node's entry and exit
// for distributed events (IRemoteEventManager) over the peers of the
// network.
//
// Outgoing: send routes an envelope to the event sender of the internet
// address of its destination, made by the sender factory on first use.
// Incoming: the manager is the packet receiver of every peer announced by
// EvPeerAvailable (once per address; the peer's sender is made then if
// there is none). A packet of packet id 1 is unpacked on the unpacker pool,
// on the spooler of its header value (0: priority 14; 1 and any other
// value: priority 15), so packets of one value keep their order; a job
// unpacks the packets that wait for its spooler by the time it runs (at
// most kJobBatchItems) and hands their events to the context together;
// each event goes to every listener, in the order added, as an
// EvDistributedEventReceived. A packet of another id is ignored. A packet
// whose event class is unknown here publishes an UnregisteredClassEvent;
// any other failure to unpack it is reported to the assert log; either way
// only that packet is lost.
// Every purgeInterval ms each sender purges its waiting queue.
//
// Construction checks its arguments (AssertNotNullFailure "pEventService",
// "pTimerService", "pAddressFactory", "spSenderFactory",
// "spUnpackerFactory"; AssertGreaterFailure "purgeInterval" for 0).
// Everything but the packet receipt runs on the thread of the event
// service; the receipt runs on the network worker thread and only spools.
#ifndef QUORNET_EVENT_DETAIL_QUORNETREMOTEEVENTMANAGER_H
#define QUORNET_EVENT_DETAIL_QUORNETREMOTEEVENTMANAGER_H

#include <cstdint>
#include <memory>

#include "ZelGeneral/event/IRemoteEventManager.h"

namespace zel {
namespace time {
class ITimerService;
}
namespace quornet::service {
class IInternetAddressFactory;
} // namespace quornet::service
namespace events {
class IEventService;
namespace detail {

class IEventSenderFactory;
class IJobSpoolerFactory;
class QuorNetRemoteEventManagerImpl;

class QuorNetRemoteEventManager : public IRemoteEventManager {
public:
    QuorNetRemoteEventManager(IEventService* pEventService, zel::time::ITimerService* pTimerService,
                              zel::quornet::service::IInternetAddressFactory* pAddressFactory,
                              const std::shared_ptr<IEventSenderFactory>& spSenderFactory,
                              const std::shared_ptr<IJobSpoolerFactory>& spUnpackerFactory,
                              std::uint32_t purgeInterval);
    ~QuorNetRemoteEventManager() override;
    QuorNetRemoteEventManager(const QuorNetRemoteEventManager&) = delete;
    QuorNetRemoteEventManager& operator=(const QuorNetRemoteEventManager&) = delete;

    void addListener(IEventDispatcher* pListener) override;
    void removeListener(IEventDispatcher* pListener) noexcept override;
    void send(const DistributedDispatchEvent& event, const zel::quornet::service::AddressPtr& address) override;

private:
    std::unique_ptr<QuorNetRemoteEventManagerImpl> m_impl;
};

} // namespace detail
} // namespace events
} // namespace zel

#endif
