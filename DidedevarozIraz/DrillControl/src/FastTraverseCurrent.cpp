#include "DrillControl/FastTraverseCurrent.h"

#include "RBInterface/RigDataPointIds.h"
#include "ZelGeneral/datapoint/DbDatapointConfig.h"

namespace rb::drillControl {

namespace {

zel::datapoint::LongDatapoint& traverseCurrentPoint(zel::datapoint::IDatapointServer& server, std::int32_t itemId)
{
    return server.getLongDatapoint(
        zel::datapoint::DbDatapointConfig(DataBaseIdent::own(itemId)));
}

} // namespace

FastTraverseCurrent::FastTraverseCurrent(bool useUpwardsMax, zel::datapoint::IDatapointServer& server)
    : m_useUpwardsMax(useUpwardsMax),
      m_minDp(traverseCurrentPoint(server, DBI_DRI_TRAVERSE_FLOW_MIN_CURRENT)),
      m_maxDp(traverseCurrentPoint(server, DBI_DRI_TRAVERSE_FLOW_MAX_CURRENT))
{
    m_followed.copy(m_minDp, m_minCurrent);
    m_followed.copy(m_maxDp, m_maxCurrent);
    if (m_useUpwardsMax) {
        m_maxUpwardsDp = &traverseCurrentPoint(server, DBI_DRI_TRAVERSE_FLOW_MAX_CURRENT_UPWARDS);
        m_followed.copy(*m_maxUpwardsDp, m_maxCurrentUpwards);
    }
}

void FastTraverseCurrent::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_followed.refresh(datapoint);
}

} // namespace rb::drillControl
