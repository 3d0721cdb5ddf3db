// ZelSharedTimer: the object form of one scheduler timer. Defaults: period 0
// (taken as 1 ms by the scheduler), continuous, timer id 0, receiver the
// default identity (own module, no process).
//
//     std::shared_ptr<IZelTimer> timer = factory.create(receiver, true, 3);
//     timer->setPeriod(100);
//     timer->start();      // a timer mail with id 3 every 100 ms
//
// A timer that is destroyed while running is cancelled, so no mail outlives
// its timer object. Starting a running timer again changes nothing (stop it
// first to apply a new period). Used by one owner at a time; no lock.
#ifndef ZELGENERAL_TIMER_ZELSHAREDTIMER_H
#define ZELGENERAL_TIMER_ZELSHAREDTIMER_H

#include <cstdint>

#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/timer/IZelTimer.h"

namespace zel::thread {

class ITimerScheduler;

class ZelSharedTimer : public IZelTimer {
public:
    // The scheduler is not owned and must outlive the timer.
    explicit ZelSharedTimer(ITimerScheduler& scheduler);
    ~ZelSharedTimer() override;
    ZelSharedTimer(const ZelSharedTimer&) = delete;
    ZelSharedTimer& operator=(const ZelSharedTimer&) = delete;

    void start() override;
    void stop() override;
    std::int32_t getId() const override { return m_timerId; }
    bool isContinuous() const override { return m_continuous; }
    void setPeriod(std::uint32_t milliseconds) override { m_period = milliseconds; }
    void setContinuous(bool continuous) override { m_continuous = continuous; }
    void setId(std::int32_t timerId) override { m_timerId = timerId; }
    void setReceiver(const ProcessIdent& receiver) override { m_receiver = receiver; }

    std::uint32_t getPeriod() const { return m_period; }
    const ProcessIdent& getReceiver() const { return m_receiver; }

private:
    ITimerScheduler& m_scheduler;
    std::uint32_t m_period;
    bool m_continuous;
    std::int32_t m_timerId;
    ProcessIdent m_receiver;
    // The (receiver, id) pair of the last start that no stop has cancelled.
    bool m_started;
    ProcessIdent m_startedReceiver;
    std::int32_t m_startedId;
};

} // namespace zel::thread

#endif
