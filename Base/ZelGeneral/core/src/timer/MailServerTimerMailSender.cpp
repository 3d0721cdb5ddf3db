/*
 * Turns a timer expiry into a mail and offers it to the receiver without waiting for room. An
 * expiry that cannot be delivered is reported and noted in LostTimerExpiries.
 */
#include "ZelGeneral/timer/MailServerTimerMailSender.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/timer/LostTimerExpiries.h"
#include "ZelGeneral/timer/ZelTimerMail.h"

namespace zel::thread {

MailServerTimerMailSender::MailServerTimerMailSender() : m_mailServer(*MailServer::instance()) {}

// The server is not owned and has to outlive the sender.
MailServerTimerMailSender::MailServerTimerMailSender(IMailServer& mailServer) : m_mailServer(mailServer) {}

void MailServerTimerMailSender::sendTimerMail(const ProcessIdent& receiver, std::int32_t timerId)
{
    ZelTimerMail message;
    message.setTimerId(static_cast<std::uint32_t>(timerId));
    ZelMail mail;
    // Every timer of the process waits while this thread does: a mailbox
    // without room loses the expiry instead.
    if (m_mailServer.trySend(receiver, message.toMail(mail))) {
        return;
    }
    DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Timer %ld of process %ld: expiry lost",
                                     static_cast<long>(timerId), static_cast<long>(receiver.getProcessId()));
    // Has an effect only while the receiver is watched; for others the expiry is gone.
    LostTimerExpiries::instance().record(receiver, timerId);
}

} // namespace zel::thread
