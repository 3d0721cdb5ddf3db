#include "NetBlock.h"

#include "Futex.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <sched.h>

namespace trevo {

namespace {

constexpr std::uint32_t kBlockMagic = 0x54524E42;  // "BNRT"
constexpr std::uint32_t kBlockVersion = 2;
constexpr std::uint32_t kQueueMask = TREVO_QUEUE_FRAMES - 1;
constexpr std::chrono::milliseconds kNetLockLimit {2000};
// A full queue's process is checked at most this often.
constexpr std::int32_t kLivenessCheckMs = 50;
// The states of a queue's sleeping word.
constexpr std::uint32_t kAwake = 0;
constexpr std::uint32_t kAsleep = 1;  // about to sleep or sleeping
constexpr std::uint32_t kWoken = 2;   // woken by a sender and not yet running

std::uint32_t nowMs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint32_t>(now.tv_sec) * 1000U + static_cast<std::uint32_t>(now.tv_nsec / 1000000);
}

std::uint32_t load(const std::uint32_t& word, int order = __ATOMIC_SEQ_CST)
{
    return __atomic_load_n(&word, order);
}

void store(std::uint32_t& word, std::uint32_t value, int order = __ATOMIC_SEQ_CST)
{
    __atomic_store_n(&word, value, order);
}

// The connection count and the entries' queues are written under the net
// mutex; their readers load them once (clients(), queueOf()), and the stores
// are atomic as those loads are.
void storeRelaxed(std::int32_t& word, std::int32_t value)
{
    __atomic_store_n(&word, value, __ATOMIC_RELAXED);
}

std::uint32_t queued(const ReceiveQueue& queue)
{
    return load(queue.head, __ATOMIC_RELAXED) - load(queue.tail, __ATOMIC_ACQUIRE);
}

// A queue never holds more than its size; more means that its head or tail
// was overwritten, and is counted as a full queue.
std::int32_t bounded(std::uint32_t frames)
{
    return static_cast<std::int32_t>(std::min<std::uint32_t>(frames, TREVO_QUEUE_FRAMES));
}

// The frames of a queue in the pending count: those queued and those taken
// that its receiver has not yet counted off.
std::int32_t pendingOf(const ReceiveQueue& queue)
{
    return bounded(load(queue.head, __ATOMIC_RELAXED) - load(queue.counted, __ATOMIC_ACQUIRE));
}

}  // namespace

std::shared_ptr<NetBlock> NetBlock::create(const ObjectNames& names, int slot)
{
    unlink(names, slot);
    auto memory = SharedMemory::open(names.netBlock(slot), sizeof(NetBlockLayout), SharedMemory::Mode::CreateNew);
    if (!memory || !memory->lockShared()) {
        return nullptr;
    }
    auto* layout = static_cast<NetBlockLayout*>(memory->data());
    if (!initRobustMutex(&layout->mutex)) {
        return nullptr;
    }
    layout->version = kBlockVersion;
    store(layout->magic, kBlockMagic);
    return std::shared_ptr<NetBlock>(new NetBlock(std::move(memory)));
}

std::shared_ptr<NetBlock> NetBlock::openExisting(const ObjectNames& names, int slot, Absence* absence)
{
    auto tell = [absence](Absence value) {
        if (absence != nullptr) {
            *absence = value;
        }
    };
    tell(Absence::Unusable);
    SharedMemory::Failure failure = SharedMemory::Failure::None;
    auto memory = SharedMemory::open(names.netBlock(slot), sizeof(NetBlockLayout), SharedMemory::Mode::OpenExisting,
                                     &failure);
    if (!memory) {
        if (failure == SharedMemory::Failure::Missing) {
            tell(Absence::Missing);
        } else if (failure == SharedMemory::Failure::Empty) {
            tell(Absence::Unfinished);
        }
        return nullptr;
    }
    auto* layout = static_cast<NetBlockLayout*>(memory->data());
    std::uint32_t magic = load(layout->magic);
    std::uint32_t version = load(layout->version);
    if (magic != kBlockMagic || version != kBlockVersion) {
        // create() gives the block its size, then its version and last its
        // magic; a block still without both was left by a creator that ended.
        if (magic == 0 && version == 0) {
            tell(Absence::Unfinished);
        }
        return nullptr;
    }
    if (!memory->lockShared()) {
        return nullptr;
    }
    return std::shared_ptr<NetBlock>(new NetBlock(std::move(memory)));
}

