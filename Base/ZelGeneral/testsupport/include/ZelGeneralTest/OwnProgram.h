// A test run in a program of its own. The processes, their mailboxes and
// the sync groups of the framework live to the end of their program, so a
// test that starts them running would leave them to every test after it
// (a second process of a fixed id or a second master of a group is refused).
// Such a test runs its body in a fresh run of its test program that selects
// it alone:
//
//     TEST(LogProcessSyncTest, CountsInItsPostRunStep)
//     {
//         if (!inOwnProgram()) {
//             return;
//         }
//         ... starts the processes ...
//     }
//
// Header only: it needs the test program's gtest.
#ifndef ZELGENERALTEST_OWNPROGRAM_H
#define ZELGENERALTEST_OWNPROGRAM_H

#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "ZelGeneralTest/ChildProgram.h"

// True in the test's own program, where its body goes on. Elsewhere it runs
// the test there, waits for its end and gives false; a run that fails, or
// that does not pass exactly this one test, is this test's failure, with the
// run's whole output.
inline bool inOwnProgram()
{
    static const char* const kOwnProgramVariable = "KALDER_OWN_PROGRAM_TEST";
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test->test_suite_name()) + "." + test->name();
    const char* selected = std::getenv(kOwnProgramVariable);
    if (selected != nullptr && name == selected) {
        return true;
    }
    char path[PATH_MAX] = {};
    char folder[PATH_MAX] = {};
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0 || ::getcwd(folder, sizeof(folder)) == nullptr) {
        ADD_FAILURE() << "cannot find this test program to run " << name << " in its own";
        return false;
    }
    ChildProgram run(std::string(path, static_cast<std::size_t>(length)), {"--gtest_filter=" + name}, folder,
                     {{kOwnProgramVariable, name}});
    const int status = run.waitForExit(std::chrono::seconds(300));
    const std::string output = run.output();
    EXPECT_TRUE(status == 0 && output.find("[  PASSED  ] 1 test.") != std::string::npos)
        << name << " in its own program (exit status " << status << "):\n"
        << output;
    return false;
}

#endif
