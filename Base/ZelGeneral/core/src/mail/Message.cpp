#include "ZelGeneral/mail/Message.h"

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/mail/ZelMail.h"

void Message::toText(ZelString& text) const
{
    text.format("\t MessageId = %d Not implemented", static_cast<int>(m_messageId));
}

Message::~Message() = default;

ZelMail& Message::toMail(ZelMail& mail) const
{
    mail.rewind();
    mail.setMessageId(m_messageId);
    write(mail);
    return mail;
}

void Message::fromMail(ZelMail& mail)
{
    mail.rewind();
    read(mail);
}
