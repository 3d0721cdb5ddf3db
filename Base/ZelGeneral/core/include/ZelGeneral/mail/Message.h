// Message: the base of every mail class. A mail class knows its message id,
// writes its fields into a ZelMail and reads them back in the same order.
//
//     class KeyMail : public Message {
//     public:
//         KeyMail() : Message(-102) {}
//         void write(ZelMail& mail) const override { mail.putLong(m_key); }
//         void read(ZelMail& mail) override { m_key = mail.getLong(); }
//     };
//
// Message ids: negative for framework and base-system mails, small positive
// for application mails, near -32700 for the rig-common orders and reports,
// 1000000 for the wake-up message of an active context.
#ifndef ZELGENERAL_MAIL_MESSAGE_H
#define ZELGENERAL_MAIL_MESSAGE_H

#include <cstdint>

class ZelMail;
class ZelString;

class Message {
public:
    explicit Message(std::int32_t messageId) : m_messageId(messageId) {}

    // Default: "\t MessageId = <id> Not implemented".
    virtual void toText(ZelString& text) const;
    virtual ~Message();
    virtual void write(ZelMail& mail) const = 0;
    virtual void read(ZelMail& mail) = 0;

    std::int32_t getMessageId() const { return m_messageId; }

    // Rewinds the mail, sets its message id, writes the fields; returns the
    // mail.
    ZelMail& toMail(ZelMail& mail) const;
    // Rewinds the mail and reads the fields. The message id is not compared:
    // the caller chose the class by ZelMail::getMsgId.
    void fromMail(ZelMail& mail);

private:
    std::int32_t m_messageId;
};

#endif
