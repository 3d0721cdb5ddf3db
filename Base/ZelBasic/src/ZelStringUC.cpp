/*
 * Stores zero-terminated UTF-16 text in one heap buffer and converts it to and from UTF-8,
 * Latin-1, hex text, streams and byte buffers. A string is either without a buffer (null pointer,
 * length and capacity 0) or owns one whose capacity counts the terminator, so it must be at least
 * m_length + 1. Assignments go through assignUnits, which may drop the old text, while the
 * appending and inserting methods go through reserve, which keeps it. Editing methods work from
 * m_length, whereas getLength, searches and conversions measure up to the first zero unit. Bad
 * arguments are mostly reported through DebugInfo and answered with a harmless result, not an
 * exception.
 */
#include "ZelBasic/ZelStringUC.h"

#include <cwctype>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <utility>

#include "Utf16Format.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Utf8Char.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelText.h"

namespace {

constexpr const char* kZelStringUCSource = "ZelStringUC";
constexpr char16_t kEmptyUcText[1] = {0};
// Target for writes through a bad index in the non-const at(). It is one per thread, so threads
// with bad indexes do not share a writable unit.
thread_local char16_t t_badIndexUcChar = 0;
constexpr char16_t kBadIndexConstChar = 0;

void report(std::int32_t line)
{
    DebugInfo::reportAssert(kZelStringUCSource, line);
}

long unitLength(const char16_t* text)
{
    long n = 0;
    while (text[n] != 0) {
        ++n;
    }
    return n;
}

// Orders by code unit value, without regard to locale. A prefix sorts first, since its terminator
// meets a unit of the longer text: "ab" against "abc" gives 0 - 0x63 = -99.
int compareTexts(const char16_t* a, const char16_t* b)
{
    while (*a != 0 && *a == *b) {
        ++a;
        ++b;
    }
    return static_cast<int>(static_cast<std::uint16_t>(*a)) - static_cast<int>(static_cast<std::uint16_t>(*b));
}

} // namespace

ZelStringUC::ZelStringUC() : m_text(nullptr), m_length(0), m_capacity(0) {}

ZelStringUC::ZelStringUC(const char16_t* text) : ZelStringUC()
{
    if (text != nullptr) {
        assignUnits(text, unitLength(text));
    }
}

// Takes over the other string's capacity, not just its length, so the copy has the same spare
// room. A source without a buffer gives a copy without one.
ZelStringUC::ZelStringUC(const ZelStringUC& other) : ZelStringUC()
{
    if (other.m_text != nullptr) {
        m_text = new char16_t[static_cast<std::size_t>(other.m_capacity)];
        m_capacity = other.m_capacity;
        m_length = other.m_length;
        std::memcpy(m_text, other.m_text, static_cast<std::size_t>(m_length + 1) * sizeof(char16_t));
    }
}

// The source must be left without a buffer, otherwise both destructors would delete the same
// memory.
ZelStringUC::ZelStringUC(ZelStringUC&& other) noexcept
    : m_text(other.m_text), m_length(other.m_length), m_capacity(other.m_capacity)
{
    other.m_text = nullptr;
    other.m_length = 0;
    other.m_capacity = 0;
}

ZelStringUC::ZelStringUC(const ZelString& utf8) : ZelStringUC()
{
    fromUtf8(utf8);
}

ZelStringUC::~ZelStringUC()
{
    delete[] m_text;
}

ZelStringUC& ZelStringUC::operator=(const ZelStringUC& other)
{
    // Equal pointers mean either self-assignment or two strings without buffers; in both cases
    // there is nothing to copy.
    if (m_text == other.m_text) {
        return *this;
    }
    if (other.m_text == nullptr) {
        clear();
        return *this;
    }
    if (m_capacity < other.m_length + 1) {
        // The old text is not needed, so it is freed before the new buffer is allocated. The
        // members are reset first: if new throws, the string is validly empty and its destructor
        // does not delete the old buffer twice.
        delete[] m_text;
        m_text = nullptr;
        m_length = 0;
        m_capacity = 0;
        m_text = new char16_t[static_cast<std::size_t>(other.m_capacity)];
        m_capacity = other.m_capacity;
    }
    m_length = other.m_length;
    std::memcpy(m_text, other.m_text, static_cast<std::size_t>(m_length + 1) * sizeof(char16_t));
    return *this;
}

