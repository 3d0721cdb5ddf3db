// zel::multimd::NoSuchCallbackException: a double dispatcher has no
// callback for the pair of dynamic types of its two operands. Its text is
// the source position, then " Callback with argument list ( ", the two type
// names separated by ", " and " ) does not exist.".
#ifndef ZELGENERAL_MULTIMD_NOSUCHCALLBACKEXCEPTION_H
#define ZELGENERAL_MULTIMD_NOSUCHCALLBACKEXCEPTION_H

#include <cstdint>
#include <exception>
#include <string>

#include "ZelBasic/BaseException.h"
#include "ZelBasic/TypeInfo.h"

namespace zel::multimd {

class NoSuchCallbackException : public virtual zel::exception::BaseException, public virtual std::exception {
public:
    NoSuchCallbackException(const char* file, std::int32_t line, const zel::util::TypeInfo& first,
                            const zel::util::TypeInfo& second);
    NoSuchCallbackException(const NoSuchCallbackException& other) = default;
    ~NoSuchCallbackException() override;

    void describe(std::string& out) const override;

    const zel::util::TypeInfo& getFirst() const { return m_first; }
    const zel::util::TypeInfo& getSecond() const { return m_second; }

private:
    zel::util::TypeInfo m_first;
    zel::util::TypeInfo m_second;
};

} // namespace zel::multimd

#endif
