// Pixels of the drawing layer's shapes, palette and draw state, read back
// from the back buffer of a headless layer.
#include <set>
#include <tuple>

#include "HeadlessLayer.h"

namespace {

using Pixels = std::vector<std::pair<int, int>>;

class DrawingLayerTest : public HeadlessLayer {};

TEST_F(DrawingLayerTest, FillCoversExactlyTheBox)
{
    // Coordinates are left, top, width and height, so a 1 by 1 box is the single pixel (10, 10).
    setFillColor(6);
    fillRectangle(10, 10, 1, 1);
    EXPECT_EQ(changed(), (Pixels{{10, 10}}));
    EXPECT_EQ(pixel(10, 10), paletteColor(6));

    clear(0x123456);
    fillRectangle(10, 10, 0, 0);
    fillRectangle(10, 10, 5, 0);
    EXPECT_TRUE(changed().empty());

    // Columns 630 to 639 and rows 470 to 479 remain, 10 by 10 pixels.
    fillRectangle(630, 470, 100, 100);  // clipped at the buffer's edge
    EXPECT_EQ(changed().size(), 100u);
}

TEST_F(DrawingLayerTest, ThinFrameIsTheBorderOfTheBox)
{
    gfxSelectPen(2, false);
    gfxFrameRect(10, 10, 5, 5);
    Pixels expected;
    // The rows run in the outer loop because changed() lists pixels row by row and the vectors are
    // compared in order. The box spans 10 to 14 both ways, which makes 16 border pixels.
    for (int y = 10; y <= 14; ++y) {
        for (int x = 10; x <= 14; ++x) {
            if (x == 10 || x == 14 || y == 10 || y == 14) {
                expected.emplace_back(x, y);
            }
        }
    }
    EXPECT_EQ(changed(), expected);
}

TEST_F(DrawingLayerTest, LinesLeaveOutTheirEndPoint)
{
    gfxSelectPen(6, false);
    gfxDrawLine(10, 10, 15, 10);
    EXPECT_EQ(changed(), (Pixels{{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}}));

    clear(0x123456);
    // A diagonal obeys the same rule: (23, 23) is the end point and stays clear.
    gfxDrawLine(20, 20, 23, 23);
    EXPECT_EQ(changed(), (Pixels{{20, 20}, {21, 21}, {22, 22}}));

    clear(0x123456);
    gfxSelectPen(6, true);  // the line and the pixel above and left of it
    // The line itself is x = 10 and 11. Widened by one pixel to the left and upwards it becomes a
    // block of 3 by 2, still without column 12.
    gfxDrawLine(10, 10, 12, 10);
    EXPECT_EQ(changed(), (Pixels{{9, 9}, {10, 9}, {11, 9}, {9, 10}, {10, 10}, {11, 10}}));
}

TEST_F(DrawingLayerTest, GeometricPensEndFlatSquareOrRound)
{
    // Line (50, 50) to (60, 50) with width 4: which of three points near the
    // start are drawn.
    struct Case {
        int style;
        bool before;     // (48, 50)
        bool corner;     // (48, 48)
        bool start;      // (50, 48)
    };
    // Half of width 4 is 2, so a cap that extends past the start reaches back to x = 48. The point
    // (48, 48) tells a square cap, which fills it, from a round one, which does not; (50, 48) is
    // on the pen's edge in each case.
    const Case cases[] = {{0, false, false, true}, {2, true, true, true}, {3, true, false, true}};
    for (const Case& c : cases) {
        clear(0x123456);
        gfxSetLineStyle(8, 4, c.style);
        gfxDrawLine(50, 50, 60, 50);
        EXPECT_EQ(pixel(48, 50) == paletteColor(8), c.before) << c.style;
        EXPECT_EQ(pixel(48, 48) == paletteColor(8), c.corner) << c.style;
        EXPECT_EQ(pixel(50, 48) == paletteColor(8), c.start) << c.style;
        // Three rows below the line is beyond the half width of 2, whatever the cap.
        EXPECT_EQ(pixel(55, 53), 0x123456u) << c.style;
    }
    // Style 4 is the thin white pen; style 1 and above 4 keep the pen.
    gfxSetLineStyle(8, 4, 4);
    // Neither call may replace the pen chosen just before. If one did, the line below would be
    // wider than a pixel and in colour 6 instead of 15.
    gfxSetLineStyle(6, 3, 1);
    gfxSetLineStyle(6, 3, 7);
    clear(0x123456);
    gfxDrawLine(10, 30, 13, 30);
    EXPECT_EQ(changed(), (Pixels{{10, 30}, {11, 30}, {12, 30}}));
    EXPECT_EQ(pixel(10, 30), paletteColor(15));
}

TEST_F(DrawingLayerTest, EllipsesAndRoundRectsStayInTheirBox)
{
    setFillColor(4);
    gfxFillEllipse(100, 100, 21, 11);
    const Pixels filled = changed();
    ASSERT_FALSE(filled.empty());
    // Width 21 from x = 100 ends at 120, height 11 from y = 100 at 110.
    for (auto [x, y] : filled) {
        EXPECT_TRUE(x >= 100 && x < 121 && y >= 100 && y < 111) << x << "," << y;
    }
    EXPECT_NE(pixel(110, 105), 0x123456u);  // centre
    EXPECT_EQ(pixel(100, 100), 0x123456u);  // corner
    EXPECT_NE(pixel(100, 105), 0x123456u);  // left end of the axis
    EXPECT_NE(pixel(120, 105), 0x123456u);  // right end

    clear(0x123456);
    // The frame is drawn with the pen, the fills with the fill colour, so the two are set
    // separately.
    gfxSelectPen(4, false);
    gfxFrameEllipse(100, 100, 21, 11);
    EXPECT_NE(pixel(100, 105), 0x123456u);
    EXPECT_EQ(pixel(110, 105), 0x123456u);  // interior untouched

    clear(0x123456);
    // Colour 4 is still the fill colour from the start of the test; clear() touches pixels only.
    gfxFillRoundRect(200, 200, 30, 20, 10);
    // 600 pixels of the box less 4 times 5 leaves 580.
    EXPECT_EQ(changed().size(), 30u * 20u - 4u * 5u);  // each corner loses 5 pixels
    EXPECT_EQ(pixel(200, 200), 0x123456u);
    EXPECT_NE(pixel(205, 200), 0x123456u);
}

TEST_F(DrawingLayerTest, SchemesAndBrightness)
{
    // Packs the three channels into a tuple, so that one comparison checks a whole entry.
    auto entry = [](int index) {
        int r, g, b;
        gfxGetPaletteRgb(index, &r, &g, &b);
        return std::make_tuple(r, g, b);
    };
    gfxSetColorScheme(0);
    EXPECT_EQ(entry(1), std::make_tuple(192, 192, 192));
    // 33 - 32 and -31 + 32 both give entry 1; a plain C++ remainder would leave -31 negative.
    EXPECT_EQ(entry(33), entry(1));  // indices taken modulo 32
    EXPECT_EQ(entry(-31), entry(1));
    EXPECT_EQ(entry(16), std::make_tuple(0, 0, 0));
    EXPECT_EQ(entry(25), std::make_tuple(0, 0, 0));

    gfxSetColorScheme(9);  // out of range: Blue
    EXPECT_EQ(gfxGetColorScheme(), 1);
    EXPECT_EQ(entry(1), std::make_tuple(0, 0, 130));

    // The order matters here: the white of entry 5 comes from scheme 1, which the call with 9
    // selected.
    gfxSetColorScheme(4);  // QuorLight keeps entry 5 of the scheme before
    EXPECT_EQ(entry(5), std::make_tuple(255, 255, 255));
    gfxSetColorScheme(0);
    gfxSetColorScheme(5);
    EXPECT_EQ(entry(5), std::make_tuple(100, 130, 200));
    EXPECT_EQ(entry(3), std::make_tuple(240, 240, 240));

    gfxSetColorScheme(0);
    // 192 * 0.5 gives 96.
    gfxSetBrightness(0.5f);
    EXPECT_EQ(entry(1), std::make_tuple(96, 96, 96));
    EXPECT_EQ(entry(13), std::make_tuple(30, 30, 25));
    // The factor applies to the scheme's own values, not to the dimmed ones: entry 13 goes from 30
    // to 120, where compounding would give 60. For entry 1, 192 * 2 = 384 is held at 255.
    gfxSetBrightness(2.0f);  // saturates instead of wrapping
    EXPECT_EQ(entry(1), std::make_tuple(255, 255, 255));
    EXPECT_EQ(entry(13), std::make_tuple(120, 120, 100));
}

TEST_F(DrawingLayerTest, SchemeChangesAskForARepaint)
{
    // The process object is shared by the tests of the program and its count is never reset, so
    // only the difference means something.
    const int before = headlessServices().process.paintCount();
    gfxSetColorScheme(2);
    gfxSetGridStep(0);
    EXPECT_EQ(headlessServices().process.paintCount(), before + 2);
}

TEST_F(DrawingLayerTest, DrawStylesChooseTheirColours)
{
    struct Case {
        int style;
        int pen;
        bool thick;
        int fill;
        int text;
        int back;
    };
    // Each style pairs a pen colour and thickness with a fill colour: style 3 draws a thick line
    // in colour 1 and fills in colour 3.
    const Case cases[] = {{0, 2, false, 2, 2, 1}, {3, 1, true, 3, 4, 3}, {9, 5, true, 13, 1, 7},
                          {20, 14, false, 2, 6, 8}, {25, 12, true, 2, 6, 8}};
    gfxSetColorScheme(1);  // distinct colours for 1..15
    for (const Case& c : cases) {
        clear(0x123456);
        gfxSelectStylePen(c.style);
        gfxDrawLine(20, 20, 21, 20);
        EXPECT_EQ(pixel(20, 20), paletteColor(c.pen)) << c.style;
        // The line covers only (20, 20), as its end point is left out. Its upper left neighbour is
        // coloured only if the pen is thick.
        EXPECT_EQ(pixel(19, 19) == paletteColor(c.pen), c.thick) << c.style;
        gfxSelectStyleFill(c.style);
        fillRectangle(30, 30, 1, 1);
        EXPECT_EQ(pixel(30, 30), paletteColor(c.fill)) << c.style;
    }
    gfxSelectStyleFill(99);  // other styles fill in colour 2
    fillRectangle(40, 40, 1, 1);
    EXPECT_EQ(pixel(40, 40), paletteColor(2));
    // Style 4 selects colour 0. An unknown pen style keeps that choice, whereas an unknown fill
    // style falls back to colour 2.
    gfxSelectStylePen(4);
    gfxSelectStylePen(99);  // unchanged
    clear(0x123456);
    gfxDrawLine(20, 20, 21, 20);
    EXPECT_EQ(pixel(20, 20), paletteColor(0));
}

TEST_F(DrawingLayerTest, PalettePatternBoxes)
{
    gfxShowPalette();
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Boxes repeat every 160 by 120 pixels, 15 in from the cell's corner. Row 2, column 3
            // shows entry 11 at (495, 255).
            const int x = 15 + 160 * c;
            const int y = 15 + 120 * r;
            EXPECT_EQ(pixel(x, y), paletteColor(4 * r + c));
            // The box is 129 by 89 pixels, so this is its last pixel, and the next two checks look
            // just past its right and lower edges.
            EXPECT_EQ(pixel(x + 128, y + 88), paletteColor(4 * r + c));
            EXPECT_EQ(pixel(x + 129, y), 0x123456u);
            EXPECT_EQ(pixel(x, y + 89), 0x123456u);
        }
    }
    // The total rules out stray pixels between the boxes, which the corner checks would miss.
    EXPECT_EQ(changed().size(), 16u * 129u * 89u);
}

