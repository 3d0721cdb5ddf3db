/*
 * Runs the statements of the event log table through a recovery object, which gets the table and
 * the actual base class call as a lambda.
 */
#include "Base/eventreport/sql/EventLogDbTable.h"

#include "ZelGeneral/datastorage/StatementFactory.h"

namespace zel {
namespace eventreport {
namespace sql {

using Base = zel::datastorage::AbstractTableDAO<EventLogDbRecord>;

EventLogDbTable::EventLogDbTable(zel::datastorage::ISQL* db)
    : AbstractTableDAO(db, kTableName, &zel::datastorage::getStatementFactory()),
      m_recovery(kTableName, "EventLog")
{
    m_recovery.createInConstructor(*this);
}

void EventLogDbTable::insert(EventLogDbRecord& record)
{
    m_recovery.guard(*this, "insert", [&] { Base::insert(record); });
}

std::int32_t EventLogDbTable::select(const std::string& condition)
{
    std::int32_t rows = 0;
    // When the guard reports failure the count is given as 0, so a caller cannot tell a failed
    // select from one without matching rows.
    if (!m_recovery.guard(*this, "select", [&] { rows = Base::select(condition); })) {
        return 0;
    }
    return rows;
}

void EventLogDbTable::deleteRecord(std::int32_t keepCount)
{
    m_recovery.guard(*this, "deleteRecord", [&] { Base::deleteRecord(keepCount); });
}

} // namespace sql
} // namespace eventreport
} // namespace zel
