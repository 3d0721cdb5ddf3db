// Zel::exception::ParseException reports where parsing of a text
// failed: "File(line): Parse failure around position (17): message."
// Derived classes replace the parse part by overriding describeParseFailure.
#ifndef ZELBASIC_PARSEEXCEPTION_H
#define ZELBASIC_PARSEEXCEPTION_H

#include <cstdint>
#include <string>

#include "ZelBasic/BaseException.h"

namespace zel::exception {

class ParseException : public virtual std::exception, public virtual BaseException {
public:
    ParseException(const char* file, std::int32_t line, std::int32_t position, const std::string& message);
    ParseException(const ParseException& other) = default;
    ~ParseException() override;
    // BaseException::describe, then describeParseFailure.
    void describe(std::string& out) const override;
    // " Parse failure around position (" position "): " message ".".
    virtual void describeParseFailure(std::string& out) const;

    std::int32_t getPosition() const { return m_position; }
    const std::string& getParseMessage() const { return m_parseMessage; }

private:
    std::int32_t m_position;
    std::string m_parseMessage;
};

} // namespace zel::exception

#endif
