// EventLogDbTable: the SQL table of the event report, "EventLogDbTable",
// over EventLogDbRecord. The constructor creates the table when missing;
// it, insert, select (every row) and deleteRecord with a keep count run in
// the recovery of the log tables with the texts "EventLogDbTable::insert: %s"
// ..., "EventLog database corrupt" (TableRecovery.h): a damaged database
// file is moved to "<file>.backup" and the table made again on a new one.
// The wrapped operations throw nothing.
#ifndef BASE_EVENTREPORT_SQL_EVENTLOGDBTABLE_H
#define BASE_EVENTREPORT_SQL_EVENTLOGDBTABLE_H

#include <cstdint>

#include "Base/eventreport/sql/EventLogDbRecord.h"
#include "ZelGeneral/datastorage/AbstractTableDAO.h"
#include "ZelGeneral/datastorage/TableRecovery.h"

namespace zel {
namespace eventreport {
namespace sql {

class EventLogDbTable : public zel::datastorage::AbstractTableDAO<EventLogDbRecord> {
public:
    static constexpr const char* kTableName = "EventLogDbTable";

    // The database is not owned. A second failure while the table is made
    // on a new database leaves the constructor.
    explicit EventLogDbTable(zel::datastorage::ISQL* db);

    void insert(EventLogDbRecord& record) override;
    // Every row in the record list; 0 after a failure.
    std::int32_t select(const std::string& condition) override;
    void deleteRecord(std::int32_t keepCount) override;
    using AbstractTableDAO::deleteRecord;
    using AbstractTableDAO::select;

private:
    zel::datastorage::TableRecovery m_recovery;
};

} // namespace sql
} // namespace eventreport
} // namespace zel

#endif
