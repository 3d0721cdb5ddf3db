// IDataBaseTable: the process-wide table of database item definitions, in
// the order of its operations. Lookups are by id over the rows in insertion
// order; an unknown id is answered with false (and, where noted, a failed
// check). DataBaseTable implements it.
#ifndef ZELGENERAL_DATABASE_IDATABASETABLE_H
#define ZELGENERAL_DATABASE_IDATABASETABLE_H

#include <cstdint>

#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/database/DataBaseTableItem.h"

class ZelText;
struct DataBaseIdent;

class IDataBaseTable {
public:
    // Unknown id: failed check, false.
    virtual bool getMinValue(const std::int32_t& id, double& value) = 0;
    virtual bool getMaxValue(const std::int32_t& id, double& value) = 0;
    // Writes (store) or reads the whole table: the row count as 4 bytes,
    // then every row. Reading replaces the rows; the module-local ids are
    // kept as they are.
    virtual bool serialize(ZelText& stream, bool store) = 0;
    // The header line and one line per row.
    virtual bool dump(ZelText& out) = 0;
    // dump into "DbTable.txt" on disk 2; nothing when it cannot be opened.
    virtual void dumpToFile() = 0;
    // Unknown id: false, no report.
    virtual bool getItemType(const std::int32_t& id, std::int32_t& type) = 0;
    // A sum over the definitions (not over names and access bits), so that
    // a changed definition set is recognised.
    virtual std::int32_t getCheckSum() = 0;
    virtual std::int32_t getItemCount() = 0;
    // The elements of the rows kept in NV-RAM (memType 0).
    virtual std::int32_t getNvElementCount() = 0;
    // The first row whose name equals the text exactly.
    virtual bool findId(const ZelString& name, std::int32_t& id) = 0;
    virtual bool getName(const std::int32_t& id, ZelString& name) = 0;
    virtual const ZelList<DataBaseTableItem>& getItems() = 0;
    // Appends a copy; a row with id -1 is refused (failed check). The id of
    // a row whose storage place is registered as module-local becomes a
    // module-local id.
    virtual void addItem(const DataBaseTableItem& row) = 0;
    virtual bool isModuleLocalItem(const DataBaseIdent& key) = 0;
    // Only rows added afterwards are marked.
    virtual void addModuleLocalPlace(std::int32_t storagePlace) = 0;

    virtual ~IDataBaseTable() = default;
};

#endif
