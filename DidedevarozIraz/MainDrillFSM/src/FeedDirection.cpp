/*
 * Reads the feed direction switch from the database at every call; only the value 1 counts as on.
 */
#include "MainDrillFSM/FeedDirection.h"

#include "RBInterface/RigDataPointIds.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace rb::drillControl {

bool FeedDirection::isDirectionSwitchOn() const
{
    DataBaseAccess db;
    bool ok = false;
    return db.getLong(DataBaseIdent::own(DBI_SW_FEED_DIRECTION), ok) == 1;
}

} // namespace rb::drillControl
