/*
 * Measures elapsed time by polling: start stores the current stamp and a time-out, and each
 * question reads the provider again and compares. No callback or thread is involved, so an expiry
 * shows only when asked for.
 */
#include "Tools/PolledTimer.h"

#include "Hw/OsTimeStampProvider.h"
#include "ZelBasic/Duration.h"

namespace ruDedu::tools {

namespace {

zel::time::ITimeStampProvider& osTick()
{
    static zel::os::OsTimeStampProvider provider;
    return provider;
}

} // namespace

// Until start is called the time-out is 0, so the timer counts as expired. A null provider selects
// the shared clock.
PolledTimer::PolledTimer(zel::time::ITimeStampProvider* provider)
    : m_provider(provider != nullptr ? provider : &osTick()), m_start(m_provider->now()), m_timeoutMs(0)
{
}

void PolledTimer::start(std::uint64_t timeoutMs)
{
    m_start = m_provider->now();
    m_timeoutMs = timeoutMs;
}

std::uint64_t PolledTimer::getElapsedMs()
{
    return zel::time::Duration(m_provider->now() - m_start).getMilliseconds();
}

bool PolledTimer::isExpired()
{
    return getElapsedMs() >= m_timeoutMs;
}

} // namespace ruDedu::tools