ZelStringUC& ZelStringUC::operator=(ZelStringUC&& other) noexcept
{
    if (this != &other) {
        delete[] m_text;
        m_text = std::exchange(other.m_text, nullptr);
        m_length = std::exchange(other.m_length, 0);
        m_capacity = std::exchange(other.m_capacity, 0);
    }
    return *this;
}

ZelStringUC& ZelStringUC::operator=(const char16_t* text)
{
    if (text == nullptr) {
        // The text may lie inside this string's own buffer, for example its tail. assignUnits
        // copies with memcpy, which must not be given overlapping ranges, so such text is first
        // copied into a temporary that is then moved in.
        clear();
    } else if (text >= m_text && m_text != nullptr && text < m_text + m_capacity) {
        *this = ZelStringUC(text);
    } else {
        assignUnits(text, unitLength(text));
    }
    return *this;
}

ZelStringUC& ZelStringUC::operator=(const ZelString& utf8)
{
    fromUtf8(utf8);
    return *this;
}

// Gives room for n units plus terminator and discards the text; use reserve to keep it. The new
// buffer is allocated before the old one is deleted, so a throwing new leaves the string as it
// was.
void ZelStringUC::reallocate(long n)
{
    const std::int32_t capacity = capacityFor(n);
    char16_t* text = new char16_t[static_cast<std::size_t>(capacity)];
    delete[] m_text;
    m_text = text;
    m_capacity = capacity;
    m_length = 0;
    m_text[0] = 0;
}

// Makes room for n units plus terminator while keeping text and length. It can move the buffer, so
// pointers and references into the old one become invalid.
void ZelStringUC::reserve(long n)
{
    if (m_capacity >= n + 1) {
        return;
    }
    const std::int32_t capacity = capacityFor(n);
    char16_t* text = new char16_t[static_cast<std::size_t>(capacity)];
    if (m_text != nullptr) {
        std::memcpy(text, m_text, static_cast<std::size_t>(m_length + 1) * sizeof(char16_t));
    } else {
        text[0] = 0;
    }
    delete[] m_text;
    m_text = text;
    m_capacity = capacity;
}

// The source must not overlap this buffer, as a reallocation frees it and memcpy forbids overlap.
// n is trusted as given: a zero unit within the first n is copied too, and getLength then stops
// there while m_length says n.
void ZelStringUC::assignUnits(const char16_t* text, long n)
{
    if (m_capacity < n + 1) {
        reallocate(n);
    }
    std::memcpy(m_text, text, static_cast<std::size_t>(n) * sizeof(char16_t));
    m_text[n] = 0;
    m_length = static_cast<std::int32_t>(n);
}

// Discards the text and leaves n zero units to be filled in by the caller. Until then m_length is
// n but getLength returns 0. A refused length is reported and leaves the string unchanged; the
// upper limit keeps n + 1 within 32 bits.
void ZelStringUC::setLength(long n)
{
    if (n < 0 || n >= std::numeric_limits<std::int32_t>::max() - 32) {
        report(__LINE__);
        return;
    }
    if (m_capacity < n + 1) {
        reallocate(n);
    }
    std::memset(m_text, 0, static_cast<std::size_t>(n + 1) * sizeof(char16_t));
    m_length = static_cast<std::int32_t>(n);
}

// Keeps the buffer and its capacity for reuse.
void ZelStringUC::clear()
{
    m_length = 0;
    if (m_text != nullptr) {
        m_text[0] = 0;
    }
}

ZelStringUC& ZelStringUC::operator+=(const ZelStringUC& other)
{
    if (other.m_capacity == 0 || other.m_length == 0) {
        return *this;
    }
    // Appending a string to itself needs a copy, because reserve may free the buffer that is being
    // read and the copied range would overlap its own terminator. For another string the copy is
    // just an empty object without a buffer.
    const ZelStringUC copy(&other == this ? other : ZelStringUC());
    const ZelStringUC& source = &other == this ? copy : other;
    const long n = source.m_length;
    reserve(m_length + n);
    // n + 1 units bring the terminator along.
    std::memcpy(m_text + m_length, source.m_text, static_cast<std::size_t>(n + 1) * sizeof(char16_t));
    m_length += static_cast<std::int32_t>(n);
    return *this;
}

