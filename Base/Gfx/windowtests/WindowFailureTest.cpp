// A window that cannot be made: gfxInit returns with the layer not ready
// and reports it once.
#include <gtest/gtest.h>

#include "Gfx/Gfx.h"
#include "GfxFakes.h"
#include "WindowTestStart.h"

namespace {

TEST(WindowFailureTest, GfxInitReturnsNotReady)
{
    if (gfxIsReady()) {
        GTEST_SKIP() << "one window per test program";
    }
    RecordingAsserter asserter;
    RecordingKeyMap keyMap;
    RecordingGuiProcess process;
    startWindow("no-such-driver", asserter, keyMap, process);
    EXPECT_FALSE(gfxIsReady());
    EXPECT_EQ(asserter.taken().size(), 1u);
    startWindow("no-such-driver", asserter, keyMap, process);
    EXPECT_FALSE(gfxIsReady());
    EXPECT_TRUE(asserter.taken().empty());  // reported once
    fillRectangle(0, 0, 10, 10);
    EXPECT_EQ(gfxGetDrawContext(), nullptr);
}

}  // namespace
