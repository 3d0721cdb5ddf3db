#include <signal.h>
#include <time.h>

#include <cerrno>

#include "Hw/os_shell_system.h"

namespace {

sigset_t terminationSignals()
{
    sigset_t set;
    ::sigemptyset(&set);
    ::sigaddset(&set, SIGINT);
    ::sigaddset(&set, SIGTERM);
    // A closed terminal or a dropped remote session.
    ::sigaddset(&set, SIGHUP);
    return set;
}

} // namespace

void OSH_blockTerminationSignals()
{
    sigset_t set = terminationSignals();
    // The terminal's size changes too, for the console's TerminalResizeWatch.
    ::sigaddset(&set, SIGWINCH);
    ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

int OSH_waitTerminationSignal()
{
    const sigset_t set = terminationSignals();
    for (;;) {
        int signal = 0;
        if (::sigwait(&set, &signal) == 0) {
            return signal;
        }
    }
}

int OSH_takeTerminationSignal()
{
    const sigset_t set = terminationSignals();
    const struct timespec now = {0, 0};
    const int signal = ::sigtimedwait(&set, nullptr, &now);
    return signal > 0 ? signal : 0;
}
