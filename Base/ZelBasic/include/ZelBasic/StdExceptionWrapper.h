// Zel::exception::StdExceptionWrapper carries a caught standard
// exception as a framework exception: "File(line): name:wrapped what()".
// The wrapped exception's what() text is copied at construction (a copy of a
// std::exception by value would lose its text with this standard library).
#ifndef ZELBASIC_STDEXCEPTIONWRAPPER_H
#define ZELBASIC_STDEXCEPTIONWRAPPER_H

#include <cstdint>
#include <exception>
#include <string>

#include "ZelBasic/BaseException.h"

namespace zel::exception {

class StdExceptionWrapper : public virtual std::exception, public virtual BaseException {
public:
    // A null name becomes empty.
    StdExceptionWrapper(const char* file, std::int32_t line, const std::exception& wrapped, const char* name);
    StdExceptionWrapper(const StdExceptionWrapper& other) = default;
    ~StdExceptionWrapper() override;
    // " " + name + ":" + the wrapped what() text.
    void describe(std::string& out) const override;
    const std::string& getName() const { return m_name; }
    const std::string& getWrappedWhat() const { return m_wrappedWhat; }

private:
    std::string m_name;
    std::string m_wrappedWhat;
};

} // namespace zel::exception

#endif
