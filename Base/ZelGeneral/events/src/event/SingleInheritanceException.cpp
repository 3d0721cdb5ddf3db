#include "ZelGeneral/event/SingleInheritanceException.h"

namespace zel::events {

SingleInheritanceException::SingleInheritanceException(const char* file, std::int32_t line,
                                                       const zel::util::TypeInfo& type)
    : zel::exception::BaseException(file, line, ""), m_type(type)
{
}

SingleInheritanceException::~SingleInheritanceException() = default;

void SingleInheritanceException::describe(std::string& out) const
{
    zel::exception::BaseException::describe(out);
    out.append(" Type '");
    out.append(m_type.readableName());
    out.append("' does not implement the single inheritance concept. See macro IMPLEMENT_SINGLE_INHERITANCE_CHAIN.");
}

} // namespace zel::events
