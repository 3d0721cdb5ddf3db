// One net's shared frame block, as mapped by one connection.
//
// Senders put each frame into the receive queue of every other connection
// under the net mutex, into all of them at once; each receiver thread takes
// its frames out without it. A full queue whose process has ended is removed
// from the net. A full queue of a live receiver queues nothing: the sender
// lets the mutex go, waits for room and sends again, unless the receiver has
// taken no frame and returned from no callback for the stall limit; then
// that sender's frames for it are dropped and counted until it takes one
// again.
//
// Every process of the bus can write into the block, so the number of
// connections and the queue index of each entry are checked before they are
// used: a count out of range makes the net unusable (nothing is sent on it,
// nothing is removed from it), an entry whose queue index is out of range is
// passed over.
#pragma once

#include "NetBlockLayout.h"
#include "ObjectNames.h"
#include "ProcessIdentity.h"
#include "RobustMutex.h"
#include "SharedMemory.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace trevo {

class NetBlock {
public:
    // Why openExisting gave no block.
    enum class Absence {
        Unusable,    // the system refused or the block is not of this layout: it may be in use
        Missing,     // there is no block: no process can join the net
        Unfinished,  // its creator ended before it had made the block
    };

    // A new, empty block for a net slot, replacing any leftover of the slot.
    static std::shared_ptr<NetBlock> create(const ObjectNames& names, int slot);
    // The block of a net slot in use; null when it is missing or not valid,
    // with the reason in *absence when given. Unfinished is told only to a
    // holder of the connect mutex, under which every block is made.
    static std::shared_ptr<NetBlock> openExisting(const ObjectNames& names, int slot, Absence* absence = nullptr);
    static void unlink(const ObjectNames& names, int slot);
    // True when the slot's block exists and no process maps it: every
    // mapping holds a shared lock on the block while it lives.
    static bool isUnused(const ObjectNames& names, int slot);

    NetBlockLayout& layout() { return *m_layout; }
    // True while the slot's block name still stands for this block.
    bool isBlockOf(const ObjectNames& names, int slot) const;

    // Under the net mutex (NetLock):
    // The queue index of the new connection, or -1 when the net is full.
    int addConnection(std::uint16_t handle, std::uint32_t threadId, const ProcessIdentity& process);
    // Removes the connection of this queue and its frames still pending;
    // false when it is not on the net or the net's count is out of range.
    bool removeConnection(int queue);
    void removeEndedConnections();
    // The number of connections; -1 when the shared count is out of range.
    int clients() const;
    // What a send did.
    struct Sent {
        // False when the frame could not be queued for every other
        // connection because the block's entries are out of range.
        bool complete;
        // -1 when the frame was queued; else the queue of a live receiver
        // that is full and not stalled: nothing was queued.
        int fullQueue;
    };
    // Queues the frame for every other connection, dropping it for the
    // stalled ones; stalledQueue (-1 for none) is a queue that the sender
    // gave up waiting for: it is removed when its process has ended, and
    // else marked stalled.
    // Sets a bit in sleepers for each queue whose receiver sleeps; the
    // sender wakes them with wakeQueues once it has let the mutex go, so
    // that a woken receiver that takes the sender's core does not hold up
    // the net's other senders. senderCore is the core the sender runs on
    // (-1 when unknown).
    Sent send(const TrevoFrame& frame, int senderQueue, int senderCore, int stalledQueue, std::uint32_t& sleepers);
    // Makes the block consistent again after a holder of the mutex died.
    void repair();

    // Without the net mutex: marks the connection of this queue, which this
    // process owns, as ended, so that the next clean-up of ended connections
    // removes it.
    void abandon(int queue, const ProcessIdentity& owner);

    // Receiver side, without the mutex:
    // Takes up to max frames, the number of them into taken; a frame longer
    // than the data area is dropped and counted with the drops. The number
    // of frames put into out. They stay in the pending count until
    // countTaken() counts them off.
    std::size_t take(int queue, TrevoFrame* out, std::size_t max, std::uint32_t& taken);
    void countTaken(int queue, std::uint32_t count);
    bool hasFrames(int queue) const;
    // After each receive callback that returned; inline, as it runs for
    // every frame delivered.
    void callbackReturned(int queue)
    {
        std::uint32_t& returned = m_layout->queues[queue].returned;
        __atomic_store_n(&returned, __atomic_load_n(&returned, __ATOMIC_RELAXED) + 1, __ATOMIC_RELAXED);
    }
    // Sender side, without the mutex: a count that moves while the
    // receiver takes frames or its callbacks return, and whether the queue
    // has room.
    std::uint32_t progress(int queue) const;
    bool hasRoom(int queue) const;
    // True when the process of the queue's connection has ended.
    bool receiverEnded(int queue) const;
    // The frames that the net's other receivers that are awake (neither
    // asleep nor woken and not yet running) have still to take, and the
    // frames they have taken, wrapping: a receiver whose frames wait while
    // its count does not move is not running.
    struct Backlog {
        std::uint32_t waiting;
        std::uint32_t taken;
    };
    Backlog awakeBacklog(int ownQueue) const;
    // The core that the last sender of a frame to the queue ran on; -1 when
    // it is unknown.
    int senderCore(int queue) const;
    // The wake ticket to take before looking at the queue.
    std::uint32_t wakeTicket(int queue) const;
    // Sleeps until a frame is queued, wake() was called after the ticket was
    // taken or the time-out passes.
    void sleep(int queue, std::uint32_t ticket, std::chrono::milliseconds timeout);
    void wake(int queue);
    // Wakes the queues of the bits that send set.
    void wakeQueues(std::uint32_t sleepers);
    std::uint32_t dropped(int queue) const;

private:
    explicit NetBlock(std::unique_ptr<SharedMemory> memory);
    // The queue index of a dense entry; -1 when it is out of range.
    int queueOf(int entry) const;
    // Removes a dense entry whose queue index was read as queue; false when
    // the net's count is out of range or does not cover the entry.
    bool removeAt(int entry, int queue);
    // Checks at most every so often unless checkNow is set.
    bool queueOwnerEnded(ReceiveQueue& queue, bool checkNow);
    // True when the queue holds TREVO_QUEUE_FRAMES frames.
    static bool isFull(ReceiveQueue& queue);
    // Under the mutex, before a frame enters any queue: takes the full
    // queues of ended processes off the net (count follows), marks
    // stalledQueue stalled for the sender, and gives the full queue of a
    // live receiver that the sender is to wait for, or -1.
    int queueToWaitFor(int& count, int senderQueue, int stalledQueue);

    std::unique_ptr<SharedMemory> m_memory;
    NetBlockLayout* m_layout;
};

// Holds the net mutex of a block; repairs the block when its last holder died.
class NetLock {
public:
    explicit NetLock(NetBlock& block);
    bool held() const { return m_lock.held(); }
    bool unlock() { return m_lock.unlock(); }

private:
    RobustLock m_lock;
};

}  // namespace trevo
