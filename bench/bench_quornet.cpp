// The node-to-node transport between two processes: a 64-byte reliable
// packet's round trip (p50, p99) and one-way throughput, through two
// network services (the other side's packet listener answers on the
// packet's channel) beside the same exchange over bare ENet hosts; and
// events between two nodes: a small event's round trip (this node
// publishes, the other node's subscriber publishes the reply, this node's
// subscriber takes it) and one-way events per second. Each round trip and
// one-way case also counts the CPU that both processes spend per item.
//
// The program starts a copy of itself as the other process:
//     --quornet-peer enet <port>         a bare ENet host on 127.0.0.1:<port>
//     --quornet-peer service <port> <port of this side>
//                                        a network service on 127.0.0.1:<port>
//     --quornet-peer node <base port>    node 10 of the modules 3 and 10
//                                        (this side is node 3)
// The other side answers a ping with a pong of the same bytes and, for
// counted data, one acknowledgement (the count so far) every kAckEvery
// packets; it ends when this side disconnects (the node: when this side
// closes its standard input).
#include "Base/process/BaseProcessMap.h"
#include "Base/quornet/event/SystemEventRegistryBuilder.h"
#include "Base/quornet/node/SystemQuorNodeManager.h"
#include "Base/quornet/peer/SystemPeerManager.h"
#include "Base/quornet/service/AddressResolverFactory.h"
#include "Base/quornet/service/SystemQuorNetService.h"
#include "Base/startup/NetworkRepublishFilters.h"
#include "BenchChild.h"
#include "BenchLatency.h"
#include "Hw/os_shell_tasks.h"
#include "QuorNet/event/detail/DistributedEventPacket.h"
#include "QuorNet/quornet/service/IChannel.h"
#include "QuorNet/quornet/service/INetListener.h"
#include "QuorNet/quornet/service/IServicePeer.h"
#include "QuorNet/quornet/service/Packet.h"
#include "QuorNet/quornet/service/detail/QuorNetService.h"
#include "QuorNet/quornet/service/detail/QuorNetServiceBuilder.h"
#include "ZelBasic/CommandLineArgumentAccessor.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/PerformanceCounter.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelGeneral/activecxt/ActiveContext.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/can/FrameworkHooks.h"
#include "ZelGeneral/console/SystemLog.h"
#include "ZelGeneral/database/StartupSettings.h"
#include "ZelGeneral/event/DistributedDispatchEvent.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/EventMetaData.h"
#include "ZelGeneral/event/IEventHandler.h"
#include "ZelGeneral/event/NullEventSubscriptionFilter.h"
#include "ZelGeneral/event/SystemDomainProvider.h"
#include "ZelGeneral/event/SystemEventRegistry.h"
#include "ZelGeneral/event/SystemEventSubscriptionFactory.h"
#include "ZelGeneral/eventnet/LocalQuorNode.h"
#include "ZelGeneral/hw/HwModuleList.h"
#include "ZelGeneral/log/SingletonLogDatapointServer.h"
#include "ZelGeneral/log/SingletonLogService.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneral/quornet/service/EndPointIp4.h"
#include "ZelGeneral/quornet/service/ModuleAddress.h"
#include "ZelGeneral/quornet/service/NetGuidFactory.h"

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>
#include <boost/mpl/vector.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <enet/enet.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstdarg>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace quornetbench {

// The events of the node benchmarks: one number each, one type per kind.
enum class BenchEventKind { kPing, kPong, kData, kAck };

template <BenchEventKind Kind>
class BenchNumberEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(BenchNumberEvent, zel::events::Event)
public:
    BenchNumberEvent() : Event(2, 0) {}
    explicit BenchNumberEvent(std::uint32_t number) : Event(2, 0), number(number) {}

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<zel::events::Event>(*this);
        ar & number;
    }

    std::uint32_t number = 0;
};

using BenchEvPing = BenchNumberEvent<BenchEventKind::kPing>;
using BenchEvPong = BenchNumberEvent<BenchEventKind::kPong>;
using BenchEvData = BenchNumberEvent<BenchEventKind::kData>;
// The number of an acknowledgement is the count of data events received.
using BenchEvAck = BenchNumberEvent<BenchEventKind::kAck>;

} // namespace quornetbench

BOOST_CLASS_EXPORT_KEY2(quornetbench::BenchEvPing, "{3E8A61C4-7D25-4B90-A1F3-6C0B9E2D4A01}")
BOOST_CLASS_EXPORT_KEY2(quornetbench::BenchEvPong, "{3E8A61C4-7D25-4B90-A1F3-6C0B9E2D4A02}")
BOOST_CLASS_EXPORT_KEY2(quornetbench::BenchEvData, "{3E8A61C4-7D25-4B90-A1F3-6C0B9E2D4A03}")
BOOST_CLASS_EXPORT_KEY2(quornetbench::BenchEvAck, "{3E8A61C4-7D25-4B90-A1F3-6C0B9E2D4A04}")
BOOST_CLASS_EXPORT_IMPLEMENT(quornetbench::BenchEvPing)
BOOST_CLASS_EXPORT_IMPLEMENT(quornetbench::BenchEvPong)
BOOST_CLASS_EXPORT_IMPLEMENT(quornetbench::BenchEvData)
BOOST_CLASS_EXPORT_IMPLEMENT(quornetbench::BenchEvAck)

