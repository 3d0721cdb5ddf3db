#include "NetBlock.h"

#include "Futex.h"

#include <algorithm>
#include <cstring>
#include <ctime>

namespace trevo {

namespace {

constexpr std::uint32_t kBlockMagic = 0x54524E42;  // "BNRT"
constexpr std::uint32_t kBlockVersion = 1;
constexpr std::uint32_t kQueueMask = TREVO_QUEUE_FRAMES - 1;
constexpr std::chrono::milliseconds kNetLockLimit {2000};
// A full queue's process is checked at most this often.
constexpr std::int32_t kLivenessCheckMs = 50;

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

std::uint32_t queued(const ReceiveQueue& queue)
{
    return load(queue.head, __ATOMIC_RELAXED) - load(queue.tail, __ATOMIC_ACQUIRE);
}

}  // namespace

std::shared_ptr<NetBlock> NetBlock::create(const ObjectNames& names, int slot)
{
    unlink(names, slot);
    auto memory = SharedMemory::open(names.netBlock(slot), sizeof(NetBlockLayout), SharedMemory::Mode::CreateNew);
    if (!memory) {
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

std::shared_ptr<NetBlock> NetBlock::openExisting(const ObjectNames& names, int slot)
{
    auto memory = SharedMemory::open(names.netBlock(slot), sizeof(NetBlockLayout), SharedMemory::Mode::OpenExisting);
    if (!memory) {
        return nullptr;
    }
    auto* layout = static_cast<NetBlockLayout*>(memory->data());
    if (load(layout->magic) != kBlockMagic || layout->version != kBlockVersion) {
        return nullptr;
    }
    return std::shared_ptr<NetBlock>(new NetBlock(std::move(memory)));
}

void NetBlock::unlink(const ObjectNames& names, int slot)
{
    SharedMemory::unlink(names.netBlock(slot));
}

NetBlock::NetBlock(std::unique_ptr<SharedMemory> memory)
    : m_memory(std::move(memory)), m_layout(static_cast<NetBlockLayout*>(m_memory->data()))
{
}

int NetBlock::addConnection(std::uint16_t handle, std::uint32_t threadId, const ProcessIdentity& process)
{
    NetBlockLayout& b = *m_layout;
    if (b.clients < 0 || b.clients >= TREVO_MAX_CONNECTIONS) {
        return -1;
    }
    for (int q = 0; q < TREVO_MAX_CONNECTIONS; ++q) {
        ReceiveQueue& queue = b.queues[q];
        if (queue.used != 0) {
            continue;
        }
        queue.pid = process.pid;
        queue.startTime = process.startTime;
        queue.handle = handle;
        store(queue.head, 0);
        queue.knownTail = 0;
        store(queue.tail, 0);
        store(queue.dropped, 0);
        queue.lastCheckMs = 0;
        store(queue.sleeping, 0);
        queue.used = 1;
        b.handles[b.clients] = handle;
        b.threadIds[b.clients] = threadId;
        b.queueOf[b.clients] = q;
        ++b.clients;
        return q;
    }
    return -1;
}

void NetBlock::removeAt(int entry)
{
    NetBlockLayout& b = *m_layout;
    ReceiveQueue& queue = b.queues[b.queueOf[entry]];
    __atomic_fetch_sub(&b.pending, static_cast<std::int32_t>(queued(queue)), __ATOMIC_SEQ_CST);
    queue.used = 0;
    int last = b.clients - 1;
    b.handles[entry] = b.handles[last];
    b.threadIds[entry] = b.threadIds[last];
    b.queueOf[entry] = b.queueOf[last];
    b.clients = last;
}

void NetBlock::removeConnection(int queue)
{
    for (int k = 0; k < clients(); ++k) {
        if (m_layout->queueOf[k] == queue) {
            removeAt(k);
            return;
        }
    }
}

void NetBlock::removeEndedConnections()
{
    for (int k = 0; k < clients();) {
        ReceiveQueue& queue = m_layout->queues[m_layout->queueOf[k]];
        if (!isAlive(ProcessIdentity {queue.pid, queue.startTime})) {
            removeAt(k);
        } else {
            ++k;
        }
    }
}

int NetBlock::clients() const
{
    return m_layout->clients;
}

bool NetBlock::queueOwnerEnded(ReceiveQueue& queue)
{
    std::uint32_t now = nowMs();
    if (queue.lastCheckMs != 0 && static_cast<std::int32_t>(now - queue.lastCheckMs) < kLivenessCheckMs) {
        return false;
    }
    queue.lastCheckMs = now != 0 ? now : 1;
    return !isAlive(ProcessIdentity {queue.pid, queue.startTime});
}

void NetBlock::send(const TrevoFrame& frame, int senderQueue)
{
    NetBlockLayout& b = *m_layout;
    b.id = frame.id;
    b.length = frame.length;
    std::memcpy(b.data, frame.data, frame.length);
    std::int32_t added = 0;
    for (int k = 0; k < b.clients;) {
        int q = b.queueOf[k];
        ReceiveQueue& queue = b.queues[q];
        if (q == senderQueue) {
            ++k;
            continue;
        }
        std::uint32_t head = load(queue.head, __ATOMIC_RELAXED);
        if (head - queue.knownTail >= TREVO_QUEUE_FRAMES) {
            queue.knownTail = load(queue.tail, __ATOMIC_ACQUIRE);
        }
        if (head - queue.knownTail >= TREVO_QUEUE_FRAMES) {
            if (queueOwnerEnded(queue)) {
                removeAt(k);
                continue;
            }
            __atomic_fetch_add(&queue.dropped, 1U, __ATOMIC_RELAXED);
            ++k;
            continue;
        }
        queue.frames[head & kQueueMask] = frame;
        store(queue.head, head + 1);
        ++added;
        if (load(queue.sleeping) != 0) {
            wake(q);
        }
        ++k;
    }
    __atomic_fetch_add(&b.pending, added, __ATOMIC_SEQ_CST);
}

void NetBlock::repair()
{
    NetBlockLayout& b = *m_layout;
    b.clients = std::clamp(b.clients, 0, TREVO_MAX_CONNECTIONS);
    bool referenced[TREVO_MAX_CONNECTIONS] = {};
    for (int k = 0; k < b.clients;) {
        int q = b.queueOf[k];
        bool valid = q >= 0 && q < TREVO_MAX_CONNECTIONS && b.queues[q].used != 0 && !referenced[q];
        if (!valid) {
            int last = b.clients - 1;
            b.handles[k] = b.handles[last];
            b.threadIds[k] = b.threadIds[last];
            b.queueOf[k] = b.queueOf[last];
            b.clients = last;
            continue;
        }
        referenced[q] = true;
        ++k;
    }
    std::int32_t pending = 0;
    for (int q = 0; q < TREVO_MAX_CONNECTIONS; ++q) {
        if (!referenced[q]) {
            b.queues[q].used = 0;
        } else {
            pending += static_cast<std::int32_t>(queued(b.queues[q]));
        }
    }
    __atomic_store_n(&b.pending, pending, __ATOMIC_SEQ_CST);
}

std::size_t NetBlock::take(int queueIndex, TrevoFrame* out, std::size_t max)
{
    ReceiveQueue& queue = m_layout->queues[queueIndex];
    std::uint32_t tail = load(queue.tail, __ATOMIC_RELAXED);
    std::uint32_t available = load(queue.head, __ATOMIC_ACQUIRE) - tail;
    std::size_t count = std::min<std::size_t>({available, max, TREVO_QUEUE_FRAMES});
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = queue.frames[(tail + i) & kQueueMask];
    }
    if (count > 0) {
        store(queue.tail, tail + static_cast<std::uint32_t>(count), __ATOMIC_RELEASE);
        __atomic_fetch_sub(&m_layout->pending, static_cast<std::int32_t>(count), __ATOMIC_SEQ_CST);
    }
    return count;
}

bool NetBlock::hasFrames(int queueIndex) const
{
    const ReceiveQueue& queue = m_layout->queues[queueIndex];
    return load(queue.head, __ATOMIC_ACQUIRE) != load(queue.tail, __ATOMIC_RELAXED);
}

std::uint32_t NetBlock::wakeTicket(int queueIndex) const
{
    return load(m_layout->queues[queueIndex].wakeWord);
}

void NetBlock::sleep(int queueIndex, std::uint32_t ticket, std::chrono::milliseconds timeout)
{
    ReceiveQueue& queue = m_layout->queues[queueIndex];
    store(queue.sleeping, 1);
    if (load(queue.head) == load(queue.tail, __ATOMIC_RELAXED)) {
        futexWait(&queue.wakeWord, ticket, timeout);
    }
    store(queue.sleeping, 0, __ATOMIC_RELAXED);
}

void NetBlock::wake(int queueIndex)
{
    ReceiveQueue& queue = m_layout->queues[queueIndex];
    __atomic_fetch_add(&queue.wakeWord, 1U, __ATOMIC_SEQ_CST);
    futexWakeAll(&queue.wakeWord);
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