void NetBlock::unlink(const ObjectNames& names, int slot)
{
    SharedMemory::unlink(names.netBlock(slot));
}

bool NetBlock::isUnused(const ObjectNames& names, int slot)
{
    return SharedMemory::isUnused(names.netBlock(slot));
}

NetBlock::NetBlock(std::unique_ptr<SharedMemory> memory)
    : m_memory(std::move(memory)), m_layout(static_cast<NetBlockLayout*>(m_memory->data()))
{
}

bool NetBlock::isBlockOf(const ObjectNames& names, int slot) const
{
    return m_memory->isNamed(names.netBlock(slot));
}

int NetBlock::addConnection(std::uint16_t handle, std::uint32_t threadId, const ProcessIdentity& process)
{
    NetBlockLayout& b = *m_layout;
    int count = clients();
    if (count < 0 || count >= TREVO_MAX_CONNECTIONS) {
        return -1;
    }
    for (int q = 0; q < TREVO_MAX_CONNECTIONS; ++q) {
        ReceiveQueue& queue = b.queues[q];
        if (load(queue.used, __ATOMIC_RELAXED) != 0) {
            continue;
        }
        queue.pid = process.pid;
        queue.startTime = process.startTime;
        queue.handle = handle;
        store(queue.head, 0);
        queue.knownTail = 0;
        store(queue.tail, 0);
        store(queue.counted, 0);
        store(queue.returned, 0);
        store(queue.dropped, 0);
        queue.lastCheckMs = 0;
        queue.stalledFor = 0;
        queue.stalledTail = 0;
        store(queue.sleeping, kAwake);
        store(queue.senderCore, 0);
        store(queue.used, 1, __ATOMIC_RELAXED);
        b.handles[count] = handle;
        b.threadIds[count] = threadId;
        storeRelaxed(b.queueOf[count], q);
        storeRelaxed(b.clients, count + 1);
        return q;
    }
    return -1;
}

int NetBlock::queueOf(int entry) const
{
    // Read once: the value that is checked is the value that is used.
    std::int32_t q = __atomic_load_n(&m_layout->queueOf[entry], __ATOMIC_RELAXED);
    return q >= 0 && q < TREVO_MAX_CONNECTIONS ? q : -1;
}

bool NetBlock::removeAt(int entry, int queue)
{
    NetBlockLayout& b = *m_layout;
    int count = clients();
    if (entry >= count) {
        return false;
    }
    ReceiveQueue& removed = b.queues[queue];
    __atomic_fetch_sub(&b.pending, pendingOf(removed), __ATOMIC_SEQ_CST);
    store(removed.used, 0, __ATOMIC_RELAXED);
    int last = count - 1;
    b.handles[entry] = b.handles[last];
    b.threadIds[entry] = b.threadIds[last];
    storeRelaxed(b.queueOf[entry], b.queueOf[last]);
    storeRelaxed(b.clients, last);
    return true;
}

bool NetBlock::removeConnection(int queue)
{
    int count = clients();
    for (int k = 0; k < count; ++k) {
        if (queueOf(k) == queue) {
            return removeAt(k, queue);
        }
    }
    return false;
}

void NetBlock::removeEndedConnections()
{
    int count = clients();
    for (int k = 0; k < count;) {
        int q = queueOf(k);
        if (q >= 0) {
            const ReceiveQueue& queue = m_layout->queues[q];
            if (!isAlive(ProcessIdentity {queue.pid, queue.startTime}) && removeAt(k, q)) {
                --count;
                continue;
            }
        }
        ++k;
    }
}

