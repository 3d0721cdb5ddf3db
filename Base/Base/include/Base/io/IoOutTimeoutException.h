// zel::iofsm::IoOutTimeoutException: an output item whose source item was
// not rewritten within its time-out. It carries the output's identifier;
// its message is "Io out timeout, Id:<id> Index:<element> Unit:<unit>.".
#ifndef BASE_IO_IOOUTTIMEOUTEXCEPTION_H
#define BASE_IO_IOOUTTIMEOUTEXCEPTION_H

#include <cstdint>
#include <string>

#include "ZelBasic/BaseException.h"
#include "ZelGeneral/database/DataBaseIdent.h"

namespace zel::iofsm {

class IoOutTimeoutException : public zel::exception::BaseException {
public:
    IoOutTimeoutException(const char* file, std::int32_t line, const DataBaseIdent& ident);

    const DataBaseIdent& getIdent() const { return m_ident; }
    // "File(line):" and the message.
    void describe(std::string& out) const override;

private:
    DataBaseIdent m_ident;
};

} // namespace zel::iofsm

#endif
