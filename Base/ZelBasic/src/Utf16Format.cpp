#include "Utf16Format.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "ZelBasic/Utf8Char.h"

namespace zel {
namespace text {

namespace {

enum class Length { None, hh, h, l, ll, j, z, t, L };

class Output {
public:
    Output(char16_t* out, long capacity) : m_out(out), m_capacity(capacity) {}

    bool put(char16_t c)
    {
        if (m_count + 1 >= m_capacity) {
            return false;
        }
        m_out[m_count++] = c;
        return true;
    }
    bool pad(long n, char16_t c)
    {
        for (long i = 0; i < n; ++i) {
            if (!put(c)) {
                return false;
            }
        }
        return true;
    }
    void terminate()
    {
        if (m_capacity > 0) {
            m_out[m_count < m_capacity ? m_count : m_capacity - 1] = 0;
        }
    }
    long count() const { return m_count; }

private:
    char16_t* m_out;
    long m_capacity;
    long m_count = 0;
};

struct Conversion {
    std::string flags;
    bool leftAlign = false;
    long width = -1;
    long precision = -1;
    Length length = Length::None;
    char conversion = 0;
};

bool isUtf16Digit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Reads digits; false on overflow beyond what any result can hold.
bool readNumber(const char16_t*& p, long& value)
{
    value = 0;
    while (isUtf16Digit(*p)) {
        value = value * 10 + (*p - u'0');
        if (value > 1000000) {
            return false;
        }
        ++p;
    }
    return true;
}

// The length of the modifier at p that may stand twice ("h" or "hh", "l"
// or "ll"), p moved past it.
Length readDoubledLength(const char16_t*& p, Length once, Length twice)
{
    const char16_t letter = *p++;
    if (*p != letter) {
        return once;
    }
    ++p;
    return twice;
}

bool parseConversion(const char16_t*& p, Conversion& conv, va_list& args)
{
    for (;; ++p) {
        const char16_t c = *p;
        if (c == u'-' || c == u'+' || c == u' ' || c == u'#' || c == u'0') {
            conv.flags.push_back(static_cast<char>(c));
            if (c == u'-') {
                conv.leftAlign = true;
            }
        } else {
            break;
        }
    }
    if (*p == u'*') {
        const int w = va_arg(args, int);
        ++p;
        if (w < 0) {
            conv.leftAlign = true;
            conv.flags.push_back('-');
            conv.width = w == INT32_MIN ? 1000001 : -static_cast<long>(w);
        } else {
            conv.width = w;
        }
        if (conv.width > 1000000) {
            return false;
        }
    } else if (isUtf16Digit(*p)) {
        if (!readNumber(p, conv.width)) {
            return false;
        }
    }
    if (*p == u'.') {
        ++p;
        if (*p == u'*') {
            const int prec = va_arg(args, int);
            ++p;
            conv.precision = prec < 0 ? -1 : prec;
            if (conv.precision > 1000000) {
                return false;
            }
        } else if (!readNumber(p, conv.precision)) {
            return false;
        }
    }
    switch (*p) {
    case u'h': conv.length = readDoubledLength(p, Length::h, Length::hh); break;
    case u'l': conv.length = readDoubledLength(p, Length::l, Length::ll); break;
    case u'j': ++p; conv.length = Length::j; break;
    case u'z': ++p; conv.length = Length::z; break;
    case u't': ++p; conv.length = Length::t; break;
    case u'L': ++p; conv.length = Length::L; break;
    default: break;
    }
    const char16_t conversion = *p;
    if (conversion == 0 || conversion > 0x7F) {
        return false;
    }
    conv.conversion = static_cast<char>(conversion);
    ++p;
    return true;
}

// The narrow printf conversion for a number, width and precision resolved.
std::string narrowConversion(const Conversion& conv, const char* lengthText)
{
    std::string text = "%" + conv.flags;
    if (conv.width >= 0) {
        text += std::to_string(conv.width);
    }
    if (conv.precision >= 0) {
        text += "." + std::to_string(conv.precision);
    }
    text += lengthText;
    text.push_back(conv.conversion);
    return text;
}

template <class T>
bool putNumber(Output& out, const Conversion& conv, const char* lengthText, T value)
{
    const std::string format = narrowConversion(conv, lengthText);
    const int needed = std::snprintf(nullptr, 0, format.c_str(), value);
    if (needed < 0) {
        return false;
    }
    std::string text(static_cast<std::size_t>(needed) + 1, '\0');
    std::snprintf(&text[0], text.size(), format.c_str(), value);
    for (int i = 0; i < needed; ++i) {
        if (!out.put(static_cast<unsigned char>(text[static_cast<std::size_t>(i)]))) {
            return false;
        }
    }
    return true;
}

bool putText(Output& out, const Conversion& conv, const std::u16string& text)
{
    long n = static_cast<long>(text.size());
    if (conv.precision >= 0 && conv.precision < n) {
        n = conv.precision;
    }
    const long padding = conv.width > n ? conv.width - n : 0;
    if (!conv.leftAlign && !out.pad(padding, u' ')) {
        return false;
    }
    for (long i = 0; i < n; ++i) {
        if (!out.put(text[static_cast<std::size_t>(i)])) {
            return false;
        }
    }
    return !conv.leftAlign || out.pad(padding, u' ');
}

std::u16string fromUtf8(const char* text)
{
    std::u16string result;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text);
    const std::int32_t length = static_cast<std::int32_t>(std::strlen(text));
    std::int32_t i = 0;
    while (i < length) {
        const std::int32_t n = zel::bytes::utf8LengthFromLead(bytes[i]);
        if (n >= 1 && n <= 3 && i + n <= length) {
            result.push_back(zel::bytes::utf8DecodeChar(bytes + i, n));
        }
        i += n > 0 ? n : 1;
    }
    return result;
}

bool putSigned(Output& out, const Conversion& conv, va_list& args)
{
    switch (conv.length) {
    case Length::hh: return putNumber(out, conv, "hh", static_cast<signed char>(va_arg(args, int)));
    case Length::h: return putNumber(out, conv, "h", static_cast<short>(va_arg(args, int)));
    case Length::l: return putNumber(out, conv, "l", va_arg(args, long));
    case Length::ll: return putNumber(out, conv, "ll", va_arg(args, long long));
    case Length::j: return putNumber(out, conv, "j", va_arg(args, std::intmax_t));
    case Length::z: return putNumber(out, conv, "t", va_arg(args, std::ptrdiff_t));
    case Length::t: return putNumber(out, conv, "t", va_arg(args, std::ptrdiff_t));
    default: return putNumber(out, conv, "", va_arg(args, int));
    }
}

bool putUnsigned(Output& out, const Conversion& conv, va_list& args)
{
    switch (conv.length) {
    case Length::hh:
        return putNumber(out, conv, "hh", static_cast<unsigned char>(va_arg(args, unsigned int)));
    case Length::h:
        return putNumber(out, conv, "h", static_cast<unsigned short>(va_arg(args, unsigned int)));
    case Length::l: return putNumber(out, conv, "l", va_arg(args, unsigned long));
    case Length::ll: return putNumber(out, conv, "ll", va_arg(args, unsigned long long));
    case Length::j: return putNumber(out, conv, "j", va_arg(args, std::uintmax_t));
    case Length::z: return putNumber(out, conv, "z", va_arg(args, std::size_t));
    case Length::t: return putNumber(out, conv, "z", static_cast<std::size_t>(va_arg(args, std::ptrdiff_t)));
    default: return putNumber(out, conv, "", va_arg(args, unsigned int));
    }
}

bool putConversion(Output& out, const Conversion& conv, va_list& args)
{
    switch (conv.conversion) {
    case '%':
        return out.put(u'%');
    case 'd':
    case 'i':
        return putSigned(out, conv, args);
    case 'u':
    case 'o':
    case 'x':
    case 'X':
        return putUnsigned(out, conv, args);
    case 'e':
    case 'E':
    case 'f':
    case 'F':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
        if (conv.length == Length::L) {
            return putNumber(out, conv, "L", va_arg(args, long double));
        }
        return putNumber(out, conv, "", va_arg(args, double));
    case 'p':
        return putNumber(out, conv, "", va_arg(args, void*));
    case 'c': {
        const int c = va_arg(args, int);
        const char16_t unit = conv.length == Length::h ? static_cast<unsigned char>(c)
                                                       : static_cast<char16_t>(c);
        Conversion asText = conv;
        asText.precision = -1;
        return putText(out, asText, std::u16string(1, unit));
    }
    case 's':
        if (conv.length == Length::h) {
            const char* text = va_arg(args, const char*);
            return putText(out, conv, text != nullptr ? fromUtf8(text) : u"(null)");
        } else {
            const char16_t* text = va_arg(args, const char16_t*);
            return putText(out, conv, text != nullptr ? std::u16string(text) : u"(null)");
        }
    default:
        return false;
    }
}

} // namespace

long formatUtf16(char16_t* out, long capacity, const char16_t* format, va_list args)
{
    if (out == nullptr || capacity < 1 || format == nullptr) {
        return -1;
    }
    Output output(out, capacity);
    va_list list;
    va_copy(list, args);
    bool ok = true;
    for (const char16_t* p = format; ok && *p != 0;) {
        if (*p != u'%') {
            ok = output.put(*p++);
            continue;
        }
        ++p;
        Conversion conv;
        ok = parseConversion(p, conv, list) && putConversion(output, conv, list);
    }
    va_end(list);
    output.terminate();
    return ok ? output.count() : -1;
}

} // namespace text
} // namespace zel
