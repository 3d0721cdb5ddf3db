// The X server of a test's own: a display number that an X server of
// another network namespace holds is passed over. That server answers
// clients of every namespace through its socket in /tmp/.X11-unix, so a
// test that took its number ran its windows there and lost them when the
// other test ended its server.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "OwnXServer.h"
#include "RigRunTools.h"

namespace {

using std::chrono::seconds;

constexpr const char* kOwnXvfb = "/usr/bin/Xvfb";
constexpr const char* kOwnXdotool = "/usr/bin/xdotool";

TEST(OwnXServerTest, ANumberAServerOfAnotherNamespaceHoldsIsPassedOver)
{
    if (::access(kOwnXvfb, X_OK) != 0 || ::access(kOwnXdotool, X_OK) != 0) {
        GTEST_SKIP() << "needs Xvfb and xdotool";
    }
    const RigEnvironment environment;
    OwnXServer other(kOwnXvfb, kOwnXdotool, "640x480x24", environment);
    ASSERT_FALSE(other.display().empty()) << other.output();
    useOwnLoopback();

    OwnXServer own(kOwnXvfb, kOwnXdotool, "640x480x24", environment, std::atoi(other.display().c_str() + 1));
    ASSERT_FALSE(own.display().empty()) << own.output();
    EXPECT_NE(other.display(), own.display());
    other.end();
    ChildProgram ask(kOwnXdotool, {"getdisplaygeometry"}, "/", {{"DISPLAY", own.display()}});
    EXPECT_EQ(0, ask.waitForExit(seconds(30))) << own.display() << ": " << ask.output();
    EXPECT_EQ("640 480\n", ask.output());
}

} // namespace
