/*
 * Watches a value against a limit with a dwell time, and keeps the user's maximum rates and
 * allowed times up to date from datapoints. The supervision reads limit and dwell time from its
 * parameter object; the second class only mirrors its datapoints into members.
 */
#include "DrillControl/DrillFeedSupervision.h"

#include "DrillControl/PilotReamPair.h"

DrillFeedSupervision::DrillFeedSupervision(std::unique_ptr<IDrillFeedSupervisionParam> param,
                                           ZelStopWatch::TickSource ticks)
    : m_pParam(std::move(param)), m_watch(ticks)
{
}

// State 1 is within the limit, 2 over it with the watch running, 3 over it for the whole dwell
// time. With a limit of 10, a value of exactly 10 returns state 2 to 1, but state 3 ends only
// below 10.
void DrillFeedSupervision::supervise(double value)
{
    const double limit = m_pParam->getLimit();
    switch (m_state) {
    case 2:
        if (value <= limit) {
            m_state = 1;
        } else if (m_watch.isExpired()) {
            m_state = 3;
        }
        break;
    case 3:
        if (value < limit) {
            m_state = 1;
        }
        break;
    default:
        if (value > limit) {
            m_watch.startWithTimeout(m_pParam->getDwellTimeMs(), true);
            m_state = 2;
        } else {
            m_state = 1;
        }
        break;
    }
}

DFUserMaxPenetrationRateSupervision::DFUserMaxPenetrationRateSupervision(
    zel::datapoint::FloatVectorDatapoint& maxRate, zel::datapoint::LongVectorDatapoint& timeOverMax,
    zel::datapoint::LongDatapoint& reamingOn)
    : m_dpMaxRate(maxRate), m_dpTimeOverMax(timeOverMax), m_dpReamingOn(reamingOn)
{
    for (std::int32_t j = 0; j < 2; ++j) {
        m_followed.add({&m_dpMaxRate.getElement(j), &m_dpTimeOverMax.getElement(j)});
    }
    m_followed.follow(m_dpReamingOn);
}

void DFUserMaxPenetrationRateSupervision::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    using rb::drillControl::isElementOfPair;
    using rb::drillControl::takePair;
    if (isElementOfPair(datapoint, m_dpMaxRate)) {
        takePair(m_dpMaxRate, m_maxRate);
    } else if (isElementOfPair(datapoint, m_dpTimeOverMax)) {
        takePair(m_dpTimeOverMax, m_timeOverMax);
    } else if (&datapoint == &m_dpReamingOn) {
        m_modeIndex = m_dpReamingOn.get();
    }
}
