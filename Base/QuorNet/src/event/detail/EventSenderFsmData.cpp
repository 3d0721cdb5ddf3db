/*
 * Holds the state of one event sender and carries out the actions its state machine asks for.
 * Events that arrive too early wait in m_queue with a stop watch; the others go to a packer chosen
 * by Qos, whose job builds the packets away from the owning context. The finished batch returns as
 * a command, and packCompleted sends it over the channel for that Qos. Peer events and handshake
 * results travel the other way: they are filtered here and dispatched to the machine. setFsm must
 * be called before any of them can arrive.
 */
#include "QuorNet/event/detail/EventSenderFsmData.h"

#include <exception>
#include <utility>
#include <vector>

#include <boost/mpl/vector.hpp>

#include "QuorNet/event/detail/DistributedEventPacket.h"
#include "QuorNet/event/detail/EventSenderFsmEvents.h"
#include "QuorNet/event/detail/JobSpoolerFactory.h"
#include "QuorNet/quornet/peer/IPeer.h"
#include "QuorNet/quornet/peer/IPeerManager.h"
#include "QuorNet/quornet/peer/PeerEvents.h"
#include "QuorNet/quornet/peer/detail/ThreeWayHandshakeService.h"
#include "QuorNet/quornet/service/IChannel.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelBasic/StopWatch.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/command/CommandEvent.h"
#include "ZelGeneral/command/ICommand.h"
#include "ZelGeneral/event/MultiEventSubscription.h"
#include "ZelGeneral/job/IJobSpooler.h"
#include "ZelGeneral/job/JobSpooler.h"
#include "ZelGeneral/memory/IStopWatchFactory.h"
#include "ZelGeneral/thread/IRunnable.h"

namespace zel::events::detail {

using zel::quornet::peer::EvPeerAvailable;
using zel::quornet::peer::EvPeerUnavailable;
using zel::quornet::peer::IConnectionProvider;
using zel::quornet::service::PacketPtr;

namespace {

// The send step of a packed batch, run on the owning context. A sender
// that is gone by then sends nothing.
class SenderPackCompleted : public ICommand {
public:
    SenderPackCompleted(const std::weak_ptr<EventSenderFsmData>& data, const Qos& qos,
                        std::vector<EventSenderFsmData::PackedEvent> packed)
        : m_data(data), m_qos(qos), m_packed(std::move(packed))
    {
    }

    bool isEnabled() const override { return true; }
    void execute() override
    {
        if (const std::shared_ptr<EventSenderFsmData> data = m_data.lock()) {
            data->packCompleted(m_qos, m_packed);
        }
    }
    std::intptr_t getResult() const override { return 0; }

private:
    std::weak_ptr<EventSenderFsmData> m_data;
    Qos m_qos;
    std::vector<EventSenderFsmData::PackedEvent> m_packed;
};

// Packs the events waiting for one Qos, oldest first. An event whose
// packing fails is left out; the first failure ends the job once the
// others are on their way.
class SenderPackerJob : public zel::thread::IRunnable {
public:
    // The queue and builder are shared with the sender, so a job can finish packing after the
    // sender is gone. The event service is a plain pointer and must outlive the job.
    SenderPackerJob(const Qos& qos, const std::shared_ptr<EventSenderFsmData::PackQueue>& queue,
                    const std::shared_ptr<DistributedEventPacketBuilder>& builder, IEventService* eventService,
                    const std::weak_ptr<EventSenderFsmData>& data)
        : m_qos(qos), m_queue(queue), m_builder(builder), m_eventService(eventService), m_data(data)
    {
    }

