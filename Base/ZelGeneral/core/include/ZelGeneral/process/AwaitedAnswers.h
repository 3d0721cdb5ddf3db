// AwaitedAnswers: the answer mails that a handler process owes a request
// server (the 4490 server and EvrHandler, the HVK server and the HVK
// process), in the order they were asked for. The handler answers every
// request that awaits an answer exactly once and in order, so each answer
// that comes is the one owed first of its kind; an answer is the client's
// only while the client that asked still waits for it. One asked for by a
// client that has gone, or that did not come within the time-out, is
// dropped when it comes at last, so that it can never stand for another
// request's answer. The sequence is the request's own number, for a
// protocol whose replies carry one (0 for one without).
//
// At most kMaxOwed answers are owed: a handler that answers nothing any
// more makes await refuse, and the request is refused.
#ifndef ZELGENERAL_PROCESS_AWAITEDANSWERS_H
#define ZELGENERAL_PROCESS_AWAITEDANSWERS_H

#include <cstddef>
#include <cstdint>
#include <deque>

#include "Hw/ZelStopWatch.h"

class AwaitedAnswers {
public:
    static constexpr std::size_t kMaxOwed = 64;

    // The time-out is counted on the tick source.
    AwaitedAnswers(ZelStopWatch::TickSource ticks, std::int32_t timeoutMs);

    // The client waits for the answer mail of that id to its request of
    // that sequence; false (nothing awaited) when kMaxOwed are owed.
    bool await(std::int32_t mailId, std::uint8_t sequence);
    bool isAwaiting() const;
    // The request of the awaited answer never reached the handler.
    void withdraw();
    // True once, when the awaited answer has not come within the time-out:
    // it is then no longer awaited, and sequence is its request's.
    bool timedOut(std::uint8_t& sequence);
    // No owed answer is for the client any more (it has gone).
    void abandon();
    // An answer mail of that id has come: true when it is the one the client
    // awaits, with its request's sequence; otherwise it is to be dropped.
    bool take(std::int32_t mailId, std::uint8_t& sequence);

private:
    struct Owed {
        std::int32_t mailId;
        std::uint8_t sequence;
        bool awaited;
    };

    std::deque<Owed> m_owed;
    ZelStopWatch m_watch;
    std::int32_t m_timeoutMs;
};

#endif
