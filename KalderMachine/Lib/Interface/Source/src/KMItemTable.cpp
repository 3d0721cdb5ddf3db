/*
 * Walks the generated rows once and adds each as a table item, passing over the engine-dependent
 * rows unless the configuration reports engine type 2.
 */
#include "KMInterface/KMItemTable.h"

#include "KMConfiguration/IKMConfiguration.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/DataBaseTableItem.h"

KMItemTable::KMItemTable(const kalder::IKMConfiguration& configuration)
    : KMItemTable(configuration, *DataBaseTable::instance())
{
}

KMItemTable::KMItemTable(const kalder::IKMConfiguration& configuration, IDataBaseTable& table)
{
    std::size_t count = 0;
    const KMItemRow* rows = getKMItemRows(count);
    // The engine type is asked once, before the first row that depends on it.
    bool engineAsked = false;
    bool engineType2 = false;
    for (std::size_t i = 0; i < count; ++i) {
        if (rows[i].engineType2Only) {
            if (!engineAsked) {
                engineType2 = configuration.getDieselEngineType() == 2;
                engineAsked = true;
            }
            // Skipping leaves the order of the other rows as it is; without the 12 flagged rows,
            // 669 of the 681 are added.
            if (!engineType2) {
                continue;
            }
        }
        table.addItem(rows[i].row.toTableItem());
    }
}
