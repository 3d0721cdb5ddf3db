#include "Hw/ZelStopWatch.h"

#include "Hw/os_shell_time.h"

ZelStopWatch::ZelStopWatch() : ZelStopWatch(OSH_getTickCount) {}

// A null source is the OS tick count, so a caller passing its own optional
// source on unset gets a working stop watch.
ZelStopWatch::ZelStopWatch(TickSource ticks) : m_ticks(ticks != nullptr ? ticks : OSH_getTickCount) {}

ZelStopWatch::~ZelStopWatch() {}

bool ZelStopWatch::isExpired()
{
    return getTime() > getTimeout();
}

void ZelStopWatch::markStart()
{
    m_startTick = m_ticks();
}

std::int64_t ZelStopWatch::runningInterval() const
{
    // The unsigned difference is right across a wrap of the tick count and
    // for any interval up to 49.7 days.
    return static_cast<std::int64_t>(static_cast<std::uint32_t>(m_ticks() - m_startTick));
}
