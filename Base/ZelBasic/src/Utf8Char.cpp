#include "ZelBasic/Utf8Char.h"

namespace zel::bytes {

std::int32_t utf8LengthFromLead(unsigned char lead)
{
    if ((lead & 0x80u) == 0) {
        return 1;
    }
    if ((lead & 0xE0u) == 0xC0u) {
        return 2;
    }
    if ((lead & 0xF0u) == 0xE0u) {
        return 3;
    }
    if ((lead & 0xF8u) == 0xF0u) {
        return 4;
    }
    if ((lead & 0xFCu) == 0xF8u) {
        return 5;
    }
    if ((lead & 0xFEu) == 0xFCu) {
        return 6;
    }
    return 0;
}

std::int32_t utf8EncodedLength(char16_t code)
{
    if (code < 0x80u) {
        return 1;
    }
    if (code < 0x800u) {
        return 2;
    }
    return 3;
}

char16_t utf8DecodeChar(const unsigned char* bytes, std::int32_t available)
{
    if (bytes == nullptr || available < 1) {
        return 0;
    }
    const std::int32_t length = utf8LengthFromLead(bytes[0]);
    if (length > available) {
        return 0;
    }
    switch (length) {
    case 1:
        return bytes[0];
    case 2:
        return static_cast<char16_t>((bytes[0] & 0x1Fu) * 64u + (bytes[1] & 0x3Fu));
    case 3:
        return static_cast<char16_t>((bytes[0] & 0x0Fu) * 4096u + (bytes[1] & 0x3Fu) * 64u + (bytes[2] & 0x3Fu));
    default:
        return 0;
    }
}

std::int32_t utf8EncodeChar(char16_t code, unsigned char* out, std::int32_t size)
{
    const std::int32_t length = utf8EncodedLength(code);
    if (out == nullptr || length > size) {
        return 0;
    }
    const unsigned c = code;
    if (length == 1) {
        out[0] = static_cast<unsigned char>(c);
    } else if (length == 2) {
        out[0] = static_cast<unsigned char>(0xC0u | (c >> 6));
        out[1] = static_cast<unsigned char>(0x80u | (c & 0x3Fu));
    } else {
        out[0] = static_cast<unsigned char>(0xE0u | (c >> 12));
        out[1] = static_cast<unsigned char>(0x80u | ((c >> 6) & 0x3Fu));
        out[2] = static_cast<unsigned char>(0x80u | (c & 0x3Fu));
    }
    return length;
}

} // namespace zel::bytes