// The temporary also makes it valid to pass a pointer into this string's own buffer.
void ZelStringUC::append(const char16_t* text)
{
    if (text == nullptr || *text == 0) {
        return;
    }
    *this += ZelStringUC(text);
}

long ZelStringUC::appendChar(char16_t c)
{
    // Two units beyond the length are needed: the new character and the terminator after it. For a
    // string without a buffer, 0 < 2 leads to the first allocation.
    if (m_capacity < m_length + 2) {
        reserve(m_length + 1);
    }
    m_text[m_length++] = c;
    m_text[m_length] = 0;
    return m_length;
}

// An index out of range is clamped to the start or the end, not reported. Without a buffer the
// string simply becomes a copy of other.
void ZelStringUC::insert(long index, const ZelStringUC& other)
{
    if (index < 0) {
        index = 0;
    }
    if (index > m_length) {
        index = m_length;
    }
    if (m_text == nullptr) {
        *this = other;
        return;
    }
    if (index == m_length) {
        *this += other;
        return;
    }
    const long n = other.m_length;
    if (n == 0) {
        return;
    }
    // The copy is needed because other may be this very string, whose buffer reserve can free and
    // memmove changes.
    const ZelStringUC source(other);
    reserve(m_length + n + 1);
    // Moves the tail with its terminator, and must be memmove as the ranges can overlap. Inserting
    // "XY" at 1 in "abc" moves the 3 units "bc" and zero from 1 to 3, then fills 1 and 2, giving
    // "aXYbc".
    std::memmove(m_text + index + n, m_text + index,
                 static_cast<std::size_t>(m_length - index + 1) * sizeof(char16_t));
    std::memcpy(m_text + index, source.m_text, static_cast<std::size_t>(n) * sizeof(char16_t));
    m_length += static_cast<std::int32_t>(n);
}

void ZelStringUC::erase(long pos, long count)
{
    // Written as pos > m_length - count so that adding two large arguments cannot overflow.
    if (pos < 0 || count < 0 || m_text == nullptr || pos > m_length - count) {
        report(__LINE__);
        return;
    }
    // The tail moves down together with its terminator: erasing 2 units at 1 in "abcd" moves 4 - 1
    // - 2 + 1 = 2 units and leaves "ad".
    std::memmove(m_text + pos, m_text + pos + count,
                 static_cast<std::size_t>(m_length - pos - count + 1) * sizeof(char16_t));
    m_length -= static_cast<std::int32_t>(count);
}

void ZelStringUC::replace(const ZelStringUC& pattern, const ZelStringUC& replacement)
{
    if (pattern.getLength() == 0) {
        report(__LINE__);
        return;
    }
    // Both arguments are copied, since either may be this string, which changes during the loop.
    const ZelStringUC what(pattern);
    const ZelStringUC with(replacement);
    long position = 0;
    long found = 0;
    while (position >= 0 && position < m_length && find(what, position, found)) {
        erase(found, what.m_length);
        insert(found, with);
        // The search resumes behind the inserted text, so a replacement that contains the pattern
        // cannot loop for ever. Replacing "a" by "aa" in "aba" gives "aaba", goes on at 2, finds
        // the next at 3 and ends with "aabaa".
        position = found + with.getLength();
    }
}

// Clamps its arguments instead of reporting them: a negative start becomes 0 and a count past the
// end is cut. On "hello", start 3 and count 10 give "lo".
ZelStringUC ZelStringUC::mid(long start, long count) const
{
    if (start < 0) {
        start = 0;
    }
    if (count < 0) {
        count = 0;
    }
    if (start > m_length) {
        return ZelStringUC();
    }
    if (count > m_length - start) {
        count = m_length - start;
    }
    ZelStringUC result;
    if (count > 0) {
        result.assignUnits(m_text + start, count);
    }
    return result;
}

ZelStringUC ZelStringUC::left(long n) const
{
    return mid(0, n);
}

