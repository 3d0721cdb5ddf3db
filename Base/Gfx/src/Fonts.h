// The font table and its FreeType faces. Seven fonts by index; an entry
// equal to an earlier one in face, weight and cell height shares its font.
// Each face is scaled so that its ascent plus descent is the cell height;
// glyphs are rendered monochrome and clipped to the cell.
#ifndef GFX_FONTS_H
#define GFX_FONTS_H

#include <cstdint>
#include <string>

#include "Surface.h"

namespace gfx {

constexpr int kFontCount = 7;

// Opens the faces (font directory first, then the package's folder); a
// missing font file is reported once and its fonts then draw nothing.
void createFonts(const std::string& fontDirectory);

int fontCellHeight(int font);
int fontAscent(int font);
// The advance width of the code points in the font.
int textWidth(int font, const std::uint32_t* codePoints, int count);
// Draws the code points with the cell's top-left corner at (x, y); only
// pixels inside the cell are set.
void drawGlyphs(Surface& surface, int font, const std::uint32_t* codePoints, int count, int x, int y,
                std::uint32_t color);

}  // namespace gfx

#endif
