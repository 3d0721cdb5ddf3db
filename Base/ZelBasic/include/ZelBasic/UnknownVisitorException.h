// Zel::behavior::UnknownVisitorException, the visitor failure of
// the visitor mechanism:
// "File(line): Visitable 'A' does not know about visitor 'B'."
#ifndef ZELBASIC_UNKNOWNVISITOREXCEPTION_H
#define ZELBASIC_UNKNOWNVISITOREXCEPTION_H

#include <cstdint>
#include <string>

#include "ZelBasic/BaseException.h"

namespace zel::behavior {

class UnknownVisitorException : public virtual std::exception, public virtual zel::exception::BaseException {
public:
    UnknownVisitorException(const char* file, std::int32_t line, const char* visitableName, const char* visitorName);
    UnknownVisitorException(const UnknownVisitorException& other) = default;
    ~UnknownVisitorException() override;
    void describe(std::string& out) const override;
    const std::string& getVisitableName() const { return m_visitableName; }
    const std::string& getVisitorName() const { return m_visitorName; }

private:
    std::string m_visitableName;
    std::string m_visitorName;
};

} // namespace zel::behavior

#endif
