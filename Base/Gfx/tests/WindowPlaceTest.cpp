// A window placed by the program stays on the screen.
#include "Gfx/WindowPlace.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowPlaceTest, AWindowIsMovedJustEnoughToLieOnTheScreen)
{
    const struct {
        int start, extent, areaStart, areaExtent, placed;
    } cases[] = {
        {0, 640, 0, 1280, 0},     // fits where it is
        {640, 640, 0, 1280, 640}, // ends at the screen's edge
        {660, 640, 0, 1280, 640}, // 20 past the right edge: moved left
        {660, 640, 0, 1024, 384}, // a smaller screen
        {-30, 640, 0, 1280, 0},   // before the left edge
        {30, 480, 24, 1000, 30},  // below a panel at the top
        {10, 480, 24, 1000, 24},  // under the panel: moved down
        {100, 1400, 0, 1280, 0},  // wider than the screen: its left edge shows
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.placed, gfx::fitWindowEdge(c.start, c.extent, c.areaStart, c.areaExtent))
            << c.start << " " << c.extent << " in " << c.areaStart << "+" << c.areaExtent;
    }
}

} // namespace
