/*
 * Keeps the event entries of one log kind as rows of a database table and turns rows back into
 * entries. A query leaves its rows in the record buffer of m_table, where store and readAll pick
 * them up, so the methods that work on them empty the buffer when done. count is the exception: it
 * leaves the buffer filled, and readAll builds on that.
 */
#include "Base/dftteventreport/DFTTEventLogInSQL.h"

#include "ZelBasic/DebugInfo.h"

namespace zel::dftteventreport {

IDFTTEventLog::~IDFTTEventLog() = default;

DFTTEventLogInSQL::DFTTEventLogInSQL(sql::DFTTEventLogDbTable& table, std::int32_t logKind)
    : m_table(table), m_logKind(logKind)
{
}

void DFTTEventLogInSQL::store(const DFTTEventEntry& entry)
{
    sql::DFTTEventLogDbRecord record;
    record.m_entryId = entry.m_entryId;
    record.m_parentModule = entry.m_parentModule;
    record.m_childModule = entry.m_childModule;
    record.m_eventId = entry.m_eventId;
    record.m_state = entry.m_state ? 1 : 0;
    record.m_counter = entry.m_counter;
    record.m_firstDayStamp = entry.m_firstTime.getDays();
    record.m_firstMSecStamp = entry.m_firstTime.getMilliseconds();
    record.m_latestDayStamp = entry.m_latestTime.getDays();
    record.m_latestMSecStamp = entry.m_latestTime.getMilliseconds();
    // A select that finds nothing means a new entry. Otherwise the row id of the first match is
    // carried over, which ties the update to the row already stored.
    if (m_table.select(entry) == 0) {
        m_table.insert(record);
    } else {
        record.setRowId(m_table.getRecords().front().getRowId());
        m_table.update(record);
    }
    m_table.clearRecords();
}

bool DFTTEventLogInSQL::readEntry(DFTTEventEntry&, std::int32_t)
{
    return false;
}

std::vector<DFTTEventEntry> DFTTEventLogInSQL::readAll()
{
    std::vector<DFTTEventEntry> entries;
    if (count() > 0) {
        for (const sql::DFTTEventLogDbRecord& record : m_table.getRecords()) {
            DFTTEventEntry entry;
            entry.m_entryId = record.m_entryId;
            entry.m_parentModule = record.m_parentModule;
            entry.m_childModule = record.m_childModule;
            entry.m_eventId = record.m_eventId;
            entry.m_state = record.m_state != 0;
            entry.m_counter = record.m_counter;
            entry.m_firstTime.set(record.m_firstDayStamp, record.m_firstMSecStamp);
            entry.m_latestTime.set(record.m_latestDayStamp, record.m_latestMSecStamp);
            // The row does not hold the kind, so it is filled in from the log being read.
            entry.m_logKind = m_logKind;
            entries.push_back(entry);
        }
    }
    m_table.clearRecords();
    return entries;
}

// Queries the table anew at each call and leaves the rows found in m_table, so a caller has to
// clear them afterwards.
std::int32_t DFTTEventLogInSQL::count()
{
    return m_table.select();
}

void DFTTEventLogInSQL::clear()
{
    m_table.deleteRecord(0);
    // No row may be left after the deletion. This count also refills the buffer if rows are found,
    // hence the clearing below.
    if (count() > 0) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "EventLog database corrupt");
    }
    m_table.clearRecords();
}

} // namespace zel::dftteventreport
