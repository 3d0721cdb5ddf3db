#include "Gui/Cp1252.h"

#include <cstdint>
#include <string>

namespace {

// Code page 1252's characters 0x80..0x9F; 0 where the code page has none.
const char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

int cp1252CodeOf(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return c;
    }
    for (int i = 0; i < 32; ++i) {
        if (kCp1252High[i] != 0 && kCp1252High[i] == c) {
            return 0x80 + i;
        }
    }
    return -1;
}

}  // namespace

ZelStringUC widenCp1252(const ZelString& text)
{
    std::u16string wide;
    for (long i = 0; i < text.getLength(); ++i) {
        const auto c = static_cast<unsigned char>(text.c_str()[i]);
        if (c >= 0x80 && c < 0xA0) {
            if (kCp1252High[c - 0x80] != 0) {
                wide += kCp1252High[c - 0x80];
            }
        } else {
            wide += static_cast<char16_t>(c);
        }
    }
    return ZelStringUC(wide.c_str());
}

bool narrowCp1252(const ZelStringUC& text, ZelString& out)
{
    std::string narrow;
    for (long i = 0; i < text.getLength(); ++i) {
        const int code = cp1252CodeOf(text[i]);
        if (code <= 0) {
            return false;
        }
        narrow += static_cast<char>(code);
    }
    out = narrow.c_str();
    return true;
}
