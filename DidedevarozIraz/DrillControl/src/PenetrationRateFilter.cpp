#include "DrillControl/PenetrationRateFilter.h"

#include <vector>

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/datapoint/DatapointSubscription.h"

namespace rb {
namespace drillControl {

PenetrationRateFilter::PenetrationRateFilter(zel::datapoint::FloatDatapoint& cutoff) : m_cutoff(cutoff)
{
    m_cutoff.subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    applyCutoff();
}

PenetrationRateFilter::~PenetrationRateFilter()
{
    m_cutoff.unsubscribe(this);
}

void PenetrationRateFilter::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == &m_cutoff) {
        applyCutoff();
    }
}

void PenetrationRateFilter::applyCutoff()
{
    m_lowPass.setCutoff(m_cutoff.get());
    m_lowPass.preset(0.0);
}

PenetrationRateLongTermFilter::PenetrationRateLongTermFilter(zel::datapoint::FloatDatapoint& cutoff,
                                                             zel::datapoint::LongDatapoint& meanTime,
                                                             ZelStopWatch::TickSource ticks)
    : m_cutoff(cutoff), m_meanTime(meanTime), m_stopWatch(ticks != nullptr ? ZelStopWatch(ticks) : ZelStopWatch())
{
    m_cutoff.subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    m_meanTime.subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    applyCutoff();
    buildMean();
}

PenetrationRateLongTermFilter::~PenetrationRateLongTermFilter()
{
    m_meanTime.unsubscribe(this);
    m_cutoff.unsubscribe(this);
}

double PenetrationRateLongTermFilter::filter(double x)
{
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
    m_lowPass.preset(0.0);
    if (m_mean) {
        m_mean->preset(0.0);
    }
}

void PenetrationRateLongTermFilter::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == &m_cutoff) {
        applyCutoff();
    } else if (&datapoint == &m_meanTime) {
        buildMean();
    }
}

void PenetrationRateLongTermFilter::applyCutoff()
{
    m_lowPass.setCutoff(m_cutoff.get());
    m_lowPass.preset(0.0);
}

void PenetrationRateLongTermFilter::buildMean()
{
    const std::int32_t minutes = m_meanTime.get();
    if (minutes > kMaxMeanMinutes) {
        ZEL_REPORT_ASSERT_VALUE(minutes);
    } else if (minutes > 0) {
        const std::int32_t n = minutes * 60;
        const std::vector<double> taps(static_cast<std::size_t>(n), 1.0 / n);
        m_mean = std::make_unique<rigc::signal::FirFilter>(taps, static_cast<std::uint32_t>(n));
    }
    m_stopWatch.startWithTimeout(kSampleMs, true);
}

} // namespace drillControl
} // namespace rb
