// The plain framework exceptions, which add nothing but their
// message. describe: BaseException::describe, a blank, the message and ".",
// so e.g. "Foo.cpp(42): FSM is not initialized."
#ifndef ZELBASIC_EXCEPTIONS_H
#define ZELBASIC_EXCEPTIONS_H

#include <cstdint>
#include <string>

#include "ZelBasic/BaseException.h"

namespace zel::exception {

// Shared describe behaviour of the plain exceptions.
void describePlain(const BaseException& self, const std::string& message, std::string& out);

#define ZEL_PLAIN_EXCEPTION_CLASS(Name, MessageType, OtherType)                                           \
    class Name : public virtual std::exception, public virtual BaseException {                \
    public:                                                                                    \
        Name(const char* file, std::int32_t line, MessageType message);                        \
        Name(const char* file, std::int32_t line, OtherType message);                          \
        Name(const Name& other) = default;                                                     \
        ~Name() override;                                                                      \
        void describe(std::string& out) const override;                                        \
        const std::string& getText() const { return m_text; }                                  \
                                                                                               \
    private:                                                                                   \
        std::string m_text;                                                                    \
    }

// The message is a std::string for IllegalStateException and a NUL-terminated
// text for the others (null becomes empty); each also accepts the other form.
ZEL_PLAIN_EXCEPTION_CLASS(IllegalStateException, const std::string&, const char*);
ZEL_PLAIN_EXCEPTION_CLASS(NoSuchElementException, const char*, const std::string&);
ZEL_PLAIN_EXCEPTION_CLASS(InvalidIteratorException, const char*, const std::string&);
ZEL_PLAIN_EXCEPTION_CLASS(NotSupportedOperationException, const char*, const std::string&);
ZEL_PLAIN_EXCEPTION_CLASS(RequestTimeoutException, const char*, const std::string&);

#undef ZEL_PLAIN_EXCEPTION_CLASS

} // namespace zel::exception

#endif
