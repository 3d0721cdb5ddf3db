// The window's start on an X display without a session bus: SDL asks
// libdbus for one as it starts, and libdbus would fork the program to run
// dbus-launch and wait for the child's answer. A child forked from a
// program of many threads may hang before it runs anything (a lock another
// thread held at the fork), and the start would wait for it for ever: the
// start launches no session bus.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "Gfx/Gfx.h"
#include "GfxFakes.h"
#include "WindowTestStart.h"
#include "ZelBasicTest/TempFolder.h"

namespace {

TEST(SessionBusLaunchTest, TheWindowStartsWithoutLaunchingASessionBus)
{
    if (gfxIsReady()) {
        GTEST_SKIP() << "one window per test program";
    }
    // A dbus-launch of the test's own first on the path: it leaves a mark.
    TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const std::string mark = folder.file("launched");
    TempFolder::writeFile(folder.file("dbus-launch"), "#!/bin/sh\n: > '" + mark + "'\nexit 1\n");
    ASSERT_EQ(0, ::chmod(folder.file("dbus-launch").c_str(), 0755));
    const char* path = std::getenv("PATH");
    setenv("PATH", (folder.path() + ":" + (path != nullptr ? path : "/usr/bin:/bin")).c_str(), 1);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    unsetenv("XDG_RUNTIME_DIR");
    // libdbus launches a bus for the X display the program shows on.
    setenv("DISPLAY", ":0", 1);

    RecordingAsserter asserter;
    RecordingKeyMap keyMap;
    RecordingGuiProcess process;
    startWindow("dummy", asserter, keyMap, process);
    ASSERT_TRUE(gfxIsReady());
    EXPECT_NE(0, ::access(mark.c_str(), F_OK)) << "the window's start ran dbus-launch";
}

} // namespace
