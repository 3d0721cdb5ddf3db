#include "ZelGeneral/thread/WorkerThreadPostOffice.h"

#include "ZelGeneral/mail/Message.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"

namespace zel::activecxt::detail {

namespace {

class Outgoing {
public:
    Outgoing(const ProcessIdent& sender, const Message& message) : m_mail(sender.getProcessId(), sender.getInstance())
    {
        message.toMail(m_mail);
    }
    ZelMail& mail() { return m_mail; }

private:
    ZelMail m_mail;
};

} // namespace

void WorkerThreadPostOffice::send(const Message& message)
{
    send(m_ident, message);
}

void WorkerThreadPostOffice::send(const ProcessIdent& receiver, const Message& message)
{
    Outgoing out(m_ident, message);
    MailServer::instance()->send(receiver, out.mail());
}

bool WorkerThreadPostOffice::sendTimeout(const Message& message, std::uint32_t milliseconds)
{
    return sendTimeout(m_ident, message, milliseconds);
}

bool WorkerThreadPostOffice::sendTimeout(const ProcessIdent& receiver, const Message& message,
                                         std::uint32_t milliseconds)
{
    Outgoing out(m_ident, message);
    return MailServer::instance()->sendTimeout(receiver, out.mail(), milliseconds);
}

void WorkerThreadPostOffice::sendUrgent(const Message& message)
{
    sendUrgent(m_ident, message);
}

void WorkerThreadPostOffice::sendUrgent(const ProcessIdent& receiver, const Message& message)
{
    Outgoing out(m_ident, message);
    MailServer::instance()->sendUrgent(receiver, out.mail());
}

bool WorkerThreadPostOffice::sendUrgentTimeout(const Message& message, std::uint32_t milliseconds)
{
    return sendUrgentTimeout(m_ident, message, milliseconds);
}

bool WorkerThreadPostOffice::sendUrgentTimeout(const ProcessIdent& receiver, const Message& message,
                                               std::uint32_t milliseconds)
{
    Outgoing out(m_ident, message);
    return MailServer::instance()->sendUrgentTimeout(receiver, out.mail(), milliseconds);
}

bool WorkerThreadPostOffice::trySend(const Message& message)
{
    return trySend(m_ident, message);
}

bool WorkerThreadPostOffice::trySend(const ProcessIdent& receiver, const Message& message)
{
    Outgoing out(m_ident, message);
    return MailServer::instance()->trySend(receiver, out.mail());
}

bool WorkerThreadPostOffice::trySendUrgent(const Message& message)
{
    return trySendUrgent(m_ident, message);
}

bool WorkerThreadPostOffice::trySendUrgent(const ProcessIdent& receiver, const Message& message)
{
    Outgoing out(m_ident, message);
    return MailServer::instance()->trySendUrgent(receiver, out.mail());
}

void WorkerThreadPostOffice::receive(ZelMail& mail)
{
    m_mailbox.receive(mail);
}

bool WorkerThreadPostOffice::receiveTimeout(ZelMail& mail, std::uint32_t milliseconds)
{
    return m_mailbox.receiveTimeout(mail, milliseconds);
}

bool WorkerThreadPostOffice::tryReceive(ZelMail& mail)
{
    return m_mailbox.tryReceive(mail);
}

} // namespace zel::activecxt::detail
