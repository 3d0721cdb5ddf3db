// The argument, parse and specialised framework exceptions.
#include "ZelBasic/FileInaccessibleException.h"
#include "ZelBasic/FileParseException.h"
#include "ZelBasic/NoSuchArgumentException.h"
#include "ZelBasic/ParseException.h"
#include "ZelBasic/SerializationException.h"
#include "ZelBasic/StdExceptionWrapper.h"
#include "ZelBasic/UnknownVisitorException.h"

namespace {
std::string textOf(const char* text)
{
    return text != nullptr ? std::string(text) : std::string();
}
} // namespace

namespace zel {
namespace exception {

NoSuchArgumentException::NoSuchArgumentException(const char* file, std::int32_t line,
                                                 const std::string& argumentName)
    : BaseException(file, line, "Missing argument"), m_argumentName(argumentName)
{
}

NoSuchArgumentException::~NoSuchArgumentException() = default;

void NoSuchArgumentException::describe(std::string& out) const
{
    BaseException::describe(out);
    out.append(" Missing argument '");
    out.append(m_argumentName);
    out.append("'.");
}

ParseException::ParseException(const char* file, std::int32_t line, std::int32_t position,
                               const std::string& message)
    : BaseException(file, line, "Parse exception"), m_position(position), m_parseMessage(message)
{
}

ParseException::~ParseException() = default;

void ParseException::describe(std::string& out) const
{
    BaseException::describe(out);
    describeParseFailure(out);
}

void ParseException::describeParseFailure(std::string& out) const
{
    out.append(" Parse failure around position (");
    out.append(std::to_string(m_position));
    out.append("): ");
    out.append(m_parseMessage);
    out.push_back('.');
}

FileParseException::FileParseException(const char* file, std::int32_t line, std::int32_t position,
                                       const std::string& message, const std::string& parsedFileName,
                                       std::int32_t firstPosition, std::int32_t secondPosition)
    : BaseException(file, line, "Parse exception"),
      ParseException(file, line, position, message),
      m_parsedFileName(parsedFileName),
      m_firstPosition(firstPosition),
      m_secondPosition(secondPosition)
{
}

FileParseException::~FileParseException() = default;

void FileParseException::describeParseFailure(std::string& out) const
{
    out.append(" Error parsing '");
    out.append(m_parsedFileName);
    out.append("' around (");
    out.append(std::to_string(m_firstPosition));
    out.append(", ");
    out.append(std::to_string(m_secondPosition));
    out.append("): ");
    out.append(getParseMessage());
    out.push_back('.');
}

SerializationException::SerializationException(const char* file, std::int32_t line, const std::string& message)
    : BaseException(file, line, ""), m_text(message)
{
}

SerializationException::~SerializationException() = default;

void SerializationException::describe(std::string& out) const
{
    BaseException::describe(out);
    out.push_back(' ');
    out.append(m_text);
    out.push_back('.');
}

UnregisteredTypeException::UnregisteredTypeException(const char* file, std::int32_t line, const char* typeName)
    : BaseException(file, line, ""), SerializationException(file, line, std::string()), m_typeName(textOf(typeName))
{
}

UnregisteredTypeException::~UnregisteredTypeException() = default;

void UnregisteredTypeException::describe(std::string& out) const
{
    SerializationException::describe(out);
    out.push_back(' ');
    out.append(m_typeName);
    out.push_back('.');
}

FileInaccessibleException::FileInaccessibleException(const char* file, std::int32_t line, const char* path)
    : BaseException(file, line, ""), m_path(textOf(path))
{
}

FileInaccessibleException::~FileInaccessibleException() = default;

void FileInaccessibleException::describe(std::string& out) const
{
    BaseException::describe(out);
    out.append(" Could not open \"");
    out.append(m_path);
    out.append("\".");
}

StdExceptionWrapper::StdExceptionWrapper(const char* file, std::int32_t line, const std::exception& wrapped,
                                         const char* name)
    : BaseException(file, line, textOf(name)), m_name(textOf(name)), m_wrappedWhat(textOf(wrapped.what()))
{
}

StdExceptionWrapper::~StdExceptionWrapper() = default;

void StdExceptionWrapper::describe(std::string& out) const
{
    BaseException::describe(out);
    out.push_back(' ');
    out.append(m_name);
    out.push_back(':');
    out.append(m_wrappedWhat);
}

} // namespace exception

namespace behavior {

UnknownVisitorException::UnknownVisitorException(const char* file, std::int32_t line, const char* visitableName,
                                                 const char* visitorName)
    : zel::exception::BaseException(file, line, ""),
      m_visitableName(textOf(visitableName)),
      m_visitorName(textOf(visitorName))
{
}

UnknownVisitorException::~UnknownVisitorException() = default;

void UnknownVisitorException::describe(std::string& out) const
{
    zel::exception::BaseException::describe(out);
    out.append(" Visitable '");
    out.append(m_visitableName);
    out.append("' does not know about visitor '");
    out.append(m_visitorName);
    out.append("'.");
}

} // namespace behavior
} // namespace zel