int NetBlock::clients() const
{
    std::int32_t count = __atomic_load_n(&m_layout->clients, __ATOMIC_RELAXED);
    return count >= 0 && count <= TREVO_MAX_CONNECTIONS ? count : -1;
}

bool NetBlock::queueOwnerEnded(ReceiveQueue& queue, bool checkNow)
{
    std::uint32_t now = nowMs();
    if (!checkNow && queue.lastCheckMs != 0 && static_cast<std::int32_t>(now - queue.lastCheckMs) < kLivenessCheckMs) {
        return false;
    }
    queue.lastCheckMs = now != 0 ? now : 1;
    return !isAlive(ProcessIdentity {queue.pid, queue.startTime});
}

static_assert(TREVO_MAX_CONNECTIONS <= 32, "a bit of the sleepers word for each queue");

bool NetBlock::isFull(ReceiveQueue& queue)
{
    const std::uint32_t head = load(queue.head, __ATOMIC_RELAXED);
    if (head - queue.knownTail >= TREVO_QUEUE_FRAMES) {
        queue.knownTail = load(queue.tail, __ATOMIC_ACQUIRE);
    }
    return head - queue.knownTail >= TREVO_QUEUE_FRAMES;
}

int NetBlock::queueToWaitFor(int& count, int senderQueue, int stalledQueue)
{
    NetBlockLayout& b = *m_layout;
    const std::uint32_t self = senderQueue >= 0 ? 1U << senderQueue : 0U;
    // First the full queues, before the frame enters any: the ended
    // receivers' go, the stalled ones' drop it, and a live receiver's
    // makes the sender wait for room, so that every queue gets the frame
    // at once and every receiver sees the net's frames in one order.
    for (int k = 0; k < count;) {
        const int q = queueOf(k);
        if (q < 0 || q == senderQueue || !isFull(b.queues[q])) {
            ++k;
            continue;
        }
        ReceiveQueue& queue = b.queues[q];
        if (queueOwnerEnded(queue, q == stalledQueue) && removeAt(k, q)) {
            --count;
            continue;
        }
        // Each sender waits for a stalled receiver once: a mark that one
        // sender set does not make the others drop at once, since the
        // receiver may be a callback that waited for that very sender.
        if (queue.stalledTail != queue.knownTail) {
            queue.stalledFor = 0;
        }
        if (q == stalledQueue) {
            queue.stalledFor |= self;
            queue.stalledTail = queue.knownTail;
        } else if ((queue.stalledFor & self) == 0) {
            return q;
        }
        ++k;
    }
    return -1;
}

NetBlock::Sent NetBlock::send(const TrevoFrame& frame, int senderQueue, int senderCore, int stalledQueue,
                              std::uint32_t& sleepers)
{
    const std::uint32_t core = senderCore >= 0 ? static_cast<std::uint32_t>(senderCore) + 1 : 0;
    sleepers = 0;
    NetBlockLayout& b = *m_layout;
    int count = clients();
    if (count < 0) {
        return {false, -1};
    }
    // No queue can be full while fewer frames are pending than a queue
    // holds: the count covers every frame queued and not yet taken.
    if (__atomic_load_n(&b.pending, __ATOMIC_RELAXED) >= TREVO_QUEUE_FRAMES) {
        const int full = queueToWaitFor(count, senderQueue, stalledQueue);
        if (full >= 0) {
            return {true, full};
        }
    }
    bool complete = true;
    std::int32_t added = 0;
    for (int k = 0; k < count; ++k) {
        const int q = queueOf(k);
        if (q < 0) {
            complete = false;
            continue;
        }
        ReceiveQueue& queue = b.queues[q];
        if (q == senderQueue) {
            continue;
        }
        if (isFull(queue)) {
            __atomic_fetch_add(&queue.dropped, 1U, __ATOMIC_RELAXED);
            continue;
        }
        const std::uint32_t head = load(queue.head, __ATOMIC_RELAXED);
        queue.frames[head & kQueueMask] = frame;
        if (load(queue.senderCore, __ATOMIC_RELAXED) != core) {
            store(queue.senderCore, core, __ATOMIC_RELAXED);
        }
        store(queue.head, head + 1);
        ++added;
        // Only the first sender to find the receiver asleep wakes it: the
        // others of the frames that come before it runs make no system call.
        std::uint32_t state = load(queue.sleeping);
        if (state != kAwake && state != kWoken &&
            __atomic_compare_exchange_n(&queue.sleeping, &state, kWoken, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST)) {
            sleepers |= 1U << q;
        }
    }
    // The frame in flight and the pending count after the queues: their
    // line is the one that the last sender wrote, and its way here does not
    // hold up the receivers.
    b.id = frame.id;
    b.length = frame.length;
    std::memcpy(b.data, frame.data, frame.length);
    __atomic_fetch_add(&b.pending, added, __ATOMIC_SEQ_CST);
    return {complete, -1};
}

