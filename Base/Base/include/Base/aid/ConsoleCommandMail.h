// ConsoleCommandMail (-140): a console command line for the base aid
// process of another module. Payload: the line as a text object.
#ifndef BASE_AID_CONSOLECOMMANDMAIL_H
#define BASE_AID_CONSOLECOMMANDMAIL_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/mail/Message.h"

class ConsoleCommandMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -140;

    ConsoleCommandMail() : Message(kMessageId) {}
    explicit ConsoleCommandMail(const ZelString& line) : Message(kMessageId), m_line(line) {}

    void getCommand(ZelString& out) const { out = m_line; }
    const ZelString& getCommand() const { return m_line; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    ZelString m_line;
};

#endif
