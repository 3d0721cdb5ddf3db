// Without a display to show a window on, the layer runs headless: SDL,
// asked for no driver, would otherwise fall back on its offscreen one and
// the window thread would poll a window nobody sees. Each start runs in a
// program of its own, begun in the environment of the case.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChildProgram.h"
#include "Gfx/Gfx.h"
#include "GfxFakes.h"
#include "ZelBasic/CommandLineArgumentAccessor.h"

namespace {

// The start in the program run by the test below, with no video driver
// asked for.
TEST(NoDisplayTest, DISABLED_StartsHeadless)
{
    static char program[] = "gfx_window_tests";
    static char* argv[] = {program, nullptr};
    CommandLineArgumentAccessor::store(1, argv);
    RecordingAsserter asserter;
    RecordingKeyMap keyMap;
    RecordingGuiProcess process;
    gfxInit(&asserter, &keyMap, &process, "IO Simulator", 640, 480, false, "");
    ASSERT_TRUE(gfxIsReady());
    EXPECT_TRUE(gfxIsHeadless());
}

TEST(NoDisplayTest, WithoutADisplayTheLayerRunsHeadless)
{
    const struct {
        const char* what;
        std::vector<std::string> display;
    } cases[] = {
        {"DISPLAY unset", {}},
        {"DISPLAY naming no server", {"DISPLAY=/nonexistent/x-socket:0"}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(runCaseInChild("NoDisplayTest.DISABLED_StartsHeadless",
                                   environmentWith({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}, c.display)))
            << c.what;
    }
}

} // namespace