void NetBlock::repair()
{
    NetBlockLayout& b = *m_layout;
    int count = std::clamp(__atomic_load_n(&b.clients, __ATOMIC_RELAXED), 0, TREVO_MAX_CONNECTIONS);
    bool referenced[TREVO_MAX_CONNECTIONS] = {};
    for (int k = 0; k < count;) {
        int q = queueOf(k);
        bool valid = q >= 0 && load(b.queues[q].used, __ATOMIC_RELAXED) != 0 && !referenced[q];
        if (!valid) {
            int last = count - 1;
            b.handles[k] = b.handles[last];
            b.threadIds[k] = b.threadIds[last];
            storeRelaxed(b.queueOf[k], b.queueOf[last]);
            count = last;
            continue;
        }
        referenced[q] = true;
        ++k;
    }
    storeRelaxed(b.clients, count);
    // At most TREVO_MAX_CONNECTIONS * TREVO_QUEUE_FRAMES: the sum fits.
    std::int32_t pending = 0;
    for (int q = 0; q < TREVO_MAX_CONNECTIONS; ++q) {
        if (!referenced[q]) {
            store(b.queues[q].used, 0, __ATOMIC_RELAXED);
        } else {
            pending += pendingOf(b.queues[q]);
        }
    }
    __atomic_store_n(&b.pending, pending, __ATOMIC_SEQ_CST);
}

void NetBlock::abandon(int queueIndex, const ProcessIdentity& owner)
{
    // An owner that is no process: the clean-up takes it for ended. Only
    // while the queue is still this process's.
    std::int32_t expected = owner.pid;
    __atomic_compare_exchange_n(&m_layout->queues[queueIndex].pid, &expected, 0, false, __ATOMIC_SEQ_CST,
                                __ATOMIC_SEQ_CST);
}

std::size_t NetBlock::take(int queueIndex, TrevoFrame* out, std::size_t max, std::uint32_t& taken)
{
    ReceiveQueue& queue = m_layout->queues[queueIndex];
    std::uint32_t tail = load(queue.tail, __ATOMIC_RELAXED);
    std::uint32_t available = load(queue.head, __ATOMIC_ACQUIRE) - tail;
    std::size_t count = std::min<std::size_t>({available, max, TREVO_QUEUE_FRAMES});
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The copy is checked: the queue itself may be written meanwhile.
        out[kept] = queue.frames[(tail + i) & kQueueMask];
        if (out[kept].length <= TREVO_MAX_DATA) {
            ++kept;
        }
    }
    if (count > 0) {
        store(queue.tail, tail + static_cast<std::uint32_t>(count), __ATOMIC_RELEASE);
    }
    if (kept < count) {
        __atomic_fetch_add(&queue.dropped, static_cast<std::uint32_t>(count - kept), __ATOMIC_RELAXED);
    }
    taken = static_cast<std::uint32_t>(count);
    return kept;
}

