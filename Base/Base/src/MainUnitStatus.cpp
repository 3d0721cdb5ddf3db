#include "Base/MainUnitStatus.h"

#include "Base/items/BaseDbTable.h"

void MainUnitStatus::update(std::int32_t ownIndex, DataBaseAccess db)
{
    int error = 0;
    db.getDWord(DataBaseIdent(BaseDbTable::DBI_MU_STATUS_STATUS, 0, ownIndex), m_status, error);
    db.getWord(DataBaseIdent(BaseDbTable::DBI_MU_STATUS_LAYOUT_ID, 0, ownIndex), m_layoutId, error);
}
