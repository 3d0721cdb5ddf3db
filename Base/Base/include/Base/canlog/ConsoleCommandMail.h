// ConsoleCommandMail (-140): a console command line on its way to the base
// aid process. Payload: the command line in the string's own form.
#ifndef BASE_CANLOG_CONSOLECOMMANDMAIL_H
#define BASE_CANLOG_CONSOLECOMMANDMAIL_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/mail/Message.h"

class ConsoleCommandMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -140;

    // An empty command line.
    ConsoleCommandMail() : Message(kMessageId) {}
    explicit ConsoleCommandMail(const ZelString& command) : Message(kMessageId), m_command(command) {}

    void getCommand(ZelString& command) const { command = m_command; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    ZelString m_command;
};

#endif
