#include "ZelBasic/Tokenizer.h"

#include <cstring>

ZelTokenizer::ZelTokenizer() : ZelTokenizer("", kDefaultDelimiters, 0) {}

ZelTokenizer::ZelTokenizer(const char* text) : ZelTokenizer(text, kDefaultDelimiters, 0) {}

ZelTokenizer::ZelTokenizer(const ZelString& text)
    : ZelString(text), m_position(0), m_commentChar(0), m_delimiters(kDefaultDelimiters)
{
}

ZelTokenizer::ZelTokenizer(const char* text, const char* delimiters, char commentChar)
    : ZelString(text), m_position(0), m_commentChar(commentChar), m_delimiters(delimiters)
{
}

ZelTokenizer::ZelTokenizer(const char* delimiters, char commentChar)
    : ZelTokenizer("", delimiters, commentChar)
{
}

ZelTokenizer::ZelTokenizer(const ZelTokenizer& other) = default;

ZelTokenizer::~ZelTokenizer() = default;

ZelTokenizer& ZelTokenizer::operator=(const ZelTokenizer& other)
{
    if (this != &other) {
        m_commentChar = other.m_commentChar;
        m_position = other.m_position;
        m_delimiters = other.m_delimiters;
        ZelString::operator=(other);
    }
    return *this;
}

ZelTokenizer& ZelTokenizer::operator=(const char* text)
{
    ZelString::operator=(text);
    m_position = 0;
    return *this;
}

ZelTokenizer& ZelTokenizer::operator=(const ZelString& text)
{
    ZelString::operator=(text);
    m_position = 0;
    return *this;
}

void ZelTokenizer::setDelimiters(const char* delimiters)
{
    m_delimiters = delimiters != nullptr ? delimiters : "";
}

bool ZelTokenizer::isDelimiter(char c) const
{
    long index = 0;
    return c != '\0' && m_delimiters.findChar(c, 0, index);
}

bool ZelTokenizer::isCommentLine() const
{
    return m_commentChar != '\0' && getLength() > 0 && (*this)[0L] == m_commentChar;
}

bool ZelTokenizer::scan(long& position, long& start, long& end) const
{
    const long length = getLength();
    const char* text = *this;
    if (position >= length) {
        return false;
    }
    while (position < length && isDelimiter(text[position])) {
        ++position;
    }
    if (position >= length) {
        return false;
    }
    start = position;
    while (position < length && !isDelimiter(text[position])) {
        ++position;
    }
    end = position;
    return true;
}

bool ZelTokenizer::firstToken(ZelString& token)
{
    m_position = 0;
    return nextToken(token);
}

bool ZelTokenizer::nextToken(ZelString& token)
{
    if (!hasBuffer() || (m_position == 0 && isCommentLine())) {
        return false;
    }
    long position = m_position;
    long start = 0;
    long end = 0;
    if (!scan(position, start, end)) {
        return false;
    }
    token = mid(start, end - start);
    m_position = static_cast<std::int32_t>(position);
    return true;
}

long ZelTokenizer::countTokens() const
{
    if (!hasBuffer() || isCommentLine()) {
        return 0;
    }
    long position = 0;
    long start = 0;
    long end = 0;
    long count = 0;
    while (scan(position, start, end)) {
        ++count;
    }
    return count;
}

const char* ZelTokenizer::getRemainder() const
{
    const char* text = *this;
    const long length = getLength();
    return text + (m_position < length ? m_position : length);
}
