/*
 * Runs a Syn, SynAck, Ack exchange with one remote peer, as the calling side, the answering side
 * or both at once. A connect() call or a received packet becomes an event for the state machine,
 * which calls back through IHandshakeFsmActions to send packets and settle attempts. Packets
 * arrive in receive() and are posted to the event service, so the maps of pending attempts are
 * worked on from handle() without a lock. An outgoing attempt reports to the listeners of the
 * object connect() returned, an incoming one to the listeners of the service. The first handshake
 * to succeed cancels the attempts still pending.
 */
#include "QuorNet/quornet/peer/detail/ThreeWayHandshakeService.h"

#include <map>
#include <vector>

#include "HandshakeFsm.h"
#include "QuorNet/quornet/service/Packet.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/ByteOrder.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/activecxt/TimeEvent.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/IEventHandler.h"

namespace zel::quornet::peer::detail {

using zel::quornet::service::IChannel;
using zel::quornet::service::Packet;
using zel::quornet::service::PacketPtr;
using zel::quornet::service::detail::IStopWatchFactory;

namespace {

const char* const kThreeWayHandshakeServiceSource = "Base/QuorNet/Source/quornet/peer/detail/ThreeWayHandshakeService";
// The payload is two 32-bit words, 4 + 4 bytes; a shorter one is refused before word1 is read at
// offset 4.
constexpr std::uint32_t kWordsSize = 8;

} // namespace

// A handshake packet moved from the network thread to the service's own.
class EvHandshakeProtocolPacket : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvHandshakeProtocolPacket, zel::events::Event)
public:
    // The event shares ownership of the peer and the packet, so both outlive the receive() call
    // that posted it.
    EvHandshakeProtocolPacket(const std::shared_ptr<IPeer>& peer, const PacketPtr& packet)
        : Event(2, 0), m_peer(peer), m_packet(packet)
    {
    }
    EvHandshakeProtocolPacket(const EvHandshakeProtocolPacket& other) = default;

    const std::shared_ptr<IPeer>& getPeer() const { return m_peer; }
    const PacketPtr& getPacket() const { return m_packet; }

private:
    std::shared_ptr<IPeer> m_peer;
    PacketPtr m_packet;
};

// The periodic check of the pending attempts; one object per service.
class EvCheckTimeout : public zel::time::TimeEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvCheckTimeout, zel::time::TimeEvent)
public:
    EvCheckTimeout() : TimeEvent(2, 0) {}
    EvCheckTimeout(const EvCheckTimeout& other) = default;
};

namespace {

// An outgoing attempt: its own listeners and its stop watch.
class Client : public IConnectionAttempt, public AbstractConnectionProvider<IConnectionProvider> {
public:
    explicit Client(std::shared_ptr<zel::time::StopWatch> watch) : m_watch(std::move(watch)) {}
    bool isExpired() const { return m_watch->isExpired(); }

private:
    std::shared_ptr<zel::time::StopWatch> m_watch;
};

// An incoming attempt answered with a SynAck.
class Server : public IConnectionAttempt {
public:
    explicit Server(std::shared_ptr<zel::time::StopWatch> watch) : m_watch(std::move(watch)) {}
    bool isExpired() const { return m_watch->isExpired(); }

private:
    std::shared_ptr<zel::time::StopWatch> m_watch;
};

} // namespace

