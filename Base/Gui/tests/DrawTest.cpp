// The frame drawing functions, pixel by pixel, and the item placing rule.
#include "Gui/Draw.h"
#include "HeadlessGui.h"

namespace {

class DrawTest : public HeadlessGui {};

TEST_F(DrawTest, RaisedAndSunkenBevels)
{
    gfxSetColorScheme(1);  // colours 0, 11 and the fills differ
    drawBevelFrame(10, 10, 20, 12, false, 4, 3);
    // Raised: light (11) above and left, dark (0) below and right, fill 3.
    EXPECT_EQ(pixel(15, 10), color(11));
    EXPECT_EQ(pixel(15, 11), color(11));
    EXPECT_EQ(pixel(10, 15), color(11));
    EXPECT_EQ(pixel(11, 15), color(11));
    EXPECT_EQ(pixel(15, 21), color(0));
    EXPECT_EQ(pixel(15, 20), color(0));
    EXPECT_EQ(pixel(29, 15), color(0));
    EXPECT_EQ(pixel(28, 15), color(0));
    EXPECT_EQ(pixel(15, 15), color(3));
    EXPECT_EQ(pixel(29, 10), color(3));  // corners keep the fill
    EXPECT_EQ(pixel(30, 15), kClear);     // nothing outside the box
    EXPECT_EQ(pixel(15, 22), kClear);
    EXPECT_EQ(pixel(9, 15), kClear);

    drawBevelFrame(10, 10, 20, 12, true, 4, 3);
    EXPECT_EQ(pixel(15, 10), color(0));
    EXPECT_EQ(pixel(15, 21), color(11));
    EXPECT_EQ(pixel(15, 15), color(4));

    clear();
    drawBevelFrame(50, 50, 2, 2, false, 4, 3);  // too small for edges: still filled
    EXPECT_NE(pixel(50, 50), kClear);
    EXPECT_NE(pixel(51, 51), kClear);
}

TEST_F(DrawTest, EtchedFrameLines)
{
    gfxSetColorScheme(1);
    drawEtchedFrame(100, 100, 10, 8);
    const std::uint32_t dark = color(14);
    const std::uint32_t light = color(11);
    struct Probe {
        int x, y;
        std::uint32_t expected;
    };
    const Probe probes[] = {
        {100, 100, dark},  {107, 100, dark},  {108, 100, kClear}, {101, 101, light}, {106, 101, light},
        {109, 100, light}, {109, 106, light}, {109, 107, kClear}, {108, 101, dark},  {108, 106, dark},
        {100, 107, light}, {108, 107, light}, {101, 106, dark},   {107, 106, dark},  {100, 101, dark},
        {100, 105, dark},  {101, 102, light}, {101, 104, light},  {104, 104, kClear},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(pixel(p.x, p.y), p.expected) << p.x << "," << p.y;
    }
}

TEST_F(DrawTest, AlignInBoxModes)
{
    const int expected[] = {45, 10, 45, 80, 0, 0};
    for (int mode = 0; mode < 6; ++mode) {
        EXPECT_EQ(alignInBox(10, 100, 30, mode), expected[mode]) << mode;
    }
    EXPECT_EQ(alignInBox(0, 5, 10, 0), -2);  // rounds towards zero
    EXPECT_EQ(alignInBox(10, 100, 30, -1), 0);
}

}  // namespace
