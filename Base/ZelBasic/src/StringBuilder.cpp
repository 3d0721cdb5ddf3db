// StringBuilder.
#include "ZelBasic/StringBuilder.h"

#include <cstdarg>
#include <cstdio>

namespace {
constexpr std::size_t kScratch = 50;
}

StringBuilder::StringBuilder()
{
    m_buffer[0] = '0';
}

StringBuilder::StringBuilder(std::size_t capacity)
{
    m_text.reserve(capacity);
    m_buffer[0] = '0';
}

StringBuilder::StringBuilder(const char* text) : m_text(text != nullptr ? text : "null")
{
    m_buffer[0] = '0';
}

StringBuilder::StringBuilder(const std::string& text) : m_text(text)
{
    m_buffer[0] = '0';
}

StringBuilder& StringBuilder::append(const char* text)
{
    m_text.append(text != nullptr ? text : "null");
    return *this;
}

StringBuilder& StringBuilder::append(const std::string& text)
{
    m_text.append(text);
    return *this;
}

StringBuilder& StringBuilder::append(char c)
{
    m_text.push_back(c);
    return *this;
}

StringBuilder& StringBuilder::appendBlanks(unsigned int count)
{
    m_text.append(count, ' ');
    return *this;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"

StringBuilder& StringBuilder::appendNumber(const char* format, const char* defaultFormat, ...)
{
    va_list args;
    va_start(args, defaultFormat);
    int n = std::vsnprintf(m_buffer, kScratch, format != nullptr ? format : defaultFormat, args);
    va_end(args);
    if (n < 0 || static_cast<std::size_t>(n) >= kScratch) {
        m_buffer[kScratch - 1] = '\0';
    }
    m_text.append(m_buffer);
    return *this;
}

StringBuilder& StringBuilder::appendFormatted(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(m_buffer, kScratch, format, args);
    va_end(args);
    if (n < 0 || static_cast<std::size_t>(n) >= kScratch) {
        m_buffer[kScratch - 1] = '\0';
    }
    m_text.append(m_buffer);
    return *this;
}

#pragma GCC diagnostic pop

StringBuilder& StringBuilder::append(int value, const char* format)
{
    return appendNumber(format, "%d", value);
}

StringBuilder& StringBuilder::append(unsigned int value, const char* format)
{
    return appendNumber(format, "%u", value);
}

StringBuilder& StringBuilder::append(unsigned short value, const char* format)
{
    // Promoted to int through the variadic call; "%u" prints it unchanged.
    return appendNumber(format, "%u", static_cast<unsigned int>(value));
}

StringBuilder& StringBuilder::append(std::uint64_t value, const char* format)
{
    return appendNumber(format, "%llu", static_cast<unsigned long long>(value));
}

StringBuilder& StringBuilder::append(long value)
{
    return appendFormatted("%ld", value);
}

#if !defined(__LP64__) || defined(_WIN32)
StringBuilder& StringBuilder::append(unsigned long value)
{
    return appendFormatted("%lu", value);
}
#else
StringBuilder& StringBuilder::append(unsigned long long value)
{
    return appendFormatted("%llu", value);
}
#endif

StringBuilder& StringBuilder::append(long long value)
{
    return appendFormatted("%lld", value);
}

StringBuilder& StringBuilder::append(short value)
{
    return appendFormatted("%d", static_cast<int>(value));
}

StringBuilder& StringBuilder::append(bool value)
{
    m_text.append(value ? "true" : "false");
    return *this;
}

StringBuilder& StringBuilder::append(double value)
{
    return appendFormatted("%g", value);
}

void StringBuilder::clear()
{
    m_text.clear();
}

std::string StringBuilder::toString() const
{
    return m_text;
}