void NetBlock::countTaken(int queueIndex, std::uint32_t count)
{
    // The queue's share first: a removal of the connection in between
    // counts off the rest of the queue, and the count here these frames.
    ReceiveQueue& queue = m_layout->queues[queueIndex];
    store(queue.counted, load(queue.counted, __ATOMIC_RELAXED) + count, __ATOMIC_RELEASE);
    __atomic_fetch_sub(&m_layout->pending, static_cast<std::int32_t>(count), __ATOMIC_SEQ_CST);
}

bool NetBlock::hasFrames(int queueIndex) const
{
    const ReceiveQueue& queue = m_layout->queues[queueIndex];
    return load(queue.head, __ATOMIC_ACQUIRE) != load(queue.tail, __ATOMIC_RELAXED);
}

std::uint32_t NetBlock::progress(int queueIndex) const
{
    const ReceiveQueue& queue = m_layout->queues[queueIndex];
    return load(queue.tail, __ATOMIC_RELAXED) + load(queue.returned, __ATOMIC_RELAXED);
}

bool NetBlock::hasRoom(int queueIndex) const
{
    return queued(m_layout->queues[queueIndex]) < TREVO_QUEUE_FRAMES;
}

bool NetBlock::receiverEnded(int queueIndex) const
{
    const ReceiveQueue& queue = m_layout->queues[queueIndex];
    return !isAlive(ProcessIdentity{__atomic_load_n(&queue.pid, __ATOMIC_RELAXED),
                                    __atomic_load_n(&queue.startTime, __ATOMIC_RELAXED)});
}

NetBlock::Backlog NetBlock::awakeBacklog(int ownQueue) const
{
    // The queues in use, not the net's entries: their count lies on the
    // cache line that every send writes, which a spinning receiver would
    // otherwise take from the sender at each frame of a stream.
    Backlog backlog {0, 0};
    for (int q = 0; q < TREVO_MAX_CONNECTIONS; ++q) {
        const ReceiveQueue& queue = m_layout->queues[q];
        if (q == ownQueue || load(queue.used, __ATOMIC_RELAXED) == 0) {
            continue;
        }
        if (load(queue.sleeping, __ATOMIC_RELAXED) == kAwake) {
            backlog.waiting += static_cast<std::uint32_t>(bounded(queued(queue)));
            backlog.taken += load(queue.tail, __ATOMIC_RELAXED);
        }
    }
    return backlog;
}

int NetBlock::senderCore(int queueIndex) const
{
    const std::uint32_t core = load(m_layout->queues[queueIndex].senderCore, __ATOMIC_RELAXED);
    return core != 0 && core <= static_cast<std::uint32_t>(CPU_SETSIZE) ? static_cast<int>(core - 1) : -1;
}

std::uint32_t NetBlock::wakeTicket(int queueIndex) const
{
    return load(m_layout->queues[queueIndex].wakeWord);
}

void NetBlock::sleep(int queueIndex, std::uint32_t ticket, std::chrono::milliseconds timeout)
{
    ReceiveQueue& queue = m_layout->queues[queueIndex];
    store(queue.sleeping, kAsleep);
    if (load(queue.head) == load(queue.tail, __ATOMIC_RELAXED)) {
        futexWait(&queue.wakeWord, ticket, timeout);
    }
    store(queue.sleeping, kAwake);
}

void NetBlock::wake(int queueIndex)
{
    ReceiveQueue& queue = m_layout->queues[queueIndex];
    __atomic_fetch_add(&queue.wakeWord, 1U, __ATOMIC_SEQ_CST);
    futexWakeAll(&queue.wakeWord);
}

void NetBlock::wakeQueues(std::uint32_t sleepers)
{
    for (int q = 0; sleepers != 0; ++q, sleepers >>= 1) {
        if ((sleepers & 1U) != 0) {
            wake(q);
        }
    }
}

std::uint32_t NetBlock::dropped(int queueIndex) const
{
    return load(m_layout->queues[queueIndex].dropped, __ATOMIC_RELAXED);
}

NetLock::NetLock(NetBlock& block) : m_lock(&block.layout().mutex, kNetLockLimit)
{
    if (m_lock.result() == LockResult::Recovered) {
        block.repair();
    }
}

}  // namespace trevo
