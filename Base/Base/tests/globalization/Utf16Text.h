// Test helper of the language files: a text as the files hold it, UTF-16
// little-endian after its byte-order mark.
#ifndef BASE_TESTS_GLOBALIZATION_UTF16TEXT_H
#define BASE_TESTS_GLOBALIZATION_UTF16TEXT_H

#include <string>

inline std::string utf16WithMark(const std::u16string& text)
{
    std::string bytes = "\xFF\xFE";
    for (char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

#endif
