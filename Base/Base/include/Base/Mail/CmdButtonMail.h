// CmdButtonMail (-119): the operator command button that was pressed.
//
//     offset  width  field
//     0       4      button code (-1: none)
#ifndef BASE_MAIL_CMDBUTTONMAIL_H
#define BASE_MAIL_CMDBUTTONMAIL_H

#include <cstdint>

#include "ZelGeneral/mail/Message.h"

class CmdButtonMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -119;

    explicit CmdButtonMail(std::int32_t button = -1) : Message(kMessageId), m_button(button) {}

    std::int32_t getButton() const { return m_button; }
    void setButton(std::int32_t button) { m_button = button; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    std::int32_t m_button;
};

#endif
