/*
 * Tells whether the lever is centred, using the number in DBI_ALLOC_BY_OP_NO as index into the
 * DBI_LEV_OP_IS_CENTERED vector.
 */
#include "MainDrillFSM/LeverStatus.h"

#include "Base/items/BaseDbTable.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelGeneral/datapoint/DbDatapointConfig.h"

namespace ruDedu {

namespace {

constexpr std::int32_t kLeverStatusPlaces = 3;

} // namespace

LeverStatus::LeverStatus(zel::datapoint::IDatapointServer& server)
    : m_dpLevOpIsCentered(server.getBoolVectorDatapoint(
          zel::datapoint::DbVectorDatapointConfig(DBI_LEV_OP_IS_CENTERED, DataBaseIdent::kOwnUnitAtConstruction))),
      m_dpAllocByOpNo(server.getLongDatapoint(zel::datapoint::DbDatapointConfig(
          DataBaseIdent::own(BaseDbTable::DBI_ALLOC_BY_OP_NO))))
{
}

bool LeverStatus::isCentered()
{
    const std::int32_t place = m_dpAllocByOpNo.get();
    // These two numbers have no element and count as centred; any other number outside 0 to 2,
    // such as 3 or -3, counts as not centred.
    if (place == -1 || place == -2) {
        return true;
    }
    if (place < 0 || place >= kLeverStatusPlaces) {
        return false;
    }
    return m_dpLevOpIsCentered.getElement(place).get();
}

} // namespace ruDedu
