// EventLogDbTable: the SQL table of the event report, "EventLogDbTable",
// over EventLogDbRecord (LogDbTable.h): the recovery's texts are
// "EventLogDbTable::insert: %s" ..., "EventLog database corrupt"; a damaged
// database file is moved to "<file>.backup" and the table made again on a
// new one. A second failure while the table is made on a new database
// leaves the constructor.
#ifndef BASE_EVENTREPORT_SQL_EVENTLOGDBTABLE_H
#define BASE_EVENTREPORT_SQL_EVENTLOGDBTABLE_H

#include "Base/LogDbTable.h"
#include "Base/eventreport/sql/EventLogDbRecord.h"

namespace zel::eventreport::sql {

class EventLogDbTable : public LogDbTable<EventLogDbRecord> {
public:
    static constexpr const char* kTableName = "EventLogDbTable";

    explicit EventLogDbTable(zel::datastorage::ISQL* db) : LogDbTable(db, kTableName, "EventLog") {}
};

} // namespace zel::eventreport::sql

#endif
