#include "Hw/os_shell_parent.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

void OSH_endWithParent()
{
    const char* text = std::getenv("KALDER_PARENT_PID");
    if (text == nullptr) {
        return;
    }
    const std::string value = text;
    ::unsetenv("KALDER_PARENT_PID");
    char* end = nullptr;
    errno = 0;
    const long parent = std::strtol(value.c_str(), &end, 10);
    if (value.empty() || *end != '\0' || errno != 0 || parent <= 1) {
        return;
    }
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // A parent that ended before the request above is no longer the parent.
    if (::getppid() != static_cast<pid_t>(parent)) {
        ::kill(::getpid(), SIGTERM);
    }
}
