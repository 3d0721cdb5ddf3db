// ITimerMailSender: how the timer scheduler hands an expired timer to its
// receiver. The program's sender mails a timer mail (message id -1, the
// timer id as its one payload word) through the mail server; tests put a
// recorder in its place.
#ifndef ZELGENERAL_TIMER_ITIMERMAILSENDER_H
#define ZELGENERAL_TIMER_ITIMERMAILSENDER_H

#include <cstdint>

class ProcessIdent;

namespace zel::thread {

class ITimerMailSender {
public:
    virtual ~ITimerMailSender() = default;
    // Delivers the expiry without waiting for the receiver: the scheduler's
    // one thread serves every timer of the process.
    virtual void sendTimerMail(const ProcessIdent& receiver, std::int32_t timerId) = 0;
};

} // namespace zel::thread

#endif
