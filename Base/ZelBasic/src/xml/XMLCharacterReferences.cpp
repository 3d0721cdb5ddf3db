/*
 * Turns text into a form that fits inside XML, and back. escape replaces the five markup
 * characters with named entities, and control or non-ASCII bytes with decimal references. decode
 * looks for '&' and hands each short body that ends in ';' to decodeReference, which tries the
 * names first and then the numbers. Whatever decode does not recognise is copied as it stands, so
 * it has no failure result.
 */
#include "ZelBasic/xml/XMLCharacterReferences.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

// Longest reference that decode looks at: "&#x10FFFF;" or "&#1114111;".
const long kLongestReference = 10;

struct Entity {
    const char* name;
    char character;
};
const Entity kEntities[] = {{"quot", '"'}, {"amp", '&'}, {"apos", '\''}, {"lt", '<'}, {"gt", '>'}};

// Called for codes above 0xFF, as decodeReference stores smaller ones as one byte, so at least two
// bytes come out. The branches write the lead and middle bytes, the shared last line the final six
// bits: 0x20AC gives E2 82 AC.
void appendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    }
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
}

// The number of a "#..." reference body (without '&' and ';'), or false.
bool referenceNumber(const char* body, long length, std::uint32_t& code)
{
    if (length < 2 || body[0] != '#') {
        return false;
    }
    const bool hex = body[1] == 'x' || body[1] == 'X';
    long i = hex ? 2 : 1;
    if (i >= length) {
        return false;
    }
    std::uint32_t value = 0;
    for (; i < length; ++i) {
        const char c = body[i];
        std::uint32_t digit;
        if (c >= '0' && c <= '9') {
            digit = static_cast<std::uint32_t>(c - '0');
        } else if (hex && c >= 'a' && c <= 'f') {
            digit = static_cast<std::uint32_t>(c - 'a' + 10);
        } else if (hex && c >= 'A' && c <= 'F') {
            digit = static_cast<std::uint32_t>(c - 'A' + 10);
        } else {
            return false;
        }
        value = value * (hex ? 16u : 10u) + digit;
        // Checked after each digit, so the next multiplication starts from 0x10FFFF at most and
        // cannot wrap.
        if (value > 0x10FFFF) {
            return false;
        }
    }
    // Zero would cut the text short, since decode builds its result from c_str(); 0xD800 to 0xDFFF
    // are surrogates, not characters.
    if (value == 0 || (value >= 0xD800 && value <= 0xDFFF)) {
        return false;
    }
    code = value;
    return true;
}

// Appends the decoded reference body; false when it is none.
bool decodeReference(const char* body, long length, std::string& out)
{
    for (const Entity& entity : kEntities) {
        if (static_cast<long>(std::strlen(entity.name)) == length && std::strncmp(body, entity.name, length) == 0) {
            out.push_back(entity.character);
            return true;
        }
    }
    std::uint32_t code = 0;
    if (!referenceNumber(body, length, code)) {
        return false;
    }
    // escape writes the byte 0xE9 as &#233;, and this turns it back into that same single byte.
    if (code <= 0xFF) {
        out.push_back(static_cast<char>(code));
    } else {
        appendUtf8(out, code);
    }
    return true;
}

} // namespace

ZelString XMLCharacterReferences::escape(const char* text, long maxLength)
{
    std::string out;
    if (text != nullptr) {
        // maxLength counts characters of the source, not of the longer escaped text; a negative
        // one means up to the terminating zero.
        for (long i = 0; text[i] != '\0' && (maxLength < 0 || i < maxLength); ++i) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            switch (c) {
            case '"':
                out += "&quot;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '\'':
                out += "&apos;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                if (c < 0x20 || c >= 0x80) {
                    out += "&#" + std::to_string(static_cast<unsigned>(c)) + ";";
                } else {
                    out.push_back(static_cast<char>(c));
                }
            }
        }
    }
    return ZelString(out.c_str());
}

ZelString XMLCharacterReferences::decode(const char* text, long length)
{
    std::string out;
    long i = 0;
    while (i < length) {
        if (text[i] == '&') {
            const long limit = i + 1 + kLongestReference;
            long end = i + 1;
            // Another '&' ends the search, so in "&&lt;" the first '&' is copied and the second
            // starts a reference of its own.
            while (end < length && end < limit && text[end] != ';' && text[end] != '&') {
                ++end;
            }
            if (end < length && text[end] == ';' && decodeReference(text + i + 1, end - i - 1, out)) {
                i = end + 1;
                continue;
            }
        }
        out.push_back(text[i]);
        ++i;
    }
    return ZelString(out.c_str());
}
