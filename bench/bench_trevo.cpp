// The simulated CAN bus between two processes, beside a pipe between two
// processes: frame round trip (p50, p99) and one-way throughput.
//
// The program starts a copy of itself as the other process
// ("--trevo-peer echo|count <net>"); both use a namespace of their own.
#include <trevo/Trevo.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "BenchChild.h"
#include "BenchLatency.h"

namespace {

constexpr std::uint32_t kPing = 0x100;
constexpr std::uint32_t kPong = 0x101;
constexpr std::uint32_t kData = 0x200;
constexpr std::uint32_t kAck = 0x201;
constexpr std::uint32_t kHello = 0x700;
constexpr std::uint32_t kWelcome = 0x701;
constexpr std::uint32_t kStop = 0x7FE;
constexpr std::uint32_t kAckEvery = 256;
constexpr std::uint32_t kWindow = 768;  // below the receiver's queue of 1024
constexpr int kRoundTrips = 20000;
constexpr std::uint32_t kFramesPerRun = 1000 * kAckEvery;

using Clock = std::chrono::steady_clock;

// ---- the other process ---------------------------------------------------

struct PeerState {
    TrevoHandle handle = TREVO_FAILURE;
    bool echo = false;
    std::uint32_t received = 0;
    std::mutex mutex;
    std::condition_variable stopped;
    bool stop = false;
};

void peerReceive(const TrevoFrame* frame, void* data)
{
    auto* peer = static_cast<PeerState*>(data);
    TrevoFrame answer = *frame;
    if (frame->id == kHello) {
        answer.id = kWelcome;
        TrevoSend(peer->handle, &answer);
    } else if (frame->id == kStop) {
        std::lock_guard<std::mutex> lock(peer->mutex);
        peer->stop = true;
        peer->stopped.notify_all();
    } else if (peer->echo) {
        answer.id = kPong;
        TrevoSend(peer->handle, &answer);
    } else if (++peer->received % kAckEvery == 0) {
        std::uint32_t drops = TrevoGetDropCount(peer->handle);
        answer.id = kAck;
        answer.length = 8;
        std::memcpy(answer.data, &peer->received, 4);
        std::memcpy(answer.data + 4, &drops, 4);
        TrevoSend(peer->handle, &answer);
    }
}

int runPeer(const std::string& mode, const std::string& net)
{
    static PeerState peer;
    peer.echo = mode == "echo";
    peer.handle = TrevoConnect(net.c_str());
    if (peer.handle == TREVO_FAILURE) {
        return 1;
    }
    int32_t ok = 0;
    TrevoInit(peer.handle, 125, 255, 255, peerReceive, &peer, nullptr, &ok);
    std::unique_lock<std::mutex> lock(peer.mutex);
    peer.stopped.wait_for(lock, std::chrono::seconds(300), [] { return peer.stop; });
    lock.unlock();
    TrevoDisconnect(peer.handle);
    return 0;
}

// ---- this process's side of the bus ------------------------------------------

class BusPair {
public:
    explicit BusPair(const char* mode)
    {
        m_net = "bench" + std::to_string(++s_serial);
        m_pid = spawnOwnProgram({"--trevo-peer", mode, m_net});
        if (m_pid == -1) {
            return;
        }
        m_handle = TrevoConnect(m_net.c_str());
        int32_t ok = 0;
        TrevoInit(m_handle, 125, 255, 255, receive, this, nullptr, &ok);
        // The peer may not be on the net yet: greet until it answers.
        TrevoFrame hello {kHello, 0, {}};
        auto deadline = Clock::now() + std::chrono::seconds(20);
        while (!m_welcomed.load() && Clock::now() < deadline) {
            TrevoSend(m_handle, &hello);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    ~BusPair()
    {
        TrevoFrame stop {kStop, 0, {}};
        TrevoSend(m_handle, &stop);
        TrevoDisconnect(m_handle);
        reapChild(m_pid);
    }

    bool ready() const { return m_welcomed.load(); }

    // Runs count round trips from the receive callback; false when a pong
    // did not come.
    bool pingPong(int count)
    {
        samples.clear();
        samples.reserve(static_cast<std::size_t>(count));
        m_roundTripsLeft = count;
        m_pingSent = Clock::now();
        TrevoSend(m_handle, &m_ping);
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_done.wait_for(lock, std::chrono::seconds(60), [this] { return m_roundTripsLeft == 0; });
    }

    std::vector<std::int64_t> samples;
    TrevoHandle handle() const { return m_handle; }

    std::atomic<std::uint32_t> acked {0};
    std::atomic<std::uint32_t> peerDrops {0};

private:
    static void receive(const TrevoFrame* frame, void* data)
    {
        auto* self = static_cast<BusPair*>(data);
        if (frame->id == kWelcome) {
            self->m_welcomed = true;
        } else if (frame->id == kPong) {
            auto now = Clock::now();
            self->samples.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(now - self->m_pingSent).count());
            std::lock_guard<std::mutex> lock(self->m_mutex);
            if (--self->m_roundTripsLeft == 0) {
                self->m_done.notify_all();
            } else {
                self->m_pingSent = Clock::now();
                TrevoSend(self->m_handle, &self->m_ping);
            }
        } else if (frame->id == kAck) {
            std::uint32_t count = 0;
            std::uint32_t drops = 0;
            std::memcpy(&count, frame->data, 4);
            std::memcpy(&drops, frame->data + 4, 4);
            self->peerDrops.store(drops);
            self->acked.store(count, std::memory_order_release);
        }
    }

    static int s_serial;
    std::string m_net;
    pid_t m_pid = -1;
    TrevoHandle m_handle = TREVO_FAILURE;
    std::atomic<bool> m_welcomed {false};
    TrevoFrame m_ping {kPing, 8, {1, 2, 3, 4, 5, 6, 7, 8}};
    Clock::time_point m_pingSent;
    std::mutex m_mutex;
    std::condition_variable m_done;
    int m_roundTripsLeft = 0;
};

int BusPair::s_serial = 0;

// ---- pipe between two processes ---------------------------------------------------

class PipePair {
public:
    PipePair()
    {
        int toChild[2];
        int toParent[2];
        if (pipe(toChild) != 0 || pipe(toParent) != 0) {
            return;
        }
        m_pid = fork();
        if (m_pid == 0) {
            close(toChild[1]);
            close(toParent[0]);
            char record[sizeof(TrevoFrame)];
            // Echoes records, or (count mode) answers once per kAckEvery.
            std::uint32_t count = 0;
            bool echo = true;
            while (read(toChild[0], record, sizeof record) == static_cast<ssize_t>(sizeof record)) {
                if (record[0] == 'C') {
                    echo = false;
                }
                if (echo || ++count % kAckEvery == 0) {
                    if (write(toParent[1], record, sizeof record) != static_cast<ssize_t>(sizeof record)) {
                        break;
                    }
                }
            }
            _exit(0);
        }
        close(toChild[0]);
        close(toParent[1]);
        m_out = toChild[1];
        m_in = toParent[0];
    }

