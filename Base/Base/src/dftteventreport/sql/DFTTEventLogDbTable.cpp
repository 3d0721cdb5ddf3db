/*
 * Wraps the table access of the DFTT event log so that each statement runs under the recovery
 * guard. The constructor has the table created through the same recovery object, and the selects
 * report their row count while the rows stay with the table object.
 */
#include "Base/dftteventreport/sql/DFTTEventLogDbTable.h"

#include <cstdio>

#include "ZelGeneral/datastorage/StatementFactory.h"

namespace zel::dftteventreport::sql {

using Base = zel::datastorage::AbstractTableDAO<DFTTEventLogDbRecord>;

DFTTEventLogDbTable::DFTTEventLogDbTable(zel::datastorage::ISQL* db)
    : AbstractTableDAO(db, kTableName, &zel::datastorage::getStatementFactory()),
      m_recovery(kTableName, "DFTT EventLog")
{
    m_recovery.createInConstructor(*this);
}

void DFTTEventLogDbTable::insert(DFTTEventLogDbRecord& record)
{
    // The call must name Base, since a plain insert would call this method again without end.
    m_recovery.guard(*this, "insert", [&] { Base::insert(record); });
}

void DFTTEventLogDbTable::update(const DFTTEventLogDbRecord& record)
{
    m_recovery.guard(*this, "update", [&] { Base::update(record); });
}

void DFTTEventLogDbTable::deleteRecord(std::int32_t keepCount)
{
    m_recovery.guard(*this, "deleteRecord", [&] { Base::deleteRecord(keepCount); });
}

// Parent 3, child 7, event 12 and a set state give "WHERE ParentModule=3 AND ChildModule=7 AND
// EventId=12 AND State=1". Even with the longest numbers the text stays below 100 characters.
std::string DFTTEventLogDbTable::condition(const DFTTEventEntry& entry)
{
    char text[160];
    std::snprintf(text, sizeof text, "WHERE ParentModule=%d AND ChildModule=%d AND EventId=%d AND State=%d",
                  static_cast<int>(entry.m_parentModule), static_cast<int>(entry.m_childModule),
                  static_cast<int>(entry.m_eventId), entry.m_state ? 1 : 0);
    return text;
}

std::int32_t DFTTEventLogDbTable::select(const DFTTEventEntry& entry)
{
    std::int32_t rows = 0;
    const std::string where = condition(entry);
    const bool done = m_recovery.guard(*this, std::string(kTableName) + "::select", "DFTT::select",
                                       [&] { rows = Base::select(where); });
    // A failed select looks the same to the caller as one without rows.
    return done ? rows : 0;
}

std::int32_t DFTTEventLogDbTable::select()
{
    std::int32_t rows = 0;
    const bool done = m_recovery.guard(*this, "select", [&] { rows = Base::select(""); });
    return done ? rows : 0;
}

} // namespace zel::dftteventreport::sql