namespace {

using namespace zel::quornet::service;
using namespace zel::quornet::service::detail;
using Clock = std::chrono::steady_clock;

constexpr std::uint8_t kPing = 'P';
constexpr std::uint8_t kData = 'D';
constexpr std::uint8_t kAck = 'A';
constexpr std::uint32_t kPayload = 64;
constexpr std::uint32_t kAckEvery = 256;
constexpr std::uint32_t kWindow = 4096;
constexpr int kEnetRoundTrips = 5000;
constexpr int kServiceRoundTrips = 500;
constexpr std::uint32_t kPacketsPerRun = 200 * kAckEvery;
constexpr std::uint32_t kServicePacketId = 7;

// The framework's text output goes to the standard error, one line each,
// away from the benchmark's table.
int printToStderr(const char* format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::fprintf(stderr, "%s\n", text);
    return length;
}

std::int64_t nanosBetween(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count();
}

std::int64_t nanosSince(Clock::time_point start)
{
    return nanosBetween(start, Clock::now());
}

// The CPU time that the threads of a process have run so far, in
// nanoseconds: the sum of the first field of each thread's schedstat.
std::int64_t processCpuNanos(pid_t pid)
{
    std::int64_t sum = 0;
    std::error_code failed;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, failed)) {
        std::ifstream stat(task.path() / "schedstat");
        std::int64_t running = 0;
        if (stat >> running) {
            sum += running;
        }
    }
    return sum;
}

// The CPU of this process and of the other one between its start and
// finish, per item, as the counter "cpu_us_per_item": what both sides of
// the exchange spend on one round trip or one event.
class BothSidesCpu {
public:
    explicit BothSidesCpu(pid_t other) : m_other(other), m_start(total()) {}

    void finish(benchmark::State& state, std::int64_t items) const
    {
        if (items > 0) {
            state.counters["cpu_us_per_item"] =
                static_cast<double>(total() - m_start) / 1000.0 / static_cast<double>(items);
        }
    }

private:
    std::int64_t total() const { return processCpuNanos(getpid()) + processCpuNanos(m_other); }

    pid_t m_other;
    std::int64_t m_start;
};

// One round trip: from the ping's send to the pong's delivery (the
// listener's or handler's call, on the thread that delivers it) and to the
// waiting thread's wake-up. Bare ENet delivers on the waiting thread, so
// there the two are one.
struct RoundTripNanos {
    std::int64_t delivered;
    std::int64_t waiter;
};

// The round trips of a latency benchmark, count per iteration: roundTrip
// times one ping and its pong, or answers nothing when the pong was lost.
// "p50_us"/"p99_us" are to the waiting thread, "delivered_p50_us"/
// "delivered_p99_us" to the delivery.
template <class RoundTrip>
void measureRoundTrips(benchmark::State& state, int count, RoundTrip roundTrip)
{
    std::vector<std::int64_t> waiter;
    std::vector<std::int64_t> delivered;
    waiter.reserve(static_cast<std::size_t>(count));
    delivered.reserve(static_cast<std::size_t>(count));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            const std::optional<RoundTripNanos> nanos = roundTrip();
            if (!nanos) {
                state.SkipWithError("pong lost");
                return;
            }
            waiter.push_back(nanos->waiter);
            delivered.push_back(nanos->delivered);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * count);
    reportPercentiles(state, waiter);
    reportPercentiles(state, delivered, LatencyUnit::Microseconds, "delivered_");
}

