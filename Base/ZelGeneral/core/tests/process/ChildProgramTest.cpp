// The tests' program starter: a program once collected is not waited for
// again, which would collect another program of the test in its place and
// leave that one's process id free for any program while it is still
// signalled by it.
#include <chrono>

#include <gtest/gtest.h>

#include "ZelBasicTest/TempFolder.h"
#include "ZelGeneralTest/ChildProgram.h"

namespace {

TEST(ChildProgramTest, ASecondWaitLeavesTheOtherProgramToItsOwnWait)
{
    const TempFolder folder;
    ChildProgram first("/bin/true", {}, folder.path(), {});
    ChildProgram second("/bin/true", {}, folder.path(), {});
    ASSERT_EQ(0, first.waitForExit());
    // The second has ended (its output is closed) and is not collected yet.
    second.waitFor("never printed", 0, std::chrono::seconds(10));
    EXPECT_EQ(-1, first.waitForExit(std::chrono::milliseconds(200)));
    EXPECT_EQ(0, second.waitForExit(std::chrono::seconds(5)));
}

} // namespace
