// The simulated CAN bus between two processes, beside a pipe and two
// shared-memory rings between two processes (one whose receiver sleeps on a
// futex at once, one whose receiver spins 50 µs first): frame round trip
// (p50, p99) and one-way throughput, each with both processes on one core
// and on two cores of their own.
//
// The cores are the first two of the set the program may run on (taskset):
// on one core both processes take the first, on two cores this process takes
// the first and the other process the second.
//
// The program starts a copy of itself as the other process
// ("--trevo-peer echo|count <net> <core> [<library>]"); both use a namespace
// of their own.
//
// With --trevo-beside=<file> the program also loads another build's
// libTrevo.so beside its own and runs the bus's two cases with both in the
// same two processes, in blocks taken in turn: the medians of each and of
// the blocks' ratios (this build's to the other's), which separate the two
// builds more finely than runs of their own, whose rates move with the
// machine's load from one run to the next.
#include <trevo/Trevo.h>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <linux/futex.h>
#include <mutex>
#include <new>
#include <sched.h>
#include <string>
#include <sys/mman.h>
#include <sys/syscall.h>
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
// The blocks of the cases beside another build: each build's rounds, and
// the frames or round trips of a block.
constexpr int kBesideRounds = 60;
constexpr std::uint32_t kBesideFrames = 256 * kAckEvery;
constexpr int kBesideRoundTrips = 2000;

using Clock = std::chrono::steady_clock;

// ---- the cores ---------------------------------------------------------------------

// The cores the program may run on, read before any benchmark pins it.
const std::vector<int>& allowedCores()
{
    static const std::vector<int> s_cores = [] {
        std::vector<int> cores;
        cpu_set_t set;
        CPU_ZERO(&set);
        if (sched_getaffinity(0, sizeof set, &set) == 0) {
            for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
                if (CPU_ISSET(cpu, &set)) {
                    cores.push_back(cpu);
                }
            }
        }
        return cores;
    }();
    return s_cores;
}

bool pinTo(int core)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(static_cast<unsigned>(core), &set);
    return sched_setaffinity(0, sizeof set, &set) == 0;
}

// This thread on its core for a benchmark of cores (1 or 2) cores, and back
// on the allowed set at its end; peerCore() is the other process's core.
class Pinning {
public:
    explicit Pinning(int cores)
    {
        const std::vector<int>& allowed = allowedCores();
        if (allowed.size() < static_cast<std::size_t>(cores)) {
            return;
        }
        m_core = allowed[0];
        m_peerCore = allowed[static_cast<std::size_t>(cores) - 1];
        m_pinned = pinTo(m_core);
    }

    ~Pinning()
    {
        cpu_set_t set;
        CPU_ZERO(&set);
        for (int cpu : allowedCores()) {
            CPU_SET(static_cast<unsigned>(cpu), &set);
        }
        sched_setaffinity(0, sizeof set, &set);
    }

    bool pinned() const { return m_pinned; }
    int peerCore() const { return m_peerCore; }

private:
    bool m_pinned = false;
    int m_core = -1;
    int m_peerCore = -1;
};

// ---- the bus's entries ------------------------------------------------------------

// The entries of a libTrevo.so: this build's own, or another build's loaded
// beside it.
struct TrevoEntries {
    decltype(&TrevoConnect) connect;
    decltype(&TrevoInit) init;
    decltype(&TrevoSend) send;
    decltype(&TrevoDisconnect) disconnect;
    decltype(&TrevoGetDropCount) dropCount;
};

const TrevoEntries kOwnEntries{TrevoConnect, TrevoInit, TrevoSend, TrevoDisconnect, TrevoGetDropCount};

template <typename Entry>
bool resolve(void* library, const char* name, Entry& entry)
{
    entry = reinterpret_cast<Entry>(dlsym(library, name));
    return entry != nullptr;
}

// The entries of the library file, loaded once; null, with a message, when
// it cannot be loaded.
const TrevoEntries* besideEntries(const std::string& file)
{
    static TrevoEntries s_entries{};
    static bool s_loaded = false;
    if (!s_loaded) {
        void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        s_loaded = library != nullptr && resolve(library, "TrevoConnect", s_entries.connect) &&
            resolve(library, "TrevoInit", s_entries.init) && resolve(library, "TrevoSend", s_entries.send) &&
            resolve(library, "TrevoDisconnect", s_entries.disconnect) &&
            resolve(library, "TrevoGetDropCount", s_entries.dropCount);
        if (!s_loaded) {
            std::fprintf(stderr, "bench_trevo: %s is no libTrevo.so that loads: %s\n", file.c_str(),
                         library == nullptr ? dlerror() : "an entry is missing");
            return nullptr;
        }
    }
    return &s_entries;
}

