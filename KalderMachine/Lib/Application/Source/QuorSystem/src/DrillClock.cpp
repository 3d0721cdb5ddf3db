#include "KMQuorSystem/DrillClock.h"

std::int32_t DrillClock::toDigitPairs(std::int32_t seconds)
{
    return seconds / 3600 * 10000 + seconds % 3600 / 60 * 100 + seconds % 60;
}

DrillClock::DrillClock(zel::datapoint::LongDatapoint* display, ZelStopWatch::TickSource ticks)
    : m_pDisplay(display), m_watch(ticks)
{
}

void DrillClock::update() { m_pDisplay->set(toDigitPairs(m_watch.getTime() / 1000)); }
