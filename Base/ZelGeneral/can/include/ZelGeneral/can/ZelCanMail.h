// ZelCanMail (message id -4): one CanMail between processes, as its 22-byte
// serialized form at the mail's cursor. Room for less than that is the
// CanMail's own failed check, and nothing is written or read.
#ifndef ZELGENERAL_CAN_ZELCANMAIL_H
#define ZELGENERAL_CAN_ZELCANMAIL_H

#include <cstdint>

#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/mail/Message.h"

class ZelCanMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -4;

    // An empty CanMail.
    ZelCanMail() : Message(kMessageId) {}
    explicit ZelCanMail(const CanMail& mail) : Message(kMessageId), m_mail(mail) {}

    CanMail getCanMail() const { return m_mail; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    CanMail m_mail;
};

#endif
