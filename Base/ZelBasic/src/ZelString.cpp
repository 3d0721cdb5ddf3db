// ZelString.
#include "ZelBasic/ZelString.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <utility>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelText.h"

namespace {

// Stands in for the text of a string without a buffer, so the conversion to const char* never
// yields null.
const char kEmptyText[] = "";

// Formatting scratch buffer: per thread, so that two threads formatting at
// once do not garble each other's text.
constexpr int kFormatBufferSize = 1024;
// Holds at most 1023 characters and the terminator; formatV refuses longer results.
thread_local char t_formatScratch[kFormatBufferSize];

// The characters returned for bad indexes (per thread as well).
thread_local char t_badIndexChar = '\0';
thread_local char t_badIndexConstChar = '\0';

// Returns null after a report instead of throwing, so each caller has to test the result before
// writing. The byte count includes the terminator.
char* allocateBuffer(long bytes)
{
    char* p = new (std::nothrow) char[static_cast<std::size_t>(bytes)];
    if (p == nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
    return p;
}

// Only the space counts. A text that starts with a tab therefore fails the number tests below,
// although strtol itself would skip the tab.
bool isBlank(char c)
{
    return c == ' ';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The first character after the leading blanks.
const char* afterBlanks(const char* p)
{
    while (isBlank(*p)) {
        ++p;
    }
    return p;
}

// The character after the sign at p; p when there is none.
const char* afterSign(const char* p)
{
    return *p == '+' || *p == '-' ? p + 1 : p;
}

} // namespace

// An empty string has two forms: no buffer at all, as here, or a buffer that starts with a
// terminator. With a buffer, m_length leaves the terminator out and m_capacity counts it, so
// m_length + 1 must not exceed m_capacity.
ZelString::ZelString() : m_text(nullptr), m_length(0), m_capacity(0) {}

// A null text leaves the string without a buffer, while "" still allocates one.
ZelString::ZelString(const char* text) : m_text(nullptr), m_length(0), m_capacity(0)
{
    if (text == nullptr) {
        return;
    }
    long n = static_cast<long>(std::strlen(text));
    if (reallocate(n)) {
        std::memcpy(m_text, text, static_cast<std::size_t>(n) + 1);
        m_length = static_cast<std::int32_t>(n);
    }
}

ZelString::ZelString(const ZelString& other) : ZelObject(), m_text(nullptr), m_length(0), m_capacity(0)
{
    if (other.m_capacity > 0 && other.m_text != nullptr) {
        // The copy takes over the source's capacity, not just its length, so spare room for
        // appending is kept. If the allocation fails the copy is empty.
        m_text = allocateBuffer(other.m_capacity);
        if (m_text != nullptr) {
            m_capacity = other.m_capacity;
            m_length = other.m_length;
            std::memcpy(m_text, other.m_text, static_cast<std::size_t>(other.m_length) + 1);
        }
    }
}

ZelString::ZelString(ZelString&& other) noexcept
    : ZelObject(), m_text(other.m_text), m_length(other.m_length), m_capacity(other.m_capacity)
{
    // The source must let go of the buffer, or both destructors would delete it.
    other.m_text = nullptr;
    other.m_length = 0;
    other.m_capacity = 0;
}

ZelString::ZelString(long value) : m_text(nullptr), m_length(0), m_capacity(0)
{
    // The longest 64-bit value, -9223372036854775808, has 20 characters, so 32 bytes are enough.
    char buffer[32];
    int n = std::snprintf(buffer, sizeof(buffer), "%ld", value);
    if (n > 0 && reallocate(n)) {
        std::memcpy(m_text, buffer, static_cast<std::size_t>(n) + 1);
        m_length = n;
    }
}

ZelString::~ZelString()
{
    delete[] m_text;
}

// Provides an empty buffer for n characters and drops the old text first, so it suits only callers
// that are about to overwrite everything. Operations that keep the text allocate a second buffer
// instead. On failure the string is left without a buffer, but consistent.
bool ZelString::reallocate(long n)
{
    delete[] m_text;
    m_text = nullptr;
    m_length = 0;
    m_capacity = 0;
    std::int32_t capacity = capacityFor(n);
    m_text = allocateBuffer(capacity);
    if (m_text == nullptr) {
        return false;
    }
    m_capacity = capacity;
    m_text[0] = '\0';
    return true;
}

ZelString& ZelString::operator=(const char* text)
{
    if (text == nullptr) {
        clear();
        return *this;
    }
    long n = static_cast<long>(std::strlen(text));
    // This test has to come before reallocate, which would free the very text being assigned. If
    // the string holds "abcdef" and is assigned its own text from offset 2, it becomes "cdef" with
    // length 4.
    if (m_text != nullptr && text >= m_text && text < m_text + m_capacity) {
        // Assignment from the own text: move the part in place.
        std::memmove(m_text, text, static_cast<std::size_t>(n) + 1);
        m_length = static_cast<std::int32_t>(n);
        return *this;
    }
    if (m_capacity < n + 1) {
        if (!reallocate(n)) {
            return *this;
        }
    }
    std::memcpy(m_text, text, static_cast<std::size_t>(n) + 1);
    m_length = static_cast<std::int32_t>(n);
    return *this;
}

ZelString& ZelString::operator=(const ZelString& other)
{
    assign(other);
    return *this;
}

ZelString& ZelString::operator=(ZelString&& other) noexcept
{
    // Without this test a self-move would delete the buffer and then keep the dangling pointer.
    if (this != &other) {
        delete[] m_text;
        m_text = other.m_text;
        m_length = other.m_length;
        m_capacity = other.m_capacity;
        other.m_text = nullptr;
        other.m_length = 0;
        other.m_capacity = 0;
    }
    return *this;
}

void ZelString::assign(const ZelString& other)
{
    // Equal pointers mean either self-assignment or two strings without a buffer; in both cases
    // nothing has to change.
    if (m_text == other.m_text) {
        return;
    }
    if (m_capacity < other.m_length + 1) {
        // The old text is about to be replaced, so it can go before the new buffer is requested.
        // If that request fails, the string is empty.
        delete[] m_text;
        m_text = nullptr;
        m_length = 0;
        m_capacity = 0;
        if (other.m_capacity > 0) {
            m_text = allocateBuffer(other.m_capacity);
            if (m_text == nullptr) {
                return;
            }
            m_capacity = other.m_capacity;
        }
    }
    if (other.m_text != nullptr) {
        std::memcpy(m_text, other.m_text, static_cast<std::size_t>(other.m_length) + 1);
        m_length = other.m_length;
    } else if (m_text != nullptr) {
        // A source without a buffer empties this string, but the buffer stays for reuse.
        m_text[0] = '\0';
        m_length = 0;
    }
}

// Discards the text and leaves n zero characters. m_length is then n, but getLength still gives 0
// until characters are written, because it looks for the first zero.
void ZelString::setLength(long n)
{
    if (n < 0) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    if (m_capacity < n + 1) {
        if (!reallocate(n)) {
            return;
        }
    }
    std::memset(m_text, 0, static_cast<std::size_t>(n) + 1);
    m_length = static_cast<std::int32_t>(n);
}

// Keeps the buffer and its capacity, so refilling the string need not allocate.
void ZelString::clear()
{
    m_length = 0;
    if (m_text != nullptr) {
        m_text[0] = '\0';
    }
}

ZelString operator+(const ZelString& a, const ZelString& b)
{
    if (!a.hasBuffer()) {
        return ZelString(b);
    }
    if (!b.hasBuffer()) {
        return ZelString(a);
    }
    ZelString result;
    long la = a.getLength();
    long lb = b.getLength();
    // Used to reserve room for both parts at once; clear then resets the length to 0 so that the
    // appends start at the front and fit without growing.
    result.setLength(la + lb);
    result.clear();
    result.append(static_cast<const char*>(a));
    result.append(static_cast<const char*>(b));
    return result;
}

ZelString& ZelString::operator+=(const ZelString& other)
{
    if (other.m_capacity == 0 || other.m_text == nullptr) {
        return *this;
    }
    // Both lengths are read up front, because for s += s the other length changes together with
    // m_length.
    long la = m_length;
    long lb = other.m_length;
    if (m_capacity >= la + lb + 1) {
        // In place (also right for s += s: the source part is not overwritten
        // before it is read, memmove handles the overlap).
        std::memmove(m_text + la, other.m_text, static_cast<std::size_t>(lb));
        m_length = static_cast<std::int32_t>(la + lb);
        // The copy leaves out the source's terminator, which for s += s has just been overwritten
        // by the first copied character.
        m_text[m_length] = '\0';
        return *this;
    }
    // The new buffer is filled completely before the old one is deleted. This keeps s += s valid,
    // and a failed allocation leaves the string unchanged.
    std::int32_t capacity = capacityFor(la + lb);
    char* buffer = allocateBuffer(capacity);
    if (buffer == nullptr) {
        return *this;
    }
    if (la > 0) {
        std::memcpy(buffer, m_text, static_cast<std::size_t>(la));
    }
    std::memcpy(buffer + la, other.m_text, static_cast<std::size_t>(lb));
    buffer[la + lb] = '\0';
    delete[] m_text;
    m_text = buffer;
    m_capacity = capacity;
    m_length = static_cast<std::int32_t>(la + lb);
    return *this;
}

// Works like += for a plain text, which may also point into this string: the old buffer lives
// until the copy is done. Null and empty texts do not even allocate.
void ZelString::append(const char* text)
{
    if (text == nullptr || text[0] == '\0') {
        return;
    }
    long la = m_length;
    long lb = static_cast<long>(std::strlen(text));
    if (m_text != nullptr && m_capacity >= la + lb + 1) {
        std::memmove(m_text + la, text, static_cast<std::size_t>(lb));
        m_length = static_cast<std::int32_t>(la + lb);
        m_text[m_length] = '\0';
        return;
    }
    std::int32_t capacity = capacityFor(la + lb);
    char* buffer = allocateBuffer(capacity);
    if (buffer == nullptr) {
        return;
    }
    if (la > 0) {
        std::memcpy(buffer, m_text, static_cast<std::size_t>(la));
    }
    std::memcpy(buffer + la, text, static_cast<std::size_t>(lb));
    buffer[la + lb] = '\0';
    delete[] m_text;
    m_text = buffer;
    m_capacity = capacity;
    m_length = static_cast<std::int32_t>(la + lb);
}

// Returns the new length, or the old one when the buffer could not grow.
long ZelString::appendChar(char c)
{
    // One byte is for the character and one for the terminator: a string of length 3 needs a
    // capacity of 5.
    if (m_capacity < m_length + 2) {
        std::int32_t capacity = capacityFor(m_length + 1);
        char* buffer = allocateBuffer(capacity);
        if (buffer == nullptr) {
            return m_length;
        }
        if (m_length > 0) {
            std::memcpy(buffer, m_text, static_cast<std::size_t>(m_length));
        }
        delete[] m_text;
        m_text = buffer;
        m_capacity = capacity;
    }
    m_text[m_length] = c;
    ++m_length;
    m_text[m_length] = '\0';
    return m_length;
}

// An index outside the text is clamped to its start or end rather than refused.
void ZelString::insert(long index, const ZelString& source)
{
    if (index < 0) {
        index = 0;
    }
    if (index > m_length) {
        index = m_length;
    }
    // With no text there is nothing to move, so inserting is the same as assigning.
    if (m_text == nullptr) {
        assign(source);
        return;
    }
    if (index == m_length) {
        *this += source;
        return;
    }
    if (source.m_text == nullptr || source.m_length == 0) {
        return;
    }
    // A copy protects against inserting the string into itself.
    ZelString other(source);
    long n = other.m_length;
    long length = m_length;
    if (m_capacity < length + n + 1) {
        std::int32_t capacity = capacityFor(length + n + 1);
        char* buffer = allocateBuffer(capacity);
        if (buffer == nullptr) {
            return;
        }
        // The new buffer is put together from the head, the inserted text and the tail; the extra
        // byte of the tail is the terminator.
        std::memcpy(buffer, m_text, static_cast<std::size_t>(index));
        std::memcpy(buffer + index, other.m_text, static_cast<std::size_t>(n));
        std::memcpy(buffer + index + n, m_text + index, static_cast<std::size_t>(length - index) + 1);
        delete[] m_text;
        m_text = buffer;
        m_capacity = capacity;
    } else {
        // The tail has to move before the gap is filled. Inserting "cd" at 2 into "abef" first
        // moves "ef" and its terminator to 4, then writes "cd" at 2, giving "abcdef".
        std::memmove(m_text + index + n, m_text + index, static_cast<std::size_t>(length - index) + 1);
        std::memcpy(m_text + index, other.m_text, static_cast<std::size_t>(n));
    }
    m_length = static_cast<std::int32_t>(length + n);
}

// Out-of-range arguments are cut to the text: for "abcdef", mid(4, 10) leaves a remainder of 2 and
// gives "ef", and a start beyond the end gives an empty string.
ZelString ZelString::mid(long start, long count) const
{
    if (start < 0) {
        start = 0;
    }
    if (count < 0) {
        count = 0;
    }
    long length = m_length;
    ZelString result;
    if (start > length) {
        return result;
    }
    // Compared as a remainder, so that a huge count cannot overflow.
    if (count > length - start) {
        count = length - start;
    }
    if (count > 0 && m_text != nullptr) {
        if (result.reallocate(count)) {
            std::memcpy(result.m_text, m_text + start, static_cast<std::size_t>(count));
            result.m_text[count] = '\0';
            result.m_length = static_cast<std::int32_t>(count);
        }
    }
    return result;
}

ZelString ZelString::left(long n) const
{
    if (n < 0) {
        n = 0;
    }
    if (n > m_length) {
        n = m_length;
    }
    return mid(0, n);
}

// Clamping first keeps the start from going negative: right(2) of "abcdef" becomes mid(4, 2), and
// right(10) becomes mid(0, 6).
ZelString ZelString::right(long n) const
{
    if (n < 0) {
        n = 0;
    }
    if (n > m_length) {
        n = m_length;
    }
    return mid(m_length - n, n);
}

void ZelString::erase(long pos, long count)
{
    // Unlike mid, a bad range is refused as a whole. The limit is written as a subtraction because
    // pos + count could overflow.
    if (pos < 0 || count < 0 || m_text == nullptr || pos > m_length - count) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    // The extra byte carries the terminator along: erase(1, 2) on "abcdef" moves "def" to 1 and
    // leaves "adef".
    std::memmove(m_text + pos, m_text + pos + count, static_cast<std::size_t>(m_length - pos - count) + 1);
    m_length = static_cast<std::int32_t>(m_length - count);
}

// Counts the matching characters first and erases them together, so the rest of the text moves
// only once.
void ZelString::trimLeft(const char* set)
{
    if (m_text == nullptr || set == nullptr || m_length == 0) {
        return;
    }
    long n = 0;
    while (n < m_length && std::strchr(set, m_text[n]) != nullptr) {
        ++n;
    }
    if (n > 0) {
        erase(0, n);
    }
}

void ZelString::trimRight(const char* set)
{
    if (m_text == nullptr || set == nullptr) {
        return;
    }
    // strchr also finds the terminator of the set, so trailing zero characters, such as setLength
    // leaves, are cut as well.
    while (m_length > 0 && std::strchr(set, m_text[m_length - 1]) != nullptr) {
        --m_length;
        m_text[m_length] = '\0';
    }
}

void ZelString::replace(char from, char to)
{
    if (m_text == nullptr) {
        return;
    }
    for (std::int32_t i = 0; i < m_length; ++i) {
        if (m_text[i] == from) {
            m_text[i] = to;
        }
    }
}

void ZelString::replace(const ZelString& pattern, const ZelString& replacement)
{
    // An empty pattern replaces nothing.
    if (pattern.getLength() == 0) {
        return;
    }
    // Either argument may be this very string, which the loop changes, so it works on copies.
    ZelString pat(pattern);
    ZelString rep(replacement);
    long patternLength = pat.getLength();
    long replacementLength = rep.getLength();
    long position = 0;
    // m_length is read again on each round, since erase and insert change it.
    while (position >= 0 && position < m_length) {
        long index = 0;
        if (!find(pat, position, index)) {
            break;
        }
        erase(index, patternLength);
        if (replacementLength > 0) {
            insert(index, rep);
        }
        // The search goes on behind the inserted text, so a replacement that contains the pattern
        // is not replaced again. Replacing "a" by "ab" in "aa" gives "aba", then "abab", and
        // stops.
        position = index + replacementLength;
    }
}

// In reverse the scan runs from the end down to start, so start is the lower bound in both
// directions. For '.' in "a.b.c" with start 0 the index is 1 forward and 3 in reverse. It is not
// written when nothing is found.
bool ZelString::findChar(char c, long start, long& index, bool reverse) const
{
    if (m_text == nullptr || start < 0 || start >= m_length) {
        return false;
    }
    if (reverse) {
        for (long i = m_length - 1; i >= start; --i) {
            if (m_text[i] == c) {
                index = i;
                return true;
            }
        }
        return false;
    }
    for (long i = start; i < m_length; ++i) {
        if (m_text[i] == c) {
            index = i;
            return true;
        }
    }
    return false;
}

// The index counts from the beginning of the string, not from start. strstr ends at the first zero
// character, and an empty pattern matches at start itself.
bool ZelString::find(const char* pattern, long start, long& index) const
{
    if (pattern == nullptr || m_text == nullptr || start < 0 || start >= m_length) {
        return false;
    }
    const char* hit = std::strstr(m_text + start, pattern);
    if (hit == nullptr) {
        return false;
    }
    index = static_cast<long>(hit - m_text);
    return true;
}

bool ZelString::find(const ZelString& pattern, long start, long& index) const
{
    return find(static_cast<const char*>(pattern), start, index);
}

char& ZelString::at(long i)
{
    if (m_text != nullptr && i >= 0 && i < m_length) {
        return m_text[i];
    }
    DebugInfo::reportAssert(__FILE__, __LINE__);
    // A caller may have written through the reference it got earlier, so the character is reset
    // each time.
    t_badIndexChar = '\0';
    return t_badIndexChar;
}

const char& ZelString::at(long i) const
{
    if (m_text != nullptr && i >= 0 && i < m_length) {
        return m_text[i];
    }
    DebugInfo::reportAssert(__FILE__, __LINE__);
    return t_badIndexConstChar;
}

// Counts up to the first zero character instead of returning m_length, so the two can differ:
// writing '\0' through at(2) into "abcdef" makes this 2 while m_length stays 6. The cost grows
// with the text.
long ZelString::getLength() const
{
    return m_text != nullptr ? static_cast<long>(std::strlen(m_text)) : 0;
}

// The pointer refers to the string's own buffer and is invalid once that buffer is replaced or the
// string is destroyed.
ZelString::operator const char*() const
{
    return m_text != nullptr ? m_text : kEmptyText;
}

// The loop includes the terminator, which cannot change the result because its high bit is clear.
bool ZelString::isAscii() const
{
    if (m_text == nullptr) {
        return true;
    }
    for (std::int32_t i = 0; i <= m_length; ++i) {
        if ((static_cast<unsigned char>(m_text[i]) & 0x80u) != 0) {
            return false;
        }
    }
    return true;
}

void ZelString::toUpper()
{
    for (std::int32_t i = 0; m_text != nullptr && i < m_length; ++i) {
        // The cast to unsigned char is needed because toupper is undefined for negative values
        // other than EOF, which a signed char above 0x7F would become.
        m_text[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(m_text[i])));
    }
}

void ZelString::toLower()
{
    for (std::int32_t i = 0; m_text != nullptr && i < m_length; ++i) {
        m_text[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(m_text[i])));
    }
}