TEST_F(DrawingLayerTest, SurfacesAndCopyToScreen)
{
    EXPECT_EQ(gfxGetTarget(), 1);
    gfxSelectTarget(3);  // out of range: unchanged
    EXPECT_EQ(gfxGetTarget(), 1);
    setFillColor(6);
    fillRectangle(0, 0, 640, 480);
    gfxSelectTarget(2);
    // The fill went to surface 1 alone.
    EXPECT_NE(gfxGetDrawContext()[0], paletteColor(6));
    // The copy is expected to come from the back buffer even though surface 2 is selected.
    gfxCopyToScreen(100, 100, 10, 10);
    gfxSelectTarget(0);
    // The pointer belongs to the selected surface, so it is fetched after selecting surface 0.
    // Rows are 640 pixels long: (109, 109) is the last copied pixel, (110, 110) the first beyond.
    const std::uint32_t* screen = gfxGetDrawContext();
    EXPECT_EQ(screen[100 * 640 + 100], paletteColor(6));
    EXPECT_EQ(screen[109 * 640 + 109], paletteColor(6));
    EXPECT_NE(screen[110 * 640 + 110], paletteColor(6));
    gfxSelectTarget(1);
}

TEST_F(DrawingLayerTest, GridOnTheBackBuffer)
{
    gfxSetGridStep(10);
    gfxDrawGrid();
    // The layer outlives the test, so the step is put back once the grid is drawn.
    gfxSetGridStep(0);
    // Vertical lines at x = 0, 10 ... 630 (x = 640 lies beyond the buffer),
    // horizontal ones at y = 0 ... 470; colours by multiples of 100 and 50.
    std::set<int> columns;
    for (int x = 0; x < 640; ++x) {
        // Row 5 lies between the horizontal lines at 0 and 10, so only vertical lines show in it.
        if (pixel(x, 5) != 0x123456u) columns.insert(x);
    }
    EXPECT_EQ(columns.size(), 64u);
    // 100 is also a multiple of 50 and of 10; the largest step decides the colour.
    EXPECT_EQ(pixel(100, 5), 0x7F0000u);
    EXPECT_EQ(pixel(50, 5), 0x00007Fu);
    EXPECT_EQ(pixel(10, 5), 0x007F00u);
    EXPECT_EQ(pixel(5, 250), 0x00007Fu);
    EXPECT_EQ(pixel(5, 479), 0x123456u);
}

}  // namespace
