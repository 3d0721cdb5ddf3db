#include "DrillControl/FastTraverseCurrent.h"

#include "RBInterface/RigDataPointIds.h"
#include "ZelGeneral/datapoint/DbDatapointConfig.h"

namespace rb {
namespace drillControl {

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
    m_followed.add({&m_minDp, &m_maxDp});
    if (m_useUpwardsMax) {
        m_maxUpwardsDp = &traverseCurrentPoint(server, DBI_DRI_TRAVERSE_FLOW_MAX_CURRENT_UPWARDS);
        m_followed.follow(*m_maxUpwardsDp);
    }
}

void FastTraverseCurrent::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == &m_minDp) {
        m_minCurrent = m_minDp.get();
    } else if (&datapoint == &m_maxDp) {
        m_maxCurrent = m_maxDp.get();
    } else if (m_maxUpwardsDp != nullptr && &datapoint == m_maxUpwardsDp) {
        m_maxCurrentUpwards = m_maxUpwardsDp->get();
    }
}

} // namespace drillControl
} // namespace rb
