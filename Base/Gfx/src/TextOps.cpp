// Text: the current font, alignment and colours; 8-bit texts in code page
// 1252, 16-bit texts in UTF-16, control characters left out.
#include <vector>

#include "DrawState.h"
#include "Fonts.h"
#include "Gfx/Cp1252.h"
#include "Gfx/Gfx.h"

using namespace gfx;

namespace {

// Control characters (line ends, tabs) are no glyphs: they are neither
// drawn nor measured.
bool isControl(std::uint32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// Each byte gives at most one code point, so the result can be shorter than length. Null text or a
// length of zero or less gives an empty result.
std::vector<std::uint32_t> decode8(const char* text, int length)
{
    std::vector<std::uint32_t> out;
    if (text == nullptr || length <= 0) {
        return out;
    }
    out.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        const std::uint32_t c = cp1252Char(static_cast<unsigned char>(text[i]));
        if (!isControl(c)) {
            out.push_back(c);
        }
    }
    return out;
}

// The length counts 16-bit units. A surrogate pair becomes one code point: D83D DE00 gives 0x10000
// + 0xF400 + 0x200 = 0x1F600.
std::vector<std::uint32_t> decode16(const std::uint16_t* text, int length)
{
    std::vector<std::uint32_t> out;
    if (text == nullptr || length <= 0) {
        return out;
    }
    out.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        const std::uint32_t unit = text[i];
        // The check of i + 1 keeps a high surrogate at the end from reading past the text.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            out.push_back(0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00u));
            ++i;
        } else if (unit >= 0xD800 && unit < 0xE000) {
            // A surrogate without its partner becomes the replacement character, so damaged text
            // still shows a mark and takes up width.
            out.push_back(0xFFFD);
        } else if (!isControl(unit)) {
            out.push_back(unit);
        }
    }
    return out;
}

// Log of drawn texts: gfxRecordTexts switches it, drawCodePoints appends to it and
// gfxTakeDrawnTexts empties it. Each of them creates a DrawScope before touching it.
struct TextRecord {
    bool on = false;
    std::vector<GfxDrawnText> texts;
};

TextRecord& textRecord()
{
    static TextRecord s_record;
    return s_record;
}

// Picks one to four bytes by the size of the code point; U+20AC, for example, becomes E2 82 AC.
std::string utf8Of(const std::vector<std::uint32_t>& text)
{
    std::string out;
    for (std::uint32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Common end of the four drawing calls. Position is resolved first, since the background, the
// glyphs and the record all use the adjusted x and y. If the scope is not usable, nothing is drawn
// or recorded.
void drawCodePoints(const std::vector<std::uint32_t>& text, int x, int y, bool transparent, bool atBaseline)
{
    DrawScope scope;
    if (!scope) return;
    DrawState& s = state();
    const int count = static_cast<int>(text.size());
    const int width = textWidth(s.font, text.data(), count);
    if (atBaseline) {
        // Everything below works from the top of the character cell, so a baseline position is
        // moved up by the ascent.
        y -= fontAscent(s.font);
    }
    // 1 centres the text on x and 2 ends it there; other values start it at x. A width of 15
    // centred on 100 starts at 93.
    if (s.align == 1) {
        x -= width / 2;
    } else if (s.align == 2) {
        x -= width;
    }
    Surface& surface = scope.surface();
    // The background goes first, as it would otherwise cover the glyphs.
    if (!transparent) {
        surface.fill(x, y, width, fontCellHeight(s.font), s.backColor);
    }
    drawGlyphs(surface, s.font, text.data(), count, x, y, s.textColor);
    // The record holds the final top left corner and the decoded text, without control characters.
    // Empty texts are left out.
    if (textRecord().on && count > 0) {
        textRecord().texts.push_back({x, y, width, fontCellHeight(s.font), s.target, utf8Of(text)});
    }
    scope.drawn();
}

// Either pointer may be null. When drawing is not ready the results are set to 0 rather than left
// unset; an empty text otherwise still reports the cell height.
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
    // An unknown number selects font 0. The choice is stored without testing the scope, unlike in
    // the drawing calls.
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

// Switching either way discards the texts gathered so far, so take them before turning recording
// off.
void gfxRecordTexts(bool on)
{
    DrawScope scope;
    textRecord().on = on;
    textRecord().texts.clear();
}

std::vector<GfxDrawnText> gfxTakeDrawnTexts()
{
    DrawScope scope;
    std::vector<GfxDrawnText> texts;
    // The swap hands over the list and leaves an empty one behind; recording stays on or off as it
    // was.
    texts.swap(textRecord().texts);
    return texts;
}
