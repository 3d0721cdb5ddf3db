/*
 * Smooths the penetration rate in two stages: a low-pass that runs on every call, then a mean over
 * minutes that takes one sample per kSampleMs. Between samples filter() repeats the last mean.
 */
#include "DrillControl/PenetrationRateFilter.h"

#include <vector>

#include "ZelBasic/DebugInfo.h"

namespace rb::drillControl {

PenetrationRateLongTermFilter::PenetrationRateLongTermFilter(zel::datapoint::FloatDatapoint& cutoff,
                                                             zel::datapoint::LongDatapoint& meanTime,
                                                             ZelStopWatch::TickSource ticks)
    : m_lowPass(cutoff, 2), m_meanTime(meanTime), m_stopWatch(ticks)
{
    m_followed.follow(m_meanTime);
    buildMean();
}

double PenetrationRateLongTermFilter::filter(double x)
{
    // The low-pass must see each input, even when no sample is due, because its output is what the
    // mean samples.
    const double y = m_lowPass.filter(x);
    if (m_stopWatch.isExpired()) {
        if (m_mean) {
            m_longTermOutput = m_mean->filter(y);
        }
        m_stopWatch.startWithTimeout(kSampleMs, true);
    }
    return m_longTermOutput;
}

void PenetrationRateLongTermFilter::reset()
{
    m_lowPass.reset();
    if (m_mean) {
        m_mean->preset(0.0);
    }
}

void PenetrationRateLongTermFilter::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == &m_meanTime) {
        buildMean();
    }
}

// Builds a mean of equally weighted taps that sum to 1; 5 minutes give 300 taps of 1/300 each. A
// setting above the maximum is reported, and like one of 0 or less it keeps the existing filter. A
// new filter starts without the earlier samples.
void PenetrationRateLongTermFilter::buildMean()
{
    const std::int32_t minutes = m_meanTime.get();
    if (minutes > kMaxMeanMinutes) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, minutes);
    } else if (minutes > 0) {
        const std::int32_t n = minutes * 60;
        const std::vector<double> taps(static_cast<std::size_t>(n), 1.0 / n);
        m_mean = std::make_unique<rigc::signal::FirFilter>(taps, static_cast<std::uint32_t>(n));
    }
    m_stopWatch.startWithTimeout(kSampleMs, true);
}

} // namespace rb::drillControl
