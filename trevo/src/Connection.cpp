#include "Connection.h"

#include "CpuRelax.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <sched.h>
#include <system_error>
#include <thread>
#include <unistd.h>

// GCC tells a ThreadSanitizer build by __SANITIZE_THREAD__, Clang (up to
// version 14) only by __has_feature(thread_sanitizer).
#if defined(__SANITIZE_THREAD__)
#define TREVO_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TREVO_THREAD_SANITIZER 1
#endif
#endif

#if defined(TREVO_THREAD_SANITIZER)
// The ThreadSanitizer runtime's annotations of an order it cannot see.
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#endif

namespace trevo {

namespace {

// Every connection maps the net's block on its own, so two connections of
// one process reach the same queues and net mutex at two addresses, and
// ThreadSanitizer, which tells memory by address, sees no order between a
// frame's send and its receipt. In that build each send releases the
// address of every other queue of the net slot, and each receipt acquires
// its own queue's: what the sender did before the send is ordered before
// what the receiver does with the frame, as the bus orders it, and a
// receiver is not ordered after its own connection's sends, which never
// reach its queue. Elsewhere both are empty.
#if defined(TREVO_THREAD_SANITIZER)
char g_queueOrder[TREVO_MAX_NETS][TREVO_MAX_CONNECTIONS];

void frameSent(int slot, int senderQueue)
{
    for (int q = 0; q < TREVO_MAX_CONNECTIONS; ++q) {
        if (q != senderQueue) {
            __tsan_release(&g_queueOrder[slot][q]);
        }
    }
}

void framesTaken(int slot, int queue)
{
    __tsan_acquire(&g_queueOrder[slot][queue]);
}
#else
void frameSent(int, int) {}
void framesTaken(int, int) {}
#endif

constexpr std::size_t kBatch = 64;
constexpr std::chrono::milliseconds kReceiverSleep {200};
constexpr std::chrono::milliseconds kStopWait {2000};
// Frames often come in quick succession (an answer, the rest of a burst): the
// receiver looks for the next one up to kSpinBeforeSleep before it sleeps,
// but only where that can pay off:
// - while traffic is dense, that is while its last spin found a frame or its
//   last sleep ended within kDenseGap: sparse traffic costs no spinning;
// - when the last sender to its queue ran on another core: a sender on this
//   core cannot answer while the receiver holds the core;
// - while the net's other receivers make progress: frames that wait kStall
//   untaken for a receiver that is awake say that it does not run beside
//   this one (it may be waiting for this very core), and the receiver
//   sleeps at once and gives its core away. A receiver that sleeps or has
//   just been woken is given the whole spin: its wake-up takes its time.
constexpr std::chrono::microseconds kSpinBeforeSleep {50};
constexpr std::chrono::microseconds kDenseGap {25};
constexpr std::chrono::microseconds kStall {5};

bool peerOnAnotherCore(const NetBlock& block, int queue)
{
    const int sender = block.senderCore(queue);
    return sender < 0 || sender != sched_getcpu();
}

bool spinFor(NetBlock& block, int queue, const std::atomic<bool>& stopping)
{
    const auto start = std::chrono::steady_clock::now();
    auto progress = start;
    std::uint32_t taken = block.awakeBacklog(queue).taken;
    auto now = start;
    do {
        for (int i = 0; i < 64; ++i) {
            if (block.hasFrames(queue) || stopping) {
                return true;
            }
            cpuRelax();
        }
        now = std::chrono::steady_clock::now();
        const NetBlock::Backlog backlog = block.awakeBacklog(queue);
        if (backlog.waiting == 0 || backlog.taken != taken) {
            taken = backlog.taken;
            progress = now;
        } else if (now - progress >= kStall) {
            return false;
        }
    } while (now - start < kSpinBeforeSleep);
    return false;
}

// The most frames a receiver keeps in its backlog: past that its queue
// fills again, and a send waiting for it finds it stalled in the end.
constexpr std::size_t kBacklogLimit = 64 * TREVO_QUEUE_FRAMES;

// A send that finds a live receiver's queue full waits for room, polling
// in steps of kRoomPoll, while the receiver takes frames or its callbacks
// return (it may be amid a batch of callbacks that each wait for room
// elsewhere); one that does neither for kStallLimit is stalled, and the
// send drops its frame for it. Two callbacks that wait for each other's
// queue do neither. A receiver that shows no progress for kLivenessPoll is
// checked for its process, so that one that has ended is taken off the net
// at once instead of after the stall limit: the senders that wait for it
// meanwhile take nothing themselves, and others would find them stalled.
// A send from a receive callback on its own connection keeps its receiver
// taking frames while it waits (drain): two callbacks that answer into
// each other's full queue then make room for each other instead of
// waiting each other out.
constexpr std::chrono::microseconds kRoomPoll{100};
constexpr std::chrono::milliseconds kLivenessPoll{2};
constexpr std::chrono::milliseconds kStallLimit{TREVO_STALL_LIMIT_MS};

// The queue a send waits for, its receiver's progress and when that last
// moved: kept over the send's tries, so that a queue filled again by other
// senders before this one's try costs no more than one stall limit.
struct RoomWait {
    int queue = -1;
    std::uint32_t progress = 0;
    std::chrono::steady_clock::time_point moved;
    std::chrono::steady_clock::time_point checked; // last look at the receiver's process
};

// True once the queue has room; false when its receiver showed no progress
// for kStallLimit or its process has ended.
template <class Drain>
bool waitForRoom(const NetBlock& block, int queue, RoomWait& wait, Drain drain)
{
    auto now = std::chrono::steady_clock::now();
    if (wait.queue != queue) {
        wait = RoomWait{queue, block.progress(queue), now, now};
    }
    while (!block.hasRoom(queue)) {
        const std::uint32_t progress = block.progress(queue);
        if (progress != wait.progress) {
            wait.progress = progress;
            wait.moved = now;
            wait.checked = now;
        } else if (now - wait.moved >= kStallLimit) {
            return false;
        } else if (now - wait.checked >= kLivenessPoll) {
            if (block.receiverEnded(queue)) {
                return false;
            }
            wait.checked = now;
        }
        drain();
        if (block.hasRoom(queue)) {
            break;
        }
        std::this_thread::sleep_for(kRoomPoll);
        now = std::chrono::steady_clock::now();
    }
    return true;
}

}  // namespace

Connection::Connection(std::uint16_t handle, int slot, std::shared_ptr<NetBlock> block)
    : m_handle(handle), m_slot(slot), m_block(std::move(block))
{
}

bool Connection::startReceiver()
{
    auto self = shared_from_this();
    try {
        m_thread = std::thread([self] { self->receive(); });
    } catch (const std::system_error&) {
        return false;
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_threadUp; });
    return true;
}

