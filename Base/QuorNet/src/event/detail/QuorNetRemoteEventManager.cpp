#include "QuorNet/event/detail/QuorNetRemoteEventManager.h"

#include <algorithm>
#include <exception>
#include <map>
#include <utility>
#include <vector>

#include <boost/container/small_vector.hpp>
#include <boost/mpl/vector.hpp>

#include "QuorNet/event/UnregisteredClassEvent.h"
#include "QuorNet/event/detail/DistributedEventPacket.h"
#include "QuorNet/event/detail/EventSenderBuilder.h"
#include "QuorNet/event/detail/JobBatchQueue.h"
#include "QuorNet/event/detail/JobSpoolerFactory.h"
#include "QuorNet/quornet/peer/IPeer.h"
#include "QuorNet/quornet/peer/PeerEvents.h"
#include "QuorNet/quornet/service/IInternetAddressFactory.h"
#include "QuorNet/quornet/service/detail/AssertAboveZero.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/BaseException.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/SerializationException.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/activecxt/TimeEvent.h"
#include "ZelGeneral/event/DistributedDispatchEvent.h"
#include "ZelGeneral/event/IEventHandler.h"
#include "ZelGeneral/event/MultiEventSubscription.h"
#include "ZelGeneral/job/IJobSpooler.h"
#include "ZelGeneral/job/JobSpooler.h"
#include "ZelGeneral/thread/IRunnable.h"

namespace zel::events::detail {

using zel::quornet::peer::EvPeerAvailable;
using zel::quornet::peer::IPeer;
using zel::quornet::service::AddressPtr;
using zel::quornet::service::AddressPtrLess;
using zel::quornet::service::PacketPtr;
using zel::quornet::service::detail::assertAboveZero;

namespace {

constexpr const char* kRemoteEventManagerSource = "QuorNetRemoteEventManager";

class EvCyclicPurge : public zel::time::TimeEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvCyclicPurge, zel::time::TimeEvent)
public:
    EvCyclicPurge() : TimeEvent(2, 0) {}
    EvCyclicPurge(const EvCyclicPurge& other) = default;
};

// A packet as it came, waiting for its unpacker.
struct ReceivedPacket {
    AddressPtr source;
    PacketPtr packet;
};

// An event unpacked, with the address it came from.
struct UnpackedEvent {
    AddressPtr source;
    boost::intrusive_ptr<DistributedDispatchEvent> event;
};

typedef JobBatchQueue<ReceivedPacket> UnpackQueue;

// What one unpacker job made of its packets, in their order; also empty,
// since it tells the context that the unpacker's next job may start.
class EvUnpackCompleted : public Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvUnpackCompleted, Event)
public:
    EvUnpackCompleted(std::int32_t unpacker, std::vector<UnpackedEvent> events)
        : Event(2, 0), m_unpacker(unpacker), m_events(std::move(events))
    {
    }
    EvUnpackCompleted(const EvUnpackCompleted& other) = default;

    std::int32_t getUnpacker() const { return m_unpacker; }
    const std::vector<UnpackedEvent>& getEvents() const { return m_events; }

private:
    std::int32_t m_unpacker;
    std::vector<UnpackedEvent> m_events;
};

// Unpacks the packets waiting for one unpacker on the unpacker pool.
// Whatever goes wrong loses that packet only: an unknown class is
// published, any other failure reported.
class UnpackerJob : public zel::thread::IRunnable {
public:
    UnpackerJob(std::int32_t unpacker, const std::shared_ptr<UnpackQueue>& queue, IEventService* eventService)
        : m_unpacker(unpacker), m_queue(queue), m_eventService(eventService)
    {
    }

    void run() override
    {
        std::vector<UnpackedEvent> events;
        for (const ReceivedPacket& received : m_queue->take()) {
            try {
                events.push_back(UnpackedEvent{received.source, m_parser.parse(*received.packet)});
            } catch (const zel::exception::UnregisteredTypeException& e) {
                m_eventService->publish(new UnregisteredClassEvent(ZelString(e.what())));
            } catch (const std::exception& e) {
                DebugInfo::reportAssertFormatted(kRemoteEventManagerSource, __LINE__, "Dropped distributed event: %s",
                                                 e.what());
            } catch (...) {
                DebugInfo::reportAssertFormatted(kRemoteEventManagerSource, __LINE__, "Dropped distributed event: %s",
                                                 "unknown failure");
            }
        }
        // With the job's completion: one wake-up of the context.
        zel::job::dispatchWithCompletion(m_eventService, new EvUnpackCompleted(m_unpacker, std::move(events)));
    }

private:
    std::int32_t m_unpacker;
    std::shared_ptr<UnpackQueue> m_queue;
    IEventService* m_eventService;
    DistributedEventPacketParser m_parser;
};

} // namespace

