#include "IoFsm/IoSyncPerformance.h"

#include <algorithm>

IoSyncPerformance& IoSyncPerformance::instance()
{
    static IoSyncPerformance* const performance = new IoSyncPerformance();
    return *performance;
}

IoSyncPerformance::IoSyncPerformance()
{
    std::fill(m_minima, m_minima + kValues, 1000000U);
}

void IoSyncPerformance::setEnabled(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_enabled = on;
}

bool IoSyncPerformance::isEnabled() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_enabled;
}

void IoSyncPerformance::record(const std::uint32_t values[kValues])
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (std::int32_t i = 0; i < kValues; ++i) {
        m_averages[i] = 0.1 * values[i] + 0.9 * m_averages[i];
        m_minima[i] = std::min(m_minima[i], values[i]);
        m_maxima[i] = std::max(m_maxima[i], values[i]);
    }
}

void IoSyncPerformance::count(std::uint32_t Counters::*counter)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++(m_counters.*counter);
}

void IoSyncPerformance::countOverrun() { count(&Counters::overruns); }

void IoSyncPerformance::countSyncLate() { count(&Counters::syncLate); }

void IoSyncPerformance::countCalculationLate() { count(&Counters::calculationLate); }

void IoSyncPerformance::countInputsIncomplete() { count(&Counters::inputsIncomplete); }

IoSyncPerformance::Counters IoSyncPerformance::getCounters() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_counters;
}

void IoSyncPerformance::copyMinima(std::uint32_t out[kValues]) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::copy(m_minima, m_minima + kValues, out);
}

void IoSyncPerformance::copyMaxima(std::uint32_t out[kValues]) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::copy(m_maxima, m_maxima + kValues, out);
}

void IoSyncPerformance::copyAverages(std::int32_t out[kValues]) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (std::int32_t i = 0; i < kValues; ++i) {
        out[i] = static_cast<std::int32_t>(m_averages[i]);
    }
}

void IoSyncPerformance::LoadSample::record(double value)
{
    last = value;
    minimum = std::min(minimum, value);
    maximum = std::max(maximum, value);
}

void IoSyncPerformance::LoadSample::copy(double out[kLoadFigures]) const
{
    out[0] = last;
    out[1] = minimum;
    out[2] = maximum;
}

void IoSyncPerformance::recordLoads(double writeStart, double readEnd, double cycleStart)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writeStartLoad.record(writeStart);
    m_readEndLoad.record(readEnd);
    m_cycleStartLoad.record(cycleStart);
}

void IoSyncPerformance::copyIoReadLoad(double out[kLoadFigures]) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_readEndLoad.copy(out);
}

void IoSyncPerformance::copyRunExecLoad(double out[kLoadFigures]) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writeStartLoad.copy(out);
}

void IoSyncPerformance::copyPostRunExecLoad(double out[kLoadFigures]) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cycleStartLoad.copy(out);
}

void IoSyncPerformance::setShares(std::int32_t readShare, std::int32_t calculationShare)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_readShare = readShare;
    m_calculationShare = calculationShare;
}

std::int32_t IoSyncPerformance::getReadShare() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_readShare;
}

std::int32_t IoSyncPerformance::getCalculationShare() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calculationShare;
}

std::int32_t IoSyncPerformance::readWindow(std::int32_t intervalMs) const
{
    return getReadShare() * intervalMs / 100;
}

std::int32_t IoSyncPerformance::calculationWindow(std::int32_t intervalMs) const
{
    return getCalculationShare() * intervalMs / 100;
}