void Connection::init(TrevoReceiveCallback receive, void* clientData, TrevoErrorCallback error,
                      std::uint8_t byteA, std::uint8_t byteB)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_receive = receive;
    m_clientData = clientData;
    m_error = error;
    m_byteA = byteA;
    m_byteB = byteB;
    m_started = true;
    m_inits.fetch_add(1, std::memory_order_release);
    m_changed.notify_all();
}

void* Connection::clientData() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_clientData;
}

std::int32_t Connection::send(const TrevoFrame& frame)
{
    RoomWait wait;
    int stalled = -1;
    while (true) {
        NetLock lock(*m_block);
        if (!lock.held()) {
            reportError();
            return TREVO_FAILURE;
        }
        std::uint32_t sleepers = 0;
        frameSent(m_slot, m_queue);
        const NetBlock::Sent sent = m_block->send(frame, m_queue, sched_getcpu(), stalled, sleepers);
        if (!lock.unlock()) {
            reportError();
        }
        if (sent.fullQueue < 0) {
            // A queue given up meanwhile and taken by another connection is
            // woken for nothing: its receiver finds no frame and sleeps again.
            m_block->wakeQueues(sleepers);
            return sent.complete ? 0 : TREVO_FAILURE;
        }
        // Only the receiver thread itself, amid a callback, sets its id here.
        const bool fromOwnCallback = m_callbackThread.load(std::memory_order_relaxed) == ::gettid();
        const auto drain = [this, fromOwnCallback] {
            if (fromOwnCallback) {
                takeIntoBacklog();
            }
        };
        stalled = waitForRoom(*m_block, sent.fullQueue, wait, drain) ? -1 : sent.fullQueue;
    }
}

std::uint32_t Connection::dropCount() const
{
    return m_queue >= 0 ? m_block->dropped(m_queue) : 0;
}

void Connection::reportError()
{
    TrevoErrorCallback error;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        error = m_error;
    }
    if (error != nullptr) {
        error(TREVO_ERROR_LOCK);
    }
}

