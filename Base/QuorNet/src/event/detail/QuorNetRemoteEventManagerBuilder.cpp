#include "QuorNet/event/detail/QuorNetRemoteEventManagerBuilder.h"

#include <atomic>
#include <cstdint>

#include "QuorNet/event/detail/EventSenderBuilder.h"
#include "QuorNet/event/detail/JobSpoolerFactory.h"
#include "QuorNet/quornet/peer/IPeerManager.h"
#include "QuorNet/quornet/peer/detail/ThreeWayHandshakeServiceBuilder.h"
#include "QuorNet/quornet/service/IInternetAddressFactory.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/memory/StopWatchPool.h"
#include "ZelGeneral/util/Random.h"

namespace zel::events::detail {

namespace {

template <class Pool>
Pool* eventPoolInstance(std::atomic<Pool*>& slot, Pool* (*make)())
{
    Pool* pool = slot.load();
    if (pool == nullptr) {
        lockSingletonMutex();
        try {
            pool = slot.load();
            if (pool == nullptr) {
                pool = make();
                slot.store(pool);
            }
        } catch (...) {
            unlockSingletonMutex();
            throw;
        }
        unlockSingletonMutex();
    }
    return pool;
}

std::atomic<EventPackerWorkerThreadPool*> packerPoolSlot{nullptr};
std::atomic<EventUnpackerWorkerThreadPool*> unpackerPoolSlot{nullptr};

std::int32_t handshakeSequenceStart()
{
    return zel::math::Random::instance()->next() & 0x7FFFFFFF;
}

} // namespace

EventPackerWorkerThreadPool::EventPackerWorkerThreadPool() : WorkerThreadPool(10, 10, "EventPackerWorker") {}

EventPackerWorkerThreadPool* EventPackerWorkerThreadPool::instance()
{
    return eventPoolInstance<EventPackerWorkerThreadPool>(
        packerPoolSlot, [] { return new EventPackerWorkerThreadPool(); });
}

EventUnpackerWorkerThreadPool::EventUnpackerWorkerThreadPool() : WorkerThreadPool(2, 2, "EventUnpackerWorker") {}

EventUnpackerWorkerThreadPool* EventUnpackerWorkerThreadPool::instance()
{
    return eventPoolInstance<EventUnpackerWorkerThreadPool>(
        unpackerPoolSlot, [] { return new EventUnpackerWorkerThreadPool(); });
}

std::unique_ptr<QuorNetRemoteEventManager> QuorNetRemoteEventManagerBuilder::build()
{
    auto* eventService = get<IEventService*>("EventService");
    auto* timerService = get<zel::time::ITimerService*>("TimerService");
    auto* addressFactory = get<zel::quornet::service::IInternetAddressFactory*>("InternetAddressFactory");
    auto* peerManager = get<zel::quornet::peer::IPeerManager*>("PeerManager");
    const std::uint32_t purgeInterval = get<std::uint32_t>("EventPurgeInterval");

    auto packers =
        std::make_shared<JobSpoolerFactory>(EventPackerWorkerThreadPool::instance(), eventService, timerService);
    auto watches = std::make_shared<zel::quornet::service::detail::StopWatchPool>(20000, 1000);
    auto handshakes = std::make_shared<zel::quornet::peer::detail::ThreeWayHandshakeServiceBuilder>();
    handshakes->set("EventService", eventService);
    handshakes->set("TimerService", timerService);
    handshakes->set("StopWatchFactory", std::shared_ptr<zel::quornet::service::detail::IStopWatchFactory>(watches));
    handshakes->set("PacketId", zel::quornet::peer::detail::HandshakePacketIds{4, 5, 6});
    handshakes->set("Timeout", std::int32_t{1500});
    handshakes->set("SequenceStart", handshakeSequenceStart());

    auto senders = std::make_shared<EventSenderBuilder>();
    senders->set("EventService", eventService);
    senders->set("TimerService", timerService);
    senders->set("PeerManager", peerManager);
    senders->set("StopWatchFactory", std::shared_ptr<zel::quornet::service::detail::IStopWatchFactory>(watches));
    senders->set("ConnectionServiceFactory",
                 std::shared_ptr<zel::quornet::peer::detail::IConnectionServiceFactory>(handshakes));
    senders->set("JobSpoolerFactory", std::shared_ptr<IJobSpoolerFactory>(packers));

    auto unpackers =
        std::make_shared<JobSpoolerFactory>(EventUnpackerWorkerThreadPool::instance(), eventService, timerService);
    return std::make_unique<QuorNetRemoteEventManager>(eventService, timerService, addressFactory, senders,
                                                       unpackers, purgeInterval);
}

} // namespace zel::events::detail
