// rb::LogOrderMail (30): sets one operating-time counter of the log
// process: the order code (one byte) and, for codes 1 to 8, the value in
// seconds (long). Codes: 1 thrust pump, 2 lube pump, 3 pilot drilling,
// 4 reaming, 5 rotation, 6 drive pump, 7 working time, 8 idle time. Another
// code is a failed check on writing and reading, and no value travels.
#ifndef QUORSYSTEM_LOGORDERMAIL_H
#define QUORSYSTEM_LOGORDERMAIL_H

#include <cstdint>

#include "ZelGeneral/mail/Message.h"

namespace rb {

class LogOrderMail : public Message {
public:
    static constexpr std::int32_t kMessageId = 30;
    enum Order : std::int32_t {
        kThrustPumpTime = 1,
        kLubePumpTime = 2,
        kPilotDrillTime = 3,
        kReamingDrillTime = 4,
        kRotationTime = 5,
        kDrivePumpTime = 6,
        kWorkingTime = 7,
        kIdleTime = 8
    };

    LogOrderMail() : Message(kMessageId) {}
    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

    void setThrustPumpTime(std::int32_t seconds) { set(kThrustPumpTime, seconds); }
    void setLubePumpTime(std::int32_t seconds) { set(kLubePumpTime, seconds); }
    void setPilotDrillTime(std::int32_t seconds) { set(kPilotDrillTime, seconds); }
    void setReamingDrillTime(std::int32_t seconds) { set(kReamingDrillTime, seconds); }
    void setRotationTime(std::int32_t seconds) { set(kRotationTime, seconds); }
    void setDrivePumpTime(std::int32_t seconds) { set(kDrivePumpTime, seconds); }
    void setWorkingTime(std::int32_t seconds) { set(kWorkingTime, seconds); }
    void setIdleTime(std::int32_t seconds) { set(kIdleTime, seconds); }
    // Any code, for the receiver's checks.
    void set(std::int32_t order, std::int32_t seconds)
    {
        m_order = order;
        m_value = seconds;
    }

    std::int32_t getOrder() const { return m_order; }
    std::int32_t getValue() const { return m_value; }

private:
    std::int32_t m_order = 0;
    std::int32_t m_value = 0;
};

} // namespace rb

#endif
