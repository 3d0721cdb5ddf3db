/*
 * Registers the local database items and the load/save set-up, each from a constructor that fills
 * a table handed to it or the shared instance. enterLocalBaseItems is the entry point: it creates
 * both objects through Singleton when the switch is on, and sets the system log items in either
 * case.
 */
#include "Base/items/BaseLocalDbTable.h"

#include <vector>

#include "Base/process/DumpProcessIds.h"
#include "Base/process/LoadSaveProcessMap.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/console/SystemLog.h"
#include "ZelGeneral/database/DataBaseTable.h"

namespace {

constexpr std::int32_t kSystemLogGroupItem = -367;
constexpr std::int32_t kSystemLogWriteItem = -368;

// One process list: its code and mode, whether the database dump or the log copy processes serve
// it, and the second item id of its data.
struct Kind {
    std::int32_t code;
    std::int32_t mode;
    bool database;
    std::int32_t secondItem;
};

} // namespace

BaseLocalDbTable::BaseLocalDbTable() : BaseLocalDbTable(*DataBaseTable::instance()) {}

BaseLocalDbTable::BaseLocalDbTable(IDataBaseTable& table)
{
    std::size_t count = 0;
    const DbItemRow* rows = getBaseLocalDbRows(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The row is copied because its default is replaced at run time: the module selection
        // starts with the number of the module this runs on.
        DbItemRow row = rows[i];
        if (row.id == kConsoleModuleSelection) {
            row.defaultValue = currentModuleNumber();
        }
        table.addItem(row.toTableItem());
    }
}

BaseLoadSaveMap::BaseLoadSaveMap() : BaseLoadSaveMap(*LoadSaveProcessMap::instance()) {}

BaseLoadSaveMap::BaseLoadSaveMap(LoadSaveProcessMap& map)
{
    ZelVector<long> types(3);
    types[0] = 1;
    types[1] = 0;
    types[2] = 6;
    for (std::int32_t item : {LDBI_LOAD_SAVE_UNIT, LDBI_LS_DRILLDATA_UNIT, LDBI_LS_AUTOSAVE_DRILL_UNIT}) {
        map.addStorageUnit(DataBaseIdent::own(item), types);
    }
    const Kind kinds[] = {{-16, 1, true, -1},      {-17, 0, true, -1},      {-12, 1, false, -1},
                          {-8, 2, false, -1},      {-13, 1, false, -1},     {-9, 2, false, -1},
                          {-15, 1, false, -100009}, {-11, 2, false, -100009}, {-14, 1, false, -100008},
                          {-10, 2, false, -100008}, {-27, 1, false, -1},     {-43, 1, false, -1}};
    const DataBaseIdent selector = DataBaseIdent::own(LDBI_LOAD_SAVE_UNIT);
    const std::int32_t ownIndex = currentModuleIndex();
    for (const Kind& kind : kinds) {
        map.addProcessList(kind.code, selector, kind.mode);
        // The database dump process or the log copy process on a display,
        // a boom module and the CCI.
        const DumpProcessIds& ids = kind.database ? dumpprocess::kDatabase : dumpprocess::kLogCopy;
        const std::int32_t processes[3] = {ids.display, ids.boom, ids.cci};
        for (int unit = 0; unit < 3; ++unit) {
            LoadSaveDbData data;
            // Only the display entry, unit 0, carries this module's index; boom and CCI are
            // entered with 0.
            data.process = ProcessIdent(processes[unit], 0, unit == 0 ? ownIndex : 0);
            // Code -16 gets -1 for both items, code -15 gets -100010 and -100009.
            data.firstItemId = kind.database ? -1 : -100010;
            data.secondItemId = kind.secondItem;
            map.addDbData(kind.code, data);
        }
    }
}

void enterLocalBaseItems(bool localItemsSwitch)
{
    // Creating the objects does the registration, so the returned instances are not needed.
    if (localItemsSwitch) {
        Singleton<BaseLoadSaveMap>::getInstance();
        Singleton<BaseLocalDbTable>::getInstance();
    }
    setSystemLogItems(kSystemLogGroupItem, kSystemLogWriteItem);
}
