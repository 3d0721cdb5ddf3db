#include "ZelBasic/ValueRamp.h"

ValueRamp::ValueRamp() : m_watch(0, 0) {}

ValueRamp::ValueRamp(zel::time::ITimeStampProvider& provider) : m_watch(provider, 0, 0) {}

void ValueRamp::start(double startValue, double targetValue, std::int32_t durationMs)
{
    m_start = startValue;
    m_target = targetValue;
    m_durationMs = durationMs < 0 ? 0 : durationMs;
    m_ramping = true;
    m_watch.stop();
    m_watch.reset();
    m_watch.setTimeout(static_cast<std::uint32_t>(m_durationMs), 0);
    m_watch.start();
}

double ValueRamp::value()
{
    if (!m_ramping || m_durationMs == 0) {
        return m_target;
    }
    if (!m_watch.isExpired()) {
        const auto elapsedMs = static_cast<double>(m_watch.getTime() / 1000);
        return m_start + elapsedMs * (m_target - m_start) / m_durationMs;
    }
    stop();
    return m_target;
}

void ValueRamp::stop()
{
    m_ramping = false;
    m_watch.stop();
    m_watch.reset();
}
