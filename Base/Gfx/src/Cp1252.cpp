/*
 * Converts single characters between code page 1252 and Unicode; both directions share the table
 * for 0x80..0x9F.
 */
#include "Gfx/Cp1252.h"

namespace {

// Code page 1252's characters 0x80..0x9F; 0 where the code page has none.
const std::uint16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

namespace gfx {

std::uint32_t cp1252Char(unsigned char code)
{
    // Code 0x80 gives U+20AC, while a gap such as 0x81 gives 0.
    return code >= 0x80 && code < 0xA0 ? kCp1252High[code - 0x80] : code;
}

int cp1252Of(std::uint32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<int>(codePoint);
    }
    for (int i = 0; i < 32; ++i) {
        if (kCp1252High[i] != 0 && kCp1252High[i] == codePoint) {
            return 0x80 + i;
        }
    }
    // U+0081 also ends here, because 0x80..0x9F is not passed through as equal.
    return -1;
}

}  // namespace gfx
