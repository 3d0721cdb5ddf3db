// The end of a benchmark's other process: it is waited for, at most ten
// seconds, and then killed.
#ifndef BENCH_BENCHCHILD_H
#define BENCH_BENCHCHILD_H

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

// Nothing for a pid that is not a child's (0 or negative).
inline void reapChild(pid_t pid)
{
    if (pid <= 0) {
        return;
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

#endif