class QuorNetRemoteEventManagerImpl : public IEventHandler, public zel::quornet::peer::IPacketReceiver {
public:
    QuorNetRemoteEventManagerImpl(IEventService* pEventService, zel::time::ITimerService* pTimerService,
                                  zel::quornet::service::IInternetAddressFactory* pAddressFactory,
                                  const std::shared_ptr<IEventSenderFactory>& spSenderFactory,
                                  const std::shared_ptr<IJobSpoolerFactory>& spUnpackerFactory,
                                  std::uint32_t purgeInterval)
        : m_eventService(pEventService),
          m_timerService(pTimerService),
          m_addressFactory(pAddressFactory),
          m_senderFactory(spSenderFactory),
          m_purgeInterval(purgeInterval),
          m_subscription(new MultiEventSubscription<boost::mpl::vector<EvPeerAvailable>>()),
          m_purge(new EvCyclicPurge())
    {
        zel::assert::assertNotNull(pEventService, "pEventService", kRemoteEventManagerSource, __LINE__);
        zel::assert::assertNotNull(pTimerService, "pTimerService", kRemoteEventManagerSource, __LINE__);
        zel::assert::assertNotNull(pAddressFactory, "pAddressFactory", kRemoteEventManagerSource, __LINE__);
        zel::assert::assertNotNull(spSenderFactory.get(), "spSenderFactory", kRemoteEventManagerSource, __LINE__);
        zel::assert::assertNotNull(spUnpackerFactory.get(), "spUnpackerFactory", kRemoteEventManagerSource,
                                   __LINE__);
        assertAboveZero(purgeInterval, "purgeInterval", kRemoteEventManagerSource, __LINE__);
        m_eventService->addEventHandler(this);
        m_eventService->subscribe(m_subscription);
        m_timerService->scheduleTimer(m_purge, static_cast<std::int32_t>(m_purgeInterval));
        m_unpackers[1] = Unpacker{spUnpackerFactory->create(15), std::make_shared<UnpackQueue>()};
        m_unpackers[0] = Unpacker{spUnpackerFactory->create(14), std::make_shared<UnpackQueue>()};
    }

    ~QuorNetRemoteEventManagerImpl() override
    {
        m_timerService->cancelTimer(m_purge);
        m_eventService->unsubscribe(m_subscription);
        m_eventService->removeEventHandler(this);
        for (auto& entry : m_peers) {
            if (entry.second.peer) {
                entry.second.peer->removePacketReceiver(this);
            }
        }
    }

    void addListener(IEventDispatcher* pListener)
    {
        zel::assert::assertNotNull(pListener, "pListener", kRemoteEventManagerSource, __LINE__);
        if (std::find(m_listeners.begin(), m_listeners.end(), pListener) == m_listeners.end()) {
            m_listeners.push_back(pListener);
        }
    }

