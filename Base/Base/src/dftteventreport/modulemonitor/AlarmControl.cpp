/*
 * Decides when a measured value raises an alarm, with limits, hysteresis and an optional delay.
 * check stores the value and picks the low side, the high side or both; run holds the state
 * machine they share, with separate flags and a separate watch per side. True comes back just once
 * per alarm, on the call that raises it.
 */
#include "Base/dftteventreport/modulemonitor/AlarmControl.h"


#include "ZelBasic/DebugInfo.h"

namespace zel::dftteventreport::modulemonitor {

namespace {
const char kAlarmControlSource[] = "AlarmControl";
constexpr std::int32_t kModeCheck = 95;
} // namespace

AlarmControl::AlarmControl(long mode, long alarmId, long delay, double hysteresis, double lowLimit, double highLimit,
                           ZelStopWatch::TickSource ticks)
    : m_mode(mode), m_alarmId(alarmId), m_delay(delay), m_hysteresis(hysteresis), m_lowLimit(lowLimit),
      m_highLimit(highLimit), m_value(0.0), m_lowActive(false), m_highActive(false), m_lowPending(false),
      m_highPending(false), m_lowWatch(ticks), m_highWatch(ticks)
{
}

AlarmControl::~AlarmControl() = default;

void AlarmControl::reset()
{
    m_lowWatch.reset();
    m_highWatch.reset();
    m_lowActive = m_highActive = m_lowPending = m_highPending = false;
}

bool AlarmControl::check(double value)
{
    m_value = value;
    switch (m_mode) {
    case kLowMode:
        return lowCheck();
    case kHighMode:
        return highCheck();
    case kWindowMode: {
        // One side at a time: an active high alarm blocks the low check, and a low alarm raised on
        // this line already blocks the high check on the next.
        const bool low = !m_highActive && lowCheck();
        const bool high = !m_lowActive && highCheck();
        return low || high;
    }
    default:
        DebugInfo::reportAssert(kAlarmControlSource, kModeCheck);
        return false;
    }
}

bool AlarmControl::lowCheck()
{
    // With a limit of 10 and a hysteresis of 2, the alarm is raised at 10 or below and clears
    // above 12. At 11 it stays as it is.
    return run(m_value <= m_lowLimit, m_value > m_lowLimit + m_hysteresis, m_lowActive, m_lowPending, m_lowWatch);
}

bool AlarmControl::highCheck()
{
    return run(m_value >= m_highLimit, m_value < m_highLimit - m_hysteresis, m_highActive, m_highPending,
               m_highWatch);
}

bool AlarmControl::run(bool condition, bool clears, bool& active, bool& pending, ZelStopWatch& watch)
{
    // An active alarm can only clear here, and raising it again takes a further call. A value that
    // is not a number does not clear it.
    if (active) {
        if (clears) {
            active = false;
        }
        return false;
    }
    if (!condition) {
        // Also a value that is not a number: the delay stops.
        watch.stop();
        pending = false;
        return false;
    }
    // The first call that meets the condition just starts the delay, so a delayed alarm needs at
    // least two calls. A delay changed while the watch runs does not restart it.
    if (!pending && m_delay != 0) {
        watch.startWithTimeout(static_cast<std::int32_t>(m_delay), true);
        pending = true;
        return false;
    }
    if (m_delay == 0 || watch.isExpired()) {
        watch.stop();
        pending = false;
        active = true;
        return true;
    }
    return false;
}

} // namespace zel::dftteventreport::modulemonitor