    void run() override
    {
        const std::vector<boost::intrusive_ptr<DistributedDispatchEvent>> events = m_queue->take();
        std::vector<EventSenderFsmData::PackedEvent> packed;
        packed.reserve(events.size());
        std::exception_ptr failure;
        for (const auto& event : events) {
            try {
                packed.push_back(EventSenderFsmData::PackedEvent{m_builder->create(*event), event});
            } catch (...) {
                // Keeps only the first failure and goes on, so one bad event does not hold back
                // the rest of the batch.
                if (!failure) {
                    failure = std::current_exception();
                }
            }
        }
        // Also without a packet: the context takes the queue's next batch.
        // It goes with the job's completion: one wake-up of the context.
        zel::job::dispatchWithCompletion(
            m_eventService,
            new CommandEvent(std::make_shared<SenderPackCompleted>(m_data, m_qos, std::move(packed)), nullptr));
        // Rethrown only after the dispatch above. Leaving earlier would skip packCompleted, and
        // with it the finish() call that lets the queue's next batch start.
        if (failure) {
            std::rethrow_exception(failure);
        }
    }

private:
    Qos m_qos;
    std::shared_ptr<EventSenderFsmData::PackQueue> m_queue;
    std::shared_ptr<DistributedEventPacketBuilder> m_builder;
    IEventService* m_eventService;
    std::weak_ptr<EventSenderFsmData> m_data;
};

// Packing happens later in a job, when the caller's reference may no longer be valid, so the queue
// gets its own copy.
boost::intrusive_ptr<DistributedDispatchEvent> copyOfDispatchEvent(const DistributedDispatchEvent& event)
{
    return boost::intrusive_ptr<DistributedDispatchEvent>(new DistributedDispatchEvent(event));
}

} // namespace

EventSenderFsmData::EventSenderFsmData(const Params& params)
    : m_params(params),
      m_fsm(nullptr),
      m_subscription(new MultiEventSubscription<boost::mpl::vector<EvPeerAvailable, EvPeerUnavailable>>()),
      m_handlerAdded(false)
{
    zel::assert::assertNotNull(params.pEventService, "pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(params.pTimerService, "pTimerService", __FILE__, __LINE__);
    zel::assert::assertNotNull(params.pPeerManager, "pPeerManager", __FILE__, __LINE__);
    zel::assert::assertNotNull(params.spStopWatchFactory.get(), "spStopWatchFactory", __FILE__, __LINE__);
    zel::assert::assertNotNull(params.spConnectionServiceFactory.get(), "spConnectionServiceFactory", __FILE__,
                               __LINE__);
    zel::assert::assertNotNull(params.spRemoteAddress.get(), "spRemoteAddress", __FILE__, __LINE__);
    zel::assert::assertNotNull(params.spJobSpoolerFactory.get(), "spJobSpoolerFactory", __FILE__, __LINE__);
}

// Undoes only what was done: the handler and subscription exist only after setFsm, the service
// only after the first available peer, the attempt only during a handshake.
EventSenderFsmData::~EventSenderFsmData()
{
    if (m_handlerAdded) {
        m_params.pEventService->unsubscribe(m_subscription);
        m_params.pEventService->removeEventHandler(this);
    }
    if (m_connectionService) {
        m_connectionService->removeListener(this);
    }
    if (m_attempt) {
        m_attempt->removeListener(this);
    }
}

// Subscribes before looking the peer up, so a change in between is not missed. An unknown peer is
// added, and its event is awaited. A peer that is already available may send no further event, so
// one is made up here, with the guid marked as unchanged.
void EventSenderFsmData::setFsm(IEventDispatcher* pFsm)
{
    zel::assert::assertNotNull(pFsm, "pFsm", __FILE__, __LINE__);
    m_fsm = pFsm;
    m_params.pEventService->addEventHandler(this);
    m_params.pEventService->subscribe(m_subscription);
    m_handlerAdded = true;
    const std::shared_ptr<zel::quornet::peer::IPeer> peer =
        m_params.pPeerManager->getPeerByAddress(m_params.spRemoteAddress);
    if (!peer) {
        m_params.pPeerManager->addPeer(m_params.spRemoteAddress);
    } else if (peer->isAvailable()) {
        m_peer = peer;
        fsm().dispatch(new EvPeerAvailable(peer, false));
    }
}

IEventDispatcher& EventSenderFsmData::fsm() const
{
    zel::assert::assertNotNull(m_fsm, "m_fsm", __FILE__, __LINE__);
    return *m_fsm;
}

void EventSenderFsmData::queueEvent(const DistributedDispatchEvent& event)
{
    m_queue.push_back(QueuedEvent{event, m_params.spStopWatchFactory->create(kEventSenderQueueTimeoutMs)});
}

void EventSenderFsmData::sendQueuedEvents()
{
    while (!m_queue.empty()) {
        // Taken out of the queue before it is sent, so the loop shrinks the queue on each pass. An
        // event whose watch has run out is dropped silently.
        QueuedEvent entry = std::move(m_queue.front());
        m_queue.pop_front();
        if (!entry.watch->isExpired()) {
            sendEvent(entry.event);
        }
    }
}

// Each Qos gets its own spooler, builder and queue on first use, so a slow batch of one does not
// share a queue with another.
void EventSenderFsmData::sendEvent(const DistributedDispatchEvent& event)
{
    const Qos& qos = event.getQos();
    auto found = m_packers.find(qos);
    if (found == m_packers.end()) {
        // Gives four job priorities: Qos (1, 1) has 13, (1, 0) has 12, (0, 1) has 11 and (0, 0)
        // has 10. The first value thus outweighs the second.
        const std::int32_t priority = (qos.first == 1 ? 12 : 10) + (qos.second == 1 ? 1 : 0);
        Packer packer{m_params.spJobSpoolerFactory->create(priority),
                      std::make_shared<DistributedEventPacketBuilder>(kDistributedEventReserve),
                      std::make_shared<PackQueue>()};
        found = m_packers.emplace(qos, std::move(packer)).first;
    }
    // The event is queued in either case; a job is submitted only when add() asks for one.
    // Otherwise packCompleted brings the next job once finish() reports more work.
    if (found->second.queue->add(copyOfDispatchEvent(event))) {
        submitPackerJob(qos, found->second);
    }
}

// Passes a weak pointer, so a waiting job does not keep the sender alive.
void EventSenderFsmData::submitPackerJob(const Qos& qos, const Packer& packer)
{
    packer.spooler->submit(
        std::make_shared<SenderPackerJob>(qos, packer.queue, packer.builder, m_params.pEventService, weak_from_this()),
        0, zel::job::dontCareJobListener());
}

// Sends the batch before asking for the next job, which keeps the events of one Qos in order. It
// also runs for an empty batch, because finish() must follow each job.
void EventSenderFsmData::packCompleted(const Qos& qos, const std::vector<PackedEvent>& packed)
{
    for (const PackedEvent& entry : packed) {
        sendPacket(entry.packet, *entry.event);
    }
    const auto found = m_packers.find(qos);
    if (found != m_packers.end() && found->second.queue->finish()) {
        submitPackerJob(qos, found->second);
    }
}

// Without a peer the packet is dropped, not queued again.
void EventSenderFsmData::sendPacket(const PacketPtr& packet, const DistributedDispatchEvent& event)
{
    if (!m_peer) {
        return;
    }
    const Qos& qos = event.getQos();
    auto found = m_channels.find(qos);
    if (found == m_channels.end()) {
        // For example, Qos (1, 0) gives flags 6 and priority 128, while (0, 1) gives flags 5 and
        // priority 64.
        const std::uint32_t flags = qos.second != 0 ? 5u : 6u;
        const std::uint32_t priority = qos.first != 0 ? 128u : 64u;
        found = m_channels.emplace(qos, m_peer->createChannel(flags, priority)).first;
    }
    found->second->send(packet, 0);
}

void EventSenderFsmData::createConnectionService(const std::shared_ptr<zel::quornet::peer::IPeer>& peer)
{
    m_connectionService = m_params.spConnectionServiceFactory->create(peer);
    m_connectionService->addListener(this);
}

void EventSenderFsmData::startConnectionAttempt()
{
    if (!m_connectionService) {
        return;
    }
    m_attempt = m_connectionService->connect();
    // connect() may return null; the sender then stays in the handshake state, with only the
    // service's listener to report a connection.
    if (m_attempt) {
        m_attempt->addListener(this);
    }
}

void EventSenderFsmData::stopConnectionAttempt()
{
    if (m_attempt) {
        // The listener goes first, so an attempt that lives on elsewhere cannot report to this
        // sender any more.
        m_attempt->removeListener(this);
        m_attempt.reset();
    }
}

void EventSenderFsmData::purgeExpiredEvents()
{
    // Looks at each entry instead of stopping at the first unexpired one. The remaining events
    // keep their order.
    m_queue.remove_if([](const QueuedEvent& entry) { return entry.watch->isExpired(); });
}

void EventSenderFsmData::clearQueue()
{
    m_queue.clear();
}

// Returns true for both kinds of peer event, even when they concern another peer, and false for
// other events. Availability is matched by address, since the peer object may be new;
// unavailability is matched by the object held in m_peer.
bool EventSenderFsmData::handle(const Event& event)
{
    if (const auto* available = dynamic_cast<const EvPeerAvailable*>(&event)) {
        const std::shared_ptr<zel::quornet::peer::IPeer>& peer = available->getPeer();
        if (peer && peer->getAddress() && *peer->getAddress() == *m_params.spRemoteAddress) {
            // Set before the dispatch, so that actions triggered by it already see the new peer.
            m_peer = peer;
            fsm().dispatch(event.clone());
        }
        return true;
    }
    if (const auto* unavailable = dynamic_cast<const EvPeerUnavailable*>(&event)) {
        if (m_peer && unavailable->getPeer() == m_peer) {
            fsm().dispatch(event.clone());
        }
        return true;
    }
    return false;
}

void EventSenderFsmData::onConnected(IConnectionProvider& provider)
{
    // The service itself counts too, so a connection it reports outside the current attempt also
    // moves the machine on.
    if (&provider == m_attempt.get() || &provider == m_connectionService.get()) {
        printHook("EventSender [%s]: %s", m_params.spRemoteAddress->toString().c_str(), "connectionEstablished");
        fsm().dispatch(new EvConnectionSucceeded());
    }
}

void EventSenderFsmData::onConnectionFailed(IConnectionProvider& provider)
{
    // Only the running attempt can trigger a retry; a failure reported by the service or by an
    // attempt already dropped is ignored.
    if (m_attempt && &provider == m_attempt.get()) {
        fsm().dispatch(new EvTimeout());
    }
}

// A cancelled attempt dispatches nothing, so the machine stays in its current state.
void EventSenderFsmData::onConnectionCancelled(IConnectionProvider& /*provider*/) {}

} // namespace zel::events::detail