void Connection::stopReceiver()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_changed.notify_all();
    }
    // A take is a few copies: the receiver that is in one ends it at once
    // unless it has lost its core.
    while (m_taking.load()) {
        std::this_thread::yield();
    }
    if (m_queue >= 0) {
        m_block->wake(m_queue);
    }
    if (!m_thread.joinable()) {
        return;
    }
    if (m_thread.get_id() == std::this_thread::get_id()) {
        m_thread.detach();
        return;
    }
    bool ended;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ended = m_changed.wait_for(lock, kStopWait, [this] { return m_threadEnded; });
    }
    if (ended) {
        m_thread.join();
    } else {
        m_thread.detach();
    }
}

void Connection::receive()
{
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_threadId = static_cast<std::uint32_t>(::gettid());
        m_threadUp = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_started || m_stopping; });
    }
    const pid_t self = ::gettid();
    TrevoFrame frames[kBatch];
    bool dense = true;
    std::uint32_t inits = 0;
    TrevoReceiveCallback receive = nullptr;
    void* clientData = nullptr;
    // The frames of the last batch leave the pending count at the next look
    // at the queue, after their callbacks: the count lies on the line that
    // every send writes, which would otherwise lie on each frame's way to
    // its callback. A stopped receiver leaves them to the removal of its
    // connection, which counts them off with the rest of its queue.
    std::uint32_t taken = 0;
    while (true) {
        // m_taking before m_stopping, as stopReceiver() sets them the other
        // way round: one of the two sees the other's.
        m_taking.store(true);
        if (m_stopping) {
            m_taking.store(false);
            break;
        }
        if (taken != 0) {
            m_block->countTaken(m_queue, taken);
            taken = 0;
        }
        std::size_t count = 0;
        if (!m_backlog.empty()) {
            m_taking.store(false, std::memory_order_release);
            count = takeFromBacklog(frames, kBatch);
        } else {
            const std::uint32_t ticket = m_block->wakeTicket(m_queue);
            count = m_block->take(m_queue, frames, kBatch, taken);
            m_taking.store(false, std::memory_order_release);
            if (taken == 0) {
                if (!dense || !peerOnAnotherCore(*m_block, m_queue) || !spinFor(*m_block, m_queue, m_stopping)) {
                    const auto asleep = std::chrono::steady_clock::now();
                    m_block->sleep(m_queue, ticket, kReceiverSleep);
                    dense = std::chrono::steady_clock::now() - asleep < kDenseGap;
                }
                continue;
            }
            framesTaken(m_slot, m_queue);
        }
        if (m_inits.load(std::memory_order_acquire) != inits) {
            std::lock_guard<std::mutex> lock(m_mutex);
            inits = m_inits.load(std::memory_order_relaxed);
            receive = m_receive;
            clientData = m_clientData;
        }
        for (std::size_t i = 0; i < count && !m_stopping && receive != nullptr; ++i) {
            m_callbackThread.store(self, std::memory_order_relaxed);
            receive(&frames[i], clientData);
            m_callbackThread.store(0, std::memory_order_relaxed);
            // Not once stopped: the queue may be another connection's by then.
            if (!m_stopping) {
                m_block->callbackReturned(m_queue);
            }
        }
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_threadEnded = true;
    m_changed.notify_all();
}

void Connection::takeIntoBacklog()
{
    if (m_backlog.size() >= kBacklogLimit) {
        return;
    }
    m_taking.store(true);
    if (m_stopping) {
        m_taking.store(false);
        return;
    }
    TrevoFrame frames[kBatch];
    std::uint32_t taken = 0;
    const std::size_t count = m_block->take(m_queue, frames, std::min(kBatch, kBacklogLimit - m_backlog.size()), taken);
    if (taken != 0) {
        m_block->countTaken(m_queue, taken);
    }
    m_taking.store(false, std::memory_order_release);
    if (taken != 0) {
        framesTaken(m_slot, m_queue);
        m_backlog.insert(m_backlog.end(), frames, frames + count);
    }
}

std::size_t Connection::takeFromBacklog(TrevoFrame* out, std::size_t max)
{
    const std::size_t count = std::min(max, m_backlog.size());
    std::copy_n(m_backlog.begin(), count, out);
    m_backlog.erase(m_backlog.begin(), m_backlog.begin() + static_cast<std::ptrdiff_t>(count));
    return count;
}

}  // namespace trevo