// The one-way runs of a throughput benchmark whose acknowledgements arrive
// on another thread: each iteration sends perRun more (send(number)), at
// most window unacknowledged, until acked() has counted them all; sent is
// the count before the first run.
template <class Acked, class Send>
void measureAcknowledgedRuns(benchmark::State& state, std::uint32_t sent, std::uint32_t perRun, std::uint32_t window,
                             Acked acked, Send send)
{
    for (auto _ : state) {
        const std::uint32_t target = sent + perRun;
        auto deadline = Clock::now() + std::chrono::seconds(60);
        while (acked() != target) {
            if (sent != target && sent - acked() < window) {
                send(sent);
                ++sent;
            } else if (Clock::now() > deadline) {
                state.SkipWithError("acknowledgements stopped");
                return;
            } else {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * perRun);
}

// This program as the other side: the words after "--quornet-peer".
pid_t spawnPeer(std::vector<std::string> words, const posix_spawn_file_actions_t* actions = nullptr)
{
    words.insert(words.begin(), "--quornet-peer");
    return spawnOwnProgram(std::move(words), actions);
}

int uniquePort(int offset)
{
    return 30000 + static_cast<int>(getpid() % 2000) * 8 + offset;
}

// ---- bare ENet --------------------------------------------------------------------

// A packet of size bytes (at least kPayload), its first kPayload bytes
// copied from bytes when given.
ENetPacket* enetPacket(std::uint8_t kind, const std::uint8_t* bytes = nullptr, std::size_t size = kPayload)
{
    ENetPacket* packet = enet_packet_create(nullptr, size, ENET_PACKET_FLAG_RELIABLE);
    std::memset(packet->data, 0x5A, size);
    if (bytes != nullptr) {
        std::memcpy(packet->data, bytes, kPayload);
    }
    packet->data[0] = kind;
    return packet;
}

int runEnetPeer(int port)
{
    ENetAddress address {};
    enet_address_set_host(&address, "127.0.0.1");
    address.port = static_cast<enet_uint16>(port);
    ENetHost* host = enet_host_create(&address, 4, 1, 0, 0);
    if (host == nullptr) {
        return 1;
    }
    std::uint32_t counted = 0;
    bool connected = false;
    auto deadline = Clock::now() + std::chrono::seconds(300);
    while (Clock::now() < deadline) {
        ENetEvent event;
        if (enet_host_service(host, &event, 100) <= 0) {
            continue;
        }
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            connected = true;
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT && connected) {
            break;
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            // Data packets come in the size of the case; a ping's first
            // kPayload bytes go back.
            const std::uint8_t kind = event.packet->dataLength >= kPayload ? event.packet->data[0] : 0;
            if (kind == kPing) {
                enet_peer_send(event.peer, 0, enetPacket(kPing, event.packet->data));
                enet_host_flush(host);
            } else if (kind == kData && ++counted % kAckEvery == 0) {
                ENetPacket* ack = enetPacket(kAck);
                std::memcpy(ack->data + 4, &counted, 4);
                enet_peer_send(event.peer, 0, ack);
                enet_host_flush(host);
            }
            enet_packet_destroy(event.packet);
        }
    }
    enet_host_destroy(host);
    return 0;
}

class EnetPair {
public:
    EnetPair()
    {
        const int port = uniquePort(0);
        m_pid = spawnPeer({"enet", std::to_string(port)});
        m_host = enet_host_create(nullptr, 1, 1, 0, 0);
        ENetAddress address {};
        enet_address_set_host(&address, "127.0.0.1");
        address.port = static_cast<enet_uint16>(port);
        // The other process may not listen yet: ENet repeats the connect.
        auto deadline = Clock::now() + std::chrono::seconds(20);
        while (!m_ready && Clock::now() < deadline) {
            m_peer = enet_host_connect(m_host, &address, 1, 0);
            ENetEvent event;
            while (!m_ready && enet_host_service(m_host, &event, 1000) > 0) {
                m_ready = event.type == ENET_EVENT_TYPE_CONNECT;
            }
            if (!m_ready) {
                enet_peer_reset(m_peer);
            }
        }
    }

    ~EnetPair()
    {
        if (m_ready) {
            enet_peer_disconnect(m_peer, 0);
            ENetEvent event;
            auto deadline = Clock::now() + std::chrono::seconds(3);
            while (Clock::now() < deadline && enet_host_service(m_host, &event, 100) >= 0) {
                if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                    enet_packet_destroy(event.packet);
                } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                    break;
                }
            }
        }
        enet_host_destroy(m_host);
        reapChild(m_pid);
    }

    bool ready() const { return m_ready; }
    pid_t pid() const { return m_pid; }

    void send(ENetPacket* packet) { enet_peer_send(m_peer, 0, packet); }

    // Waits up to timeoutMs for a packet; false when none came.
    bool receive(std::uint8_t* kind, std::uint32_t* count, std::uint32_t timeoutMs)
    {
        ENetEvent event;
        auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        do {
            const int result = enet_host_service(m_host, &event, timeoutMs == 0 ? 0 : 1);
            if (result < 0) {
                return false;
            }
            if (result > 0 && event.type == ENET_EVENT_TYPE_RECEIVE) {
                *kind = event.packet->data[0];
                std::memcpy(count, event.packet->data + 4, 4);
                enet_packet_destroy(event.packet);
                return true;
            }
        } while (Clock::now() < deadline);
        return false;
    }

    void flush() { enet_host_flush(m_host); }

private:
    pid_t m_pid = -1;
    ENetHost* m_host = nullptr;
    ENetPeer* m_peer = nullptr;
    bool m_ready = false;
};

// ---- network services --------------------------------------------------------------

