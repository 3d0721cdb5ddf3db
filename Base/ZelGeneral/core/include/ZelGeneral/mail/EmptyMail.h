// A mail that carries no payload: its message id is all it says. The mails of
// the sync protocol and the notifications of the log and load/save processes
// derive from it with their own id.
#ifndef ZELGENERAL_MAIL_EMPTYMAIL_H
#define ZELGENERAL_MAIL_EMPTYMAIL_H

#include "ZelGeneral/mail/Message.h"

class EmptyMail : public Message {
public:
    explicit EmptyMail(std::int32_t messageId) : Message(messageId) {}
    void write(ZelMail&) const override {}
    void read(ZelMail&) override {}
};

#endif
