#include "IoFbd/messages/FbdExceptions.h"

namespace zel::iofbd {

FbdException::FbdException(const char* file, std::int32_t line, const char* message)
    : zel::exception::BaseException(file, line, "Fbd exception"), m_text(message != nullptr ? message : "")
{
}

FbdException::~FbdException() = default;

void FbdException::describe(std::string& out) const
{
    zel::exception::BaseException::describe(out);
    out.append(m_text);
}

ParseException::ParseException(const char* file, std::int32_t line, const std::string& message)
    : zel::exception::BaseException(file, line, "Parse exception"), m_text(message)
{
}

ParseException::~ParseException() = default;

void ParseException::describe(std::string& out) const
{
    zel::exception::BaseException::describe(out);
    out.append(" ");
    out.append(m_text);
    out.append(".");
}

} // namespace zel::iofbd
