// The plain framework exceptions.
#include "ZelBasic/Exceptions.h"

namespace zel::exception {

// The qualified call picks the base version whatever the object's real type. A virtual call would
// land in the describe() generated by the macro below, which calls back here without end.
void describePlain(const BaseException& self, const std::string& message, std::string& out)
{
    self.BaseException::describe(out);
    out.push_back(' ');
    out.append(message);
    out.push_back('.');
}

// Generates two constructors, the destructor and describe() for one exception type. Each message
// type comes with the function that turns it into a string; the result goes both to BaseException
// and to m_text, from which describe() later builds its text.
#define ZEL_PLAIN_EXCEPTION_IMPL(Name, MessageType, toString, OtherType, otherToString)       \
    Name::Name(const char* file, std::int32_t line, MessageType message)                       \
        : BaseException(file, line, toString(message)), m_text(toString(message))              \
    {                                                                                          \
    }                                                                                          \
    Name::Name(const char* file, std::int32_t line, OtherType message)                         \
        : BaseException(file, line, otherToString(message)), m_text(otherToString(message))    \
    {                                                                                          \
    }                                                                                          \
    Name::~Name() = default;                                                                   \
    void Name::describe(std::string& out) const { describePlain(*this, m_text, out); }

namespace {
// A null message becomes an empty string, because building a std::string from null is undefined.
// The description then ends in a space and a full stop.
inline std::string fromText(const char* text)
{
    return text != nullptr ? std::string(text) : std::string();
}
// Returns its argument unchanged; it exists so that the macro can apply a converter to either
// message type.
inline const std::string& fromString(const std::string& text)
{
    return text;
}
} // namespace

// Each message type must be followed by its own converter. This line names the pair in the
// opposite order to the four below, yet yields the same two constructors.
ZEL_PLAIN_EXCEPTION_IMPL(IllegalStateException, const std::string&, fromString, const char*, fromText)
ZEL_PLAIN_EXCEPTION_IMPL(NoSuchElementException, const char*, fromText, const std::string&, fromString)
ZEL_PLAIN_EXCEPTION_IMPL(InvalidIteratorException, const char*, fromText, const std::string&, fromString)
ZEL_PLAIN_EXCEPTION_IMPL(NotSupportedOperationException, const char*, fromText, const std::string&, fromString)
ZEL_PLAIN_EXCEPTION_IMPL(RequestTimeoutException, const char*, fromText, const std::string&, fromString)

#undef ZEL_PLAIN_EXCEPTION_IMPL

} // namespace zel::exception