long ZelString::formatV(const char* format, va_list args)
{
    if (format == nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return -1;
    }
    // Formatting goes to the scratch buffer first, so the arguments may include this string's own
    // text, as in s.format("%s!", ...) with s itself.
    int count = std::vsnprintf(t_formatScratch, kFormatBufferSize, format, args);
    // vsnprintf returns the length the full text would need, so 1024 or more means it was cut. The
    // string then keeps its old text.
    if (count < 0 || count >= kFormatBufferSize) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return -1;
    }
    if (m_capacity < count + 1) {
        if (!reallocate(count)) {
            return -1;
        }
    }
    // The text of the scratch buffer is the second formatting's result.
    std::memcpy(m_text, t_formatScratch, static_cast<std::size_t>(count));
    m_text[count] = '\0';
    m_length = count;
    return m_length;
}

long ZelString::format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    long result = formatV(format, args);
    va_end(args);
    return result;
}

// Looks only at the first character after blanks and sign, so "12abc" and " -5" pass while "abc"
// and "-" do not.
bool ZelString::isDecimal() const
{
    return isDigit(*afterSign(afterBlanks(static_cast<const char*>(*this))));
}

// No sign is skipped here, so "-1F" fails. "0x1F" passes because of its leading 0.
bool ZelString::isHex() const
{
    return isHexDigit(*afterBlanks(static_cast<const char*>(*this)));
}

