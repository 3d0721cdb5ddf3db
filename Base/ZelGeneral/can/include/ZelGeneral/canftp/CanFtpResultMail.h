#ifndef ZELGENERAL_CANFTP_CANFTPRESULTMAIL_H
#define ZELGENERAL_CANFTP_CANFTPRESULTMAIL_H

#include <cstdint>

#include "ZelGeneral/mail/Message.h"
#include "ZelGeneral/mail/ZelMail.h"

// The answer mails of the file transfer over CAN: one result code (a 32-bit
// value) under the mail's message id.
template <std::int32_t Id>
class CanFtpResultMail : public Message {
public:
    static constexpr std::int32_t kMessageId = Id;

    explicit CanFtpResultMail(std::int32_t result = 0) : Message(kMessageId), m_result(result) {}

    std::int32_t getResult() const { return m_result; }
    void setResult(std::int32_t result) { m_result = result; }

    void write(ZelMail& mail) const override { mail.putLong(m_result); }
    void read(ZelMail& mail) override { m_result = mail.getLong(); }

private:
    std::int32_t m_result;
};

#endif
