#include "ProcessIdentity.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace trevo {

namespace {

struct ProcessStat {
    bool known = false;
    char state = '?';
    std::uint64_t startTime = 0;
};

// Reads state and start time from /proc/<pid>/stat: the fields after the
// command name in brackets are state (3rd field) ... starttime (22nd).
ProcessStat readStat(std::int32_t pid)
{
    ProcessStat stat;
    std::string path = "/proc/" + std::to_string(pid) + "/stat";
    std::FILE* file = std::fopen(path.c_str(), "re");
    if (file == nullptr) {
        return stat;
    }
    char buffer[1024];
    std::size_t length = std::fread(buffer, 1, sizeof buffer - 1, file);
    std::fclose(file);
    buffer[length] = '\0';
    const char* rest = std::strrchr(buffer, ')');
    if (rest == nullptr) {
        return stat;
    }
    char state = '?';
    unsigned long long startTime = 0;
    int matched = std::sscanf(rest + 1,
                              " %c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d %*d %*d %llu",
                              &state, &startTime);
    if (matched == 2) {
        stat.known = true;
        stat.state = state;
        stat.startTime = startTime;
    }
    return stat;
}

}  // namespace

ProcessIdentity ownProcess()
{
    ProcessIdentity self;
    self.pid = static_cast<std::int32_t>(::getpid());
    ProcessStat stat = readStat(self.pid);
    self.startTime = stat.known ? stat.startTime : 0;
    return self;
}

bool isAlive(const ProcessIdentity& process)
{
    if (process.pid <= 0) {
        return false;
    }
    if (::kill(process.pid, 0) != 0 && errno == ESRCH) {
        return false;
    }
    ProcessStat stat = readStat(process.pid);
    if (!stat.known) {
        return true;  // /proc hides it from us: trust the signal check
    }
    if (stat.state == 'Z' || stat.state == 'X') {
        return false;
    }
    return process.startTime == 0 || stat.startTime == process.startTime;
}

}  // namespace trevo
