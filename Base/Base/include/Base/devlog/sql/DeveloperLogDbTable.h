// DeveloperLogDbTable: the SQL table "DeveloperLogDbTable" of one developer
// log, over DeveloperLogDbRecord, rows in insertion order. The constructor
// creates the table when missing; it, insert, select (every row) and
// deleteRecord with a keep count run in the recovery of the log tables with
// the texts "DeveloperLogDbTable::insert: %s" ..., "DeveloperLog database
// corrupt" (TableRecovery.h). The wrapped operations throw nothing.
#ifndef BASE_DEVLOG_SQL_DEVELOPERLOGDBTABLE_H
#define BASE_DEVLOG_SQL_DEVELOPERLOGDBTABLE_H

#include <cstdint>

#include "Base/devlog/sql/DeveloperLogDbRecord.h"
#include "ZelGeneral/datastorage/AbstractTableDAO.h"
#include "ZelGeneral/datastorage/TableRecovery.h"

namespace zel {
namespace devlog {
namespace sql {

class DeveloperLogDbTable : public zel::datastorage::AbstractTableDAO<DeveloperLogDbRecord> {
public:
    static constexpr const char* kTableName = "DeveloperLogDbTable";

    // The database is not owned.
    explicit DeveloperLogDbTable(zel::datastorage::ISQL* db);

    void insert(DeveloperLogDbRecord& record) override;
    // Every row in the record list; 0 after a failure.
    std::int32_t select(const std::string& condition) override;
    void deleteRecord(std::int32_t keepCount) override;
    using AbstractTableDAO::deleteRecord;
    using AbstractTableDAO::select;

private:
    zel::datastorage::TableRecovery m_recovery;
};

} // namespace sql
} // namespace devlog
} // namespace zel

#endif
