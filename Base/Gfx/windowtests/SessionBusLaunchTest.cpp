// The window's start on an X display without a session bus: SDL asks
// libdbus for one as it starts, and libdbus would fork the program to run
// dbus-launch and wait for the child's answer. A child forked from a
// program of many threads may hang before it runs anything (a lock another
// thread held at the fork), and the start would wait for it for ever: the
// start launches no session bus. The library asks for none as it loads, so
// the test runs the start in a program of its own, begun in an environment
// without a bus.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChildProgram.h"
#include "Gfx/Gfx.h"
#include "GfxFakes.h"
#include "WindowTestStart.h"
#include "ZelBasicTest/TempFolder.h"

namespace {

// The program's environment, entry by entry.
std::vector<std::string> environmentEntries()
{
    return environmentWith({}, {});
}

// The window's start in the program run by the test below, on SDL's dummy
// video driver; the start leaves the environment as it found it: the
// window thread and the program's other threads may read it meanwhile.
TEST(SessionBusLaunchTest, DISABLED_StartInAnEnvironmentWithoutABus)
{
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    ASSERT_NE(nullptr, driver);
    const std::vector<std::string> before = environmentEntries();
    RecordingAsserter asserter;
    RecordingKeyMap keyMap;
    RecordingGuiProcess process;
    startWindow(driver, asserter, keyMap, process);
    ASSERT_TRUE(gfxIsReady());
    EXPECT_EQ(before, environmentEntries());
}

TEST(SessionBusLaunchTest, TheWindowStartsWithoutLaunchingASessionBus)
{
    // A dbus-launch of the test's own first on the path: it leaves a mark.
    TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const std::string mark = folder.file("launched");
    TempFolder::writeFile(folder.file("dbus-launch"), "#!/bin/sh\n: > '" + mark + "'\nexit 1\n");
    ASSERT_EQ(0, ::chmod(folder.file("dbus-launch").c_str(), 0755));

    // The program's environment without a bus, with that path and the X
    // display libdbus launches a bus for.
    const char* path = std::getenv("PATH");
    EXPECT_TRUE(runCaseInChild(
        "SessionBusLaunchTest.DISABLED_StartInAnEnvironmentWithoutABus",
        environmentWith({"PATH", "DISPLAY", "SDL_VIDEODRIVER", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"},
                        {"PATH=" + folder.path() + ":" + (path != nullptr ? path : "/usr/bin:/bin"), "DISPLAY=:0",
                         "SDL_VIDEODRIVER=dummy"})))
        << "the window's start failed";
    EXPECT_NE(0, ::access(mark.c_str(), F_OK)) << "the window's start ran dbus-launch";
}

} // namespace
