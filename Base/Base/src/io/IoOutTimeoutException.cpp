#include "Base/io/IoOutTimeoutException.h"

#include <string>

namespace zel::iofsm {

namespace {
std::string ioOutTimeoutText(const DataBaseIdent& ident)
{
    return "Io out timeout, Id:" + std::to_string(ident.id) + " Index:" + std::to_string(ident.index) +
           " Unit:" + std::to_string(ident.unit) + ".";
}
} // namespace

IoOutTimeoutException::IoOutTimeoutException(const char* file, std::int32_t line, const DataBaseIdent& ident)
    : BaseException(file, line, ioOutTimeoutText(ident)), m_ident(ident)
{
}

void IoOutTimeoutException::describe(std::string& out) const
{
    BaseException::describe(out);
    out += getMessage();
}

} // namespace zel::iofsm
