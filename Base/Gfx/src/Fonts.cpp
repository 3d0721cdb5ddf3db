/*
 * Measures text and draws it onto a surface with glyphs rendered by FreeType. createFonts fills
 * the shared font list once; afterwards textWidth and drawGlyphs find a font by its index and
 * render each glyph on first use, keeping it for later calls. One mutex guards this shared state:
 * the public functions that touch it take the lock, and the internal helpers rely on it being
 * held. Until the fonts are created, text has width 0 and draws nothing.
 */
#include "Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "DrawState.h"
#include "Gfx/IGfxAsserter.h"

namespace gfx {
namespace {

// The face name serves only to tell entries apart; the weight chooses the font file and the height
// is the cell height in pixels.
struct FontEntry {
    const char* face;
    int weight;
    int height;
};

const FontEntry kFontTable[kFontCount] = {
    {"Arial UNICODE MS", 700, 16}, {"Arial UNICODE MS", 500, 14}, {"Arial UNICODE MS", 700, 16},
    {"Arial UNICODE MS", 700, 21}, {"Arial", 700, 19},            {"Arial UNICODE MS", 700, 32},
    {"Arial UNICODE MS", 700, 40},
};

// left is counted from the pen position to the right and top from the baseline upwards; all
// measures are whole pixels.
struct Glyph {
    int width = 0;
    int rows = 0;
    int left = 0;
    int top = 0;
    int advance = 0;
    std::vector<std::uint8_t> ink;  // one byte per pixel, row after row
};

// A null face marks a font whose file could not be opened; it keeps its place in the list, so the
// slots stay valid.
struct Font {
    FT_Face face = nullptr;
    int height = 0;
    int ascent = 0;
    std::map<std::uint32_t, Glyph> glyphs;
};

struct Fonts {
    std::mutex mutex;
    FT_Library library = nullptr;
    std::vector<std::unique_ptr<Font>> fonts;  // distinct fonts
    // Leads from a font index to a place in the list of distinct fonts. Entries 0 and 2 of the
    // table are equal, so the slots become 0, 1, 0, 2, 3, 4, 5.
    int slot[kFontCount] = {0, 0, 0, 0, 0, 0, 0};
    bool created = false;
    std::vector<std::string> reported;
};

Fonts& fonts()
{
    static Fonts s_fonts;
    return s_fonts;
}

// Tests each candidate by opening it for reading, and returns an empty path when none opens.
std::string findFontFile(const std::string& directory, const char* name)
{
    std::vector<std::string> candidates;
    if (!directory.empty()) {
        candidates.push_back(directory + "/" + name);
    }
    candidates.push_back(std::string(GFX_SYSTEM_FONT_DIR) + "/" + name);
    for (const std::string& path : candidates) {
        if (FILE* f = std::fopen(path.c_str(), "rb")) {
            std::fclose(f);
            return path;
        }
    }
    return std::string();
}

// The caller must hold the mutex. An index outside the table means font 0, and null means that the
// fonts are not created yet.
Font* fontOf(int index)
{
    Fonts& f = fonts();
    if (!f.created) {
        return nullptr;
    }
    if (index < 0 || index >= kFontCount) {
        index = 0;
    }
    return f.fonts[static_cast<std::size_t>(f.slot[index])].get();
}

// A glyph that fails to load is kept as well, empty and with advance 0, so it is not tried again.
// The returned pointer survives later insertions, because a std::map does not move its elements.
const Glyph* glyphOf(Font& font, std::uint32_t codePoint)
{
    auto found = font.glyphs.find(codePoint);
    if (found != font.glyphs.end()) {
        return &found->second;
    }
    Glyph glyph;
    if (font.face != nullptr &&
        FT_Load_Char(font.face, codePoint, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) == 0) {
        const FT_GlyphSlot slot = font.face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.width = static_cast<int>(bitmap.width);
        glyph.rows = static_cast<int>(bitmap.rows);
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        // FreeType gives the advance in 1/64 pixel; adding 32 rounds to the nearest pixel, so 608
        // (9.5 pixels) becomes 10.
        glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        glyph.ink.assign(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.rows), 0);
        for (int row = 0; row < glyph.rows; ++row) {
            // Rows are pitch bytes apart, which can be more than the width needs.
            const unsigned char* line = bitmap.buffer + row * bitmap.pitch;
            for (int col = 0; col < glyph.width; ++col) {
                // Eight pixels share a byte, the leftmost in the highest bit: column 10 is bit
                // 0x20 of byte 1.
                const bool set = (line[col >> 3] & (0x80 >> (col & 7))) != 0;
                glyph.ink[static_cast<std::size_t>(row * glyph.width + col)] = set ? 1 : 0;
            }
        }
    }
    return &font.glyphs.emplace(codePoint, std::move(glyph)).first->second;
}

}  // namespace