std::unique_ptr<QuorNetService> makeService(int port, int otherPort)
{
    QuorNetServiceBuilder builder;
    builder.set("EndPoint", EndPointIp4(127, 0, 0, 1, static_cast<std::uint16_t>(port)));
    builder.set("MaxPeerCount", std::uint32_t{4});
    builder.set("ThreadPrio", std::int32_t{27});
    builder.set("AcceptedPeers",
                std::vector<EndPointIp4>{EndPointIp4(127, 0, 0, 1, static_cast<std::uint16_t>(otherPort))});
    return builder.build();
}

PacketPtr servicePacket(std::uint8_t kind, const std::uint8_t* bytes = nullptr)
{
    PacketPtr packet(new Packet(kServicePacketId, kPayload));
    if (bytes != nullptr) {
        std::memcpy(packet->getPayload(), bytes, kPayload);
    } else {
        std::memset(packet->getPayload(), 0x5A, kPayload);
    }
    packet->getPayload()[0] = kind;
    return packet;
}

// The highest pong number taken so far and the time it was taken, for a
// thread that waits for it. The waiter is woken outside the lock: woken under
// it, it would sleep again on the mutex, one more switch in every round trip
// measured.
class PongClock {
public:
    void take(std::uint64_t number)
    {
        const Clock::time_point now = Clock::now();
        {
            std::lock_guard<std::mutex> lock(m_lock);
            if (number > m_number) {
                m_number = number;
                m_takenAt = now;
            }
        }
        m_changed.notify_all();
    }

    // Waits until a pong of at least number is taken: the time the latest
    // was, nothing on time-out.
    std::optional<Clock::time_point> waitFor(std::uint64_t number, std::chrono::milliseconds timeout)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        if (!m_changed.wait_for(lock, timeout, [&] { return m_number >= number; })) {
            return std::nullopt;
        }
        return m_takenAt;
    }

    std::uint64_t latest()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_number;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::uint64_t m_number = 0;
    Clock::time_point m_takenAt;
};

// Either side's listener: the other process answers, this one records.
class BenchServiceListener : public INetListener, public IPacketListener {
public:
    explicit BenchServiceListener(bool answering) : m_answering(answering) {}

    void peerConnected(const std::shared_ptr<IServicePeer>& peer) override
    {
        peer->getChannel(CHANNEL_0).setFlags(kChannelFlagReliable);
        peer->addPacketListener(this);
        std::lock_guard<std::mutex> lock(m_lock);
        m_peer = peer;
        m_changed.notify_all();
    }
    void peerDisconnected(const std::shared_ptr<IServicePeer>& /*peer*/) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_gone = true;
        m_changed.notify_all();
    }
    void serviceError(int /*result*/) override {}
    void packetListenerRemoved(IPacketListener* /*listener*/) override {}

    void onPacket(IServicePeer& peer, const PacketPtr& packet) override
    {
        if (packet->getPayloadSize() != kPayload) {
            return;
        }
        const std::uint8_t kind = packet->getPayload()[0];
        if (m_answering) {
            if (kind == kPing) {
                peer.getChannel(CHANNEL_0).send(servicePacket(kPing, packet->getPayload()), 0);
            } else if (kind == kData && ++m_counted % kAckEvery == 0) {
                PacketPtr ack = servicePacket(kAck);
                std::memcpy(ack->getPayload() + 4, &m_counted, 4);
                peer.getChannel(CHANNEL_0).send(ack, 0);
            }
            return;
        }
        if (kind == kPing) {
            // Packets come on the network worker only.
            m_pongs.take(++m_pongsCounted);
        } else if (kind == kAck) {
            std::uint32_t count = 0;
            std::memcpy(&count, packet->getPayload() + 4, 4);
            acked.store(count, std::memory_order_release);
        }
    }

    std::shared_ptr<IServicePeer> waitForPeer(std::chrono::seconds timeout)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_changed.wait_for(lock, timeout, [this] { return m_peer != nullptr; });
        return m_peer;
    }

    void waitUntilGone(std::chrono::seconds timeout)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_changed.wait_for(lock, timeout, [this] { return m_gone; });
    }

    // Waits for the pong after the one counted before: the time the listener
    // took it, nothing on time-out.
    std::optional<Clock::time_point> waitForPong(std::uint64_t before, std::chrono::milliseconds timeout)
    {
        return m_pongs.waitFor(before + 1, timeout);
    }

    std::uint64_t pongs() { return m_pongs.latest(); }

    std::atomic<std::uint32_t> acked {0};

private:
    bool m_answering;
    std::uint32_t m_counted = 0;
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::shared_ptr<IServicePeer> m_peer;
    bool m_gone = false;
    std::uint64_t m_pongsCounted = 0;
    PongClock m_pongs;
};

int runServicePeer(int port, int otherPort)
{
    std::unique_ptr<QuorNetService> service = makeService(port, otherPort);
    if (!service) {
        return 1;
    }
    BenchServiceListener listener(true);
    service->addNetListener(&listener);
    service->start();
    if (listener.waitForPeer(std::chrono::seconds(60))) {
        listener.waitUntilGone(std::chrono::seconds(300));
    }
    service->removeNetListener(&listener);
    service.reset();
    return 0;
}

