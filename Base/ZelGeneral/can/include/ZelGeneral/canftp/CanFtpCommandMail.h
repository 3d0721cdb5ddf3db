#ifndef ZELGENERAL_CANFTP_CANFTPCOMMANDMAIL_H
#define ZELGENERAL_CANFTP_CANFTPCOMMANDMAIL_H

#include <cstdint>

#include "ZelGeneral/mail/Message.h"

// What the command mails of the file transfer over CAN, the client's request
// and the server's command, both carry: the command and two option bytes
// (all 0 at first). Each mail lists them among its fields in its own payload
// order.
class CanFtpCommandMail : public Message {
public:
    std::int32_t getCommand() const { return m_command; }
    void setCommand(std::int32_t command) { m_command = command; }
    std::uint8_t getOptionA() const { return m_optionA; }
    std::uint8_t getOptionB() const { return m_optionB; }
    void setOptions(std::uint8_t optionA, std::uint8_t optionB)
    {
        m_optionA = optionA;
        m_optionB = optionB;
    }

protected:
    explicit CanFtpCommandMail(std::int32_t messageId) : Message(messageId) {}

    std::int32_t m_command = 0;
    std::uint8_t m_optionA = 0;
    std::uint8_t m_optionB = 0;
};

#endif
