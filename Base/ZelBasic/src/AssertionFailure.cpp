// The zel::assert failure exceptions.
#include "ZelBasic/AssertionFailure.h"

namespace zel::assert {

AssertionFailure::AssertionFailure(const char* file, std::int32_t line, const char* message)
    : zel::exception::BaseException(file, line, "Assertion failure"),
      m_assertMessage(message != nullptr ? message : "")
{
}

AssertionFailure::~AssertionFailure() = default;

void AssertionFailure::describe(std::string& out) const
{
    zel::exception::BaseException::describe(out);
    out.append(m_assertMessage);
}

#define ZEL_POINTER_FAILURE_IMPL(Name, Message, Condition)                                              \
    Name::Name(const char* file, std::int32_t line, const char* variableName, const void* value)        \
        : zel::exception::BaseException(file, line, Message),                                           \
          SingleVariableAssertionFailure<void*>(file, line, variableName, const_cast<void*>(value))      \
    {                                                                                                   \
    }                                                                                                   \
    Name::~Name() = default;                                                                            \
    void Name::describe(std::string& out) const { describeVariable(out, " '", Condition); }

ZEL_POINTER_FAILURE_IMPL(AssertTrueFailure, "Assert true failure.", "' must be true.")
ZEL_POINTER_FAILURE_IMPL(AssertNotNullFailure, "Assert not null failure.", "' must not be null.")
ZEL_POINTER_FAILURE_IMPL(AssertNullFailure, "Assert null failure.", "' must be null.")

#undef ZEL_POINTER_FAILURE_IMPL

bool assertNotNull(const void* pointer, const char* name, const char* file, std::int32_t line)
{
    if (pointer != nullptr) {
        return true;
    }
    throw AssertNotNullFailure(file, line, name);
}

} // namespace zel::assert
