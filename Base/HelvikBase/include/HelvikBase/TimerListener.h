// TimerListener: the interface of the objects that ask the Timer process for
// periodic work (custom I/Os, the rig's drill and resolver models), and the
// calls with which they create and drive their timers:
//
//     class Model : public TimerListener {
//         Model() { m_tick = createTimer(this, 100, true); }     // runs at once
//         void onTimer(std::int32_t id) override { ... }         // Timer's thread
//     };
//
// Timer ids come from one process-wide counter that starts at 1; they are
// never reused.
#ifndef HELVIKBASE_TIMERLISTENER_H
#define HELVIKBASE_TIMERLISTENER_H

#include <cstdint>

class TimerListener {
public:
    virtual ~TimerListener() = default;
    // Called on the Timer process's thread for each expiry of one of the
    // listener's timers; does nothing unless overridden.
    virtual void onTimer(std::int32_t timerId);

    // A new timer of the listener with the next id, started at once; answers
    // the id.
    static std::int32_t createTimer(TimerListener* listener, std::int32_t periodMs, bool continuous);
    // Restarts the timer from zero.
    static void startTimer(std::int32_t timerId);
    // From the timer's next start on.
    static void setTimerPeriod(std::int32_t timerId, std::int32_t periodMs);
};

#endif