// The library file given with --trevo-beside; empty without.
std::string& besideFile()
{
    static std::string s_file;
    return s_file;
}

// ---- the other process ---------------------------------------------------

struct PeerState {
    const TrevoEntries* bus = &kOwnEntries;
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
        peer->bus->send(peer->handle, &answer);
    } else if (frame->id == kStop) {
        std::lock_guard<std::mutex> lock(peer->mutex);
        peer->stop = true;
        peer->stopped.notify_all();
    } else if (peer->echo) {
        answer.id = kPong;
        peer->bus->send(peer->handle, &answer);
    } else if (++peer->received % kAckEvery == 0) {
        std::uint32_t drops = peer->bus->dropCount(peer->handle);
        answer.id = kAck;
        answer.length = 8;
        std::memcpy(answer.data, &peer->received, 4);
        std::memcpy(answer.data + 4, &drops, 4);
        peer->bus->send(peer->handle, &answer);
    }
}

// library: the file of the other build's libTrevo.so, or empty for this
// build's own.
int runPeer(const std::string& mode, const std::string& net, int core, const std::string& library)
{
    if (!pinTo(core)) {
        return 1;
    }
    static PeerState peer;
    if (!library.empty()) {
        peer.bus = besideEntries(library);
        if (peer.bus == nullptr) {
            return 1;
        }
    }
    peer.echo = mode == "echo";
    peer.handle = peer.bus->connect(net.c_str());
    if (peer.handle == TREVO_FAILURE) {
        return 1;
    }
    int32_t ok = 0;
    peer.bus->init(peer.handle, 125, 255, 255, peerReceive, &peer, nullptr, &ok);
    std::unique_lock<std::mutex> lock(peer.mutex);
    peer.stopped.wait_for(lock, std::chrono::seconds(300), [] { return peer.stop; });
    lock.unlock();
    peer.bus->disconnect(peer.handle);
    return 0;
}

// ---- this process's side of the bus ------------------------------------------

