// Who a process is, and whether it still runs.
//
// A process id can be given again to a new process after the old one ended;
// the start time of the process tells the two apart.
#pragma once

#include <cstdint>

namespace trevo {

struct ProcessIdentity {
    std::int32_t pid = 0;
    std::uint64_t startTime = 0;  // clock ticks after boot; 0 when unknown
};

ProcessIdentity ownProcess();

// False once the process has ended (a zombie counts as ended) or its id
// belongs to another process now.
bool isAlive(const ProcessIdentity& process);

}  // namespace trevo
