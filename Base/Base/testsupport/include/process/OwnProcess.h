// Test helper of the services that start threads of the program: a check
// run in a process of its own, which ends with the check's answer without
// running static destructors (the threads it started run on to the end).
#ifndef BASE_TESTSUPPORT_PROCESS_OWNPROCESS_H
#define BASE_TESTSUPPORT_PROCESS_OWNPROCESS_H

#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

namespace basetest {

// The check answers the number of its failures: it passes with 0.
inline void expectPassesInOwnProcess(const std::function<int()>& check)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(check()), ::testing::ExitedWithCode(0), "");
}

// The test's own checks, run in a process of their own: for the tests that
// fill process-wide state (the process map, the built-in database, the
// first-use singletons) which no later test of the program may meet.
inline void expectChecksPassInOwnProcess(const std::function<void()>& checks)
{
    expectPassesInOwnProcess([&] {
        checks();
        return ::testing::Test::HasFailure() ? 1 : 0;
    });
}

} // namespace basetest

#endif