// library: as for runPeer; bus: its entries.
class BusPair {
public:
    BusPair(const char* mode, int peerCore, const TrevoEntries& bus = kOwnEntries, const std::string& library = {})
        : m_bus(bus)
    {
        m_net = "bench" + std::to_string(++s_serial);
        std::vector<std::string> words{"--trevo-peer", mode, m_net, std::to_string(peerCore)};
        if (!library.empty()) {
            words.push_back(library);
        }
        m_pid = spawnOwnProgram(words);
        if (m_pid == -1) {
            return;
        }
        m_handle = m_bus.connect(m_net.c_str());
        int32_t ok = 0;
        m_bus.init(m_handle, 125, 255, 255, receive, this, nullptr, &ok);
        // The peer may not be on the net yet: greet until it answers.
        TrevoFrame hello {kHello, 0, {}};
        auto deadline = Clock::now() + std::chrono::seconds(20);
        while (!m_welcomed.load() && Clock::now() < deadline) {
            m_bus.send(m_handle, &hello);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    ~BusPair()
    {
        TrevoFrame stop {kStop, 0, {}};
        m_bus.send(m_handle, &stop);
        m_bus.disconnect(m_handle);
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
        m_bus.send(m_handle, &m_ping);
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_done.wait_for(lock, std::chrono::seconds(60), [this] { return m_roundTripsLeft == 0; });
    }

    std::vector<std::int64_t> samples;

    // Sends count more frames and waits for their acknowledgement; the
    // sender waits for one, as the ring's does, when kWindow frames are
    // unacknowledged. False when the acknowledgements stopped.
    bool sendFrames(std::uint32_t count)
    {
        TrevoFrame frame{kData, 8, {}};
        const std::uint32_t target = m_sent + count;
        const auto deadline = Clock::now() + std::chrono::seconds(30);
        while (m_sent != target) {
            const std::uint32_t acked = m_acked.load(std::memory_order_acquire);
            if (m_sent - acked < kWindow) {
                std::memcpy(frame.data, &m_sent, 4);
                m_bus.send(m_handle, &frame);
                ++m_sent;
            } else if (!waitForAckBeyond(acked, deadline)) {
                return false;
            }
        }
        for (std::uint32_t acked = m_acked.load(); acked != target; acked = m_acked.load()) {
            if (!waitForAckBeyond(acked, deadline)) {
                return false;
            }
        }
        return true;
    }

    std::uint32_t peerDrops() const { return m_peerDrops.load(); }

private:
    // Waits until the acknowledged count is no longer count; false when the
    // deadline passed first.
    bool waitForAckBeyond(std::uint32_t count, Clock::time_point deadline)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_acknowledged.wait_until(lock, deadline, [&] { return m_acked.load() != count; });
    }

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
                self->m_bus.send(self->m_handle, &self->m_ping);
            }
        } else if (frame->id == kAck) {
            std::uint32_t count = 0;
            std::uint32_t drops = 0;
            std::memcpy(&count, frame->data, 4);
            std::memcpy(&drops, frame->data + 4, 4);
            self->m_peerDrops.store(drops);
            std::lock_guard<std::mutex> lock(self->m_mutex);
            self->m_acked.store(count, std::memory_order_release);
            self->m_acknowledged.notify_all();
        }
    }

    static int s_serial;
    const TrevoEntries& m_bus;
    std::string m_net;
    pid_t m_pid = -1;
    TrevoHandle m_handle = TREVO_FAILURE;
    std::atomic<bool> m_welcomed {false};
    TrevoFrame m_ping {kPing, 8, {1, 2, 3, 4, 5, 6, 7, 8}};
    Clock::time_point m_pingSent;
    std::mutex m_mutex;
    std::condition_variable m_done;
    std::condition_variable m_acknowledged;
    int m_roundTripsLeft = 0;
    std::uint32_t m_sent = 0;
    std::atomic<std::uint32_t> m_acked{0};
    std::atomic<std::uint32_t> m_peerDrops{0};
};

int BusPair::s_serial = 0;

// ---- pipe between two processes ---------------------------------------------------

