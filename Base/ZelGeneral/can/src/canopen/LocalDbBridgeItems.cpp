#include "ZelGeneral/canopen/LocalDbBridgeItems.h"

#include "ZelGeneral/canopen/ICanOpenClientDictionary.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/database/IDataBaseTable.h"

namespace zel::can_open {

namespace {

constexpr std::uint16_t kFunctionBlockIndex = 0x2010;
constexpr std::int32_t kFunctionBlockServerModuleItem = -110070;

struct FunctionBlockEntry {
    bool download;
    std::uint16_t net;
    std::uint8_t subIndex;
    std::int32_t dataItemId;
    std::int32_t controlItemId;
};

const FunctionBlockEntry kFunctionBlockEntries[] = {
    {true, 0, 0, -110071, -110072},  {true, 1, 0, -110073, -110074},  {false, 0, 1, -110075, -110076},
    {false, 1, 1, -110077, -110078}, {false, 0, 2, -110079, -110080}, {false, 1, 2, -110081, -110082},
};

} // namespace

DataBaseTableItem makeLocalDbBridgeTableItem(const LocalDbBridgeItemRow& row, std::int32_t storagePlace,
                                             std::int32_t accessControl)
{
    if (row.type == DB_KIND_STRING) {
        return DataBaseTableItem(row.id, row.name, row.memType, storagePlace, row.count, ZelString(""),
                                 kLocalDbBridgeConfigFlags, accessControl);
    }
    return DataBaseTableItem(row.id, row.name, row.type, row.memType, storagePlace, row.count, row.minValue,
                             row.defaultValue, row.maxValue, kLocalDbBridgeConfigFlags, nullptr, accessControl);
}

void addLocalDbBridgeItems(IDataBaseTable& table, std::int32_t storagePlace, std::int32_t accessControl)
{
    std::size_t count = 0;
    const LocalDbBridgeItemRow* rows = getLocalDbBridgeItems(count);
    for (std::size_t i = 0; i < count; ++i) {
        table.addItem(makeLocalDbBridgeTableItem(rows[i], storagePlace, accessControl));
    }
}

void addIoFunctionBlockClientEntries(ICanOpenClientDictionary& dictionary)
{
    for (const FunctionBlockEntry& row : kFunctionBlockEntries) {
        CanOpenClientDictionaryItem entry(kSdoBlock, row.net, kFunctionBlockIndex, row.subIndex,
                                          kFunctionBlockServerModuleItem, ZelString(""), row.dataItemId,
                                          row.controlItemId);
        entry.setSizeIndicated(true);
        entry.setUseCrc(true);
        if (row.download) {
            dictionary.addDownloadEntry(entry);
        } else {
            dictionary.addUploadEntry(entry);
        }
    }
}

} // namespace zel::can_open