void ZelStringUC::toUpper()
{
    for (long i = 0; i < m_length; ++i) {
        const std::wint_t upper = std::towupper(static_cast<std::wint_t>(m_text[i]));
        // A result that does not fit one UTF-16 unit, such as WEOF where it is wider, leaves the
        // unit as it was. The mapping follows the current C locale.
        if (upper <= 0xFFFF) {
            m_text[i] = static_cast<char16_t>(upper);
        }
    }
}

char16_t& ZelStringUC::at(long i)
{
    if (m_text != nullptr && i >= 0 && i < m_length) {
        return m_text[i];
    }
    report(__LINE__);
    // Reset on each bad access, so a value written through an earlier bad reference is not read
    // back as text.
    t_badIndexUcChar = 0;
    return t_badIndexUcChar;
}

const char16_t& ZelStringUC::at(long i) const
{
    if (m_text != nullptr && i >= 0 && i < m_length) {
        return m_text[i];
    }
    report(__LINE__);
    return kBadIndexConstChar;
}

// Counts up to the first zero unit instead of returning m_length, because callers can write
// through at() or fill the text after setLength. Each call therefore costs a pass over the text,
// which is why loops here fetch it once.
long ZelStringUC::getLength() const
{
    return m_text != nullptr ? unitLength(m_text) : 0;
}

// Does not return null: a string without a buffer yields a shared empty text. The pointer is valid
// only while the buffer is not replaced.
ZelStringUC::operator const char16_t*() const
{
    return m_text != nullptr ? m_text : kEmptyUcText;
}

// index is written only on success. An empty pattern matches at start, provided start lies within
// the text; an empty text matches nothing, not even an empty pattern.
bool ZelStringUC::find(const ZelStringUC& pattern, long start, long& index) const
{
    const long length = getLength();
    const long n = pattern.getLength();
    if (start < 0 || start >= length) {
        return false;
    }
    for (long i = start; i + n <= length; ++i) {
        if (std::memcmp(m_text + i, pattern.c_str(), static_cast<std::size_t>(n) * sizeof(char16_t)) == 0) {
            index = i;
            return true;
        }
    }
    return false;
}

bool ZelStringUC::findChar(char16_t c, long start, long& index) const
{
    const long length = getLength();
    if (start < 0 || start >= length) {
        return false;
    }
    for (long i = start; i < length; ++i) {
        if (m_text[i] == c) {
            index = i;
            return true;
        }
    }
    return false;
}

bool ZelStringUC::isAscii() const
{
    const long length = getLength();
    for (long i = 0; i < length; ++i) {
        if (m_text[i] > 127) {
            return false;
        }
    }
    return true;
}

// Returns the number of UTF-16 units converted, not of bytes written. The output is sized first
// from utf8Length, so that length and the bytes encoded below must agree.
long ZelStringUC::toUtf8(ZelString& out) const
{
    if (m_text == nullptr) {
        return 0;
    }
    const long length = getLength();
    out.setLength(utf8Length(*this));
    long position = 0;
    for (long i = 0; i < length; ++i) {
        // Each unit is encoded by itself, and a value up to 0xFFFF takes at most 3 bytes in UTF-8.
        unsigned char bytes[3];
        const std::int32_t n = zel::bytes::utf8EncodeChar(m_text[i], bytes, sizeof bytes);
        for (std::int32_t k = 0; k < n; ++k) {
            out[position++] = static_cast<char>(bytes[k]);
        }
    }
    return length;
}

// Works in two passes with identical tests: the first counts the units to size the buffer, the
// second decodes. Changing one test without the other would make the decoder write past the count
// or leave zero units.
long ZelStringUC::fromUtf8(const ZelString& in)
{
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(in.c_str());
    const long length = in.getLength();
    long count = 0;
    for (long i = 0; i < length;) {
        const std::int32_t n = zel::bytes::utf8LengthFromLead(bytes[i]);
        // Sequences of more than 3 bytes do not fit one unit and are skipped whole, as is a
        // sequence cut off by the end of the input. A lead byte with no valid length advances by
        // one, so the loop always moves on.
        if (n >= 1 && n <= 3 && i + n <= length) {
            ++count;
        }
        i += n > 0 ? n : 1;
    }
    setLength(count);
    long position = 0;
    for (long i = 0; i < length;) {
        const std::int32_t n = zel::bytes::utf8LengthFromLead(bytes[i]);
        if (n >= 1 && n <= 3 && i + n <= length) {
            m_text[position++] = zel::bytes::utf8DecodeChar(bytes + i, n);
        }
        i += n > 0 ? n : 1;
    }
    return count;
}

