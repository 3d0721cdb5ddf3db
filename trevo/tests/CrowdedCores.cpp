/*
 * Holds the calling thread to at most two cores and then forks the spinners, which inherit that
 * restriction. The destructor kills them and gives back the saved cores, so it has to run on the
 * thread that ran the constructor.
 */
#include "CrowdedCores.h"

#include <algorithm>
#include <csignal>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

namespace trevo::test {

CrowdedCores::CrowdedCores(int spinners, std::chrono::seconds limit)
{
    CPU_ZERO(&m_saved);
    pthread_getaffinity_np(pthread_self(), sizeof m_saved, &m_saved);
    // This thread's core and the next one it may run on.
    cpu_set_t two;
    CPU_ZERO(&two);
    // sched_getcpu() gives -1 on failure; the search then starts at core 0.
    const int first = std::max(sched_getcpu(), 0);
    for (int k = 0, chosen = 0; k < CPU_SETSIZE && chosen < 2; ++k) {
        // Wraps past the highest number back to core 0.
        const int cpu = (first + k) % CPU_SETSIZE;
        if (CPU_ISSET(cpu, &m_saved)) {
            CPU_SET(cpu, &two);
            ++chosen;
        }
    }
    pthread_setaffinity_np(pthread_self(), sizeof two, &two);
    for (int i = 0; i < spinners; ++i) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::alarm(static_cast<unsigned>(limit.count()));
            // The volatile counter keeps the empty loop from being optimised away; SIGALRM's
            // default action ends it.
            for (volatile unsigned spins = 0;; spins = spins + 1) {
            }
        }
        if (pid > 0) {
            m_spinners.push_back(pid);
        }
    }
}

CrowdedCores::~CrowdedCores()
{
    // A spinner already ended by its alarm remains a zombie until waitpid(), so its process id
    // cannot have passed to another process.
    for (pid_t pid : m_spinners) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    pthread_setaffinity_np(pthread_self(), sizeof m_saved, &m_saved);
}

} // namespace trevo::test
