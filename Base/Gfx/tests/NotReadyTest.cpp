// The layer before its start: registering bitmaps is all that works.
#include <gtest/gtest.h>

#include "Gfx/Gfx.h"

namespace {

TEST(NotReadyTest, DrawingBeforeTheStartDoesNothing)
{
    // The start can't be undone here, so the test only applies if no earlier test in the same
    // program has started the layer.
    if (gfxIsReady()) {
        GTEST_SKIP() << "the layer runs already in this test program";
    }
    setFillColor(6);
    fillRectangle(0, 0, 10, 10);
    drawText("x", 1, 0, 0, false);
    gfxDrawBitmap(1, 0, 0);
    EXPECT_EQ(gfxGetDrawContext(), nullptr);
    EXPECT_EQ(gfxGetFontAscent(), 0);
    // Starting from -1 shows that the call writes zeros itself.
    int w = -1, h = -1;
    gfxGetTextExtent("abc", 3, &w, &h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    gfxGetBitmapSize(1, &w, &h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(gfxFindBitmapHandle(1), nullptr);
}

}  // namespace
