// Text: cell heights per font, alignment, opaque cells, and ink that stays
// inside the text's cell. Glyph shapes are the font's business.
#include <cstring>

#include "Gfx/Cp1252.h"
#include "HeadlessLayer.h"

namespace {

class TextTest : public HeadlessLayer {
protected:
    struct Box {
        int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    };
    Box inkBox() const
    {
        Box box;
        for (auto [x, y] : changed()) {
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x);
            box.bottom = std::max(box.bottom, y);
        }
        return box;
    }
};

TEST_F(TextTest, ExtentHeightIsTheCellHeightOfEachFont)
{
    const int heights[] = {16, 14, 16, 21, 19, 32, 40};
    for (int font = 0; font < 7; ++font) {
        selectFont(font);
        int w = 0, h = 0;
        gfxGetTextExtent("Mg", 2, &w, &h);
        EXPECT_EQ(h, heights[font]) << font;
        EXPECT_GT(w, 0) << font;
        EXPECT_GT(gfxGetFontAscent(), 0);
        EXPECT_LT(gfxGetFontAscent(), heights[font]);
    }
    int w7 = 0, h7 = 0, w0 = 0, h0 = 0;
    selectFont(7);  // out of range: font 0
    gfxGetTextExtent("Mg", 2, &w7, &h7);
    selectFont(0);
    gfxGetTextExtent("Mg", 2, &w0, &h0);
    EXPECT_EQ(w7, w0);
    EXPECT_EQ(h7, 16);
    selectFont(-1);
    gfxGetTextExtent("", 0, &w7, &h7);
    EXPECT_EQ(w7, 0);
    EXPECT_EQ(h7, 16);
}

TEST_F(TextTest, InkStaysInsideTheCellForEveryAlignment)
{
    const char* text = "Wg|\xC5\xC9j_";  // with code page 1252 letters
    const int length = static_cast<int>(std::strlen(text));
    for (int font : {1, 3, 6}) {
        selectFont(font);
        int w = 0, h = 0;
        gfxGetTextExtent(text, length, &w, &h);
        for (int align = 0; align < 3; ++align) {
            clear(0x123456);
            gfxSetTextAlign(align);
            gfxSetTextColors(6, 1);
            drawText(text, length, 300, 200, true);
            const int left = align == 0 ? 300 : align == 1 ? 300 - w / 2 : 300 - w;
            const Box box = inkBox();
            ASSERT_GE(box.right, 0) << "no ink, font " << font;
            EXPECT_GE(box.left, left);
            EXPECT_LT(box.right, left + w);
            EXPECT_GE(box.top, 200);
            EXPECT_LT(box.bottom, 200 + h);
            for (auto [x, y] : changed()) {
                EXPECT_EQ(pixel(x, y), paletteColor(6));  // monochrome glyphs
            }
        }
    }
}

TEST_F(TextTest, EveryPrintableCharacterOfTheCodePageLeavesInkInItsCell)
{
    // Blanks and the soft hyphen have no ink; every other character of the
    // code page must be drawn, in every font, inside its cell (the
    // underscore lies at the very bottom of it).
    for (int font = 0; font < 7; ++font) {
        selectFont(font);
        for (int code = 0x21; code <= 0xFF; ++code) {
            if (code == 0x7F || code == 0xA0 || code == 0xAD || (code >= 0x80 && code < 0xA0 && gfx::cp1252Char(
                                                                      static_cast<unsigned char>(code)) == 0)) {
                continue;
            }
            const char c = static_cast<char>(code);
            int w = 0, h = 0;
            gfxGetTextExtent(&c, 1, &w, &h);
            clear(0x123456);
            gfxSetTextColors(6, 1);
            drawText(&c, 1, 100, 100, true);
            const Box box = inkBox();
            EXPECT_GE(box.right, 0) << "no ink for 0x" << std::hex << code << std::dec << ", font " << font;
            if (box.right >= 0) {
                EXPECT_GE(box.top, 100) << code;
                EXPECT_LT(box.bottom, 100 + h) << code;
            }
        }
    }
}

