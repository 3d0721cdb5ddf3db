/*
 * Queues integer commands first in, first out; every method holds the mutex for its whole body, so
 * oldest finds and removes a command in one step.
 */
#include "MainDrillFSM/CommandQueue.h"

namespace rb::drillfsm {

void CommandQueue::add(std::int32_t command)
{
    MutexLock guard(m_mutex);
    m_commands.push_back(command);
}

bool CommandQueue::isEmpty()
{
    MutexLock guard(m_mutex);
    return m_commands.empty();
}

bool CommandQueue::oldest(std::int32_t& command, bool remove)
{
    MutexLock guard(m_mutex);
    if (m_commands.empty()) {
        return false;
    }
    command = m_commands.front();
    if (remove) {
        m_commands.pop_front();
    }
    return true;
}

} // namespace rb::drillfsm