class ServicePair {
public:
    ServicePair() : m_listener(false)
    {
        const int port = uniquePort(1);
        const int otherPort = uniquePort(2);
        m_pid = spawnPeer({"service", std::to_string(otherPort), std::to_string(port)});
        m_service = makeService(port, otherPort);
        if (!m_service) {
            return;
        }
        m_service->addNetListener(&m_listener);
        m_service->start();
        const AddressPtr other(new EndPointIp4(127, 0, 0, 1, static_cast<std::uint16_t>(otherPort)));
        auto deadline = Clock::now() + std::chrono::seconds(20);
        while (!m_peer && Clock::now() < deadline) {
            m_service->requestConnection(other);
            m_peer = m_listener.waitForPeer(std::chrono::seconds(2));
        }
    }

    ~ServicePair()
    {
        if (m_peer) {
            m_peer->disconnect();
        }
        m_peer.reset();
        if (m_service) {
            // Gives the worker a pass to send the disconnect.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            m_service->removeNetListener(&m_listener);
            m_service.reset();
        }
        reapChild(m_pid);
    }

    bool ready() const { return m_peer != nullptr; }
    pid_t pid() const { return m_pid; }
    IChannel& channel() { return m_peer->getChannel(CHANNEL_0); }
    BenchServiceListener& listener() { return m_listener; }

private:
    pid_t m_pid = -1;
    BenchServiceListener m_listener;
    std::unique_ptr<QuorNetService> m_service;
    std::shared_ptr<IServicePeer> m_peer;
};


// ---- events between two nodes ----------------------------------------------------

using quornetbench::BenchEvAck;
using quornetbench::BenchEvData;
using quornetbench::BenchEvPing;
using quornetbench::BenchEvPong;

constexpr std::int32_t kLowModule = 3;
constexpr std::int32_t kHighModule = 10;
constexpr std::int32_t kBenchProcess = 3900;
// The bench's own subscriber context runs in the normal band (nice 0), as
// the bare ENet side and the packet listeners do: the round trip measures
// the transport, not a low-priority subscriber queued for a core.
constexpr TaskPriority kBenchContextPriority{30};
constexpr std::int32_t kLogServiceProcess = -176;
constexpr std::int32_t kLogTimingProcess = -177;
constexpr std::int32_t kLogSyncProcess = -178;
constexpr int kEventRoundTrips = 500;
constexpr std::uint32_t kEventsPerRun = 40 * kAckEvery;
constexpr std::uint32_t kEventWindow = 2048;

// The two modules, both of type 0, their index their place in the list.
class BenchModuleInfo : public zel::DefaultModuleInfo {
public:
    explicit BenchModuleInfo(std::int32_t module) : m_module(module) {}
    std::int32_t getModuleNumber() const override { return m_module; }
    std::int32_t getModuleIndex() const override { return getModuleIndexOf(m_module); }
    std::int32_t getModuleIndexOf(std::int32_t module) const override
    {
        return module == kLowModule ? 0 : module == kHighModule ? 1 : -1;
    }
    std::int32_t getModuleNumberOf(std::int32_t type, std::int32_t index) const override
    {
        if (type != 0 || index < 0 || index > 1) {
            return -1;
        }
        return index == 0 ? kLowModule : kHighModule;
    }

private:
    std::int32_t m_module;
};

std::int32_t benchLocalId(std::int32_t processId)
{
    ProcessMap* map = ProcessMap::instance();
    if (!map->isKnownProcess(processId, 0)) {
        map->add(ProcessMapEntry(processId, 0, "BenchProcess"));
    }
    return processId;
}


// The other node answers pings with pongs and acknowledges data; this
// node counts pongs and keeps the latest acknowledgement.
class BenchEventHandler : public zel::events::IEventHandler {
public:
    bool handle(const zel::events::Event& event) override
    {
        if (const auto* ping = dynamic_cast<const BenchEvPing*>(&event)) {
            service->publish(new BenchEvPong(ping->number));
        } else if (dynamic_cast<const BenchEvData*>(&event) != nullptr) {
            if (++m_counted % kAckEvery == 0) {
                service->publish(new BenchEvAck(m_counted));
            }
        } else if (const auto* pong = dynamic_cast<const BenchEvPong*>(&event)) {
            m_pongs.take(pong->number);
        } else if (const auto* ack = dynamic_cast<const BenchEvAck*>(&event)) {
            acked.store(ack->number, std::memory_order_release);
        } else {
            return false;
        }
        return true;
    }

    // Waits for the pong of the number: the time the handler took the
    // latest pong, nothing on time-out.
    std::optional<Clock::time_point> waitForPong(std::uint32_t number, std::chrono::milliseconds timeout)
    {
        return m_pongs.waitFor(number, timeout);
    }

    zel::events::IEventService* service = nullptr;
    std::atomic<std::uint32_t> acked {0};

private:
    std::uint32_t m_counted = 0;
    PongClock m_pongs;
};