TEST_F(TextTest, ControlCharactersAreNeitherDrawnNorMeasured)
{
    // Lines read from text files end in CR LF; a tab or a line end is no
    // glyph of the font and must not show its missing-glyph box.
    selectFont(0);
    int plain = 0, withEnds = 0, h = 0;
    gfxGetTextExtent("OK", 2, &plain, &h);
    gfxGetTextExtent("O\tK\r\n", 5, &withEnds, &h);
    EXPECT_EQ(withEnds, plain);
    const std::uint16_t wide[] = {'O', 'K', '\r', '\n'};
    gfxGetTextExtentW(wide, 4, &withEnds, &h);
    EXPECT_EQ(withEnds, plain);
    gfxSetTextColors(6, 1);
    drawText("\r\n\x01\x1f\x7f", 5, 100, 100, true);
    EXPECT_TRUE(changed().empty());
}

TEST_F(TextTest, OpaqueTextFillsItsCellWithTheBackground)
{
    selectFont(3);
    gfxSetTextColors(6, 8);
    int w = 0, h = 0;
    gfxGetTextExtent("Ab", 2, &w, &h);
    drawText("Ab", 2, 50, 60, false);
    EXPECT_EQ(changed().size(), static_cast<std::size_t>(w * h));
    EXPECT_EQ(pixel(50, 60), paletteColor(8));
    EXPECT_EQ(pixel(50 + w - 1, 60 + h - 1), paletteColor(8));
    EXPECT_EQ(pixel(50 + w, 60), 0x123456u);
}

TEST_F(TextTest, BaselineFormsAndSixteenBitTexts)
{
    selectFont(5);
    const int ascent = gfxGetFontAscent();
    const std::uint16_t wide[] = {'A', 0x00C5, 0x20AC, 0xD83D, 0xDE00, 0xD800};  // a pair and a lone half
    int w8 = 0, h8 = 0, w16 = 0, h16 = 0;
    gfxGetTextExtent("A\xC5\x80", 3, &w8, &h8);
    gfxGetTextExtentW(wide, 3, &w16, &h16);
    EXPECT_EQ(w8, w16);  // code page 1252 and UTF-16 give the same letters
    EXPECT_EQ(h16, 32);

    gfxSetTextColors(6, 8);
    gfxDrawTextWAtBaseline(wide, 6, 100, 100, false);
    EXPECT_EQ(pixel(100, 100 - ascent), paletteColor(8));
    EXPECT_EQ(pixel(100, 100 - ascent - 1), 0x123456u);
    EXPECT_EQ(pixel(100, 100 - ascent + 31), paletteColor(8));
    EXPECT_EQ(pixel(100, 100 - ascent + 32), 0x123456u);
}

TEST_F(TextTest, TheRecordNotesEachDrawnTextWithItsCell)
{
    selectFont(3);
    int w = 0, h = 0;
    gfxGetTextExtent("Ab_\xC5", 4, &w, &h);
    drawText("before", 6, 0, 0, true);
    gfxRecordTexts(true);
    gfxSetTextAlign(1);
    drawText("Ab_\xC5\r\n", 6, 300, 40, false);
    drawText("\r\n", 2, 10, 10, false);  // nothing to draw, nothing noted
    const std::vector<GfxDrawnText> texts = gfxTakeDrawnTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Ab_\xC3\x85");
    EXPECT_EQ(texts[0].x, 300 - w / 2);
    EXPECT_EQ(texts[0].y, 40);
    EXPECT_EQ(texts[0].width, w);
    EXPECT_EQ(texts[0].height, h);
    EXPECT_EQ(texts[0].surface, 1);
    EXPECT_TRUE(gfxTakeDrawnTexts().empty());
    gfxRecordTexts(false);
    drawText("after", 5, 0, 0, true);
    EXPECT_TRUE(gfxTakeDrawnTexts().empty());
}

}  // namespace
