#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <string>
#include <vector>

#include "Hw/os_shell_system.h"
#include "ShellChecks.h"

extern char** environ;

namespace {

// Blank-separated arguments; double quotes group (and are dropped).
std::vector<std::string> splitArguments(const char* commandLine)
{
    std::vector<std::string> arguments;
    if (commandLine == nullptr) {
        return arguments;
    }
    std::string current;
    bool quoted = false;
    bool pending = false;
    for (const char* p = commandLine; *p != '\0'; ++p) {
        if (*p == '"') {
            quoted = !quoted;
            pending = true;
        } else if ((*p == ' ' || *p == '\t') && !quoted) {
            if (pending) {
                arguments.push_back(current);
                current.clear();
                pending = false;
            }
        } else {
            current += *p;
            pending = true;
        }
    }
    if (pending) {
        arguments.push_back(current);
    }
    return arguments;
}

} // namespace

bool OSH_startProcess(OSH_ProcessInfo& info, const char* programPath, const char* commandLine,
                      bool /*hidden*/)
{
    info.processId = 0;
    if (programPath == nullptr || *programPath == '\0') {
        zel::os::checks::reportShellCheck(zel::os::checks::kStartProcess);
        return false;
    }
    std::vector<std::string> arguments = splitArguments(commandLine);
    arguments.insert(arguments.begin(), programPath);
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(&argument[0]);
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, programPath, nullptr, nullptr, argv.data(), environ) != 0) {
        zel::os::checks::reportShellCheck(zel::os::checks::kStartProcess);
        return false;
    }
    info.processId = static_cast<std::int32_t>(child);
    return true;
}

bool OSH_stopProcess(OSH_ProcessInfo& info)
{
    if (info.processId <= 0) {
        return false;
    }
    const pid_t child = static_cast<pid_t>(info.processId);
    const bool ended = kill(child, SIGKILL) == 0;
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    info.processId = 0;
    return ended;
}