// Brings the node up as the base start-up does (event registry step, then
// the network step) with a context of its own subscribed to the bench
// events it takes.
template <class Subscribed>
zel::activecxt::ActiveContext& startNode(std::int32_t module, int basePort, BenchEventHandler& handler)
{
    using namespace zel::quornet;
    static std::string portOption = "-port=" + std::to_string(basePort);
    static char programName[] = "bench_quornet";
    static char* arguments[] = {programName, portOption.data(), nullptr};
    CommandLineArgumentAccessor::store(2, arguments);
    static BenchModuleInfo moduleInfo(module);
    ModuleInfoProvider::instance()->setModuleInfo(&moduleInfo);
    static BaseProcessMap processes;
    zel::log::SingletonLogDatapointServer::setProcessIdents(ProcessIdent(benchLocalId(kLogTimingProcess)),
                                                            ProcessIdent(benchLocalId(kLogSyncProcess)));
    zel::log::SingletonLogService::setProcessIdent(ProcessIdent(benchLocalId(kLogServiceProcess)));
    zel::log::ILogGroup* log = getSystemLog();
    StartupSettings::instance()->network().setProperty("Enabled", true);
    ProcessMap* map = ProcessMap::instance();
    auto registry = boost::make_shared<zel::events::SystemEventRegistryBuilder>();
    HwModuleList mainModules;
    mainModules.addTail(kLowModule);
    mainModules.addTail(kHighModule);
    registry->set("MainHwModules", mainModules);
    registry->set("RegistryProcessId", ProcessIdent(map->getLocalProcessId(BaseProcessMap::kEventRegistryProcess)));
    registry->set("RepublishingProcessId",
                  ProcessIdent(map->getLocalProcessId(BaseProcessMap::kEventRepublishProcess)));
    zel::events::SystemEventRegistry::initialize(registry);

    service::SystemQuorNetService::init();
    peer::SystemPeerManager::init(TaskPriority::kSystemPeerManager,
                                  map->getLocalProcessId(BaseProcessMap::kPeerManagerContext), log);
    zel::events::SystemEventRegistry::instance()->addRepublishFilter(zel::events::newPeerRepublishFilter());
    peer::SystemPeerManager::instance();
    node::initializeLocalNode(zel::events::SystemEventRegistry::instance(),
                              new EndPointIp4(127, 0, 0, 1, service::getLocalEndPoint().getPort()));
    node::SystemQuorNodeManager::init(TaskPriority::kSystemQuorNodeManager,
                                      map->getLocalProcessId(BaseProcessMap::kQuorNodeManagerContext), log);
    zel::events::SystemEventRegistry::instance()->addRepublishFilter(zel::events::newNodeRepublishFilter());
    if (module == kLowModule) {
        node::SystemQuorNodeManager::instance()->addNode(service::getAddressOfModule(kHighModule));
    }
    zel::events::SystemEventRegistry::getRegistry();

    static zel::activecxt::ActiveContext context("QuorNet bench", ProcessIdent(benchLocalId(kBenchProcess)),
                                                 kBenchContextPriority, log, true);
    handler.service = context.getEventService();
    context.getEventService()->addEventHandler(&handler);
    context.getEventService()->subscribe(
        zel::events::SystemEventSubscriptionFactory::instance()->createSubscription<Subscribed>(
            zel::events::machineDomain(), zel::events::nullFilter(), zel::events::defaultQos()));
    context.start();
    OSH_start();
    return context;
}

int runNodePeer(int basePort)
{
    static BenchEventHandler handler;
    startNode<boost::mpl::vector<BenchEvPing, BenchEvData>>(kHighModule, basePort, handler);
    // Runs until the bench closes its end of the pipe.
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    std::fflush(stdout);
    std::_Exit(0);
}

// The other node, started once; its standard input ends with this process.
class NodePair {
public:
    static NodePair& instance()
    {
        static NodePair pair;
        s_started = &pair;
        return pair;
    }

    // Ends the other node when it was started: its standard input closes.
    static void finish()
    {
        if (s_started != nullptr && s_started->m_input >= 0) {
            close(s_started->m_input);
            s_started->m_input = -1;
            reapChild(s_started->m_pid);
        }
    }

    bool ready() const { return m_ready; }
    pid_t pid() const { return m_pid; }
    BenchEventHandler& handler() { return m_handler; }
    zel::events::IEventService* events() { return m_handler.service; }

