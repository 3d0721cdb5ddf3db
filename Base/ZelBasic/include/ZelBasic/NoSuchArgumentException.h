// Zel::exception::NoSuchArgumentException names an argument that
// a caller left out: "File(line): Missing argument 'name'."
#ifndef ZELBASIC_NOSUCHARGUMENTEXCEPTION_H
#define ZELBASIC_NOSUCHARGUMENTEXCEPTION_H

#include <string>

#include "ZelBasic/BaseException.h"

namespace zel::exception {

class NoSuchArgumentException : public virtual std::exception, public virtual BaseException {
public:
    NoSuchArgumentException(const char* file, std::int32_t line, const std::string& argumentName);
    NoSuchArgumentException(const NoSuchArgumentException& other) = default;
    ~NoSuchArgumentException() override;
    void describe(std::string& out) const override;
    const std::string& getArgumentName() const { return m_argumentName; }

private:
    std::string m_argumentName;
};

} // namespace zel::exception

#endif
