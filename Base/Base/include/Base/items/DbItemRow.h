// DbItemRow: one row of a generated item table (data/*.csv, see
// cmake/GenerateDbItemTable.cmake), turned into the DataBaseTableItem that
// the item constructors build for its kind and added to an item table.
#ifndef BASE_ITEMS_DBITEMROW_H
#define BASE_ITEMS_DBITEMROW_H

#include <cstddef>
#include <cstdint>

class DataBaseTableItem;
class IDataBaseTable;

struct DbItemRow {
    std::int32_t id;
    const char* name;
    // Value kind 0..7; 3 and 4 are the 8-bit and 16-bit texts.
    std::int32_t type;
    std::int32_t memType;
    std::int32_t storagePlace;
    // The element count, or the maximum length of a text row.
    std::int32_t elements;
    double minValue;
    double maxValue;
    double defaultValue;
    const char* defaultText;
    std::int32_t configFlags;
    std::int32_t accessControl;

    DataBaseTableItem toTableItem() const;
};

// Adds the rows in order, each through a temporary item.
void addDbItemRows(const DbItemRow* rows, std::size_t count, IDataBaseTable& table);

#endif
