/*
 * Derives the drilling direction and the hole's growth from three datapoints. Downreaming takes
 * precedence over upwards, and the reaming value decides when neither is set.
 */
#include "DrillControl/DrillDirection.h"

#include "ZelBasic/DebugInfo.h"

namespace rb::drillControl {

DrillDirection::DrillDirection(zel::datapoint::LongDatapoint& reamingOn, zel::datapoint::BoolDatapoint& upwards,
                               zel::datapoint::BoolDatapoint& downreaming)
    : m_reamingOnDp(reamingOn),
      m_upwardsDp(upwards),
      m_downreamingDp(downreaming),
      m_reamingOn(reamingOn.get()),
      m_upwards(upwards.get()),
      m_downreaming(downreaming.get())
{
    m_followed.copy(m_reamingOnDp, m_reamingOn);
    m_followed.copy(m_upwardsDp, m_upwards);
    m_followed.copy(m_downreamingDp, m_downreaming);
}

// Feed direction 1 matches drilling down and 2 drilling up; other values give false.
bool DrillDirection::isFeedAdvancing() const
{
    return (m_feedDirection == 1 && isDrillingDownwards()) || (m_feedDirection == 2 && isDrillingUpwards());
}

bool DrillDirection::isDrillingDownwards() const
{
    if (m_downreaming) {
        return true;
    }
    if (m_upwards) {
        return false;
    }
    if (m_reamingOn == 0) {
        return true;
    }
    // A value other than 0 or 1 is reported yet still answers false, as in the strict upward test,
    // so 2 is neither downwards nor strictly upwards.
    if (m_reamingOn != 1) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, m_reamingOn);
    }
    return false;
}

bool DrillDirection::isDrillingUpwardsStrict() const
{
    if (m_downreaming) {
        return false;
    }
    if (m_upwards) {
        return true;
    }
    if (m_reamingOn == 0 || m_reamingOn == 1) {
        return m_reamingOn == 1;
    }
    DebugInfo::reportAssertValue(__FILE__, __LINE__, m_reamingOn);
    return false;
}

// Differs from the direction tests: drilling upwards lengthens the hole, whereas plain reaming,
// with value 1 and both flags off, does not.
bool DrillDirection::isHoleLengthIncreasing() const
{
    if (m_downreaming || m_upwards) {
        return true;
    }
    if (m_reamingOn == 0 || m_reamingOn == 1) {
        return m_reamingOn == 0;
    }
    DebugInfo::reportAssertValue(__FILE__, __LINE__, m_reamingOn);
    return false;
}

void DrillDirection::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_followed.refresh(datapoint);
}

} // namespace rb::drillControl