bool ZelString::isFloat() const
{
    const char* p = afterSign(afterBlanks(static_cast<const char*>(*this)));
    bool digits = false;
    while (isDigit(*p)) {
        digits = true;
        ++p;
    }
    if (*p == '.') {
        ++p;
        while (isDigit(*p)) {
            digits = true;
            ++p;
        }
    }
    // Digits on one side of the point are enough: "5." and ".5" pass, a lone "." does not.
    if (!digits) {
        return false;
    }
    if (*p == 'D' || *p == 'd' || *p == 'E' || *p == 'e') {
        // An exponent letter has to be followed by a digit, with or without a sign: "1e+5" passes,
        // "1e" does not.
        return isDigit(*afterSign(p + 1));
    }
    return true;
}

namespace {
// Tests the start of the text before strtol or strtoul runs, since those return 0 for a text
// without a number. Base 0 lets them choose by prefix, so "0x1F" passes on its 0 and gives 31.
bool baseAccepted(const ZelString& s, int base)
{
    switch (base) {
    case 0:
    case 2:
    case 8:
    case 10:
        return s.isDecimal();
    case 16:
        return s.isHex();
    default:
        return false;
    }
}
} // namespace

bool ZelString::toLong(long* value, int base) const
{
    if (value == nullptr || !baseAccepted(*this, base)) {
        return false;
    }
    // strtol sets errno on overflow but does not clear it on success, so an older ERANGE would
    // look like a failure here.
    errno = 0;
    const long v = std::strtol(static_cast<const char*>(*this), nullptr, base);
    if (errno == ERANGE) {
        return false;
    }
    *value = v;
    return true;
}