    ~PipePair()
    {
        close(m_out);
        close(m_in);
        int status = 0;
        if (m_pid > 0) {
            waitpid(m_pid, &status, 0);
        }
    }

    bool exchange(char* record, bool answer)
    {
        if (write(m_out, record, sizeof(TrevoFrame)) != static_cast<ssize_t>(sizeof(TrevoFrame))) {
            return false;
        }
        return !answer || read(m_in, record, sizeof(TrevoFrame)) == static_cast<ssize_t>(sizeof(TrevoFrame));
    }

    bool readAnswer(char* record) { return read(m_in, record, sizeof(TrevoFrame)) == static_cast<ssize_t>(sizeof(TrevoFrame)); }

private:
    pid_t m_pid = -1;
    int m_out = -1;
    int m_in = -1;
};

// ---- benchmarks -------------------------------------------------------------------

void BM_PipeRoundTrip(benchmark::State& state)
{
    PipePair pipes;
    char record[sizeof(TrevoFrame)] = {'E'};
    std::vector<std::int64_t> samples;
    samples.reserve(kRoundTrips);
    for (auto _ : state) {
        for (int i = 0; i < kRoundTrips; ++i) {
            auto start = Clock::now();
            if (!pipes.exchange(record, true)) {
                state.SkipWithError("pipe broke");
                return;
            }
            samples.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count());
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kRoundTrips);
    reportPercentiles(state, samples);
}

// The round trips run between the two receive callbacks: each pong sends the
// next ping, as the pipe's reader answers at once.
void BM_TrevoRoundTrip(benchmark::State& state)
{
    BusPair bus("echo");
    if (!bus.ready()) {
        state.SkipWithError("peer did not join");
        return;
    }
    for (auto _ : state) {
        if (!bus.pingPong(kRoundTrips)) {
            state.SkipWithError("pong lost");
            return;
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kRoundTrips);
    reportPercentiles(state, bus.samples);
}

void BM_PipeThroughput(benchmark::State& state)
{
    PipePair pipes;
    char record[sizeof(TrevoFrame)] = {'C'};
    for (auto _ : state) {
        for (std::uint32_t i = 0; i < kFramesPerRun; ++i) {
            pipes.exchange(record, false);
        }
        for (std::uint32_t i = 0; i < kFramesPerRun / kAckEvery; ++i) {
            pipes.readAnswer(record);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kFramesPerRun);
}

void BM_TrevoThroughput(benchmark::State& state)
{
    BusPair bus("count");
    if (!bus.ready()) {
        state.SkipWithError("peer did not join");
        return;
    }
    TrevoFrame frame {kData, 8, {}};
    std::uint32_t sent = 0;
    for (auto _ : state) {
        std::uint32_t target = sent + kFramesPerRun;
        auto deadline = Clock::now() + std::chrono::seconds(30);
        while (sent != target) {
            if (sent - bus.acked.load(std::memory_order_acquire) < kWindow) {
                std::memcpy(frame.data, &sent, 4);
                TrevoSend(bus.handle(), &frame);
                ++sent;
            } else if (Clock::now() > deadline) {
                state.SkipWithError("acknowledgements stopped");
                return;
            }
        }
        while (bus.acked.load(std::memory_order_acquire) != target) {
            if (Clock::now() > deadline) {
                state.SkipWithError("acknowledgements stopped");
                return;
            }
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kFramesPerRun);
    state.counters["peer_drops"] = bus.peerDrops.load();
}

BENCHMARK(BM_PipeRoundTrip)->Iterations(1)->UseRealTime();
BENCHMARK(BM_TrevoRoundTrip)->Iterations(1)->UseRealTime();
BENCHMARK(BM_PipeThroughput)->Iterations(5)->UseRealTime();
BENCHMARK(BM_TrevoThroughput)->Iterations(5)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--trevo-peer") == 0) {
        return runPeer(argv[2], argv[3]);
    }
    std::string space = "trevo-bench-" + std::to_string(getpid());
    setenv("TREVO_NAMESPACE", space.c_str(), 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shm_unlink(("/" + space + ".TrevoNets").c_str());
    return 0;
}
