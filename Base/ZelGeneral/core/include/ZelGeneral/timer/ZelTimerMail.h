// ZelTimerMail (-1): the tick of a timer; payload: the timer id (4 bytes).
#ifndef ZELGENERAL_TIMER_ZELTIMERMAIL_H
#define ZELGENERAL_TIMER_ZELTIMERMAIL_H

#include <cstdint>

#include "ZelGeneral/mail/Message.h"
#include "ZelGeneral/mail/ZelMail.h"

// Packs a timer id into a mail with write and recovers it with read, so both must handle the same
// fields in the same order.
class ZelTimerMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -1;

    ZelTimerMail() : Message(kMessageId), m_timerId(0) {}

    std::uint32_t getTimerId() const { return m_timerId; }
    void setTimerId(std::uint32_t timerId) { m_timerId = timerId; }

    // The id travels as a signed long: 4294967295 is put as -1, and the opposite cast in read
    // restores it.
    void write(ZelMail& mail) const override { mail.putLong(static_cast<std::int32_t>(m_timerId)); }
    void read(ZelMail& mail) override { m_timerId = static_cast<std::uint32_t>(mail.getLong()); }

private:
    std::uint32_t m_timerId;
};

#endif
