// Test helper of the services that start threads of the program: a check
// run in a process of its own, which ends with the check's answer without
// running static destructors (the threads it started run on to the end);
// the folders of its TempFolders go with it.
#ifndef BASE_TESTSUPPORT_PROCESS_OWNPROCESS_H
#define BASE_TESTSUPPORT_PROCESS_OWNPROCESS_H

#include <cstdio>
#include <functional>

#include <gtest/gtest.h>

#include "ZelBasicTest/TempFolder.h"

namespace basetest {

// The check answers the number of its failures: it passes with 0.
inline void expectPassesInOwnProcess(const std::function<int()>& check)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(TempFolder::exitProcess(check()), ::testing::ExitedWithCode(0), "");
}

// The failed checks of the running test, each with its file and line, on the
// standard error, which the test that started the process shows when the
// process fails (a check's own process prints no test events); how many.
inline int printFailedChecks()
{
    const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
    int failed = 0;
    for (int i = 0; i < result->total_part_count(); ++i) {
        const ::testing::TestPartResult& part = result->GetTestPartResult(i);
        if (part.failed()) {
            std::fprintf(stderr, "%s:%d: %s\n", part.file_name() != nullptr ? part.file_name() : "(unknown file)",
                         part.line_number(), part.message());
            ++failed;
        }
    }
    return failed;
}

// The test's own checks, run in a process of their own: for the tests that
// fill process-wide state (the process map, the built-in database, the
// first-use singletons) which no later test of the program may meet.
inline void expectChecksPassInOwnProcess(const std::function<void()>& checks)
{
    expectPassesInOwnProcess([&] {
        checks();
        return printFailedChecks() > 0 ? 1 : 0;
    });
}

} // namespace basetest

#endif
