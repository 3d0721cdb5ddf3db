/*
 * Fills the database table with the simulator's fixed items and the process map with its
 * processes. The items are added by the constructor of a singleton, so the first call of
 * instance() creates them. In the start-up, initHelvik makes the items first and adds the process
 * entries later, after the base console commands have been started.
 */
#include "HelvikBase/SimulatorBaseItems.h"

#include "Base/process/BaseProcessMap.h"
#include "Base/process/BaseProcessMapTable.h"
#include "Gui/ConsoleCommandEdit.h"
#include "ZelBasic/ModuleNumbers.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/DataBaseTableItem.h"
#include "ZelGeneral/process/ProcessMap.h"

namespace {

// The values go to DataBaseTableItem unchanged. Row -100011, for example, makes an item that
// starts at 10 and is limited to 0 to 1000.
struct SimulatorBaseItemRow {
    std::int32_t id;
    std::int32_t type;
    double minValue;
    double defaultValue;
    double maxValue;
};

// Each default must lie within its row's limits, as 120 does within 0 to 300 for -100080. The
// start-up hands -100141 and -100142 to the system log by number, so these ids must agree with its
// constants.
constexpr SimulatorBaseItemRow kSimulatorBaseItemRows[] = {
    {-100000, 2, 0, 0, 0},
    {-100001, 0, -1000000, 0, 1000000},
    {-100002, 0, -1000000, 0, 1000000},
    {-100003, 0, -1000000, 0, 1000000},
    {-100004, 0, 0, 0, 7},
    {-100010, 0, 0, 0, 1000},
    {-100008, 0, 0, 0, 10},
    {-100009, 0, 0, 0, 1},
    {-100007, 0, 0, 0, 2.1},
    {-100011, 0, 0, 10, 1000},
    {-100012, 0, -2147483648.0, 0, 2147483647.0},
    {-100020, 0, 0, 0, 300},
    {-100080, 0, 0, 120, 300},
    {-100102, 0, 0, 0, 2},
    {-110062, 2, 0, 0, 1},
    {-100141, 2, 0, 0, 1},
    {-100142, 2, 0, 0, 1},
    {-100110, 0, 0, 0, 5000},
};

// The start-up gives 10035 to the FBD context and 10036 to 10038 to the log services, so a change
// of these ids must be made in both places.
constexpr std::int32_t kSimulatorProcessIds[] = {10031, 10029, 10030, 10032, 10033,
                                                 10034, 10035, 10036, 10037, 10038};
constexpr std::int32_t kSimulatorItemMemType = 1;
constexpr std::int32_t kSimulatorItemPlace = 7;

} // namespace

SimulatorBaseItems* SimulatorBaseItems::instance() { return Singleton<SimulatorBaseItems>::getInstance(); }

SimulatorBaseItems::SimulatorBaseItems()
{
    // Each row becomes an item of one element. The singleton runs this once, so no id is added
    // twice from here.
    DataBaseTable* table = DataBaseTable::instance();
    for (const SimulatorBaseItemRow& row : kSimulatorBaseItemRows) {
        table->addItem(DataBaseTableItem(row.id, "", row.type, kSimulatorItemMemType, kSimulatorItemPlace, 1,
                                         row.minValue, row.defaultValue, row.maxValue, 0, nullptr, -1));
    }
}

void addSimulatorProcessEntries()
{
    ProcessMap* map = ProcessMap::instance();
    for (std::int32_t id : kSimulatorProcessIds) {
        map->add(ProcessMapEntry(id, controlunit::kSimulatorType, nullptr));
    }
    // The console page's commander: the base GUI aid process of the
    // simulator's module type, as the base process map names it.
    std::size_t count = 0;
    const BaseProcessFamily* families = getBaseProcessFamilies(count);
    for (std::size_t i = 0; i < count; ++i) {
        const BaseProcessFamily& family = families[i];
        // startServices later creates a BaseAidProcess under this same logical number.
        if (family.logicalNumber != ConsoleCommandEdit::kLocalCommander) {
            continue;
        }
        // The variants of a family run parallel to kBaseProcessModuleTypes, so the index that
        // matches the simulator's type there also picks the variant to add.
        for (int variant = 0; variant < BaseProcessFamily::kVariants; ++variant) {
            if (kBaseProcessModuleTypes[variant] == controlunit::kSimulatorType) {
                addBaseProcess(*map, family, variant);
            }
        }
    }
}