// Converts as long and then checks the int range, which matters where long is wider: 3000000000 is
// refused instead of being cut. The target is written only on success.
bool ZelString::toInt(int* value, int base) const
{
    long v = 0;
    if (value == nullptr || !toLong(&v, base) || v < std::numeric_limits<int>::min() ||
        v > std::numeric_limits<int>::max()) {
        return false;
    }
    *value = static_cast<int>(v);
    return true;
}

bool ZelString::toULong(unsigned long* value, int base) const
{
    return toULong(value, base, nullptr);
}

bool ZelString::toULong(unsigned long* value, int base, std::size_t* used) const
{
    if (value == nullptr || !baseAccepted(*this, base)) {
        return false;
    }
    errno = 0;
    const char* text = static_cast<const char*>(*this);
    char* end = nullptr;
    const unsigned long v = std::strtoul(text, &end, base);
    if (errno == ERANGE) {
        return false;
    }
    *value = v;
    // The count starts at the beginning of the text and includes skipped blanks: "  42x" gives 4.
    if (used != nullptr) {
        *used = static_cast<std::size_t>(end - text);
    }
    return true;
}

bool ZelString::toUInt(unsigned int* value, int base) const
{
    unsigned long v = 0;
    if (value == nullptr || !toULong(&v, base)) {
        return false;
    }
    // A negative text keeps strtoul's wrap-around ("-1" is the largest value)
    // as long as its magnitude fits; any other number must fit as it stands.
    // strtoul takes a sign only before the digits, after blanks.
    const char* text = static_cast<const char*>(*this);
    while (std::isspace(static_cast<unsigned char>(*text)) != 0) {
        ++text;
    }
    const bool negative = *text == '-';
    // Subtracting from 0 undoes the wrap-around: "-1" arrives as the largest unsigned long, its
    // magnitude is 1, and the cast below yields the largest unsigned int.
    const unsigned long magnitude = negative ? 0ul - v : v;
    if (magnitude > std::numeric_limits<unsigned int>::max()) {
        return false;
    }
    *value = static_cast<unsigned int>(v);
    return true;
}

