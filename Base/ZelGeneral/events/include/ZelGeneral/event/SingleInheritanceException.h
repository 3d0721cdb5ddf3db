// SingleInheritanceException: an event class that does not join the single
// inheritance chain itself (it inherits isExactType from its parent) was
// looked up. Its text:
// "SingleInheritanceLookup(122): Type 'X' does not implement the single
// inheritance concept. See macro IMPLEMENT_SINGLE_INHERITANCE_CHAIN."
#ifndef ZELGENERAL_EVENT_SINGLEINHERITANCEEXCEPTION_H
#define ZELGENERAL_EVENT_SINGLEINHERITANCEEXCEPTION_H

#include <cstdint>
#include <string>

#include "ZelBasic/BaseException.h"
#include "ZelBasic/TypeInfo.h"

namespace zel::events {

class SingleInheritanceException : public virtual std::exception, public virtual zel::exception::BaseException {
public:
    SingleInheritanceException(const char* file, std::int32_t line, const zel::util::TypeInfo& type);
    SingleInheritanceException(const SingleInheritanceException& other) = default;
    ~SingleInheritanceException() override;

    void describe(std::string& out) const override;
    const zel::util::TypeInfo& getType() const { return m_type; }

private:
    zel::util::TypeInfo m_type;
};

} // namespace zel::events

#endif
