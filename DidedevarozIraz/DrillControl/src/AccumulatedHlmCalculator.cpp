/*
 * Sums the movement of the hole length into an overall total and, by reaming mode, into a piloting
 * or a reaming total. Changes of the hole length count only after onSystemUp and while not
 * loading. takeReference sets the base for the next step at system up and at the end of loading,
 * so movement in between is left out.
 */
#include "DrillControl/AccumulatedHlmCalculator.h"

#include <cmath>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"

namespace {

constexpr const char* kAccumulatedHlmSource = "AccumulatedHlmCalculator";

} // namespace

namespace rb::drillControl {

AccumulatedHlmCalculator::AccumulatedHlmCalculator(zel::events::IEventService* pEventService,
                                                   zel::datapoint::BoolDatapoint& loading,
                                                   zel::datapoint::LongDatapoint& reaming,
                                                   zel::datapoint::FloatDatapoint& holeLength,
                                                   zel::datapoint::FloatDatapoint& total,
                                                   zel::datapoint::FloatDatapoint& reamingTotal,
                                                   zel::datapoint::FloatDatapoint& pilotingTotal)
    : m_loadingDp(loading),
      m_reamingDp(reaming),
      m_holeLengthDp(holeLength),
      m_totalDp(total),
      m_reamingTotalDp(reamingTotal),
      m_pilotingTotalDp(pilotingTotal),
      m_handler(this)
{
    zel::assert::assertNotNull(pEventService, "AccumulatedHlmCalculator::pEventService", __FILE__, __LINE__);
    m_followed.follow(m_loadingDp);
    m_followed.copy(m_reamingDp, m_reamingMode);
    m_followed.follow(m_holeLengthDp);
    m_eventEntry.enter(pEventService, &m_handler);
}

void AccumulatedHlmCalculator::onSystemUp()
{
    m_systemUp = true;
    takeReference();
}

void AccumulatedHlmCalculator::takeReference()
{
    // The totals are reloaded along with the length, so addTo continues from what the items hold
    // now.
    m_lastHoleLength = m_holeLengthDp.get();
    m_total = m_totalDp.get();
    m_reamingTotal = m_reamingTotalDp.get();
    m_pilotingTotal = m_pilotingTotalDp.get();
}

void AccumulatedHlmCalculator::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    // Must come first: it updates m_reamingMode, which has no branch below but decides in add()
    // which total grows.
    m_followed.refresh(datapoint);
    if (&datapoint == &m_loadingDp) {
        const bool loading = m_loadingDp.get();
        // Only the change from loading to not loading takes a new reference. If the length goes
        // from 12.0 to 15.0 while loading, those 3.0 are not added and counting goes on from 15.0.
        if (m_loading && !loading) {
            takeReference();
        }
        m_loading = loading;
    } else if (&datapoint == &m_holeLengthDp) {
        if (!m_systemUp || m_loading) {
            return;
        }
        const float x = m_holeLengthDp.get();
        // Movement counts in both directions: 10.0 to 10.5 and back to 10.25 adds 0.75, if no step
        // exceeds kMaxStep.
        const float d = std::fabs(x - m_lastHoleLength);
        m_lastHoleLength = x;
        // A larger step is a jump: none of it is added, and the next step is measured from the new
        // length.
        if (d > kMaxStep) {
            m_lastHoleLength = m_holeLengthDp.get();
        } else if (d > 0.0F) {
            add(d);
        }
    }
}

void AccumulatedHlmCalculator::addTo(double& total, zel::datapoint::FloatDatapoint& datapoint, double delta)
{
    // The total is summed in double, since a float one loses millimetre
    // steps once it is large; a value written to the item from outside (a
    // reset, a correction) differs from the last sum and becomes the base.
    const float stored = datapoint.get();
    // The sum is narrowed to float for the comparison, because a double sum with finer digits
    // would otherwise differ from the stored value and be thrown away.
    if (stored != static_cast<float>(total)) {
        total = stored;
    }
    total += delta;
    datapoint.set(static_cast<float>(total));
}

void AccumulatedHlmCalculator::add(double delta)
{
    if (m_reamingMode == 0) {
        addTo(m_pilotingTotal, m_pilotingTotalDp, delta);
    } else if (m_reamingMode == 1) {
        addTo(m_reamingTotal, m_reamingTotalDp, delta);
    } else {
        // An unknown mode is reported, yet the step still goes into the overall total below.
        DebugInfo::reportAssertValue(kAccumulatedHlmSource, 92, static_cast<std::int32_t>(m_reamingMode));
    }
    addTo(m_total, m_totalDp, delta);
}

} // namespace rb::drillControl
