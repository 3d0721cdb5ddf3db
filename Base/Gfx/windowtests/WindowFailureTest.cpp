// A window that cannot be made: gfxInit returns with the layer not ready
// and reports it once.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Gfx/Gfx.h"
#include "GfxFakes.h"
#include "ZelBasic/CommandLineArgumentAccessor.h"

namespace {

TEST(WindowFailureTest, GfxInitReturnsNotReady)
{
    if (gfxIsReady()) {
        GTEST_SKIP() << "one window per test program";
    }
    static char program[] = "gfx_window_tests";
    static char* argv[] = {program, nullptr};
    CommandLineArgumentAccessor::store(1, argv);
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    RecordingAsserter asserter;
    RecordingKeyMap keyMap;
    RecordingGuiProcess process;
    gfxInit(&asserter, &keyMap, &process, "IO Simulator", 640, 480, false, "");
    EXPECT_FALSE(gfxIsReady());
    EXPECT_EQ(asserter.taken().size(), 1u);
    gfxInit(&asserter, &keyMap, &process, "IO Simulator", 640, 480, false, "");
    EXPECT_FALSE(gfxIsReady());
    EXPECT_TRUE(asserter.taken().empty());  // reported once
    fillRectangle(0, 0, 10, 10);
    EXPECT_EQ(gfxGetDrawContext(), nullptr);
}

}  // namespace
