// IZelTimer: one mailed timer (receiver, timer id, period, continuous). The
// setters only change the object; start and stop send requests to the timer
// scheduler.
#ifndef ZELGENERAL_TIMER_IZELTIMER_H
#define ZELGENERAL_TIMER_IZELTIMER_H

#include <cstdint>

class ProcessIdent;

namespace zel::thread {

class IZelTimer {
public:
    virtual ~IZelTimer() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual std::int32_t getId() const = 0;
    virtual bool isContinuous() const = 0;
    virtual void setPeriod(std::uint32_t milliseconds) = 0;
    virtual void setContinuous(bool continuous) = 0;
    virtual void setId(std::int32_t timerId) = 0;
    virtual void setReceiver(const ProcessIdent& receiver) = 0;
};

} // namespace zel::thread

#endif
