// Text: the current font, alignment and colours; 8-bit texts in code page
// 1252, 16-bit texts in UTF-16.
#include <vector>

#include "DrawState.h"
#include "Fonts.h"
#include "Gfx/Cp1252.h"
#include "Gfx/Gfx.h"

using namespace gfx;

namespace {

std::vector<std::uint32_t> decode8(const char* text, int length)
{
    std::vector<std::uint32_t> out;
    if (text == nullptr || length <= 0) {
        return out;
    }
    out.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        const std::uint32_t c = cp1252Char(static_cast<unsigned char>(text[i]));
        if (c != 0 || text[i] == '\0') {
            out.push_back(c);
        }
    }
    return out;
}

std::vector<std::uint32_t> decode16(const std::uint16_t* text, int length)
{
    std::vector<std::uint32_t> out;
    if (text == nullptr || length <= 0) {
        return out;
    }
    out.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        const std::uint32_t unit = text[i];
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            out.push_back(0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00u));
            ++i;
        } else if (unit >= 0xD800 && unit < 0xE000) {
            out.push_back(0xFFFD);
        } else {
            out.push_back(unit);
        }
    }
    return out;
}

void drawCodePoints(const std::vector<std::uint32_t>& text, int x, int y, bool transparent, bool atBaseline)
{
    DrawScope scope;
    if (!scope) return;
    DrawState& s = state();
    const int count = static_cast<int>(text.size());
    const int width = textWidth(s.font, text.data(), count);
    if (atBaseline) {
        y -= fontAscent(s.font);
    }
    if (s.align == 1) {
        x -= width / 2;
    } else if (s.align == 2) {
        x -= width;
    }
    Surface& surface = scope.surface();
    if (!transparent) {
        surface.fill(x, y, width, fontCellHeight(s.font), s.backColor);
    }
    drawGlyphs(surface, s.font, text.data(), count, x, y, s.textColor);
    scope.drawn();
}

void extentOf(const std::vector<std::uint32_t>& text, int* width, int* height)
{
    DrawScope scope;
    const bool ready = static_cast<bool>(scope);
    if (width != nullptr) {
        *width = ready ? textWidth(state().font, text.data(), static_cast<int>(text.size())) : 0;
    }
    if (height != nullptr) {
        *height = ready ? fontCellHeight(state().font) : 0;
    }
}

}  // namespace

void selectFont(int font)
{
    DrawScope scope;
    state().font = (font >= 0 && font < kFontCount) ? font : 0;
}

int gfxGetFontAscent()
{
    DrawScope scope;
    if (!scope) return 0;
    return fontAscent(state().font);
}

void drawText(const char* text, int length, int x, int y, bool transparent)
{
    drawCodePoints(decode8(text, length), x, y, transparent, false);
}

void gfxDrawTextW(const std::uint16_t* text, int length, int x, int y, bool transparent)
{
    drawCodePoints(decode16(text, length), x, y, transparent, false);
}

void gfxDrawTextAtBaseline(const char* text, int length, int x, int y, bool transparent)
{
    drawCodePoints(decode8(text, length), x, y, transparent, true);
}

void gfxDrawTextWAtBaseline(const std::uint16_t* text, int length, int x, int y, bool transparent)
{
    drawCodePoints(decode16(text, length), x, y, transparent, true);
}

void gfxGetTextExtent(const char* text, int length, int* width, int* height)
{
    extentOf(decode8(text, length), width, height);
}

void gfxGetTextExtentW(const std::uint16_t* text, int length, int* width, int* height)
{
    extentOf(decode16(text, length), width, height);
}