bool ZelString::toDouble(double* value) const
{
    // atof returns 0 for a text that is no number, which could not be told from a real "0" without
    // this test.
    if (value == nullptr || !isFloat()) {
        return false;
    }
    *value = std::atof(static_cast<const char*>(*this));
    return true;
}

// Compares the C texts, so a string without a buffer equals one holding "", and characters behind
// a zero do not count.
bool operator==(const ZelString& a, const ZelString& b)
{
    return std::strcmp(static_cast<const char*>(a), static_cast<const char*>(b)) == 0;
}

bool operator!=(const ZelString& a, const ZelString& b)
{
    return !(a == b);
}

// Orders by byte value, not alphabetically: "B" comes before "a".
bool operator<(const ZelString& a, const ZelString& b)
{
    return std::strcmp(static_cast<const char*>(a), static_cast<const char*>(b)) < 0;
}

// A null pointer compares like an empty text.
bool operator==(const ZelString& a, const char* b)
{
    return std::strcmp(static_cast<const char*>(a), b != nullptr ? b : "") == 0;
}

bool operator!=(const ZelString& a, const char* b)
{
    return !(a == b);
}

bool operator==(const char* a, const ZelString& b)
{
    return b == a;
}

bool operator!=(const char* a, const ZelString& b)
{
    return !(b == a);
}

