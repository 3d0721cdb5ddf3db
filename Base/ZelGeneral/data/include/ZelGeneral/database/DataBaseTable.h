// DataBaseTable: the program's table of database item definitions. The
// start-up registers the module-local storage places, the item catalogs add
// their rows, and the databases then create one item instance per row:
//
//     DataBaseTable::instance()->addModuleLocalPlace(1);
//     DataBaseTable::instance()->addItem(DataBaseTableItem(-33, "DBI_...", ...));
//
// Rows are kept as copies in insertion order. The table takes no lock: it is
// filled during the single-threaded start-up and only read afterwards.
// Failed checks name the source DataBaseTable.
#ifndef ZELGENERAL_DATABASE_DATABASETABLE_H
#define ZELGENERAL_DATABASE_DATABASETABLE_H

#include <cstdint>

#include "Hw/OsShell.h"
#include "ZelBasic/ZelList.h"
#include "ZelGeneral/database/IDataBaseTable.h"

class DataBaseTable : public IDataBaseTable {
public:
    // The program's table, created on first use under the singleton lock and
    // never destroyed.
    static DataBaseTable* instance();

    // A table of its own, empty. The OS shell (not owned; null takes the
    // process-wide one) names the disk folders for dumpToFile.
    explicit DataBaseTable(zel::hw::IOsShell* osShell = nullptr);
    DataBaseTable(const DataBaseTable&) = delete;
    DataBaseTable& operator=(const DataBaseTable&) = delete;

    bool getMinValue(const std::int32_t& id, double& value) override;
    bool getMaxValue(const std::int32_t& id, double& value) override;
    // Prints "DataBaseTableItem::getMaxSerializeSize : %ld". Reading stops at
    // a row the stream does not hold whole (failed check, false); the rows
    // read until then stay.
    bool serialize(ZelText& stream, bool store) override;
    bool dump(ZelText& out) override;
    void dumpToFile() override;
    bool getItemType(const std::int32_t& id, std::int32_t& type) override;
    std::int32_t getCheckSum() override;
    std::int32_t getItemCount() override;
    std::int32_t getNvElementCount() override;
    bool findId(const ZelString& name, std::int32_t& id) override;
    bool getName(const std::int32_t& id, ZelString& name) override;
    const ZelList<DataBaseTableItem>& getItems() override { return m_items; }
    void addItem(const DataBaseTableItem& row) override;
    bool isModuleLocalItem(const DataBaseIdent& key) override;
    void addModuleLocalPlace(std::int32_t storagePlace) override;

    // A copy of the row with that id; false when there is none.
    bool findItem(std::int32_t id, DataBaseTableItem& row) const;
    // Unknown id: failed check, false.
    bool getItemNumberOfItems(std::int32_t id, std::int32_t& numberOfItems) const;

private:
    const DataBaseTableItem* find(std::int32_t id) const;
    // The field of the row with that id into out. An unknown id: false,
    // with a failed check with the id on missingLine unless that is 0.
    template <class Field, class Out>
    bool readField(std::int32_t id, Field DataBaseTableItem::*field, Out& out, std::int32_t missingLine = 0) const;

    ZelList<DataBaseTableItem> m_items;
    ZelList<std::int32_t> m_moduleLocalPlaces;
    ZelList<std::int32_t> m_moduleLocalIds;
    zel::hw::IOsShell* m_osShell;
};

#endif
