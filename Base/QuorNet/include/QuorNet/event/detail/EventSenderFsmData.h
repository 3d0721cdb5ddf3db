// zel::events::detail::EventSenderFsmData: what the state machine of one
// event sender acts on, for one remote address.
//
// - The waiting queue: copies of the events sent while the remote event
//   registry cannot be reached, in arrival order, each with a stop watch of
//   120000 ms; no length limit. An expired entry is dropped by the purge
//   and never sent.
// - Sending: per Qos one packer spooler (priority 12 for a first Qos
//   integer of 1, else 10; plus 1 for a second integer of 1), one packet
//   builder (1 MiB reserve) and one channel of the peer (flags 5 for a
//   second integer other than 0, else 6; priority 128 for a first integer
//   other than 0, else 64). The packets are made on the packer pool, one
//   job for the events that wait for their Qos by the time it runs (at
//   most kJobBatchItems); the channel sends run back on the owning context
//   as one CommandEvent per job, in the order the events were sent, and
//   then the next job starts when more events came meanwhile. A packing
//   failure loses that event only.
// - The peer: EvPeerAvailable / EvPeerUnavailable of the peer manager's
//   context reach the data through a subscription; those of the remote
//   address (and of the stored peer) go on to the machine. When setFsm
//   finds the peer already available, the machine hears an EvPeerAvailable
//   at once, since the peer manager announces a peer only when it comes.
// - The connection: the connection service is made for the peer on its
//   first EvPeerAvailable; an attempt runs while the machine is in
//   SHandshaking. Success of the attempt or of the service ("EventSender
//   [<address>]: connectionEstablished") moves the machine on; a time-out of
//   any other than the current attempt is ignored.
//
// Every pointer of the parameters is required (AssertNotNullFailure with
// its name). Everything runs on the thread of the given event service.
#ifndef QUORNET_EVENT_DETAIL_EVENTSENDERFSMDATA_H
#define QUORNET_EVENT_DETAIL_EVENTSENDERFSMDATA_H

#include <list>
#include <map>
#include <memory>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include "QuorNet/event/detail/IEventSender.h"
#include "QuorNet/event/detail/JobBatchQueue.h"
#include "QuorNet/quornet/peer/IConnectionService.h"
#include "QuorNet/quornet/service/Packet.h"
#include "ZelGeneral/event/DistributedDispatchEvent.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/event/IEventHandler.h"
#include "ZelGeneral/event/IEventSubscription.h"
#include "ZelGeneral/event/Qos.h"
#include "ZelGeneral/quornet/service/Address.h"

namespace zel {
namespace time {
class ITimerService;
class StopWatch;
} // namespace time
namespace job {
class IJobSpooler;
}
namespace quornet {
namespace peer {
class IPeer;
class IPeerManager;
namespace detail {
class IConnectionServiceFactory;
}
} // namespace peer
namespace service {
class IChannel;
namespace detail {
class IStopWatchFactory;
}
} // namespace service
} // namespace quornet
namespace events {
class IEventService;
namespace detail {

class DistributedEventPacketBuilder;
class IJobSpoolerFactory;

constexpr std::uint32_t kEventSenderQueueTimeoutMs = 120000;

class EventSenderFsmData : public IEventSenderFsmActions,
                           public IEventHandler,
                           public zel::quornet::peer::IConnectionListener,
                           public std::enable_shared_from_this<EventSenderFsmData> {
public:
    struct Params {
        IEventService* pEventService = nullptr;
        zel::time::ITimerService* pTimerService = nullptr;
        zel::quornet::peer::IPeerManager* pPeerManager = nullptr;
        std::shared_ptr<zel::quornet::service::detail::IStopWatchFactory> spStopWatchFactory;
        std::shared_ptr<zel::quornet::peer::detail::IConnectionServiceFactory> spConnectionServiceFactory;
        zel::quornet::service::AddressPtr spRemoteAddress;
        std::shared_ptr<IJobSpoolerFactory> spJobSpoolerFactory;
    };

    explicit EventSenderFsmData(const Params& params);
    ~EventSenderFsmData() override;
    EventSenderFsmData(const EventSenderFsmData&) = delete;
    EventSenderFsmData& operator=(const EventSenderFsmData&) = delete;

    // Attaches the machine (required, "pFsm"), registers the handler and
    // the subscription and makes sure the peer manager knows the address.
    void setFsm(IEventDispatcher* pFsm);
    const zel::quornet::service::AddressPtr& getRemoteAddress() const { return m_params.spRemoteAddress; }
    std::size_t getQueueLength() const { return m_queue.size(); }

    // IEventSenderFsmActions
    void queueEvent(const DistributedDispatchEvent& event) override;
    void sendQueuedEvents() override;
    void sendEvent(const DistributedDispatchEvent& event) override;
    void createConnectionService(const std::shared_ptr<zel::quornet::peer::IPeer>& peer) override;
    void startConnectionAttempt() override;
    void stopConnectionAttempt() override;
    void purgeExpiredEvents() override;
    void clearQueue() override;

    // IEventHandler: EvPeerAvailable and EvPeerUnavailable.
    bool handle(const Event& event) override;

    // IConnectionListener
    void onConnected(zel::quornet::peer::IConnectionProvider& provider) override;
    void onConnectionFailed(zel::quornet::peer::IConnectionProvider& provider) override;
    void onConnectionCancelled(zel::quornet::peer::IConnectionProvider& provider) override;

    struct PackedEvent {
        zel::quornet::service::PacketPtr packet;
        boost::intrusive_ptr<DistributedDispatchEvent> event;
    };
    typedef JobBatchQueue<boost::intrusive_ptr<DistributedDispatchEvent>> PackQueue;

    // The packets of a packer job for the Qos, back on the owning context:
    // sent in order, then the Qos's next job is started when events wait.
    void packCompleted(const Qos& qos, const std::vector<PackedEvent>& packed);

private:
    struct QueuedEvent {
        DistributedDispatchEvent event;
        std::shared_ptr<zel::time::StopWatch> watch;
    };
    struct Packer {
        std::shared_ptr<zel::job::IJobSpooler> spooler;
        std::shared_ptr<DistributedEventPacketBuilder> builder;
        std::shared_ptr<PackQueue> queue;
    };

    void submitPackerJob(const Qos& qos, const Packer& packer);
    void sendPacket(const zel::quornet::service::PacketPtr& packet, const DistributedDispatchEvent& event);

    IEventDispatcher& fsm() const;

    Params m_params;
    IEventDispatcher* m_fsm;
    std::shared_ptr<zel::quornet::peer::IPeer> m_peer;
    std::list<QueuedEvent> m_queue;
    std::map<Qos, std::shared_ptr<zel::quornet::service::IChannel>> m_channels;
    std::map<Qos, Packer> m_packers;
    boost::shared_ptr<IEventSubscription> m_subscription;
    std::shared_ptr<zel::quornet::peer::IConnectionService> m_connectionService;
    std::shared_ptr<zel::quornet::peer::IConnectionProvider> m_attempt;
    bool m_handlerAdded;
};

} // namespace detail
} // namespace events
} // namespace zel

#endif
