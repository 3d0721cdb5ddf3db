// The window's key and character translation: SDL key codes to Windows
// virtual-key numbers, text input to code page 1252.
#ifndef GFX_KEYTABLE_H
#define GFX_KEYTABLE_H

#include <cstdint>
#include <vector>

namespace gfx {

// The virtual-key number of an SDL key code; 0 for a key without one.
int virtualKeyOf(std::int32_t sdlKey);
// The code page 1252 codes of a UTF-8 text; characters the code page does
// not have are dropped.
std::vector<int> cp1252OfUtf8(const char* text);

}  // namespace gfx

#endif
