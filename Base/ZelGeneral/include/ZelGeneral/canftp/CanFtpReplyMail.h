#ifndef ZELGENERAL_CANFTP_CANFTPREPLYMAIL_H
#define ZELGENERAL_CANFTP_CANFTPREPLYMAIL_H

#include <cstdint>

#include "ZelGeneral/mail/Message.h"

// The result of one file-transfer request, sent by the client process to the
// proxy that handed it the request.
class CanFtpReplyMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -9;

    explicit CanFtpReplyMail(std::int32_t result = 0) : Message(kMessageId), m_result(result) {}

    std::int32_t getResult() const { return m_result; }
    void setResult(std::int32_t result) { m_result = result; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    std::int32_t m_result;
};

#endif
