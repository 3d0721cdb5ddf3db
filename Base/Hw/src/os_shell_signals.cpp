#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "Hw/os_shell_instance.h"
#include "Hw/os_shell_system.h"

namespace {

sigset_t terminationSignals()
{
    sigset_t set;
    ::sigemptyset(&set);
    ::sigaddset(&set, SIGINT);
    ::sigaddset(&set, SIGTERM);
    return set;
}

} // namespace

void OSH_blockTerminationSignals()
{
    const sigset_t set = terminationSignals();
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

void OSH_endProgram(int status)
{
    OSH_releaseInstance();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}
