#include "ZelGeneral/timer/MailServerTimerMailSender.h"

#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/timer/ZelTimerMail.h"

namespace zel {
namespace thread {

MailServerTimerMailSender::MailServerTimerMailSender() : m_mailServer(*MailServer::instance()) {}

MailServerTimerMailSender::MailServerTimerMailSender(IMailServer& mailServer) : m_mailServer(mailServer) {}

void MailServerTimerMailSender::sendTimerMail(const ProcessIdent& receiver, std::int32_t timerId)
{
    ZelTimerMail message;
    message.setTimerId(static_cast<std::uint32_t>(timerId));
    ZelMail mail;
    m_mailServer.send(receiver, message.toMail(mail));
}

} // namespace thread
} // namespace zel
