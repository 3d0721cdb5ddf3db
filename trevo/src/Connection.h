// One connection of this process to a net, with its receiver thread.
//
// The receiver thread starts held and delivers frames once init() has given
// it the callbacks. It calls the receive callback with no lock of the bus
// held; after stop() no callback starts any more.
#pragma once

#include "NetBlock.h"

#include <trevo/Trevo.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <sys/types.h>
#include <thread>

namespace trevo {

class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(std::uint16_t handle, int slot, std::shared_ptr<NetBlock> block);

    std::uint16_t handle() const { return m_handle; }
    int slot() const { return m_slot; }
    NetBlock& block() { return *m_block; }

    // Starts the held receiver thread; false when it cannot be created.
    bool startReceiver();
    std::uint32_t receiverThreadId() const { return m_threadId; }
    void attachQueue(int queue) { m_queue = queue; }
    int queue() const { return m_queue; }

    void init(TrevoReceiveCallback receive, void* clientData, TrevoErrorCallback error, std::uint8_t byteA,
              std::uint8_t byteB);
    void* clientData() const;
    std::int32_t send(const TrevoFrame& frame);
    std::uint32_t dropCount() const;
    // Tells the error callback that a lock of the bus failed.
    void reportError();

    // Ends the receiver thread. Waits a bounded time for a callback that is
    // running; a thread still in its callback then ends on its own when the
    // callback returns. Called from the connection's own callback, it does
    // not wait.
    void stopReceiver();

private:
    void receive();
    // Called on the receiver thread from a send of one of its callbacks
    // while that send waits for room: moves the frames of the connection's
    // own queue into its backlog, so that its queue keeps draining.
    void takeIntoBacklog();
    // Up to max frames of the backlog, oldest first, into out.
    std::size_t takeFromBacklog(TrevoFrame* out, std::size_t max);

    const std::uint16_t m_handle;
    const int m_slot;
    std::shared_ptr<NetBlock> m_block;
    int m_queue = -1;
    std::uint32_t m_threadId = 0;
    std::thread m_thread;

    mutable std::mutex m_mutex;  // guards everything below
    std::condition_variable m_changed;
    bool m_started = false;
    bool m_threadUp = false;
    bool m_threadEnded = false;
    TrevoReceiveCallback m_receive = nullptr;
    void* m_clientData = nullptr;
    TrevoErrorCallback m_error = nullptr;
    std::uint8_t m_byteA = 0;
    std::uint8_t m_byteB = 0;
    // Counts the init() calls, so that the receiver reads the callbacks
    // again under the mutex only when they changed.
    std::atomic<std::uint32_t> m_inits{0};
    std::atomic<bool> m_stopping {false};
    // Set while the receiver takes frames from its queue: stopReceiver(),
    // once it has set m_stopping, waits until it is clear, so that the queue
    // is touched no more when it returns. Cheaper than a mutex at every
    // batch: a single barrier.
    std::atomic<bool> m_taking{false};
    // The frames the receiver took from its queue while one of its callbacks
    // waited for room in another queue, delivered after that callback and
    // before any frame still in the queue. Touched by the receiver thread
    // alone.
    std::deque<TrevoFrame> m_backlog;
    // The receiver thread's id while it runs a callback, else 0.
    std::atomic<pid_t> m_callbackThread{0};
};

}  // namespace trevo
