// Zel::exception::FileParseException, the parse failure of a
// parsed text file:
// "File(line): Error parsing 'name' around (first, second): message."
#ifndef ZELBASIC_FILEPARSEEXCEPTION_H
#define ZELBASIC_FILEPARSEEXCEPTION_H

#include <cstdint>
#include <string>

#include "ZelBasic/ParseException.h"

namespace zel::exception {

// Adds the parsed file's name and a pair of positions to a parse failure, and words them by
// overriding describeParseFailure, not describe. A handler for ParseException catches this type
// too, so a handler for this one must come first.
class FileParseException : public ParseException {
public:
    FileParseException(const char* file, std::int32_t line, std::int32_t position, const std::string& message,
                       const std::string& parsedFileName, std::int32_t firstPosition, std::int32_t secondPosition);
    FileParseException(const FileParseException& other) = default;
    ~FileParseException() override;
    void describeParseFailure(std::string& out) const override;

    const std::string& getParsedFileName() const { return m_parsedFileName; }
    std::int32_t getFirstPosition() const { return m_firstPosition; }
    std::int32_t getSecondPosition() const { return m_secondPosition; }

private:
    std::string m_parsedFileName;
    // The pair in parentheses: 12 and 5 read "around (12, 5)". The constructor's position is
    // separate from both.
    std::int32_t m_firstPosition;
    std::int32_t m_secondPosition;
};

} // namespace zel::exception

#endif
