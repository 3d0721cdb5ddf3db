// ZelStringUC: the framework's 16-bit string (char16_t units), the text of
// Unicode file names, 16-bit items and operator texts in other languages.
//
// Like ZelString: an owned, NUL-terminated buffer with length and capacity;
// the capacity for n characters is (n / 32 + 1) * 32 units; a string without
// buffer behaves as the empty text. Misuse (bad index or range, buffer too
// small, formatting beyond 1023 characters) is a failed check (source file
// ZelStringUC), never an exception.
//
// 8-bit text converts to 16-bit text as UTF-8, one unit per character (BMP
// only; sequences of four to six bytes are dropped, a surrogate unit is
// encoded on its own as three bytes).
#ifndef ZELBASIC_ZELSTRINGUC_H
#define ZELBASIC_ZELSTRINGUC_H

#include <cstdarg>
#include <cstdint>
#include <type_traits>

#include "ZelBasic/ZelObject.h"

class ZelString;

class ZelStringUC : public ZelObject {
public:
    // Formatted texts hold at most this many characters.
    static constexpr long kMaxFormatLength = 1023;

    ZelStringUC();
    // A null text gives the string without buffer.
    ZelStringUC(const char16_t* text);
    ZelStringUC(const ZelStringUC& other);
    ZelStringUC(ZelStringUC&& other) noexcept;
    // Decodes the text as UTF-8 (fromUtf8).
    explicit ZelStringUC(const ZelString& utf8);
    ~ZelStringUC() override;

    // Keeps the own buffer when it is large enough; else takes one of the
    // source's capacity.
    ZelStringUC& operator=(const ZelStringUC& other);
    ZelStringUC& operator=(ZelStringUC&& other) noexcept;
    // A null text empties the string.
    ZelStringUC& operator=(const char16_t* text);
    // Decodes the text as UTF-8 (fromUtf8).
    ZelStringUC& operator=(const ZelString& utf8);

    // n zero characters (capacity too small: reallocated, old text lost).
    void setLength(long n);
    // Length 0; the buffer stays allocated.
    void clear();

    ZelStringUC& operator+=(const ZelStringUC& other);
    // Nothing for an empty or null text.
    void append(const char16_t* text);
    // Returns the new length.
    long appendChar(char16_t c);
    // index clamped to 0..length.
    void insert(long index, const ZelStringUC& other);
    // Failed check (nothing changed) for pos < 0, count < 0, no buffer or
    // pos + count beyond the length.
    void erase(long pos, long count);
    // Every occurrence, scanning on behind each inserted replacement. An
    // empty pattern is a failed check and changes nothing.
    void replace(const ZelStringUC& pattern, const ZelStringUC& replacement);
    // start and count below 0 count as 0; the count is cut at the end.
    ZelStringUC mid(long start, long count) const;
    // The first n characters (n clamped to 0..length).
    ZelStringUC left(long n) const;
    // Every character through the standard wide upper-case mapping.
    void toUpper();

    // The character at i for 0 <= i < length; any other i is a failed check
    // and yields a static 0 character (the writable form resets it to 0
    // before returning it).
    char16_t& at(long i);
    const char16_t& at(long i) const;
    template <class I, typename std::enable_if<std::is_integral<I>::value, int>::type = 0>
    char16_t& operator[](I i)
    {
        return at(static_cast<long>(i));
    }
    template <class I, typename std::enable_if<std::is_integral<I>::value, int>::type = 0>
    const char16_t& operator[](I i) const
    {
        return at(static_cast<long>(i));
    }

    // Characters up to the terminator (0 without buffer).
    long getLength() const;
    long getCapacity() const { return m_capacity; }
    bool hasBuffer() const { return m_text != nullptr; }
    bool isEmpty() const { return getLength() == 0; }
    // The text, or a static empty text without buffer.
    operator const char16_t*() const;
    const char16_t* c_str() const { return static_cast<const char16_t*>(*this); }

    // Forward search from start; on a hit the index of the match is written
    // and the answer is true. A start outside 0..length-1 or no match
    // answers false and leaves index unchanged.
    bool find(const ZelStringUC& pattern, long start, long& index) const;
    bool findChar(char16_t c, long start, long& index) const;
    // No character above 127; true without buffer.
    bool isAscii() const;

    // out receives the UTF-8 encoding; returns the number of characters
    // encoded. A string without buffer returns 0 and leaves out unchanged.
    long toUtf8(ZelString& out) const;
    // Decodes UTF-8: sequences of one to three bytes give one character,
    // longer sequences are dropped whole, a stray continuation byte is
    // dropped alone, and a sequence cut off by the end of the text is
    // dropped. Returns the number of characters.
    long fromUtf8(const ZelString& in);
    // out gets the low byte of every character; true when no character was
    // above 255.
    bool toLatin1(ZelString& out) const;
    // The low bytes and a terminating NUL into buffer; length >= size is a
    // failed check, nothing written, false. True when no character was
    // above 255.
    bool narrow(char* buffer, long size) const;
    // Every character as four upper-case hexadecimal digits, separated by
    // commas: "0041,0042".
    void toHexString(ZelString& out) const;
    // Bytes of the UTF-8 encoding of the text.
    static long utf8Length(const ZelStringUC& text);

    // printf-style with a 16-bit format (%s takes a 16-bit text, %hs an
    // 8-bit UTF-8 text, %c a 16-bit character; see the formatter for the
    // rest). A result beyond kMaxFormatLength characters, or a malformed
    // format, is a failed check and leaves the string unchanged. Returns the
    // new length, or -1 when refused.
    long format(const char16_t* format, ...);
    long formatV(const char16_t* format, va_list args);

    // Stream form: the length as 4-byte little-endian integer, then the
    // characters as 16-bit little-endian units without terminator. Returns
    // 2 x length + 4. Loading a negative length or a stream that ends early
    // is a failed check; the string keeps the characters read.
    long serialize(ZelText& stream, bool store) override;
    // Buffer form: the characters as 16-bit little-endian units and a 0
    // unit. Storing into a buffer too small is a failed check; what fits is
    // written. Loading reads up to and including the first 0 unit, or to
    // the end of the buffer. Returns the bytes written or read.
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;

    // The buffer size in characters the capacity rule gives for n.
    static std::int32_t capacityFor(long n) { return static_cast<std::int32_t>((n / 32 + 1) * 32); }

private:
    // Frees the buffer and allocates one for n characters (text empty).
    void reallocate(long n);
    // Makes room for n characters, keeping the text.
    void reserve(long n);
    // Replaces the text by n characters of text (which may not overlap).
    void assignUnits(const char16_t* text, long n);

    char16_t* m_text;
    std::int32_t m_length;
    std::int32_t m_capacity;
};

ZelStringUC operator+(const ZelStringUC& a, const ZelStringUC& b);
// Compare the texts as unsigned 16-bit characters (no buffer = empty).
bool operator==(const ZelStringUC& a, const ZelStringUC& b);
bool operator!=(const ZelStringUC& a, const ZelStringUC& b);
bool operator<(const ZelStringUC& a, const ZelStringUC& b);
bool operator==(const ZelStringUC& a, const char16_t* b);
bool operator!=(const ZelStringUC& a, const char16_t* b);
bool operator==(const char16_t* a, const ZelStringUC& b);
bool operator!=(const char16_t* a, const ZelStringUC& b);

#endif
