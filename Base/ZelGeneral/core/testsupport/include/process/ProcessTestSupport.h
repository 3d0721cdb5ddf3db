// Test helpers for processes: the OS shell set up once (under the name
// "ProcTests"), process ids made known to the program's process map as
// processes of this node, bounded waits, and the end of a thread and its
// blocking as events.
#ifndef ZELGENERAL_TESTS_PROCESS_PROCESSTESTSUPPORT_H
#define ZELGENERAL_TESTS_PROCESS_PROCESSTESTSUPPORT_H

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "Hw/os_shell_time.h"
#include "HwTest/Shell.h"
#include "process/LocalProcessIds.h"

namespace proctest {

inline void ensureShell()
{
    hwtest::ensureShell("ProcTests");
}

// Polls the condition every millisecond for at most the limit; true when it
// held.
inline bool waitFor(const std::function<bool()>& condition, std::uint32_t limitMs = 5000)
{
    for (std::uint32_t waited = 0; waited < limitMs; ++waited) {
        if (condition()) {
            return true;
        }
        OSH_sleep(1);
    }
    return condition();
}

// The state letter of a thread of this program (OSH_getCurrentThreadId):
// 'R' running, 'S' asleep in a blocking wait; 0 when it cannot be read.
inline char threadState(std::uint32_t threadId)
{
    std::ifstream stat("/proc/self/task/" + std::to_string(threadId) + "/stat");
    const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t nameEnd = text.rfind(')');
    return nameEnd != std::string::npos && nameEnd + 2 < text.size() ? text[nameEnd + 2] : 0;
}

// Waits until the thread sleeps in a blocking wait. A thread with only one
// wait ahead of it, after what the test has seen it do, is then inside that
// wait: an event pulsed now reaches it, and what it would do without the
// event has not happened. True when it blocked within the limit.
inline bool waitUntilBlocked(std::uint32_t threadId, std::uint32_t limitMs = 5000)
{
    return waitFor([&] { return threadState(threadId) == 'S'; }, limitMs);
}

// Sets the flag once the calling thread has ended: after its task entry has
// returned, so after everything the thread body still did past its work.
inline void flagThreadEnd(std::atomic<bool>& ended)
{
    struct EndFlag {
        std::atomic<bool>* flag = nullptr;
        ~EndFlag()
        {
            if (flag != nullptr) {
                flag->store(true);
            }
        }
    };
    thread_local EndFlag endFlag;
    endFlag.flag = &ended;
}

} // namespace proctest

#endif
