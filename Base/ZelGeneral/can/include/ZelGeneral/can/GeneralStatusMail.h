// GeneralStatusMail (message id -32): one 32-bit status value, 0 by default.
#ifndef ZELGENERAL_CAN_GENERALSTATUSMAIL_H
#define ZELGENERAL_CAN_GENERALSTATUSMAIL_H

#include <cstdint>

#include "ZelGeneral/mail/Message.h"

class GeneralStatusMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -32;

    GeneralStatusMail() : Message(kMessageId) {}

    std::int32_t getStatus() const { return m_status; }
    void setStatus(std::int32_t status) { m_status = status; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    std::int32_t m_status = 0;
};

#endif
