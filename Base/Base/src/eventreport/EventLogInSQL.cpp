/*
 * Stores the event log in a database table and mirrors it in memory, where index 0 holds the first
 * record read. Entries are read from the mirror only, while adding writes to both. When the mirror
 * is full, the table is cut down and the mirror is filled from it again, which moves the indexes
 * of the entries that stay.
 */
#include "Base/eventreport/EventLogInSQL.h"

#include <algorithm>

#include "Base/eventreport/EntryIds.h"
#include "Base/eventreport/OrderedRange.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ZelString.h"

namespace zel::eventreport {

IEventLog::~IEventLog() = default;

EventLogInSQL::EventLogInSQL(sql::EventLogDbTable& table, std::int32_t capacity)
    : CountedEventLog(capacity),
      m_cache(static_cast<std::size_t>(m_capacity)),
      m_table(table),
      m_firstEntryId(0)
{
    reload();
}

void EventLogInSQL::reload()
{
    m_count = 0;
    // Only nine tenths are kept, so that a full log does not have to be trimmed on every add: with
    // a capacity of 1000, 900 stay and the next 100 adds need no reload.
    const auto keep = static_cast<std::int32_t>(static_cast<double>(m_capacity) * 0.9);
    m_table.deleteRecord(keep);
    if (m_table.select("") > 0) {
        m_firstEntryId = m_table.getRecords().front().m_entryId;
        for (const sql::EventLogDbRecord& record : m_table.getRecords()) {
            // The table may still hold more rows than the cache has slots if the trimming did not
            // succeed.
            if (m_count >= m_capacity) {
                break;
            }
            cacheFromRecord(record);
            // The last cached record decides the next id, so the rows have to come in id order.
            m_nextEntryId = followingEntryId(record.m_entryId);
        }
    }
    m_table.clearRecords();
}

void EventLogInSQL::cacheFromRecord(const sql::EventLogDbRecord& record)
{
    // The caller has to make sure that a slot is free, as the count is raised here without a test.
    EventEntry& entry = m_cache[static_cast<std::size_t>(m_count++)];
    entry.m_entryId = record.m_entryId;
    entry.m_boomNo = record.m_boomNo;
    entry.m_eventId = record.m_eventId;
    entry.m_state = record.m_state != 0;
    entry.m_status.set(ZelStringUC(ZelString(record.m_statusString.c_str())), record.m_stringId,
                       record.m_useStringId != 0);
    entry.m_timeStamp.set(record.m_dayStamp, record.m_mSecStamp);
}

void EventLogInSQL::add(EventEntry entry)
{
    if (m_capacity == 0) {
        return;
    }
    // This must come before the id is taken, because reload sets the next id from the table.
    if (m_count >= m_capacity) {
        reload();
    }
    entry.m_entryId = takeEntryId();
    sql::EventLogDbRecord record;
    record.m_entryId = entry.m_entryId;
    record.m_boomNo = entry.m_boomNo;
    record.m_eventId = entry.m_eventId;
    record.m_state = entry.m_state ? 1 : 0;
    record.m_dayStamp = entry.m_timeStamp.getDays();
    record.m_mSecStamp = entry.m_timeStamp.getMilliseconds();
    record.m_useStringId = entry.m_status.getUseStringId() ? 1 : 0;
    record.m_stringId = entry.m_status.getStringId();
    ZelString text;
    entry.m_status.getText().toUtf8(text);
    record.m_statusString = text.c_str();
    m_table.insert(record);
    // If the reload freed no slot, the entry is in the table only.
    if (m_count < m_capacity) {
        m_cache[static_cast<std::size_t>(m_count++)] = entry;
    }
}

bool EventLogInSQL::getEntry(EventEntry& entry, std::int32_t index)
{
    if (index < 0 || index >= m_count) {
        return false;
    }
    entry = m_cache[static_cast<std::size_t>(index)];
    return true;
}

bool EventLogInSQL::getRange(std::int32_t type, std::int32_t& count, std::int32_t fromId, std::int32_t& start,
                             bool& reverse)
{
    reverse = takeDirection(count);
    const std::int32_t n = m_count;
    if (orderedRange(type, n, count, start)) {
        return true;
    }
    if (type != 3) {
        return false;
    }
    // Here start is directly a cache index, since the cache does not go round like a ring. The id
    // of the first entry ties fromId to that index.
    rangeAroundId(m_firstEntryId, n, fromId, reverse, count, start);
    return true;
}

void EventLogInSQL::clear()
{
    m_table.deleteRecord(0);
    m_count = 0;
    m_firstEntryId = 0;
    m_nextEntryId = 0;
    // After everything is deleted any row left is an error, which is reported; the counters are
    // back at 0 all the same.
    if (m_table.select("") > 0) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "EventLog database corrupt");
    }
    m_table.clearRecords();
}

} // namespace zel::eventreport
