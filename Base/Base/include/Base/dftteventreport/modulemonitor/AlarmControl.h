// AlarmControl: a threshold alarm with delay and hysteresis.
//
// Mode 0 supervises a low limit (value <= low limit), mode 1 a high limit
// (value >= high limit), mode 2 both. A condition must last the delay (ms)
// before the alarm is raised (0: at once); a raised alarm clears only when
// the value is beyond the limit by more than the hysteresis. check answers
// true only on the call that raised the alarm. A value that is not a number
// never raises or clears an alarm and stops a running delay. Another mode
// is a failed check (line 95) and never an alarm.
//
// The delays run on stop watches over the tick source (default: the OS
// tick count), across the tick wrap.
#ifndef BASE_DFTTEVENTREPORT_MODULEMONITOR_ALARMCONTROL_H
#define BASE_DFTTEVENTREPORT_MODULEMONITOR_ALARMCONTROL_H

#include <cstdint>

#include "Hw/ZelStopWatch.h"

namespace zel::dftteventreport::modulemonitor {

class AlarmControl {
public:
    static constexpr long kLowMode = 0;
    static constexpr long kHighMode = 1;
    static constexpr long kWindowMode = 2;

    AlarmControl(long mode, long alarmId, long delay, double hysteresis, double lowLimit, double highLimit,
                 ZelStopWatch::TickSource ticks = nullptr);
    virtual ~AlarmControl();

    // Re-arms the alarm: both watches reset, no flag set.
    virtual void reset();
    virtual void setDelay(long milliseconds) { m_delay = milliseconds; }
    virtual void setHysteresis(double hysteresis) { m_hysteresis = hysteresis; }
    virtual void setLowLimit(double limit) { m_lowLimit = limit; }
    virtual void setHighLimit(double limit) { m_highLimit = limit; }
    virtual bool check(double value);
    virtual bool isAlarmActive() const { return m_lowActive || m_highActive; }
    virtual bool isAlarmPending() const { return m_highPending || m_lowPending; }
    virtual long getAlarmId() const { return m_alarmId; }

private:
    bool lowCheck();
    bool highCheck();
    // The common rule; condition and clear as the check decides them.
    bool run(bool condition, bool clears, bool& active, bool& pending, ZelStopWatch& watch);

    long m_mode;
    long m_alarmId;
    long m_delay;
    double m_hysteresis;
    double m_lowLimit;
    double m_highLimit;
    double m_value;
    bool m_lowActive;
    bool m_highActive;
    bool m_lowPending;
    bool m_highPending;
    ZelStopWatch m_lowWatch;
    ZelStopWatch m_highWatch;
};

} // namespace zel::dftteventreport::modulemonitor

#endif
