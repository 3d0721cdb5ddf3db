// zel::quornet::service::detail::AddressTranslatorParser: reads the address
// file ("quoraddress.txt") into a translation table.
//
// The file: 8-bit text, lines ending in LF, CR, CR LF or LF CR. A line is
// empty, a comment ("#" to the end of the line, where an entry could
// start), or entries separated by blanks, each two end points separated by
// at least one blank: the key and the address it is translated to. An end
// point is a.b.c.d (numbers 0..255, nothing around the dots), any blanks,
// ":", any blanks, and a port 0..65535. Tabs and other characters are
// errors. A later entry of the same key wins.
//
//     192.168.100.10:19000 127.0.0.1:19010 # module 10 runs locally
//
// An error throws zel::exception::FileParseException naming the file
// "Unknown", the line (from 1) and the column (from 1) of the offending
// character, with one of the messages "Expected numeric literal",
// "Expected number in interval [0, 255]", "Expected number in interval
// [0, 65535]", "Expected symbol '.'" and "Expected symbol ':'".
#ifndef BASE_QUORNET_SERVICE_DETAIL_ADDRESSTRANSLATORPARSER_H
#define BASE_QUORNET_SERVICE_DETAIL_ADDRESSTRANSLATORPARSER_H

#include <cstdint>
#include <string>

#include "Base/quornet/service/AddressTranslator.h"

namespace zel::quornet::service::detail {

// The characters to parse, one at a time; -1 at the end.
class ICharSource {
public:
    virtual int next() = 0;
    virtual ~ICharSource() = default;
};

class StringCharSource : public ICharSource {
public:
    explicit StringCharSource(std::string text) : m_text(std::move(text)) {}
    int next() override
    {
        return m_at < m_text.size() ? static_cast<unsigned char>(m_text[m_at++]) : -1;
    }

private:
    std::string m_text;
    std::size_t m_at = 0;
};

class AddressTranslatorParser {
public:
    AddressTranslatorParser(ICharSource& source, AddressTable& table);

    // Clears the table and fills it from the whole source.
    void parse();

private:
    enum Token { SPACE = 0, DOT = 1, HASH = 2, COLON = 3, NEWLINE = 4, DIGIT = 5, OTHER = 6, END = -1 };

    int read();
    void advance();
    void skipSpaces();
    void readEntry();
    AddressPtr readEndPoint();
    std::uint32_t readNumber(std::uint32_t bound);
    void expect(Token token, const char* message);
    [[noreturn]] void fail(const std::string& message) const;

    ICharSource& m_source;
    AddressTable& m_table;
    std::int32_t m_line;
    std::int32_t m_column;
    // Where the current token stands.
    std::int32_t m_tokenLine;
    std::int32_t m_tokenColumn;
    int m_char;
    Token m_token;
    bool m_pending;
    int m_lookAhead;
    bool m_ended;
};

} // namespace zel::quornet::service::detail

#endif
