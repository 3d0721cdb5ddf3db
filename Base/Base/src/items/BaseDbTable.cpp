/*
 * Adds the base item rows to the given table, or by default to the DataBaseTable instance.
 */
#include "Base/items/BaseDbTable.h"

#include "ZelGeneral/database/DataBaseTable.h"

BaseDbTable::BaseDbTable() : BaseDbTable(*DataBaseTable::instance()) {}

BaseDbTable::BaseDbTable(IDataBaseTable& table)
{
    std::size_t count = 0;
    const DbItemRow* rows = getBaseDbRows(count);
    addDbItemRows(rows, count, table);
}
