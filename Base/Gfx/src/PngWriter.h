// Writes a surface as an 8-bit RGB PNG file.
#ifndef GFX_PNGWRITER_H
#define GFX_PNGWRITER_H

#include <string>

#include "Surface.h"

namespace gfx {

bool writePng(const Surface& surface, const std::string& path);

}  // namespace gfx

#endif
