// Layout of the shared frame block "SharedFile%d" of one net.
//
// The first 184 bytes are the block every process of the bus knows: the last
// frame sent, the number of connections, the number of frames that receivers
// have still to take or whose callbacks have not yet returned, and the dense
// arrays of the connections' handles and receiver thread ids. Behind them lie
// the net mutex, and one receive queue per connection at a fixed place (the
// dense arrays move, the queues never do: a receiver sleeps on its queue's
// word).
#pragma once

#include <trevo/Trevo.h>

#include <cstddef>
#include <cstdint>
#include <pthread.h>

namespace trevo {

// One connection's queue: written by the senders under the net mutex, read
// by the connection's receiver thread without it.
struct ReceiveQueue {
    // Written under the net mutex; used is also read without it, by a
    // spinning receiver that looks at the other queues.
    alignas(64) std::uint32_t used;
    std::int32_t pid;
    std::uint64_t startTime;
    std::uint32_t handle;
    std::uint32_t head;         // frames put in, wrapping
    std::uint32_t knownTail;    // the tail as the senders last read it
    std::uint32_t dropped;      // frames dropped while the queue was full
    std::uint32_t lastCheckMs;  // last liveness check of a full queue
    // A bit for each sender's queue index whose sender found the queue
    // full and its receiver stalled (no frame taken, no callback returned
    // for the stall limit): while the tail stays at stalledTail, that
    // sender's frames drop for it at once instead of waiting for room.
    std::uint32_t stalledFor;
    std::uint32_t stalledTail;
    // Written by the receiver for every batch it takes.
    alignas(64) std::uint32_t tail;  // frames taken out, wrapping
    // Read by every send. Written by the receiver when it goes to sleep and
    // wakes, by the sender that wakes it, and by a sender on another core
    // than the last one's: a stream from one core leaves the line as it is.
    alignas(64) std::uint32_t sleeping;  // 0 awake, 1 about to sleep or asleep, 2 woken and not yet running
    std::uint32_t wakeWord;              // the word the receiver sleeps on
    std::uint32_t senderCore;            // core of the last sender that queued a frame, plus one (0: none yet)
    // Written by the receiver after each batch's callbacks; read by the
    // removal and the repair only.
    alignas(64) std::uint32_t counted; // frames taken out and counted off the pending count, wrapping
    // Written by the receiver after each callback; read by a sender that
    // waits for room.
    std::uint32_t returned; // callbacks that returned, wrapping
    alignas(64) TrevoFrame frames[TREVO_QUEUE_FRAMES];
};

struct NetBlockLayout {
    std::uint32_t id;
    std::uint16_t length;
    std::uint8_t data[TREVO_MAX_DATA];
    std::int32_t clients;
    std::int32_t pending;
    std::uint32_t handles[TREVO_MAX_CONNECTIONS];
    std::uint32_t threadIds[TREVO_MAX_CONNECTIONS];
    alignas(64) std::uint32_t magic;
    std::uint32_t version;
    std::int32_t queueOf[TREVO_MAX_CONNECTIONS];  // queue index of each dense entry
    pthread_mutex_t mutex;
    ReceiveQueue queues[TREVO_MAX_CONNECTIONS];
};

static_assert(sizeof(TrevoFrame) == 16, "a frame is 16 bytes");
static_assert((TREVO_QUEUE_FRAMES & (TREVO_QUEUE_FRAMES - 1)) == 0, "queue size is a power of two");
static_assert(offsetof(NetBlockLayout, length) == 4, "frame block layout");
static_assert(offsetof(NetBlockLayout, data) == 6, "frame block layout");
static_assert(offsetof(NetBlockLayout, clients) == 16, "frame block layout");
static_assert(offsetof(NetBlockLayout, pending) == 20, "frame block layout");
static_assert(offsetof(NetBlockLayout, handles) == 24, "frame block layout");
static_assert(offsetof(NetBlockLayout, threadIds) == 104, "frame block layout");
static_assert(offsetof(NetBlockLayout, magic) >= 184, "extension lies behind the 184 bytes");
static_assert(offsetof(ReceiveQueue, tail) == 64, "the stall mark fits in the senders' line of the queue");
static_assert(offsetof(ReceiveQueue, frames) == 256, "the count of callbacks fits in the receiver's last line");

}  // namespace trevo
