// ZelString, the framework's 8-bit text string.
//
// An owned, NUL-terminated buffer with length and capacity; the capacity for
// n characters is always (n / 32 + 1) * 32 bytes. A string without buffer
// behaves as the empty text everywhere. Misuse (bad index or range, buffer
// too small, formatting beyond 1023 characters) is a failed check
// (DebugInfo::reportAssert, source file ZelString), never an exception.
#ifndef ZELBASIC_ZELSTRING_H
#define ZELBASIC_ZELSTRING_H

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "ZelBasic/ZelObject.h"

class ZelStringUC;

class ZelString : public ZelObject {
public:
    ZelString();
    // A null pointer gives the empty string without buffer.
    ZelString(const char* text);
    ZelString(const ZelString& other);
    ZelString(ZelString&& other) noexcept;
    // The number formatted with "%ld".
    explicit ZelString(long value);
    explicit ZelString(int value) : ZelString(static_cast<long>(value)) {}
    ~ZelString() override;

    // Reallocates (old text dropped) when the capacity is too small. A null
    // text empties the string.
    ZelString& operator=(const char* text);
    ZelString& operator=(const ZelString& other);
    ZelString& operator=(ZelString&& other) noexcept;
    void assign(const ZelString& other);

    // n NUL characters (capacity too small: reallocated, old text lost).
    void setLength(long n);
    // Length 0; the buffer stays allocated.
    void clear();

    ZelString& operator+=(const ZelString& other);
    ZelString& operator+=(const char* text) { append(text); return *this; }
    // Nothing for an empty or null text.
    void append(const char* text);
    void append(const ZelString& other) { *this += other; }
    // Returns the new length.
    long appendChar(char c);
    // index clamped to 0..length.
    void insert(long index, const ZelString& other);

    ZelString mid(long start, long count) const;
    ZelString left(long n) const;
    ZelString right(long n) const;
    // Failed check (nothing changed) for pos < 0, count < 0, no buffer or
    // pos + count beyond the length.
    void erase(long pos, long count);
    void trimLeft(const char* set = " \t\r\n");
    void trimRight(const char* set = " \t\r\n");
    void replace(char from, char to);
    void replace(const ZelString& pattern, const ZelString& replacement);

    // start must lie in 0..length-1. Reverse: the last occurrence in the part
    // from start to the end.
    bool findChar(char c, long start, long& index, bool reverse = false) const;
    bool find(const char* pattern, long start, long& index) const;
    bool find(const ZelString& pattern, long start, long& index) const;

    // The character at i for 0 <= i < length; any other i is a failed check
    // and yields a static NUL character (the writable form resets it to NUL
    // before returning it).
    char& at(long i);
    const char& at(long i) const;
    template <class I, typename std::enable_if<std::is_integral<I>::value, int>::type = 0>
    char& operator[](I i)
    {
        return at(static_cast<long>(i));
    }
    template <class I, typename std::enable_if<std::is_integral<I>::value, int>::type = 0>
    const char& operator[](I i) const
    {
        return at(static_cast<long>(i));
    }

    // strlen of the text (0 without buffer).
    long getLength() const;
    long getCapacity() const { return m_capacity; }
    bool isEmpty() const { return getLength() == 0; }
    // The text, or a static empty text without buffer.
    operator const char*() const;
    const char* c_str() const { return static_cast<const char*>(*this); }
    bool hasBuffer() const { return m_text != nullptr; }
    bool isAscii() const;

    void toUpper();
    void toLower();

    // printf-style, at most 1023 characters; a longer result is refused as a
    // whole (failed check, string unchanged). The arguments must not refer to
    // the string's own text. Thread-safe across strings (the scratch buffer
    // is per thread). Returns the new length, or -1 when refused.
    long format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    long formatV(const char* format, va_list args) __attribute__((format(printf, 2, 0)));

    bool isDecimal() const;
    bool isHex() const;
    bool isFloat() const;
    // The number conversions refuse (false, value unchanged) a number that
    // does not fit the result's type.
    bool toLong(long* value, int base = 10) const;
    bool toInt(int* value, int base = 10) const;
    bool toULong(unsigned long* value, int base = 10) const;
    // The same, also giving the number of characters the number took (its
    // blanks and sign included), so that a caller can see where it stopped.
    bool toULong(unsigned long* value, int base, std::size_t* used) const;
    bool toUInt(unsigned int* value, int base = 10) const;
    bool toDouble(double* value) const;

    // Stream form: 4-byte little-endian length, then the characters without
    // NUL; returns the bytes written or read, length + 4. A loaded text ends
    // at its first NUL character, the characters after it still count; a
    // stream that ends early gives the characters it held.
    long serialize(ZelText& stream, bool store) override;
    // Buffer form: the text with its NUL.
    long serialize(unsigned char* buffer, long size, bool toBuffer) override;
    using ZelObject::serialize;

    // The buffer size the capacity rule gives for n characters.
    static std::int32_t capacityFor(long n) { return static_cast<std::int32_t>((n / 32 + 1) * 32); }

private:
    // Frees the buffer and allocates one for n characters (text empty).
    bool reallocate(long n);

    char* m_text;
    std::int32_t m_length;
    std::int32_t m_capacity;
};

ZelString operator+(const ZelString& a, const ZelString& b);
bool operator==(const ZelString& a, const ZelString& b);
bool operator!=(const ZelString& a, const ZelString& b);
bool operator<(const ZelString& a, const ZelString& b);
bool operator==(const ZelString& a, const char* b);
bool operator!=(const ZelString& a, const char* b);
bool operator==(const char* a, const ZelString& b);
bool operator!=(const char* a, const ZelString& b);

#endif
