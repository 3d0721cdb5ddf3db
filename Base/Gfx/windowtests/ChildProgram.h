// The window tests that need an environment of their own run one of their
// cases in a child: this test program again, begun with that environment.
#ifndef GFX_WINDOWTESTS_CHILDPROGRAM_H
#define GFX_WINDOWTESTS_CHILDPROGRAM_H

#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

// The program's environment without the named variables, followed by the
// given entries ("NAME=value").
inline std::vector<std::string> environmentWith(const std::vector<std::string>& removed,
                                                const std::vector<std::string>& added)
{
    std::vector<std::string> entries = added;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        bool keep = true;
        for (const std::string& name : removed) {
            keep = keep && text.compare(0, name.size() + 1, name + "=") != 0;
        }
        if (keep) {
            entries.push_back(text);
        }
    }
    return entries;
}

// Runs the disabled test case (its full name) in this program begun with the
// environment; whether it ended with status 0.
inline bool runCaseInChild(const std::string& testCase, std::vector<std::string> entries)
{
    std::vector<char*> environment;
    for (std::string& entry : entries) {
        environment.push_back(entry.data());
    }
    environment.push_back(nullptr);
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=" + testCase;
    std::string disabled = "--gtest_also_run_disabled_tests";
    char* arguments[] = {program.data(), filter.data(), disabled.data(), nullptr};
    pid_t child = 0;
    if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environment.data()) != 0) {
        return false;
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

#endif
