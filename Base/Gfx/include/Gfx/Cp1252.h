// Code page 1252, the code page of the 8-bit texts: a code to its Unicode
// character and back. Codes below 0x80 and from 0xA0 are the Latin-1
// characters of the same number; 0x80..0x9F follow the code page's table,
// whose five unused codes have no character.
#ifndef GFX_CP1252_H
#define GFX_CP1252_H

#include <cstdint>

namespace gfx {

// The character of a code; 0 for an unused code.
std::uint32_t cp1252Char(unsigned char code);
// The code of a character, or -1 when the code page has none.
int cp1252Of(std::uint32_t codePoint);

}  // namespace gfx

#endif
