/*
 * Converts text between single-byte code page 1252 and UTF-16 one character at a time, dropping
 * bytes the table maps to 0.
 */
#include "Gui/Cp1252.h"

#include <string>

#include "Gfx/Cp1252.h"

ZelStringUC widenCp1252(const ZelString& text)
{
    std::u16string wide;
    for (long i = 0; i < text.getLength(); ++i) {
        const unsigned char code = static_cast<unsigned char>(text.c_str()[i]);
        const std::uint32_t c = gfx::cp1252Char(code);
        if (c != 0 || code == 0) {
            wide += static_cast<char16_t>(c);
        }
    }
    return ZelStringUC(wide.c_str());
}

bool narrowCp1252(const ZelStringUC& text, ZelString& out)
{
    std::string narrow;
    for (long i = 0; i < text.getLength(); ++i) {
        const int code = gfx::cp1252Of(text[i]);
        // Zero counts as a failure too; out then keeps its old content.
        if (code <= 0) {
            return false;
        }
        narrow += static_cast<char>(code);
    }
    out = narrow.c_str();
    return true;
}
