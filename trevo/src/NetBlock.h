// One net's shared frame block, as mapped by one connection.
//
// Senders put each frame into the receive queue of every other connection
// under the net mutex; each receiver thread takes its frames out without it.
// A full queue drops the frame for that receiver and counts the drop; a full
// queue whose process has ended is removed from the net.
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
    // A new, empty block for a net slot, replacing any leftover of the slot.
    static std::shared_ptr<NetBlock> create(const ObjectNames& names, int slot);
    // The block of a net slot in use; null when it is missing or not valid.
    static std::shared_ptr<NetBlock> openExisting(const ObjectNames& names, int slot);
    static void unlink(const ObjectNames& names, int slot);

    NetBlockLayout& layout() { return *m_layout; }

    // Under the net mutex (NetLock):
    // The queue index of the new connection, or -1 when the net is full.
    int addConnection(std::uint16_t handle, std::uint32_t threadId, const ProcessIdentity& process);
    // Removes the connection of this queue and its frames still pending.
    void removeConnection(int queue);
    void removeEndedConnections();
    int clients() const;
    void send(const TrevoFrame& frame, int senderQueue);
    // Makes the block consistent again after a holder of the mutex died.
    void repair();

    // Receiver side, without the mutex:
    std::size_t take(int queue, TrevoFrame* out, std::size_t max);
    bool hasFrames(int queue) const;
    // The wake ticket to take before looking at the queue.
    std::uint32_t wakeTicket(int queue) const;
    // Sleeps until a frame is queued, wake() was called after the ticket was
    // taken or the time-out passes.
    void sleep(int queue, std::uint32_t ticket, std::chrono::milliseconds timeout);
    void wake(int queue);
    std::uint32_t dropped(int queue) const;

private:
    explicit NetBlock(std::unique_ptr<SharedMemory> memory);
    void removeAt(int entry);
    bool queueOwnerEnded(ReceiveQueue& queue);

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
