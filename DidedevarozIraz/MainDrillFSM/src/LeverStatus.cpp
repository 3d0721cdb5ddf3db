#include "MainDrillFSM/LeverStatus.h"

#include "RBInterface/RigDataPointIds.h"
#include "ZelGeneral/datapoint/DbDatapointConfig.h"

namespace ruDedu {

namespace {

// The base item DBI_ALLOC_BY_OP_NO: the operator place holding the levers.
constexpr std::int32_t kLeverStatusAllocByOpNo = -29;
constexpr std::int32_t kLeverStatusPlaces = 3;

} // namespace

LeverStatus::LeverStatus(zel::datapoint::IDatapointServer& server)
    : m_dpLevOpIsCentered(server.getBoolVectorDatapoint(
          zel::datapoint::DbVectorDatapointConfig(DBI_LEV_OP_IS_CENTERED, DataBaseIdent::kOwnUnitAtConstruction))),
      m_dpAllocByOpNo(server.getLongDatapoint(zel::datapoint::DbDatapointConfig(
          DataBaseIdent::own(kLeverStatusAllocByOpNo))))
{
}

bool LeverStatus::isCentered()
{
    const std::int32_t place = m_dpAllocByOpNo.get();
    if (place == -1 || place == -2) {
        return true;
    }
    if (place < 0 || place >= kLeverStatusPlaces) {
        return false;
    }
    return m_dpLevOpIsCentered.getElement(place).get();
}

} // namespace ruDedu
