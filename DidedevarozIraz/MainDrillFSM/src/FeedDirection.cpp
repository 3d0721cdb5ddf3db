#include "MainDrillFSM/FeedDirection.h"

#include "RBInterface/RigDataPointIds.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace rb {
namespace drillControl {

bool FeedDirection::isDirectionSwitchOn() const
{
    DataBaseAccess db;
    bool ok = false;
    return db.getLong(DataBaseIdent(DBI_SW_FEED_DIRECTION, DataBaseIdent::kOwnUnitAtConstruction, 0), ok) == 1;
}

} // namespace drillControl
} // namespace rb