    // The next ping's number.
    std::uint32_t nextNumber() { return ++m_number; }

private:
    NodePair()
    {
        const int basePort = uniquePort(3) - kHighModule;
        int input[2];
        if (pipe(input) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], 0);
        posix_spawn_file_actions_addclose(&actions, input[1]);
        m_pid = spawnPeer({"node", std::to_string(basePort)}, &actions);
        const bool spawned = m_pid != -1;
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        if (!spawned) {
            close(input[1]);
            return;
        }
        // Kept open to the end of this process.
        m_input = input[1];
        startNode<boost::mpl::vector<BenchEvPong, BenchEvAck>>(kLowModule, basePort, m_handler);
        // Pings until the first pong: the node and both subscriptions are known.
        auto deadline = Clock::now() + std::chrono::seconds(30);
        while (!m_ready && Clock::now() < deadline) {
            const std::uint32_t number = nextNumber();
            events()->publish(new BenchEvPing(number));
            m_ready = m_handler.waitForPong(number, std::chrono::milliseconds(200)).has_value();
        }
    }

    static NodePair* s_started;
    BenchEventHandler m_handler;
    pid_t m_pid = -1;
    int m_input = -1;
    bool m_ready = false;
    std::uint32_t m_number = 0;
};

NodePair* NodePair::s_started = nullptr;

void BM_EventRoundTrip(benchmark::State& state)
{
    NodePair& pair = NodePair::instance();
    if (!pair.ready()) {
        state.SkipWithError("the other node did not answer");
        return;
    }
    const BothSidesCpu cpu(pair.pid());
    measureRoundTrips(state, kEventRoundTrips, [&pair]() -> std::optional<RoundTripNanos> {
        const std::uint32_t number = pair.nextNumber();
        auto start = Clock::now();
        pair.events()->publish(new BenchEvPing(number));
        const std::optional<Clock::time_point> taken =
            pair.handler().waitForPong(number, std::chrono::milliseconds(5000));
        if (!taken) {
            return std::nullopt;
        }
        return RoundTripNanos{nanosBetween(start, *taken), nanosSince(start)};
    });
    cpu.finish(state, state.iterations() * kEventRoundTrips);
}

void BM_EventThroughput(benchmark::State& state)
{
    NodePair& pair = NodePair::instance();
    if (!pair.ready()) {
        state.SkipWithError("the other node did not answer");
        return;
    }
    BenchEventHandler& handler = pair.handler();
    const BothSidesCpu cpu(pair.pid());
    measureAcknowledgedRuns(
        state, handler.acked.load(), kEventsPerRun, kEventWindow,
        [&handler] { return handler.acked.load(std::memory_order_acquire); },
        [&pair](std::uint32_t number) { pair.events()->publish(new BenchEvData(number)); });
    cpu.finish(state, state.iterations() * static_cast<std::int64_t>(kEventsPerRun));
}

// A data event as the other node gets it: the metadata of a published one
// (the node's id and the time stamp) in its envelope, with the envelope's Qos.
boost::intrusive_ptr<zel::events::detail::DistributedDispatchEvent> benchEnvelope()
{
    boost::intrusive_ptr<zel::events::Event> event(new BenchEvData(7));
    event->setDomain(zel::events::globalDomain());
    event->getMetaData().set<zel::events::NetGuidEntry>(zel::events::NetGuidKey, boost::uuids::uuid{});
    event->getMetaData().set<zel::events::TimeStampEntry>(zel::events::TimeStampKey,
                                                          zel::time::PerformanceCounter::instance().now());
    boost::intrusive_ptr<zel::events::detail::DistributedDispatchEvent> envelope(
        new zel::events::detail::DistributedDispatchEvent(event, ModuleAddress::create(2), 0));
    envelope->getMetaData().set<zel::events::QosEntry>(zel::events::QosKey, zel::events::Qos(3, 1));
    return envelope;
}

// The bytes of the data event's ENet packet.
std::size_t eventPacketBytes()
{
    zel::events::detail::DistributedEventPacketBuilder builder(1024);
    return builder.create(*benchEnvelope())->getENetPacket()->dataLength;
}

// The packer's and the unpacker's work for one event, without the network and
// the threads: a data event with the metadata of a published one (the node's
// id and the time stamp) and its envelope's Qos, packed into its packet and
// parsed back. CPU per event.
void BM_EventPacket(benchmark::State& state)
{
    const boost::intrusive_ptr<zel::events::detail::DistributedDispatchEvent> envelope = benchEnvelope();
    zel::events::detail::DistributedEventPacketBuilder builder(1024);
    const zel::events::detail::DistributedEventPacketParser parser;
    for (auto _ : state) {
        const PacketPtr packet = builder.create(*envelope);
        benchmark::DoNotOptimize(parser.parse(*packet));
    }
}

// ---- benchmarks -------------------------------------------------------------------

void BM_EnetRoundTrip(benchmark::State& state)
{
    EnetPair pair;
    if (!pair.ready()) {
        state.SkipWithError("peer did not connect");
        return;
    }
    const BothSidesCpu cpu(pair.pid());
    measureRoundTrips(state, kEnetRoundTrips, [&pair]() -> std::optional<RoundTripNanos> {
        auto start = Clock::now();
        pair.send(enetPacket(kPing));
        pair.flush();
        std::uint8_t kind = 0;
        std::uint32_t count = 0;
        if (!pair.receive(&kind, &count, 5000) || kind != kPing) {
            return std::nullopt;
        }
        const std::int64_t nanos = nanosSince(start);
        return RoundTripNanos{nanos, nanos};
    });
    cpu.finish(state, state.iterations() * kEnetRoundTrips);
}

