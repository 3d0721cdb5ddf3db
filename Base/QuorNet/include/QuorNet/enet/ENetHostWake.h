// zel::enet::IENetHostWake: lets other threads cut short the network
// worker's wait on its ENet host.
//   signal (any thread): the current or next wait returns at once.
//   signalOnWorker (the worker thread itself, for work it queued for its
//     own loop): the next wait returns at once. ENetHostWake does so
//     without writing its descriptor: the worker is not waiting, and the
//     write would only make its next poll return to read it back.
//   wait (worker thread): returns when a datagram is ready on the host's
//     socket, when signal was called since the last wait returned, or after
//     the time-out, whichever comes first. It receives nothing: the caller
//     then services the host without waiting. False when only a signal
//     ended it: the socket had nothing to read, so the caller need not
//     read it; true otherwise (a datagram, or the time-out, after which
//     ENet's own timers are due).
// ENetHostWake polls an event descriptor beside the host's socket. Signals
// given before a wait returns are folded into one, so a busy sender costs
// one descriptor write per worker pass at most.
#ifndef QUORNET_ENET_ENETHOSTWAKE_H
#define QUORNET_ENET_ENETHOSTWAKE_H

#include <atomic>
#include <cstdint>

#include "QuorNet/enet/ENetTypes.h"

namespace zel::enet {

class IENetHostWake {
public:
    virtual void signal() = 0;
    virtual void signalOnWorker() { signal(); }
    virtual bool wait(ENetHost* host, std::uint32_t timeoutMs) = 0;
    virtual ~IENetHostWake() = default;
};

class ENetHostWake : public IENetHostWake {
public:
    // Throws std::system_error when the descriptor cannot be made.
    ENetHostWake();
    ~ENetHostWake() override;
    ENetHostWake(const ENetHostWake&) = delete;
    ENetHostWake& operator=(const ENetHostWake&) = delete;

    void signal() override;
    void signalOnWorker() override;
    bool wait(ENetHost* host, std::uint32_t timeoutMs) override;

private:
    int m_fd;
    std::atomic<bool> m_signalled{false};
    // Touched by the worker thread only.
    bool m_signalledOnWorker = false;
};

} // namespace zel::enet

#endif
