#include "ZelGeneral/can/UnitWatchdog.h"

namespace {

constexpr std::int32_t kMicrosPerMilli = 1000;

} // namespace

UnitWatchdog::UnitWatchdog()
{
    m_watch.startWithTimeout(kFirstWindowUs, true);
}

UnitWatchdog::UnitWatchdog(ZelFineStopWatch::CounterSource counter, double counterFrequency)
    : m_watch(counter, counterFrequency)
{
    m_watch.startWithTimeout(kFirstWindowUs, true);
}

void UnitWatchdog::restart()
{
    m_watch.startWithTimeout(m_timeoutMs * kMicrosPerMilli, true);
    m_alive = true;
}

bool UnitWatchdog::isAlive()
{
    if (m_alive && m_watch.isExpired()) {
        m_alive = false;
    }
    return m_alive;
}

bool UnitWatchdog::setTimeout(std::int32_t milliseconds)
{
    if (milliseconds < 0 || milliseconds > kMaxTimeoutMs) {
        return false;
    }
    m_timeoutMs = milliseconds;
    return true;
}
