// A benchmark's other process: this program started again with the words
// that make it the other side, and its end: it is waited for, at most ten
// seconds, and then killed.
#ifndef BENCH_BENCHCHILD_H
#define BENCH_BENCHCHILD_H

#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

// This program's own file, read once.
inline const std::string& ownProgram()
{
    static const std::string s_path = [] {
        char path[4096];
        const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
        return std::string(path, length > 0 ? static_cast<std::size_t>(length) : 0);
    }();
    return s_path;
}

// This program started with the words after its name, in this process's
// environment; actions may be null. The child's pid, or -1.
inline pid_t spawnOwnProgram(std::vector<std::string> words, const posix_spawn_file_actions_t* actions = nullptr)
{
    std::string program = ownProgram();
    std::vector<char*> argv{program.data()};
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), actions, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    return pid;
}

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
