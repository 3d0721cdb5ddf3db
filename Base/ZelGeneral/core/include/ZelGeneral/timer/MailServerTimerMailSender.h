// MailServerTimerMailSender: delivers timer expiries as ZelTimerMails
// (message id -1, payload: the timer id) through a mail server's try-send,
// never waiting for room: an expiry that the receiver's mailbox does not
// take at once is lost, a failed check, and kept in LostTimerExpiries for a
// receiver that watches them. The sender of the mail is no process.
#ifndef ZELGENERAL_TIMER_MAILSERVERTIMERMAILSENDER_H
#define ZELGENERAL_TIMER_MAILSERVERTIMERMAILSENDER_H

#include <cstdint>

#include "ZelGeneral/timer/ITimerMailSender.h"

class IMailServer;

namespace zel::thread {

class MailServerTimerMailSender : public ITimerMailSender {
public:
    // Over the program's mail server.
    MailServerTimerMailSender();
    // Over the given server (not owned).
    explicit MailServerTimerMailSender(IMailServer& mailServer);

    void sendTimerMail(const ProcessIdent& receiver, std::int32_t timerId) override;

private:
    IMailServer& m_mailServer;
};

} // namespace zel::thread

#endif
