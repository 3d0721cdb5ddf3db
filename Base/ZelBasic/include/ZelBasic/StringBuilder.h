// StringBuilder, the text builder of the exception texts (also
// used by the log and database code).
#ifndef ZELBASIC_STRINGBUILDER_H
#define ZELBASIC_STRINGBUILDER_H

#include <cstddef>
#include <cstdint>
#include <string>

class StringBuilder {
public:
    StringBuilder();
    // Reserves the capacity.
    explicit StringBuilder(std::size_t capacity);
    // A null text gives the text "null".
    StringBuilder(const char* text);
    StringBuilder(const std::string& text);

    // A null pointer appends "null".
    StringBuilder& append(const char* text);
    StringBuilder& append(const std::string& text);
    StringBuilder& append(char c);
    // Appends count blanks.
    StringBuilder& appendBlanks(unsigned int count);
    // "%d", "%u", "%u", "%llu"; with a caller-given printf format (a null
    // format means the default of the overload).
    StringBuilder& append(int value, const char* format = nullptr);
    StringBuilder& append(unsigned int value, const char* format = nullptr);
    StringBuilder& append(unsigned short value, const char* format = nullptr);
    StringBuilder& append(std::uint64_t value, const char* format = nullptr);
    // Further widths, so that any integer argument picks an overload:
    // "%ld", "%lu" (where distinct from the above), "%lld".
    StringBuilder& append(long value);
#if !defined(__LP64__) || defined(_WIN32)
    StringBuilder& append(unsigned long value);
#else
    StringBuilder& append(unsigned long long value);
#endif
    StringBuilder& append(long long value);
    StringBuilder& append(short value);
    // "true" or "false".
    StringBuilder& append(bool value);
    // Default stream format of a double ("%g").
    StringBuilder& append(double value);

    void clear();
    std::string toString() const;
    const std::string& str() const { return m_text; }
    const char* c_str() const { return m_text.c_str(); }
    std::size_t length() const { return m_text.size(); }

private:
    // Bounded printf of at most 49 characters into the scratch buffer; a cut
    // or failed formatting is terminated at the 50th byte and appended.
    StringBuilder& appendFormatted(const char* format, ...) __attribute__((format(printf, 2, 3)));
    StringBuilder& appendNumber(const char* format, const char* defaultFormat, ...);

    std::string m_text;
    char m_buffer[50];
};

#endif
