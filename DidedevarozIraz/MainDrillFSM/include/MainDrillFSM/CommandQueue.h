// rb::drillfsm::CommandQueue: an unbounded first-in first-out queue of
// command codes behind a mutex, so that any thread may add commands and look
// at or take the oldest. The command brokers keep their commands in it.
#ifndef MAINDRILLFSM_COMMANDQUEUE_H
#define MAINDRILLFSM_COMMANDQUEUE_H

#include <cstdint>
#include <deque>

#include "Hw/ZelMutex.h"

namespace rb::drillfsm {

class CommandQueue {
public:
    CommandQueue() = default;
    CommandQueue(const CommandQueue&) = delete;
    CommandQueue& operator=(const CommandQueue&) = delete;

    void add(std::int32_t command);
    bool isEmpty();
    // The oldest command into command, taken off the queue when remove is
    // set; false, and command as it was, when the queue is empty.
    bool oldest(std::int32_t& command, bool remove);

private:
    ZelMutex m_mutex;
    std::deque<std::int32_t> m_commands;
};

} // namespace rb::drillfsm

#endif