// The stream form is a 4-byte length followed by the characters without a terminator: "abc" is
// stored as 03 00 00 00 61 62 63 and returns 7.
long ZelString::serialize(ZelText& stream, bool store)
{
    if (store) {
        std::int32_t length = m_text != nullptr ? m_length : 0;
        ZelObject::serialize(&length, stream, true);
        if (length > 0) {
            stream.write(m_text, 1, length);
        }
        return static_cast<long>(length) + 4;
    }
    std::int32_t n = 0;
    // A missing or negative length is read as an empty text.
    if (ZelObject::serialize(&n, stream, false) == 0 || n < 0) {
        n = 0;
    }
    std::int32_t got = 0;
    // Strictly less, because the terminator needs a byte of the capacity too.
    if (n < m_capacity) {
        // The buffer holds the text already: one read straight into it.
        got = n > 0 ? stream.read(m_text, 1, n) : 0;
        if (got < 0) {
            got = 0;
        }
        if (got > n) {
            got = n;
        }
    } else {
        // Read in chunks, so that a damaged length cannot claim more memory
        // than the stream delivers; the buffer is allocated once at the end.
        constexpr std::int32_t kChunk = 4096;
        char chunk[kChunk];
        std::string text;
        while (got < n) {
            // A length of 10000 is requested as 4096, 4096 and 1808 bytes.
            const std::int32_t want = n - got < kChunk ? n - got : kChunk;
            std::int32_t delivered = stream.read(chunk, 1, want);
            if (delivered <= 0) {
                break;
            }
            if (delivered > want) {
                delivered = want;
            }
            text.append(chunk, static_cast<std::size_t>(delivered));
            got += delivered;
            // A chunk that comes up short is taken as the end of the stream.
            if (delivered < want) {
                break;
            }
        }
        if (!reallocate(got)) {
            return 4;
        }
        std::memcpy(m_text, text.data(), static_cast<std::size_t>(got));
    }
    // A short read ends the text where the stream ended.
    m_text[got] = '\0';
    // A zero among the characters read ends the text early, so m_length can be smaller than the
    // number of bytes read, which the result still counts.
    m_length = static_cast<std::int32_t>(std::strlen(m_text));
    return static_cast<long>(got) + 4;
}

