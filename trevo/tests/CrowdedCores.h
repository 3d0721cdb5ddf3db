// Contention of the test's own making: processes that spin on two cores,
// so that the net's processes beside them may lose their core at any
// moment, above all between being woken and running. While the object
// lives the calling thread is held to the same two cores, and so are the
// processes and threads it starts meanwhile. The spinners are few and
// short-lived: each ends by itself once its time is over (an alarm), and
// the object ends those still running.
#pragma once

#include <chrono>
#include <sched.h>
#include <sys/types.h>
#include <vector>

namespace trevo::test {

class CrowdedCores {
public:
    CrowdedCores(int spinners, std::chrono::seconds limit);
    ~CrowdedCores();
    CrowdedCores(const CrowdedCores&) = delete;
    CrowdedCores& operator=(const CrowdedCores&) = delete;

private:
    cpu_set_t m_saved;
    std::vector<pid_t> m_spinners;
};

} // namespace trevo::test