void BM_ServiceRoundTrip(benchmark::State& state)
{
    ServicePair pair;
    if (!pair.ready()) {
        state.SkipWithError("peer did not connect");
        return;
    }
    const BothSidesCpu cpu(pair.pid());
    measureRoundTrips(state, kServiceRoundTrips, [&pair]() -> std::optional<RoundTripNanos> {
        const std::uint64_t before = pair.listener().pongs();
        auto start = Clock::now();
        pair.channel().send(servicePacket(kPing), 0);
        const std::optional<Clock::time_point> taken =
            pair.listener().waitForPong(before, std::chrono::milliseconds(5000));
        if (!taken) {
            return std::nullopt;
        }
        return RoundTripNanos{nanosBetween(start, *taken), nanosSince(start)};
    });
    cpu.finish(state, state.iterations() * kServiceRoundTrips);
}

// One-way packets of size bytes; CPU of both processes per packet.
void measureEnetThroughput(benchmark::State& state, std::size_t size)
{
    EnetPair pair;
    if (!pair.ready()) {
        state.SkipWithError("peer did not connect");
        return;
    }
    const BothSidesCpu cpu(pair.pid());
    std::uint32_t sent = 0;
    std::uint32_t acked = 0;
    for (auto _ : state) {
        const std::uint32_t target = sent + kPacketsPerRun;
        auto deadline = Clock::now() + std::chrono::seconds(60);
        while (acked != target) {
            while (sent != target && sent - acked < kWindow) {
                pair.send(enetPacket(kData, nullptr, size));
                ++sent;
            }
            pair.flush();
            std::uint8_t kind = 0;
            std::uint32_t count = 0;
            if (pair.receive(&kind, &count, 1) && kind == kAck) {
                acked = count;
            } else if (Clock::now() > deadline) {
                state.SkipWithError("acknowledgements stopped");
                return;
            }
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kPacketsPerRun);
    cpu.finish(state, static_cast<std::int64_t>(state.iterations()) * kPacketsPerRun);
}

void BM_EnetThroughput(benchmark::State& state)
{
    measureEnetThroughput(state, kPayload);
}

// Bare ENet with packets of the data event's size: what the datagrams of the
// events one way cost without the nodes' threads, packing and parsing.
void BM_EnetEventSizedThroughput(benchmark::State& state)
{
    const std::size_t size = eventPacketBytes();
    state.counters["packet_bytes"] = static_cast<double>(size);
    measureEnetThroughput(state, size);
}

void BM_ServiceThroughput(benchmark::State& state)
{
    ServicePair pair;
    if (!pair.ready()) {
        state.SkipWithError("peer did not connect");
        return;
    }
    measureAcknowledgedRuns(
        state, 0, kPacketsPerRun, kWindow, [&pair] { return pair.listener().acked.load(std::memory_order_acquire); },
        [&pair](std::uint32_t) { pair.channel().send(servicePacket(kData), 0); });
}

BENCHMARK(BM_EnetRoundTrip)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServiceRoundTrip)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnetThroughput)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnetEventSizedThroughput)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServiceThroughput)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EventRoundTrip)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EventThroughput)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EventPacket)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    installFrameworkHooks();
    if (enet_initialize() != 0) {
        std::fputs("ENet did not initialise\n", stderr);
        return 1;
    }
    printHook = &printToStderr;
    if (argc >= 4 && std::strcmp(argv[1], "--quornet-peer") == 0) {
        if (std::strcmp(argv[2], "enet") == 0) {
            return runEnetPeer(std::atoi(argv[3]));
        }
        if (argc == 5 && std::strcmp(argv[2], "service") == 0) {
            OSH_setQuiet(true);
            OSH_init("QuorNetBenchPeer", false);
            return runServicePeer(std::atoi(argv[3]), std::atoi(argv[4]));
        }
        if (std::strcmp(argv[2], "node") == 0) {
            OSH_setQuiet(true);
            OSH_init("QuorNetBenchNode", true);
            return runNodePeer(std::atoi(argv[3]));
        }
        return 2;
    }
    // The nodes keep their disks (the system log) in a folder of their own.
    char folder[] = "/tmp/bench_quornet.XXXXXX";
    if (mkdtemp(folder) == nullptr || chdir(folder) != 0) {
        std::fputs("no working folder\n", stderr);
        return 1;
    }
    OSH_setQuiet(true);
    OSH_init("QuorNetBench", true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    NodePair::finish();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::fflush(stdout);
    // The nodes' contexts and threads run to the end of the program, as in
    // the control program: it ends without tearing them down.
    std::_Exit(0);
}
