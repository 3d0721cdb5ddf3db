#ifndef ZELGENERAL_CANFTP_CANFTPSERVERREPLYMAIL_H
#define ZELGENERAL_CANFTP_CANFTPSERVERREPLYMAIL_H

#include <cstdint>

#include "ZelGeneral/mail/Message.h"

// The result of one server command, sent by the file-transfer server to the
// client of the module that asked for it.
class CanFtpServerReplyMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -11;

    explicit CanFtpServerReplyMail(std::int32_t result = 0) : Message(kMessageId), m_result(result) {}

    std::int32_t getResult() const { return m_result; }
    void setResult(std::int32_t result) { m_result = result; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    std::int32_t m_result;
};

#endif