// Writes the low byte of each unit even when it does not fit, and returns false if there was such
// a unit: 0x0141 becomes 0x41, the letter A.
bool ZelStringUC::toLatin1(ZelString& out) const
{
    const long length = getLength();
    out.setLength(length);
    bool latin1 = true;
    for (long i = 0; i < length; ++i) {
        latin1 = latin1 && m_text[i] <= 0xFF;
        out[i] = static_cast<char>(m_text[i] & 0xFF);
    }
    return latin1;
}

bool ZelStringUC::narrow(char* buffer, long size) const
{
    const long length = getLength();
    // The length must be below size to leave room for the terminator; 4 units need a buffer of 5.
    // On refusal the buffer is untouched.
    if (buffer == nullptr || length >= size) {
        report(__LINE__);
        return false;
    }
    bool latin1 = true;
    for (long i = 0; i < length; ++i) {
        latin1 = latin1 && m_text[i] <= 0xFF;
        buffer[i] = static_cast<char>(m_text[i] & 0xFF);
    }
    buffer[length] = '\0';
    return latin1;
}

void ZelStringUC::toHexString(ZelString& out) const
{
    out.clear();
    const long length = getLength();
    for (long i = 0; i < length; ++i) {
        char digits[8];
        // Four digits, a comma and the terminator take 6 of the 8 bytes. "AB" becomes "0041,0042".
        std::snprintf(digits, sizeof digits, i + 1 < length ? "%04X," : "%04X",
                      static_cast<unsigned>(m_text[i]));
        out.append(digits);
    }
}

long ZelStringUC::utf8Length(const ZelStringUC& text)
{
    const long length = text.getLength();
    long bytes = 0;
    for (long i = 0; i < length; ++i) {
        bytes += zel::bytes::utf8EncodedLength(text.m_text[i]);
    }
    return bytes;
}

long ZelStringUC::format(const char16_t* format, ...)
{
    va_list args;
    va_start(args, format);
    const long n = formatV(format, args);
    va_end(args);
    return n;
}

long ZelStringUC::formatV(const char16_t* format, va_list args)
{
    // Formatting goes to a scratch buffer first, because an argument may point into this string's
    // own text. On failure the string therefore keeps its old value.
    thread_local char16_t scratch[kMaxFormatLength + 1];
    const long n = zel::text::formatUtf16(scratch, kMaxFormatLength + 1, format, args);
    if (n < 0) {
        report(__LINE__);
        return -1;
    }
    assignUnits(scratch, n);
    return n;
}