class PipePair {
public:
    explicit PipePair(int peerCore)
    {
        int toChild[2];
        int toParent[2];
        if (pipe(toChild) != 0 || pipe(toParent) != 0) {
            return;
        }
        m_pid = fork();
        if (m_pid == 0) {
            if (!pinTo(peerCore)) {
                _exit(1);
            }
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

// ---- shared-memory rings between two processes ------------------------------------

// Frames from one process to the other: a queue of frames in shared memory
// and a futex word that its reader sleeps on, which the writer wakes when
// the reader said it sleeps. A spinning reader looks for a frame 50 µs
// before it sleeps.
struct RingLane {
    alignas(64) std::uint32_t head;
    alignas(64) std::uint32_t tail;
    alignas(64) std::uint32_t sleeping;
    std::uint32_t word;
    alignas(64) TrevoFrame frames[1024];
};

constexpr std::uint32_t kRingMask = 1023;
constexpr std::chrono::microseconds kRingSpin {50};

std::uint32_t ringLoad(const std::uint32_t& word)
{
    return __atomic_load_n(&word, __ATOMIC_SEQ_CST);
}

void ringPut(RingLane& lane, const TrevoFrame& frame)
{
    const std::uint32_t head = ringLoad(lane.head);
    lane.frames[head & kRingMask] = frame;
    __atomic_store_n(&lane.head, head + 1, __ATOMIC_SEQ_CST);
    if (ringLoad(lane.sleeping) != 0) {
        __atomic_fetch_add(&lane.word, 1U, __ATOMIC_SEQ_CST);
        syscall(SYS_futex, &lane.word, FUTEX_WAKE, 1, nullptr, nullptr, 0);
    }
}

bool ringHasFrame(const RingLane& lane)
{
    return ringLoad(lane.head) != ringLoad(lane.tail);
}

bool ringTryTake(RingLane& lane, TrevoFrame& frame)
{
    const std::uint32_t tail = ringLoad(lane.tail);
    if (ringLoad(lane.head) == tail) {
        return false;
    }
    frame = lane.frames[tail & kRingMask];
    __atomic_store_n(&lane.tail, tail + 1, __ATOMIC_SEQ_CST);
    return true;
}

void ringTake(RingLane& lane, TrevoFrame& frame, bool spin)
{
    while (!ringTryTake(lane, frame)) {
        if (spin) {
            const auto until = Clock::now() + kRingSpin;
            while (!ringHasFrame(lane) && Clock::now() < until) {
            }
            if (ringHasFrame(lane)) {
                continue;
            }
        }
        const std::uint32_t ticket = ringLoad(lane.word);
        __atomic_store_n(&lane.sleeping, 1U, __ATOMIC_SEQ_CST);
        if (!ringHasFrame(lane)) {
            syscall(SYS_futex, &lane.word, FUTEX_WAIT, ticket, nullptr, nullptr, 0);
        }
        __atomic_store_n(&lane.sleeping, 0U, __ATOMIC_SEQ_CST);
    }
}

// The two lanes and the other process, forked on its core: it echoes each
// frame (kPing) or counts them (kData) and acknowledges every kAckEvery-th
// with the count, and ends with kStop.
class RingPair {
public:
    RingPair(bool spin, int peerCore) : m_spin(spin)
    {
        void* memory = mmap(nullptr, sizeof(Lanes), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) {
            return;
        }
        m_lanes = new (memory) Lanes {};
        m_pid = fork();
        if (m_pid == 0) {
            _exit(pinTo(peerCore) ? serve() : 1);
        }
    }

    ~RingPair()
    {
        if (m_pid > 0) {
            send(TrevoFrame {kStop, 0, {}});
            int status = 0;
            waitpid(m_pid, &status, 0);
        }
        if (m_lanes != nullptr) {
            munmap(m_lanes, sizeof(Lanes));
        }
    }

    bool ready() const { return m_pid > 0; }
    void send(const TrevoFrame& frame) { ringPut(m_lanes->out, frame); }
    void take(TrevoFrame& frame) { ringTake(m_lanes->in, frame, m_spin); }
    bool tryTake(TrevoFrame& frame) { return ringTryTake(m_lanes->in, frame); }

private:
    struct Lanes {
        RingLane out;
        RingLane in;
    };

    int serve()
    {
        std::uint32_t count = 0;
        TrevoFrame frame {};
        while (true) {
            ringTake(m_lanes->out, frame, m_spin);
            if (frame.id == kStop) {
                return 0;
            }
            if (frame.id == kPing) {
                frame.id = kPong;
                ringPut(m_lanes->in, frame);
            } else if (++count % kAckEvery == 0) {
                frame.id = kAck;
                std::memcpy(frame.data, &count, 4);
                ringPut(m_lanes->in, frame);
            }
        }
    }

    bool m_spin;
    Lanes* m_lanes = nullptr;
    pid_t m_pid = -1;
};

// ---- benchmarks -------------------------------------------------------------------

// Runs body(peerCore) with this thread pinned for the benchmark's cores (its
// first argument, 1 or 2); skips the benchmark when there are too few.
template <typename Body>
void runPinned(benchmark::State& state, Body body)
{
    Pinning pinning(static_cast<int>(state.range(0)));
    if (!pinning.pinned()) {
        state.SkipWithError("too few cores");
        return;
    }
    body(pinning.peerCore());
}

// Runs body(pair) on the pair that make(peerCore) starts, pinned as by
// runPinned; skips the benchmark with notReady when the pair does not come up.
template <typename Make, typename Body>
void runOnPair(benchmark::State& state, const char* notReady, Make make, Body body)
{
    runPinned(state, [&](int peerCore) {
        auto pair = make(peerCore);
        if (!pair.ready()) {
            state.SkipWithError(notReady);
            return;
        }
        body(pair);
    });
}

// Runs block() once an iteration, each worth items; false (the benchmark
// skipped with broke) when a block failed.
template <typename Block>
bool runBlocks(benchmark::State& state, std::int64_t items, const char* broke, Block block)
{
    for (auto _ : state) {
        if (!block()) {
            state.SkipWithError(broke);
            return false;
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * items);
    return true;
}

// Times kRoundTrips calls of roundTrip() an iteration and reports their
// percentiles; a roundTrip() that returns false skips the benchmark with broke.
template <typename RoundTrip>
void timeRoundTrips(benchmark::State& state, const char* broke, RoundTrip roundTrip)
{
    std::vector<std::int64_t> samples;
    samples.reserve(kRoundTrips);
    const bool ran = runBlocks(state, kRoundTrips, broke, [&] {
        for (int i = 0; i < kRoundTrips; ++i) {
            auto start = Clock::now();
            if (!roundTrip()) {
                return false;
            }
            samples.push_back(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count());
        }
        return true;
    });
    if (ran) {
        reportPercentiles(state, samples);
    }
}

// Each benchmark's argument is the number of cores (1 or 2).
void BM_PipeRoundTrip(benchmark::State& state)
{
    runPinned(state, [&](int peerCore) {
        PipePair pipes(peerCore);
        char record[sizeof(TrevoFrame)] = {'E'};
        timeRoundTrips(state, "pipe broke", [&] { return pipes.exchange(record, true); });
    });
}

// The second argument: 1 for the ring whose receivers spin, 0 for the one
// whose receivers sleep at once.
void BM_RingRoundTrip(benchmark::State& state)
{
    auto makeRing = [&](int peerCore) { return RingPair(state.range(1) != 0, peerCore); };
    runOnPair(state, "no ring", makeRing, [&](RingPair& ring) {
        TrevoFrame frame{kPing, 8, {1, 2, 3, 4, 5, 6, 7, 8}};
        timeRoundTrips(state, "ring broke", [&] {
            frame.id = kPing;
            ring.send(frame);
            ring.take(frame);
            return true;
        });
    });
}

// The round trips run between the two receive callbacks: each pong sends the
// next ping, as the pipe's reader answers at once.
void BM_TrevoRoundTrip(benchmark::State& state)
{
    auto makeBus = [](int peerCore) { return BusPair("echo", peerCore); };
    runOnPair(state, "peer did not join", makeBus, [&](BusPair& bus) {
        if (runBlocks(state, kRoundTrips, "pong lost", [&] { return bus.pingPong(kRoundTrips); })) {
            reportPercentiles(state, bus.samples);
        }
    });
}

void BM_PipeThroughput(benchmark::State& state)
{
    runPinned(state, [&](int peerCore) {
        PipePair pipes(peerCore);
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
    });
}

// Arguments as for BM_RingRoundTrip. The sender takes the acknowledgements
// as they come and waits for one (as its ring's receivers wait) only when
// kWindow frames are unacknowledged.
void BM_RingThroughput(benchmark::State& state)
{
    auto makeRing = [&](int peerCore) { return RingPair(state.range(1) != 0, peerCore); };
    runOnPair(state, "no ring", makeRing, [&](RingPair& ring) {
        TrevoFrame frame{kData, 8, {}};
        TrevoFrame ack{};
        std::uint32_t sent = 0;
        std::uint32_t acked = 0;
        auto takeAck = [&] { std::memcpy(&acked, ack.data, 4); };
        for (auto _ : state) {
            const std::uint32_t target = sent + kFramesPerRun;
            while (sent != target) {
                if (sent - acked < kWindow) {
                    frame.id = kData;
                    std::memcpy(frame.data, &sent, 4);
                    ring.send(frame);
                    ++sent;
                    if (ring.tryTake(ack)) {
                        takeAck();
                    }
                } else {
                    ring.take(ack);
                    takeAck();
                }
            }
            while (acked != target) {
                ring.take(ack);
                takeAck();
            }
        }
        state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kFramesPerRun);
    });
}

void BM_TrevoThroughput(benchmark::State& state)
{
    auto makeBus = [](int peerCore) { return BusPair("count", peerCore); };
    runOnPair(state, "peer did not join", makeBus, [&](BusPair& bus) {
        if (runBlocks(state, kFramesPerRun, "acknowledgements stopped",
                      [&] { return bus.sendFrames(kFramesPerRun); })) {
            state.counters["peer_drops"] = bus.peerDrops();
        }
    });
}

// ---- this build beside another ----------------------------------------------------

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs kBesideRounds rounds of one block with this build's bus and one with
// the other's, in turn which goes first; measure gives a block's figure, or
// a negative one when the block failed. Sets the counters "this", "beside"
// (the medians of the blocks' figures) and "ratio_median" and
// "ratio_geomean" of this build's figure to the other's in each round.
template <typename Measure>
void runBeside(benchmark::State& state, const char* mode, Measure measure)
{
    runPinned(state, [&](int peerCore) {
        const TrevoEntries* beside = besideEntries(besideFile());
        if (beside == nullptr) {
            state.SkipWithError("the other library did not load");
            return;
        }
        BusPair own(mode, peerCore);
        BusPair other(mode, peerCore, *beside, besideFile());
        if (!own.ready() || !other.ready()) {
            state.SkipWithError("peer did not join");
            return;
        }
        std::vector<double> ours;
        std::vector<double> theirs;
        std::vector<double> ratios;
        for (auto _ : state) {
            for (int round = 0; round < kBesideRounds; ++round) {
                const bool ownFirst = round % 2 == 0;
                const double first = measure(ownFirst ? own : other);
                const double second = measure(ownFirst ? other : own);
                if (first < 0 || second < 0) {
                    state.SkipWithError("a block failed");
                    return;
                }
                ours.push_back(ownFirst ? first : second);
                theirs.push_back(ownFirst ? second : first);
                ratios.push_back(ours.back() / theirs.back());
            }
        }
        double logSum = 0;
        for (double ratio : ratios) {
            logSum += std::log(ratio);
        }
        state.counters["this"] = median(ours);
        state.counters["beside"] = median(theirs);
        state.counters["ratio_median"] = median(ratios);
        state.counters["ratio_geomean"] = std::exp(logSum / static_cast<double>(ratios.size()));
    });
}

// Frames per second (millions) of each block.
void BM_TrevoThroughputBeside(benchmark::State& state)
{
    runBeside(state, "count", [](BusPair& bus) {
        const auto start = Clock::now();
        if (!bus.sendFrames(kBesideFrames)) {
            return -1.0;
        }
        return kBesideFrames / std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    });
}

// The median round trip (µs) of each block.
void BM_TrevoRoundTripBeside(benchmark::State& state)
{
    runBeside(state, "echo", [](BusPair& bus) {
        if (!bus.pingPong(kBesideRoundTrips)) {
            return -1.0;
        }
        std::sort(bus.samples.begin(), bus.samples.end());
        return static_cast<double>(bus.samples[bus.samples.size() / 2]) / 1000.0;
    });
}

BENCHMARK(BM_PipeRoundTrip)->ArgName("cores")->Arg(1)->Arg(2)->Iterations(1)->UseRealTime();
BENCHMARK(BM_RingRoundTrip)->ArgNames({"cores", "spin"})->ArgsProduct({{1, 2}, {0, 1}})->Iterations(1)->UseRealTime();
BENCHMARK(BM_TrevoRoundTrip)->ArgName("cores")->Arg(1)->Arg(2)->Iterations(1)->UseRealTime();
BENCHMARK(BM_PipeThroughput)->ArgName("cores")->Arg(1)->Arg(2)->Iterations(5)->UseRealTime();
BENCHMARK(BM_RingThroughput)->ArgNames({"cores", "spin"})->ArgsProduct({{1, 2}, {0, 1}})->Iterations(5)->UseRealTime();
BENCHMARK(BM_TrevoThroughput)->ArgName("cores")->Arg(1)->Arg(2)->Iterations(5)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    if ((argc == 5 || argc == 6) && std::strcmp(argv[1], "--trevo-peer") == 0) {
        return runPeer(argv[2], argv[3], std::atoi(argv[4]), argc == 6 ? argv[5] : "");
    }
    constexpr char kBeside[] = "--trevo-beside=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kBeside, sizeof kBeside - 1) == 0) {
            besideFile() = argv[i] + sizeof kBeside - 1;
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            break;
        }
    }
    if (!besideFile().empty()) {
        benchmark::RegisterBenchmark("BM_TrevoRoundTripBeside", BM_TrevoRoundTripBeside)
            ->ArgName("cores")
            ->Arg(1)
            ->Arg(2)
            ->Iterations(1)
            ->UseRealTime();
        benchmark::RegisterBenchmark("BM_TrevoThroughputBeside", BM_TrevoThroughputBeside)
            ->ArgName("cores")
            ->Arg(1)
            ->Arg(2)
            ->Iterations(1)
            ->UseRealTime();
    }
    std::string space = "trevo-bench-" + std::to_string(getpid());
    setenv("TREVO_NAMESPACE", space.c_str(), 1);
    allowedCores();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shm_unlink(("/" + space + ".TrevoNets").c_str());
    return 0;
}
