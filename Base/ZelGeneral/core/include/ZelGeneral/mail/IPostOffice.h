// The post office interfaces: how a thread sends messages and receives
// mails without knowing whether it is a process, a worker thread or an
// active context.
//
//     office.send(receiver, KeyMail(key));     // waits up to 10 s for room
//     if (office.receiveTimeout(mail, 100)) { ... }
//
// IMailSenderOffice: six ways to send, each first to the office's own
// process and then to an explicit receiver. Every send builds a ZelMail
// whose sender is the office's own process, packs the message into it and
// hands it to the mail server. Urgent mails go in front of those waiting.
// IMailReceiverOffice: three ways to take the next mail of the own mailbox.
#ifndef ZELGENERAL_MAIL_IPOSTOFFICE_H
#define ZELGENERAL_MAIL_IPOSTOFFICE_H

#include <cstdint>

class Message;
class ProcessIdent;
class ZelMail;

namespace zel::mail {

class IMailSenderOffice {
public:
    virtual ~IMailSenderOffice();

    virtual void send(const Message& message) = 0;
    virtual void send(const ProcessIdent& receiver, const Message& message) = 0;
    virtual bool sendTimeout(const Message& message, std::uint32_t milliseconds) = 0;
    virtual bool sendTimeout(const ProcessIdent& receiver, const Message& message, std::uint32_t milliseconds) = 0;
    virtual void sendUrgent(const Message& message) = 0;
    virtual void sendUrgent(const ProcessIdent& receiver, const Message& message) = 0;
    virtual bool sendUrgentTimeout(const Message& message, std::uint32_t milliseconds) = 0;
    virtual bool sendUrgentTimeout(const ProcessIdent& receiver, const Message& message,
                                   std::uint32_t milliseconds) = 0;
    virtual bool trySend(const Message& message) = 0;
    virtual bool trySend(const ProcessIdent& receiver, const Message& message) = 0;
    virtual bool trySendUrgent(const Message& message) = 0;
    virtual bool trySendUrgent(const ProcessIdent& receiver, const Message& message) = 0;
};

class IMailReceiverOffice {
public:
    virtual ~IMailReceiverOffice();

    // Waits without limit.
    virtual void receive(ZelMail& mail) = 0;
    // True when a mail came within the time.
    virtual bool receiveTimeout(ZelMail& mail, std::uint32_t milliseconds) = 0;
    // True when a waiting mail was taken; never blocks.
    virtual bool tryReceive(ZelMail& mail) = 0;
};

class IPostOffice : public IMailSenderOffice, public IMailReceiverOffice {
};

} // namespace zel::mail

#endif
