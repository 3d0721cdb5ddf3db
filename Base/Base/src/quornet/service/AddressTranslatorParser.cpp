#include "Base/quornet/service/detail/AddressTranslatorParser.h"

#include "ZelBasic/FileParseException.h"
#include "ZelGeneral/quornet/service/EndPointIp4.h"

namespace zel::quornet::service::detail {

AddressTranslatorParser::AddressTranslatorParser(ICharSource& source, AddressTable& table)
    : m_source(source), m_table(table), m_line(1), m_column(0), m_tokenLine(1), m_tokenColumn(0), m_char(-1), m_token(OTHER), m_pending(false),
      m_lookAhead(-1), m_ended(false)
{
}

int AddressTranslatorParser::read()
{
    const int c = m_source.next();
    if (c < 0) {
        m_ended = true;
        return -1;
    }
    return c;
}

void AddressTranslatorParser::advance()
{
    if (m_pending) {
        m_pending = false;
        m_char = m_lookAhead;
    } else {
        m_char = read();
    }
    ++m_column;
    m_tokenLine = m_line;
    m_tokenColumn = m_column;
    if (m_char < 0) {
        m_token = END;
        return;
    }
    if (m_char == '\n' || m_char == '\r') {
        const int partner = m_char == '\n' ? '\r' : '\n';
        const int following = read();
        if (following != partner) {
            m_pending = true;
            m_lookAhead = following;
        }
        ++m_line;
        m_column = 0;
        m_token = NEWLINE;
        return;
    }
    switch (m_char) {
    case ' ':
        m_token = SPACE;
        break;
    case '.':
        m_token = DOT;
        break;
    case '#':
        m_token = HASH;
        break;
    case ':':
        m_token = COLON;
        break;
    default:
        m_token = m_char >= '0' && m_char <= '9' ? DIGIT : OTHER;
        break;
    }
}

void AddressTranslatorParser::skipSpaces()
{
    while (m_token == SPACE) {
        advance();
    }
}

void AddressTranslatorParser::parse()
{
    m_table.clear();
    advance();
    for (;;) {
        if (!m_pending && m_ended && m_token == END) {
            return;
        }
        skipSpaces();
        if (!m_pending && m_ended && m_token == END) {
            return;
        }
        if (m_token == NEWLINE) {
            advance();
        } else if (m_token == HASH) {
            while (m_token != END && m_token != NEWLINE) {
                advance();
            }
        } else {
            readEntry();
        }
    }
}

void AddressTranslatorParser::readEntry()
{
    const AddressPtr key = readEndPoint();
    skipSpaces();
    const AddressPtr mapped = readEndPoint();
    m_table[key] = mapped;
}

AddressPtr AddressTranslatorParser::readEndPoint()
{
    std::uint32_t octets[4];
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            expect(DOT, "Expected symbol '.'");
        }
        octets[i] = readNumber(256);
    }
    skipSpaces();
    expect(COLON, "Expected symbol ':'");
    skipSpaces();
    const std::uint32_t port = readNumber(65536);
    return new EndPointIp4(octets[0], octets[1], octets[2], octets[3], static_cast<std::uint16_t>(port));
}

std::uint32_t AddressTranslatorParser::readNumber(std::uint32_t bound)
{
    if (m_token != DIGIT) {
        fail("Expected numeric literal");
    }
    std::uint64_t value = 0;
    bool tooLarge = false;
    while (m_token == DIGIT) {
        value = value * 10 + static_cast<std::uint64_t>(m_char - '0');
        tooLarge = tooLarge || value >= bound;
        if (tooLarge) {
            value = bound;
        }
        advance();
    }
    if (tooLarge) {
        fail("Expected number in interval [0, " + std::to_string(bound - 1) + "]");
    }
    return static_cast<std::uint32_t>(value);
}

void AddressTranslatorParser::expect(Token token, const char* message)
{
    if (m_token != token) {
        fail(message);
    }
    advance();
}

void AddressTranslatorParser::fail(const std::string& message) const
{
    throw zel::exception::FileParseException("AddressTranslatorParser", __LINE__, m_tokenColumn, message, "Unknown",
                                             m_tokenLine, m_tokenColumn);
}

} // namespace zel::quornet::service::detail
