// A check in a process of its own: what it changes stays in its process,
// and its answer decides.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "process/OwnProcess.h"

namespace {

int g_changedByTheCheck = 0;

TEST(OwnProcessTest, TheCheckRunsInAProcessOfItsOwnAndPassesWithNoFailures)
{
    basetest::expectPassesInOwnProcess([] {
        g_changedByTheCheck = 1;
        return g_changedByTheCheck == 1 ? 0 : 1;
    });
    EXPECT_EQ(0, g_changedByTheCheck);
    EXPECT_NONFATAL_FAILURE(basetest::expectPassesInOwnProcess([] { return 2; }), "");
}

} // namespace
