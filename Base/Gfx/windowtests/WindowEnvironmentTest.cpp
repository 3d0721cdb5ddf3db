// The window's start writes nothing into the environment, which the
// program's other threads may read meanwhile: its X11 class is set on the
// window itself.
#include <cstdlib>

#include <gtest/gtest.h>

#include "Gfx/Gfx.h"
#include "GfxFakes.h"
#include "WindowTestStart.h"

namespace {

TEST(WindowEnvironmentTest, TheStartLeavesTheWindowClassOutOfTheEnvironment)
{
    if (gfxIsReady()) {
        GTEST_SKIP() << "one window per test program";
    }
    unsetenv("SDL_VIDEO_X11_WMCLASS");
    RecordingAsserter asserter;
    RecordingKeyMap keyMap;
    RecordingGuiProcess process;
    startWindow("dummy", asserter, keyMap, process);
    ASSERT_TRUE(gfxIsReady());
    EXPECT_EQ(nullptr, std::getenv("SDL_VIDEO_X11_WMCLASS"));
}

}  // namespace
