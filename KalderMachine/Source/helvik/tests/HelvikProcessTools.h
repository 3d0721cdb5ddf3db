// Test helpers for Helvik's process tests: a temporary working folder, the
// environment of a simulated bus of its own (own TREVO_NAMESPACE), texts
// expected in order on a program's output and the end on a signal.
#ifndef HELVIK_TESTS_HELVIKPROCESSTOOLS_H
#define HELVIK_TESTS_HELVIKPROCESSTOOLS_H

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ChildProgram.h"

struct HelvikTestFolder {
    HelvikTestFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "helvikstartXXXXXX").string();
        path = ::mkdtemp(&pattern[0]) != nullptr ? pattern : std::string();
    }
    ~HelvikTestFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    HelvikTestFolder(const HelvikTestFolder&) = delete;
    HelvikTestFolder& operator=(const HelvikTestFolder&) = delete;
    // The rig's SYSCONF.TXT on disk 1 of the program of the name.
    void addRigConfiguration(const std::string& program) const
    {
        std::filesystem::create_directories(path + "/" + program);
        std::filesystem::copy_file(KALDER_RIG_SYSCONF, path + "/" + program + "/SYSCONF.TXT");
    }
    std::string path;
};

inline std::vector<std::pair<std::string, std::string>> helvikBusOf(const HelvikTestFolder& folder)
{
    const std::string space = "helvikstart" + std::filesystem::path(folder.path).filename().string();
    const std::string library = std::filesystem::path(KALDER_TREVO_LIBRARY).parent_path().string();
    const char* previous = std::getenv("LD_LIBRARY_PATH");
    return {{"TREVO_NAMESPACE", space},
            {"LD_LIBRARY_PATH", library + (previous != nullptr ? ":" + std::string(previous) : "")}};
}

// "-hvkport=" with a first port of this test process's own, so tests run
// side by side never share the request, status and update ports.
inline std::string helvikTestPortArgument()
{
    return "-hvkport=" + std::to_string(20000 + (::getpid() % 15000) * 3);
}

// Each text comes after the one before it; answers the position after the
// last.
inline std::size_t expectHelvikOrder(ChildProgram& program, const std::vector<std::string>& texts,
                                     std::size_t from = 0)
{
    for (const std::string& text : texts) {
        const std::size_t at = program.waitFor(text, from);
        EXPECT_NE(std::string::npos, at) << "missing \"" << text << "\" after position " << from << " in\n"
                                         << program.output().substr(from > 4000 ? from - 4000 : 0);
        if (at == std::string::npos) {
            return at;
        }
        from = at + text.size();
    }
    return from;
}

inline void endHelvikTestProgram(ChildProgram& program, int signal)
{
    program.signal(signal);
    EXPECT_EQ(0, program.waitForExit());
    EXPECT_NE(std::string::npos, program.output().find("Program ended by signal " + std::to_string(signal)));
}

#endif
