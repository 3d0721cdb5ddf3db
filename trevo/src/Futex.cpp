/*
 * Futex waits end alike on a wake, a time-out or a changed word, so callers check their condition
 * again.
 */
#include "Futex.h"

#include <climits>
#include <ctime>
#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace trevo {

void futexWait(std::uint32_t* word, std::uint32_t expected, std::chrono::milliseconds timeout)
{
    auto ms = timeout.count();
    timespec relative {};
    // 1500 ms becomes 1 s and 500000000 ns, as tv_nsec must stay below one second.
    relative.tv_sec = static_cast<time_t>(ms / 1000);
    relative.tv_nsec = static_cast<long>((ms % 1000) * 1000000);
    ::syscall(SYS_futex, word, FUTEX_WAIT, expected, &relative, nullptr, 0);
}

void futexWakeAll(std::uint32_t* word)
{
    ::syscall(SYS_futex, word, FUTEX_WAKE, INT_MAX, nullptr, nullptr, 0);
}

}  // namespace trevo
