#include "DrillControl/DrillDirection.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/datapoint/DatapointSubscription.h"

namespace rb {
namespace drillControl {

DrillDirection::DrillDirection(zel::datapoint::LongDatapoint& reamingOn, zel::datapoint::BoolDatapoint& upwards,
                               zel::datapoint::BoolDatapoint& downreaming)
    : m_reamingOnDp(reamingOn),
      m_upwardsDp(upwards),
      m_downreamingDp(downreaming),
      m_reamingOn(reamingOn.get()),
      m_upwards(upwards.get()),
      m_downreaming(downreaming.get())
{
    m_reamingOnDp.subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    m_upwardsDp.subscribe(zel::datapoint::DatapointSubscription(false, true, this));
    m_downreamingDp.subscribe(zel::datapoint::DatapointSubscription(false, true, this));
}

DrillDirection::~DrillDirection()
{
    m_reamingOnDp.unsubscribe(this);
    m_upwardsDp.unsubscribe(this);
    m_downreamingDp.unsubscribe(this);
}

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
    if (m_reamingOn != 1) {
        ZEL_REPORT_ASSERT_VALUE(m_reamingOn);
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
    ZEL_REPORT_ASSERT_VALUE(m_reamingOn);
    return false;
}

bool DrillDirection::isHoleLengthIncreasing() const
{
    if (m_downreaming || m_upwards) {
        return true;
    }
    if (m_reamingOn == 0 || m_reamingOn == 1) {
        return m_reamingOn == 0;
    }
    ZEL_REPORT_ASSERT_VALUE(m_reamingOn);
    return false;
}

void DrillDirection::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == &m_reamingOnDp) {
        m_reamingOn = m_reamingOnDp.get();
    } else if (&datapoint == &m_upwardsDp) {
        m_upwards = m_upwardsDp.get();
    } else if (&datapoint == &m_downreamingDp) {
        m_downreaming = m_downreamingDp.get();
    }
}

} // namespace drillControl
} // namespace rb