// The buffer form has no length field and ends with a terminator, so "abc" takes 4 bytes. This
// differs from the stream form, and neither can read the other.
long ZelString::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    if (toBuffer) {
        if (size <= 0 || buffer == nullptr) {
            DebugInfo::reportAssert(__FILE__, __LINE__);
            return 0;
        }
        if (m_text == nullptr) {
            buffer[0] = 0;
            return 1;
        }
        if (size >= m_length + 1) {
            std::memcpy(buffer, m_text, static_cast<std::size_t>(m_length) + 1);
            return static_cast<long>(m_length) + 1;
        }
        // A text that does not fit is not cut: only an empty text is written, and the result is 1.
        DebugInfo::reportAssert(__FILE__, __LINE__);
        buffer[0] = 0;
        return 1;
    }
    if (size <= 0 || buffer == nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return 1;
    }
    long n = 0;
    // The scan stops one byte before the limit, leaving room to count a terminator: four bytes
    // "abcd" without one give "abc" and a result of 4.
    while (n < size - 1 && buffer[n] != 0) {
        ++n;
    }
    if (m_capacity < n + 1) {
        if (!reallocate(n)) {
            return 1;
        }
    }
    std::memcpy(m_text, buffer, static_cast<std::size_t>(n));
    m_text[n] = '\0';
    m_length = static_cast<std::int32_t>(n);
    return n + 1;
}