// The stream form is a 32-bit unit count followed by the units, low byte first, whatever the byte
// order of the machine. The result counts 4 bytes for the length and 2 for each unit: 3 units give
// 10.
long ZelStringUC::serialize(ZelText& stream, bool store)
{
    if (store) {
        std::int32_t length = static_cast<std::int32_t>(getLength());
        ZelObject::serialize(&length, stream, true);
        std::string bytes(static_cast<std::size_t>(length) * 2, '\0');
        for (std::int32_t i = 0; i < length; ++i) {
            bytes[static_cast<std::size_t>(2 * i)] = static_cast<char>(m_text[i] & 0xFF);
            bytes[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>(m_text[i] >> 8);
        }
        if (length > 0) {
            stream.write(bytes.data(), static_cast<std::int32_t>(bytes.size()), 1);
        }
        return 2L * length + 4;
    }
    std::int32_t length = 0;
    if (ZelObject::serialize(&length, stream, false) == 0) {
        length = 0;
    }
    // The limit keeps the byte count, twice the length, within 32 bits.
    if (length < 0 || length > std::numeric_limits<std::int32_t>::max() / 2 - 32) {
        report(__LINE__);
        setLength(0);
        return 4;
    }
    // Read in chunks, so that a damaged length cannot claim more memory than
    // the stream delivers.
    constexpr std::int32_t kChunk = 4096;
    if (m_capacity < (length < kChunk ? length : kChunk) + 1) {
        reallocate(length < kChunk ? length : kChunk);
    }
    clear();
    std::int32_t read = 0;
    unsigned char bytes[2 * kChunk];
    while (read < length) {
        const std::int32_t want = length - read < kChunk ? length - read : kChunk;
        const std::int32_t got = stream.read(bytes, 1, 2 * want);
        // An odd last byte is dropped, as it makes no whole unit.
        const std::int32_t units = got > 0 ? got / 2 : 0;
        // The text read so far is kept when the buffer grows; growing by
        // doubling (up to the length) keeps the copying linear.
        if (m_capacity < read + units + 1) {
            // For 10000 units the buffer is asked for 4096, then 8192, then the full 10000, since
            // doubling 8192 would pass the length.
            const std::int32_t doubled = read < length - read ? 2 * read : length;
            reserve(doubled > read + units ? doubled : read + units);
        }
        for (std::int32_t i = 0; i < units; ++i) {
            m_text[read + i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
        }
        read += units;
        // Length and terminator are updated after each chunk, because reserve copies m_length + 1
        // units when it grows.
        m_length = read;
        m_text[read] = 0;
        if (units < want) {
            report(__LINE__);
            break;
        }
    }
    // A zero unit inside the data ends the text here, while the returned size still covers all
    // units read.
    m_length = static_cast<std::int32_t>(unitLength(m_text));
    return 2L * read + 4;
}

long ZelStringUC::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    if (buffer == nullptr || size < 0) {
        report(__LINE__);
        return 0;
    }
    if (toBuffer) {
        const long length = getLength();
        long written = 0;
        // Runs to length inclusive, so the terminator is written as a last unit. It stops at the
        // first unit for which nothing is written, and the result counts only what went before.
        for (long i = 0; i <= length; ++i) {
            char16_t c = i < length ? m_text[i] : 0;
            const long n = ZelObject::serialize(&c, buffer + written, size - written, true);
            if (n == 0) {
                break;
            }
            written += n;
        }
        return written;
    }
    long units = 0;
    bool terminated = false;
    // Both bytes of a unit must lie within size, so an odd last byte is ignored: size 5 gives two
    // units. The first pass only finds the end of the text, so that the buffer is allocated once.
    while (2 * units + 1 < size) {
        char16_t c = static_cast<char16_t>(buffer[2 * units] | (buffer[2 * units + 1] << 8));
        ++units;
        if (c == 0) {
            terminated = true;
            break;
        }
    }
    const long characters = terminated ? units - 1 : units;
    if (m_capacity < characters + 1) {
        reallocate(characters);
    }
    for (long i = 0; i < characters; ++i) {
        m_text[i] = static_cast<char16_t>(buffer[2 * i] | (buffer[2 * i + 1] << 8));
    }
    m_text[characters] = 0;
    m_length = static_cast<std::int32_t>(characters);
    // Includes the terminator if one was found: "AB" with its zero unit consumes 6 bytes, though
    // the length is 2.
    return 2 * units;
}

ZelStringUC operator+(const ZelStringUC& a, const ZelStringUC& b)
{
    if (!a.hasBuffer()) {
        return b;
    }
    if (!b.hasBuffer()) {
        return a;
    }
    ZelStringUC result;
    // Gives the result a buffer at once. The appends return early for empty operands, so without
    // this the sum of two empty strings with buffers would have none.
    result.setLength(0);
    result += a;
    result += b;
    return result;
}

bool operator==(const ZelStringUC& a, const ZelStringUC& b)
{
    return compareTexts(a.c_str(), b.c_str()) == 0;
}

bool operator!=(const ZelStringUC& a, const ZelStringUC& b)
{
    return !(a == b);
}

bool operator<(const ZelStringUC& a, const ZelStringUC& b)
{
    return compareTexts(a.c_str(), b.c_str()) < 0;
}

// A null pointer compares equal to an empty string, and so to one without a buffer.
bool operator==(const ZelStringUC& a, const char16_t* b)
{
    return compareTexts(a.c_str(), b != nullptr ? b : kEmptyUcText) == 0;
}

bool operator!=(const ZelStringUC& a, const char16_t* b)
{
    return !(a == b);
}

bool operator==(const char16_t* a, const ZelStringUC& b)
{
    return b == a;
}

bool operator!=(const char16_t* a, const ZelStringUC& b)
{
    return !(b == a);
}