void createFonts(const std::string& fontDirectory)
{
    Fonts& f = fonts();
    std::lock_guard<std::mutex> lock(f.mutex);
    // The first call decides: a later one changes nothing, even with another directory.
    if (f.created) {
        return;
    }
    if (f.library == nullptr && FT_Init_FreeType(&f.library) != 0) {
        f.library = nullptr;
    }
    for (int i = 0; i < kFontCount; ++i) {
        const FontEntry& entry = kFontTable[i];
        bool shared = false;
        for (int j = 0; j < i; ++j) {
            const FontEntry& earlier = kFontTable[j];
            if (std::string(earlier.face) == entry.face && earlier.weight == entry.weight &&
                earlier.height == entry.height) {
                f.slot[i] = f.slot[j];
                shared = true;
                break;
            }
        }
        if (shared) {
            continue;
        }
        auto font = std::make_unique<Font>();
        font->height = entry.height;
        // An estimate, 12 for a height of 16, which stays in force if the face cannot be scaled.
        font->ascent = entry.height * 4 / 5;
        const char* file = entry.weight >= 600 ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
        const std::string path = findFontFile(fontDirectory, file);
        if (f.library != nullptr && !path.empty() && FT_New_Face(f.library, path.c_str(), 0, &font->face) == 0) {
            FT_Size_RequestRec request{};
            request.type = FT_SIZE_REQUEST_TYPE_REAL_DIM;
            // The size is also given in 1/64 pixel, so a height of 16 becomes 1024.
            request.height = entry.height * 64;
            if (FT_Request_Size(font->face, &request) == 0) {
                // The baseline leaves the whole descent inside the cell, so
                // that the underscore and the descenders are drawn; the
                // accents above capitals have room to spare.
                const long ascent = (font->face->size->metrics.ascender + 32) >> 6;
                // The descent is rounded up while the ascent is rounded to nearest, so their sum
                // can exceed the cell. With height 16, an ascender of 819 gives 13 and a descender
                // of -205 gives 4; the ascent is then cut to 12.
                const long descent = (-font->face->size->metrics.descender + 63) >> 6;
                font->ascent = static_cast<int>(std::clamp<long>(std::min(ascent, entry.height - descent), 0,
                                                                 entry.height));
            }
        } else {
            font->face = nullptr;
            // Several fonts use the same file, so the name is remembered and reported once.
            if (std::find(f.reported.begin(), f.reported.end(), file) == f.reported.end()) {
                f.reported.push_back(file);
                if (state().asserter != nullptr) {
                    state().asserter->reportFormatted(__FILE__, __LINE__, "font file %s not found", file);
                }
            }
        }
        // Taken before the push, when the size is still the index the new font will get.
        f.slot[i] = static_cast<int>(f.fonts.size());
        f.fonts.push_back(std::move(font));
    }
    f.created = true;
}

int fontCellHeight(int font)
{
    if (font < 0 || font >= kFontCount) {
        font = 0;
    }
    return kFontTable[font].height;
}

int fontAscent(int font)
{
    std::lock_guard<std::mutex> lock(fonts().mutex);
    Font* f = fontOf(font);
    return f != nullptr ? f->ascent : fontCellHeight(font) * 4 / 5;
}

int textWidth(int font, const std::uint32_t* codePoints, int count)
{
    std::lock_guard<std::mutex> lock(fonts().mutex);
    Font* f = fontOf(font);
    if (f == nullptr || f->face == nullptr) {
        return 0;
    }
    int width = 0;
    for (int i = 0; i < count; ++i) {
        width += glyphOf(*f, codePoints[i])->advance;
    }
    return width;
}

void drawGlyphs(Surface& surface, int font, const std::uint32_t* codePoints, int count, int x, int y,
                std::uint32_t color)
{
    std::lock_guard<std::mutex> lock(fonts().mutex);
    Font* f = fontOf(font);
    if (f == nullptr || f->face == nullptr) {
        return;
    }
    const int baseline = y + f->ascent;
    const int cellBottom = y + f->height;
    int penX = x;
    for (int i = 0; i < count; ++i) {
        const Glyph* glyph = glyphOf(*f, codePoints[i]);
        const int cellRight = penX + glyph->advance;
        for (int row = 0; row < glyph->rows; ++row) {
            const int py = baseline - glyph->top + row;
            // With y 100, ascent 12 and top 13, the first row would fall on 99, above the cell,
            // and is skipped.
            if (py < y || py >= cellBottom) {
                continue;
            }
            for (int col = 0; col < glyph->width; ++col) {
                const int px = penX + glyph->left + col;
                if (px < penX || px >= cellRight) {
                    continue;
                }
                if (glyph->ink[static_cast<std::size_t>(row * glyph->width + col)] != 0) {
                    surface.plot(px, py, color);
                }
            }
        }
        // The next cell starts where this one ends, so the pen moves by the same sum that
        // textWidth returns.
        penX = cellRight;
    }
}

}  // namespace gfx
