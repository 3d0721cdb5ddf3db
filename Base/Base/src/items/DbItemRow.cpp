/*
 * Turns constant item rows into DataBaseTableItem objects and adds them to a table in row order.
 * The type of the row picks the constructor: text, UC text or number.
 */
#include "Base/items/DbItemRow.h"

#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelStringUC.h"
#include "ZelGeneral/database/DataBaseTableItem.h"
#include "ZelGeneral/database/IDataBaseTable.h"

namespace {

constexpr std::int32_t kText = 3;
constexpr std::int32_t kTextUC = 4;

} // namespace

DataBaseTableItem DbItemRow::toTableItem() const
{
    // The two text types take their default from defaultText; minValue, defaultValue and maxValue
    // of such a row are ignored. Every other type uses these three and ignores defaultText.
    if (type == kText) {
        return DataBaseTableItem(id, name, memType, storagePlace, elements, ZelString(defaultText), configFlags,
                                 accessControl);
    }
    if (type == kTextUC) {
        return DataBaseTableItem(id, name, memType, storagePlace, elements, ZelStringUC(ZelString(defaultText)),
                                 configFlags, accessControl);
    }
    return DataBaseTableItem(id, name, type, memType, storagePlace, elements, minValue, defaultValue, maxValue,
                             configFlags, nullptr, accessControl);
}

void addDbItemRows(const DbItemRow* rows, std::size_t count, IDataBaseTable& table)
{
    for (std::size_t i = 0; i < count; ++i) {
        table.addItem(rows[i].toTableItem());
    }
}
