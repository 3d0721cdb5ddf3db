// BaseLocalDbTable: the local base items, ids -100000 to -100142, which
// live only on the own module (configFlags 2, most of them without a name):
// the load/save unit selections and the values the load/save dialogues
// read, the console's test items, the language selection. The rows are data
// (data/BaseLocalDbTable.csv); the default of CON_SEL_MOD (-100080) is the
// running program's module number, set when the row is built.
//
// BaseLoadSaveMap registers, in the load/save process map, the storage
// units selected by LDBI_LOAD_SAVE_UNIT, LDBI_LS_DRILLDATA_UNIT and
// LDBI_LS_AUTOSAVE_DRILL_UNIT (module types 1, 0, 6) and the twelve
// load/save kinds with their worker processes: the database dump process
// (kinds -16 and -17) and the log copy process (the other ten).
//
// A program asks for both with its local-items switch; the control program
// leaves it off.
#ifndef BASE_ITEMS_BASELOCALDBTABLE_H
#define BASE_ITEMS_BASELOCALDBTABLE_H

#include <cstddef>
#include <cstdint>

#include "Base/items/DbItemRow.h"

class IDataBaseTable;
class LoadSaveProcessMap;

class BaseLocalDbTable {
public:
    static constexpr std::int32_t kConsoleModuleSelection = -100080;

    // Into the program's DataBaseTable.
    BaseLocalDbTable();
    explicit BaseLocalDbTable(IDataBaseTable& table);
};

class BaseLoadSaveMap {
public:
    static constexpr std::int32_t LDBI_LOAD_SAVE_UNIT = -100007;
    static constexpr std::int32_t LDBI_LS_DRILLDATA_UNIT = -100013;
    static constexpr std::int32_t LDBI_LS_AUTOSAVE_DRILL_UNIT = -100017;

    // Into the program's LoadSaveProcessMap.
    BaseLoadSaveMap();
    explicit BaseLoadSaveMap(LoadSaveProcessMap& map);
};

// The first step of the database start: with the local-items switch on, the
// registrations, then the local items (each entered once per process); in
// every case the system log gets DBI_GLOBAL_SYSTEM_LOG_GROUP (-367) and
// DBI_GLOBAL_SYSTEM_LOG_WRITE (-368) as its switches.
void enterLocalBaseItems(bool localItemsSwitch);

const DbItemRow* getBaseLocalDbRows(std::size_t& count);

#endif