    void removeListener(IEventDispatcher* pListener) noexcept
    {
        m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), pListener), m_listeners.end());
    }

    void send(const DistributedDispatchEvent& event, const AddressPtr& address)
    {
        entryOf(m_addressFactory->create(address)).sender->send(event);
    }

    bool handle(const Event& event) override
    {
        if (const auto* available = dynamic_cast<const EvPeerAvailable*>(&event)) {
            peerAvailable(available->getPeer());
            return true;
        }
        if (dynamic_cast<const EvCyclicPurge*>(&event) != nullptr) {
            for (auto& entry : m_peers) {
                entry.second.sender->purge();
            }
            m_timerService->scheduleTimer(m_purge, static_cast<std::int32_t>(m_purgeInterval));
            return true;
        }
        if (const auto* unpacked = dynamic_cast<const EvUnpackCompleted*>(&event)) {
            for (const UnpackedEvent& entry : unpacked->getEvents()) {
                const boost::intrusive_ptr<Event> received(new EvDistributedEventReceived(entry.event, entry.source));
                // A copy, as a listener may leave while it takes the event;
                // held in place for the few listeners there are.
                const boost::container::small_vector<IEventDispatcher*, 4> listeners(m_listeners.begin(),
                                                                                     m_listeners.end());
                for (IEventDispatcher* listener : listeners) {
                    listener->dispatch(received);
                }
            }
            const auto found = m_unpackers.find(unpacked->getUnpacker());
            if (found != m_unpackers.end() && found->second.queue->finish()) {
                submitUnpackerJob(found->first, found->second);
            }
            return true;
        }
        return false;
    }

    // On the network worker thread: nothing may leave it.
    void receive(IPeer& peer, const PacketPtr& packet) override
    {
        if (!packet || packet->getPacketId() != kDistributedEventPacketId) {
            return;
        }
        try {
            const std::int32_t value = DistributedEventPacketParser().readHeaderValue(*packet);
            const auto found = m_unpackers.find(value == 0 ? 0 : 1);
            if (found->second.queue->add(ReceivedPacket{peer.getAddress(), packet})) {
                submitUnpackerJob(found->first, found->second);
            }
        } catch (const std::exception& e) {
            DebugInfo::reportAssertFormatted(kRemoteEventManagerSource, __LINE__, "Dropped distributed event: %s",
                                             e.what());
        }
    }

private:
    struct PeerEntry {
        std::shared_ptr<IPeer> peer;
        std::shared_ptr<IEventSender> sender;
    };
    struct Unpacker {
        std::shared_ptr<zel::job::IJobSpooler> spooler;
        std::shared_ptr<UnpackQueue> queue;
    };

    void submitUnpackerJob(std::int32_t index, const Unpacker& unpacker)
    {
        unpacker.spooler->submit(std::make_shared<UnpackerJob>(index, unpacker.queue, m_eventService), 0,
                                 zel::job::dontCareJobListener());
    }

    PeerEntry& entryOf(const AddressPtr& key)
    {
        auto found = m_peers.find(key);
        if (found == m_peers.end()) {
            found = m_peers.emplace(key, PeerEntry{nullptr, m_senderFactory->build(key)}).first;
        }
        return found->second;
    }

    void peerAvailable(const std::shared_ptr<IPeer>& peer)
    {
        if (!peer || !peer->getAddress()) {
            return;
        }
        PeerEntry& entry = entryOf(peer->getAddress());
        if (!entry.peer) {
            peer->addPacketReceiver(this);
            entry.peer = peer;
        }
    }

    IEventService* m_eventService;
    zel::time::ITimerService* m_timerService;
    zel::quornet::service::IInternetAddressFactory* m_addressFactory;
    std::shared_ptr<IEventSenderFactory> m_senderFactory;
    std::uint32_t m_purgeInterval;
    std::vector<IEventDispatcher*> m_listeners;
    std::map<AddressPtr, PeerEntry, AddressPtrLess> m_peers;
    boost::shared_ptr<IEventSubscription> m_subscription;
    boost::intrusive_ptr<Event> m_purge;
    std::map<std::int32_t, Unpacker> m_unpackers;
};

QuorNetRemoteEventManager::QuorNetRemoteEventManager(IEventService* pEventService,
                                                     zel::time::ITimerService* pTimerService,
                                                     zel::quornet::service::IInternetAddressFactory* pAddressFactory,
                                                     const std::shared_ptr<IEventSenderFactory>& spSenderFactory,
                                                     const std::shared_ptr<IJobSpoolerFactory>& spUnpackerFactory,
                                                     std::uint32_t purgeInterval)
    : m_impl(std::make_unique<QuorNetRemoteEventManagerImpl>(pEventService, pTimerService, pAddressFactory,
                                                             spSenderFactory, spUnpackerFactory, purgeInterval))
{
}

QuorNetRemoteEventManager::~QuorNetRemoteEventManager() = default;

void QuorNetRemoteEventManager::addListener(IEventDispatcher* pListener)
{
    m_impl->addListener(pListener);
}

void QuorNetRemoteEventManager::removeListener(IEventDispatcher* pListener) noexcept
{
    m_impl->removeListener(pListener);
}

void QuorNetRemoteEventManager::send(const DistributedDispatchEvent& event, const AddressPtr& address)
{
    m_impl->send(event, address);
}

} // namespace zel::events::detail
