// Test helper: the state of a thread of this program as the system reports
// it, and a bounded wait until the thread sleeps in a blocking wait.
#ifndef HWTEST_THREADSTATE_H
#define HWTEST_THREADSTATE_H

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "HwTest/BoundedWait.h"

namespace hwtest {

// The state letter of a thread of this program (OSH_getCurrentThreadId):
// 'R' running, 'S' asleep in a blocking wait; 0 when it cannot be read.
inline char threadState(std::uint32_t threadId)
{
    std::ifstream stat("/proc/self/task/" + std::to_string(threadId) + "/stat");
    const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t nameEnd = text.rfind(')');
    return nameEnd != std::string::npos && nameEnd + 2 < text.size() ? text[nameEnd + 2] : 0;
}

// Waits until the thread sleeps in a blocking wait. A thread with only one wait ahead of it, after what the test
// has seen it do, is then inside that wait: an event pulsed now reaches it,
// and what it would do without the event has not happened. True when it
// blocked within the limit.
inline bool waitUntilBlocked(std::uint32_t threadId, std::uint32_t limitMs = 5000)
{
    return waitFor([threadId] { return threadState(threadId) == 'S'; }, limitMs);
}

} // namespace hwtest

#endif
