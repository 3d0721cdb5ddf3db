#include "ZelGeneral/multimd/NoSuchCallbackException.h"

namespace zel::multimd {

NoSuchCallbackException::NoSuchCallbackException(const char* file, std::int32_t line,
                                                 const zel::util::TypeInfo& first, const zel::util::TypeInfo& second)
    : zel::exception::BaseException(file, line, ""), m_first(first), m_second(second)
{
}

NoSuchCallbackException::~NoSuchCallbackException() = default;

void NoSuchCallbackException::describe(std::string& out) const
{
    zel::exception::BaseException::describe(out);
    out += " Callback with argument list ( ";
    out += m_first.readableName();
    out += ", ";
    out += m_second.readableName();
    out += " ) does not exist.";
}

} // namespace zel::multimd
