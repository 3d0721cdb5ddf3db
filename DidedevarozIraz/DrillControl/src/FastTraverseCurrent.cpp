/*
 * Keeps the minimum and maximum fast traverse currents as plain members, refreshed from the unit's
 * datapoints whenever one of them changes.
 */
#include "DrillControl/FastTraverseCurrent.h"

#include "DrillControl/OwnUnitItems.h"
#include "RBInterface/RigDataPointIds.h"

namespace rb::drillControl {

FastTraverseCurrent::FastTraverseCurrent(bool useUpwardsMax, zel::datapoint::IDatapointServer& server)
    : m_useUpwardsMax(useUpwardsMax),
      m_minDp(OwnUnitItems(server).longPoint(DBI_DRI_TRAVERSE_FLOW_MIN_CURRENT)),
      m_maxDp(OwnUnitItems(server).longPoint(DBI_DRI_TRAVERSE_FLOW_MAX_CURRENT))
{
    m_followed.copy(m_minDp, m_minCurrent);
    m_followed.copy(m_maxDp, m_maxCurrent);
    // The upwards maximum is looked up and followed only on request; otherwise its datapoint
    // pointer is not assigned here and must not be relied on.
    if (m_useUpwardsMax) {
        m_maxUpwardsDp = &OwnUnitItems(server).longPoint(DBI_DRI_TRAVERSE_FLOW_MAX_CURRENT_UPWARDS);
        m_followed.copy(*m_maxUpwardsDp, m_maxCurrentUpwards);
    }
}

void FastTraverseCurrent::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_followed.refresh(datapoint);
}

} // namespace rb::drillControl