// An attempt is stored under its own sequence number, and the other side shows it saw that number
// by returning it plus one. With an own start of 100 and a peer start of 500, connect() sends Syn
// (101, 0) and the peer answers SynAck (501, 102). onSynAck() then finds client 102 - 1 = 101 and
// sends Ack (102, 502), for which the peer's onAck() finds server 502 - 1 = 501.
class ThreeWayHandshakeServiceImpl : public IPacketReceiver,
                                     public zel::events::IEventHandler,
                                     public IHandshakeFsmActions {
public:
    ThreeWayHandshakeServiceImpl(ThreeWayHandshakeService& owner, zel::events::IEventService* pEventService,
                                 zel::time::ITimerService* pTimerService,
                                 const std::shared_ptr<IStopWatchFactory>& spWatchFactory,
                                 const std::shared_ptr<IPeer>& spRemotePeer, std::uint32_t timeoutMs,
                                 const HandshakePacketIds& ids, const std::shared_ptr<IChannel>& spChannel,
                                 std::uint32_t sequenceStart)
        : m_owner(owner),
          m_eventService(pEventService),
          m_timerService(pTimerService),
          m_watchFactory(spWatchFactory),
          m_remotePeer(spRemotePeer),
          m_timeout(timeoutMs),
          m_ids(ids),
          m_channel(spChannel),
          m_checkTimeout(new EvCheckTimeout()),
          m_sequence(sequenceStart)
    {
        zel::assert::assertNotNull(pEventService, "pEventService", kThreeWayHandshakeServiceSource, __LINE__);
        zel::assert::assertNotNull(pTimerService, "pTimerService", kThreeWayHandshakeServiceSource, __LINE__);
        zel::assert::assertNotNull(spWatchFactory.get(), "spWatchFactory", kThreeWayHandshakeServiceSource, __LINE__);
        zel::assert::assertNotNull(spRemotePeer.get(), "spRemotePeer", kThreeWayHandshakeServiceSource, __LINE__);
        zel::assert::assertNotNull(spChannel.get(), "spChannel", kThreeWayHandshakeServiceSource, __LINE__);
        // Built before the registrations below, because handle() needs the state machine as soon
        // as the event service knows this object.
        m_fsm.reset(new HandshakeFsm(*this));
        m_remotePeer->addPacketReceiver(this);
        m_eventService->addEventHandler(this);
        m_timerService->scheduleTimer(m_checkTimeout, static_cast<std::int32_t>(m_timeout));
    }

    ~ThreeWayHandshakeServiceImpl() override
    {
        // Undoes the constructor's registrations, which gave out plain pointers to this object; no
        // call may come in once the members are gone.
        m_remotePeer->removePacketReceiver(this);
        m_eventService->removeEventHandler(this);
        m_timerService->cancelTimer(m_checkTimeout);
    }

    // Changes m_sequence and m_clients without a lock, so it belongs on the thread that runs
    // handle(). The answer comes through a later handle() call, which leaves the caller time to
    // add listeners to the returned provider.
    std::shared_ptr<IConnectionProvider> connect()
    {
        // Incremented before use, so the first number is sequenceStart + 1. The SynAck numbers are
        // drawn from the same counter.
        const std::uint32_t x = ++m_sequence;
        auto client = std::make_shared<Client>(m_watchFactory->create(m_timeout));
        m_clients[x] = client;
        m_fsm->dispatch(new EvSendSyn(x, client.get()));
        return client;
    }

    // Network thread: filter and move on.
    void receive(IPeer& peer, const PacketPtr& packet) override
    {
        // Reads only members that stay fixed after construction, which is why the network thread
        // needs no lock here. A packet that fails a test is dropped without a reply.
        if (&peer != m_remotePeer.get() || !packet || !isOwnId(packet->getPacketId()) ||
            packet->getPayloadSize() < kWordsSize) {
            return;
        }
        m_eventService->dispatch(new EvHandshakeProtocolPacket(m_remotePeer, packet));
    }

    bool handle(const zel::events::Event& event) override
    {
        if (const auto* received = dynamic_cast<const EvHandshakeProtocolPacket*>(&event)) {
            onPacket(*received);
            return true;
        }
        // The check events of the other services of the context come here
        // too: the class stays ours.
        if (dynamic_cast<const EvCheckTimeout*>(&event) != nullptr) {
            if (&event == m_checkTimeout.get()) {
                checkTimeouts();
            }
            return true;
        }
        return false;
    }

    bool acceptSyn(std::uint32_t peerSequence) override
    {
        // Decides between two sides that call at the same time: the peer's Syn is taken only if
        // its number is above the highest own pending one, which rbegin() gives. With 101 and 105
        // pending, 106 is accepted and 105 is refused.
        return m_clients.empty() || m_clients.rbegin()->first < peerSequence;
    }

    void sendSyn(std::uint32_t sequence) override { send(m_ids.syn, sequence, 0); }

    const IConnectionAttempt* replySynAck(std::uint32_t peerSequence) override
    {
        const std::uint32_t y = ++m_sequence;
        send(m_ids.synAck, y, peerSequence + 1);
        auto server = std::make_shared<Server>(m_watchFactory->create(m_timeout));
        m_servers[y] = server;
        // The map keeps ownership; the plain address serves as the name of the attempt, which a
        // later EvCancelled carries.
        return server.get();
    }

    bool onSynAck(std::uint32_t y, std::uint32_t a) override
    {
        // The unsigned arithmetic also holds across the wrap: for attempt 0xFFFFFFFF the peer
        // returns 0, and 0 - 1 is 0xFFFFFFFF again.
        const auto found = m_clients.find(a - 1);
        if (found == m_clients.end()) {
            return false;
        }
        // Keeps the client alive after the erase, since the caller of connect() may have dropped
        // its own pointer.
        const std::shared_ptr<Client> client = found->second;
        // Taken out before any notification, so cancelAll() does not report this client as
        // cancelled too, and a repeated SynAck finds nothing.
        m_clients.erase(found);
        // The watch decides, not the periodic check: an answer that comes too late fails the
        // attempt even if checkTimeouts() has not run yet.
        if (client->isExpired()) {
            client->notifyFailed();
            m_fsm->dispatch(new EvCancelled(client.get()));
            return false;
        }
        send(m_ids.ack, a, y + 1);
        client->notifyConnected();
        cancelAll();
        return true;
    }

    bool onAck(std::uint32_t /*word0*/, std::uint32_t b) override
    {
        const auto found = m_servers.find(b - 1);
        // An expired server stays in the map here; the next checkTimeouts() removes it and tells
        // the state machine.
        if (found == m_servers.end() || found->second->isExpired()) {
            return false;
        }
        m_servers.erase(found);
        // A Server has no listeners of its own, so the success of an incoming attempt goes to
        // those of the service.
        m_owner.notifyConnected();
        cancelAll();
        return true;
    }

private:
    bool isOwnId(std::uint32_t id) const
    {
        const auto signedId = static_cast<std::int32_t>(id);
        return signedId == m_ids.syn || signedId == m_ids.synAck || signedId == m_ids.ack;
    }

    void onPacket(const EvHandshakeProtocolPacket& event)
    {
        const Packet& packet = *event.getPacket();
        // Services of one context share this event class, so an event meant for another remote
        // peer can arrive here and is passed over.
        if (event.getPeer() != m_remotePeer || packet.getPayloadSize() < kWordsSize) {
            return;
        }
        const std::uint32_t word0 = zel::bytes::load32(packet.getPayload());
        const std::uint32_t word1 = zel::bytes::load32(packet.getPayload() + 4);
        const auto id = static_cast<std::int32_t>(packet.getPacketId());
        // Relies on the id filter in receive(): what is neither Syn nor SynAck is taken as an Ack.
        const std::int32_t kind = id == m_ids.syn ? kEvSynReceived : id == m_ids.synAck ? kEvSynAckReceived : kEvAckReceived;
        m_fsm->dispatch(new EvReceived(kind, word0, word1));
    }

    void send(std::int32_t id, std::uint32_t word0, std::uint32_t word1)
    {
        PacketPtr packet(new Packet(static_cast<std::uint32_t>(id), kWordsSize));
        zel::bytes::store32(packet->getPayload(), word0);
        zel::bytes::store32(packet->getPayload() + 4, word1);
        m_channel->send(packet, m_timeout);
    }

    // The pending attempts are taken out first, so an attempt started by a
    // listener during the notifications stays pending.
    void cancelAll()
    {
        std::map<std::uint32_t, std::shared_ptr<Client>> clients;
        clients.swap(m_clients);
        std::map<std::uint32_t, std::shared_ptr<Server>> servers;
        servers.swap(m_servers);
        for (const auto& entry : clients) {
            m_fsm->dispatch(new EvCancelled(entry.second.get()));
            entry.second->notifyCancelled();
        }
        for (const auto& entry : servers) {
            m_fsm->dispatch(new EvCancelled(entry.second.get()));
        }
    }

    void checkTimeouts()
    {
        // Expired clients are first moved out of the map and notified only after the walk, so a
        // listener that changes m_clients cannot disturb the iterator. The vector keeps them alive
        // meanwhile.
        std::vector<std::shared_ptr<Client>> failed;
        for (auto it = m_clients.begin(); it != m_clients.end();) {
            if (it->second->isExpired()) {
                failed.push_back(it->second);
                it = m_clients.erase(it);
            } else {
                ++it;
            }
        }
        for (const std::shared_ptr<Client>& client : failed) {
            client->notifyFailed();
            m_fsm->dispatch(new EvCancelled(client.get()));
        }
        for (auto it = m_servers.begin(); it != m_servers.end();) {
            if (it->second->isExpired()) {
                // Dispatched before the erase, because the event carries a plain address and the
                // map may hold the last reference.
                m_fsm->dispatch(new EvCancelled(it->second.get()));
                it = m_servers.erase(it);
            } else {
                ++it;
            }
        }
        // The check arms itself again after each run. An attempt can therefore wait almost two
        // time-outs for its failure: with 1000 ms and checks at 1000, 2000 and 3000, one started
        // at 1001 expires at 2001 and is reported at 3000.
        m_timerService->scheduleTimer(m_checkTimeout, static_cast<std::int32_t>(m_timeout));
    }

    // The owner holds this object through m_impl, so the reference stays valid for the life of the
    // implementation.
    ThreeWayHandshakeService& m_owner;
    zel::events::IEventService* m_eventService;
    zel::time::ITimerService* m_timerService;
    std::shared_ptr<IStopWatchFactory> m_watchFactory;
    std::shared_ptr<IPeer> m_remotePeer;
    std::uint32_t m_timeout;
    HandshakePacketIds m_ids;
    std::shared_ptr<IChannel> m_channel;
    // Kept for the life of the service, because handle() knows its own check by this address and
    // the same object is scheduled again.
    boost::intrusive_ptr<zel::events::Event> m_checkTimeout;
    std::uint32_t m_sequence;
    // Has to stay an ordered map: acceptSyn() takes the last key as the highest.
    std::map<std::uint32_t, std::shared_ptr<Client>> m_clients;
    std::map<std::uint32_t, std::shared_ptr<Server>> m_servers;
    // Declared last and so destroyed first, while the members its actions use still exist.
    std::unique_ptr<HandshakeFsm> m_fsm;
};

ThreeWayHandshakeService::ThreeWayHandshakeService(zel::events::IEventService* pEventService,
                                                   zel::time::ITimerService* pTimerService,
                                                   const std::shared_ptr<IStopWatchFactory>& spWatchFactory,
                                                   const std::shared_ptr<IPeer>& spRemotePeer,
                                                   std::uint32_t timeoutMs, const HandshakePacketIds& packetIds,
                                                   const std::shared_ptr<IChannel>& spChannel,
                                                   std::uint32_t sequenceStart)
    : m_impl(new ThreeWayHandshakeServiceImpl(*this, pEventService, pTimerService, spWatchFactory, spRemotePeer,
                                              timeoutMs, packetIds, spChannel, sequenceStart))
{
}

ThreeWayHandshakeService::~ThreeWayHandshakeService() = default;

std::shared_ptr<IConnectionProvider> ThreeWayHandshakeService::connect()
{
    return m_impl->connect();
}

} // namespace zel::quornet::peer::detail
