// ConsoleCommandMail (-140): a console command line for a console
// commander to execute.
//
//     payload: the command line as a serialized ZelString
#ifndef BASE_MAIL_CONSOLECOMMANDMAIL_H
#define BASE_MAIL_CONSOLECOMMANDMAIL_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/mail/Message.h"

class ConsoleCommandMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -140;

    explicit ConsoleCommandMail(const ZelString& command = ZelString("")) : Message(kMessageId), m_command(command) {}

    const ZelString& getCommand() const { return m_command; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    ZelString m_command;
};

#endif
