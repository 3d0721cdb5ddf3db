// The bitmap table: monochrome and 16-colour images drawn opaque and
// transparent, sizes, unknown ids, and records whose header lies.
#include "HeadlessLayer.h"

namespace {

// Header: width, height, 0, bytes per row, bits per pixel, planes.
#define HEADER(w, h, row, bits, planes) w, 0, h, 0, 0, 0, row, 0, bits, 0, planes, 0

const unsigned char kMono[] = {HEADER(10, 2, 2, 1, 1), 0xA0, 0x40, 0xFF, 0xC0};
// The header asks for 16 rows of 2 bytes, 32 in all, but only 10 follow it.
const unsigned char kLying[] = {HEADER(16, 16, 2, 1, 1), 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
// Twenty pixels at one bit each need 3 bytes a row, and the header claims 2.
const unsigned char kShortRows[] = {HEADER(20, 1, 2, 1, 1), 0xFF, 0xFF, 0xFF};
// Eight bits per pixel, where the accepted records here have 1 or 4.
const unsigned char kOtherFormat[] = {HEADER(1, 1, 1, 8, 1), 0x00};
// Two pixels, four planes: colour 5 (planes 0 and 2 clear), then 15 (all clear).
const unsigned char kPlanes[] = {HEADER(2, 1, 1, 1, 4), 0x00, 0x80, 0x00, 0x80};
// Three pixels of nibbles: 6, 15, 2.
const unsigned char kNibbles[] = {HEADER(3, 1, 2, 4, 1), 0x6F, 0x20};

// The records are registered once for the suite, but loaded again before each test.
class BitmapTest : public HeadlessLayer {
protected:
    static void SetUpTestSuite()
    {
        headlessServices();
        registerBitmap(kMono, 500, "BMP_TEST", sizeof kMono, 10, 2);
        registerBitmap(kLying, 501, "BMP_TEST", sizeof kLying, 16, 16);
        registerBitmap(kPlanes, 502, "BMP_TEST", sizeof kPlanes, 2, 1);
        registerBitmap(kNibbles, 503, "BMP_TEST", sizeof kNibbles, 3, 1);
        registerBitmap(kShortRows, 504, "BMP_TEST", sizeof kShortRows, 20, 1);
        registerBitmap(kOtherFormat, 505, "BMP_TEST", sizeof kOtherFormat, 1, 1);
        registerBitmap(nullptr, 506, "BMP_TEST", 0, 4, 4);
    }
    void SetUp() override
    {
        HeadlessLayer::SetUp();
        gfxLoadBitmaps();
        // Taking the load's reports here leaves the asserter empty, so a test that counts reports
        // sees only its own.
        loadReports = headlessServices().asserter.taken();
    }
    std::vector<Report> loadReports;
};

TEST_F(BitmapTest, LyingRecordsAreRefusedWhenLoaded)
{
    std::vector<long> refused;
    for (const Report& r : loadReports) {
        EXPECT_EQ(r.file, "Base/Gfx/SharedSource/IBmp");
        EXPECT_EQ(r.line, 90);
        refused.push_back(r.value);
    }
    // One report per refused record, its id as the value; 500, 502 and 503 load without any.
    EXPECT_EQ(refused, (std::vector<long>{501, 504, 505, 506}));
    EXPECT_EQ(gfxFindBitmapHandle(501), nullptr);
    EXPECT_NE(gfxFindBitmapHandle(500), nullptr);
    // Drawing a refused id must leave the image untouched.
    gfxDrawBitmap(501, 0, 0);
    EXPECT_TRUE(changed().empty());
}

TEST_F(BitmapTest, MonochromeOpaqueAndTransparent)
{
    // A filled box lies beneath, so pixels the transparent draw skips show colour 4 and can be
    // told from both ink and paper.
    setFillColor(4);
    fillRectangle(0, 0, 20, 10);
    gfxSetTextColors(6, 8);
    gfxDrawBitmapTransparent(500, 5, 5);
    const std::uint32_t ink = paletteColor(6);
    const std::uint32_t box = paletteColor(4);
    EXPECT_EQ(pixel(5, 5), ink);
    EXPECT_EQ(pixel(6, 5), box);
    EXPECT_EQ(pixel(7, 5), ink);
    // The tenth and last pixel of the row, which comes from the row's second byte.
    EXPECT_EQ(pixel(14, 5), ink);
    EXPECT_EQ(pixel(13, 5), box);
    for (int x = 5; x < 15; ++x) EXPECT_EQ(pixel(x, 6), ink);

    gfxDrawBitmap(500, 5, 5);  // the paper in the background colour
    EXPECT_EQ(pixel(6, 5), paletteColor(8));
    EXPECT_EQ(pixel(5, 5), ink);
    // One past the width of 10: the unused bits that fill up the row's second byte must not be
    // painted as paper.
    EXPECT_EQ(pixel(15, 5), box);
}

TEST_F(BitmapTest, SixteenColourImagesUseThePaletteAndKeyWhite)
{
    gfxDrawBitmap(502, 10, 10);
    EXPECT_EQ(pixel(10, 10), paletteColor(5));
    EXPECT_EQ(pixel(11, 10), paletteColor(15));
    gfxDrawBitmap(503, 20, 10);
    EXPECT_EQ(pixel(20, 10), paletteColor(6));
    EXPECT_EQ(pixel(21, 10), paletteColor(15));
    EXPECT_EQ(pixel(22, 10), paletteColor(2));

    // A background unlike the palette colours checked here, so the keyed pixel is seen to be left
    // alone rather than painted.
    clear(0x123456);
    gfxDrawBitmapTransparent(503, 20, 10);  // white is the colour key
    EXPECT_EQ(pixel(20, 10), paletteColor(6));
    EXPECT_EQ(pixel(21, 10), 0x123456u);
}

TEST_F(BitmapTest, SizesAndUnknownIds)
{
    // Starting from -1 shows that the zeros for an unknown id are really written.
    int w = -1, h = -1;
    gfxGetBitmapSize(500, &w, &h);
    EXPECT_EQ(w, 10);
    EXPECT_EQ(h, 2);
    gfxGetBitmapSize(9999, &w, &h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    // Asking for the size of an unknown id is silent, unlike drawing or finding one below.
    EXPECT_TRUE(headlessServices().asserter.taken().empty());

    gfxDrawBitmap(9999, 0, 0);
    gfxDrawBitmapTransparent(9998, 0, 0);
    EXPECT_EQ(gfxFindBitmapHandle(9997), nullptr);
    const std::vector<Report> reports = headlessServices().asserter.taken();
    // An assertion that stops the test, since the lines after it index the three reports.
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].line, 90);
    EXPECT_EQ(reports[0].value, 9999);
    EXPECT_EQ(reports[1].value, 9998);
    EXPECT_EQ(reports[2].value, 9997);
    EXPECT_TRUE(changed().empty());
}

TEST_F(BitmapTest, LoadingAgainReplacesTheConversions)
{
    // SetUp has loaded once already, so this is the second load; ink and paper must still come out
    // right afterwards.
    gfxLoadBitmaps();
    gfxSetTextColors(6, 8);
    gfxDrawBitmap(500, 0, 0);
    EXPECT_EQ(pixel(0, 0), paletteColor(6));
    EXPECT_EQ(pixel(1, 0), paletteColor(8));
}

}  // namespace
