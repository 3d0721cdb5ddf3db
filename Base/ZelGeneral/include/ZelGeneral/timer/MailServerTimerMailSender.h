// MailServerTimerMailSender: delivers timer expiries as ZelTimerMails
// (message id -1, payload: the timer id) through a mail server's blocking
// send. The sender of the mail is no process.
#ifndef ZELGENERAL_TIMER_MAILSERVERTIMERMAILSENDER_H
#define ZELGENERAL_TIMER_MAILSERVERTIMERMAILSENDER_H

#include <cstdint>

#include "ZelGeneral/timer/ITimerMailSender.h"

class IMailServer;

namespace zel {
namespace thread {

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

} // namespace thread
} // namespace zel

#endif
