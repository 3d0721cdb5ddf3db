// EventLogInSQL: the event report in the SQL table EventLogDbTable, with
// the entries cached in memory: cache index i holds the entry with id
// m_firstEntryId + i. One row is inserted per entry; when the cache is
// full the table is cut to its floor(capacity x 0.9) newest rows and the
// cache reloaded from them (242 of 269). A failed insert keeps the entry in
// the cache. The next entry id follows the newest row's (EntryIds.h). Used from the event log process's thread only.
#ifndef BASE_EVENTREPORT_EVENTLOGINSQL_H
#define BASE_EVENTREPORT_EVENTLOGINSQL_H

#include <cstdint>
#include <vector>

#include "Base/eventreport/CountedEventLog.h"
#include "Base/eventreport/sql/EventLogDbTable.h"

namespace zel::eventreport {

class EventLogInSQL : public CountedEventLog {
public:
    // The table is not owned; the cache is loaded from it.
    EventLogInSQL(sql::EventLogDbTable& table, std::int32_t capacity);

    void add(EventEntry entry) override;
    bool getEntry(EventEntry& entry, std::int32_t index) override;
    bool getRange(std::int32_t type, std::int32_t& count, std::int32_t fromId, std::int32_t& start,
                  bool& reverse) override;
    // Deletes every row; rows still found afterwards report
    // "EventLog database corrupt".
    void clear() override;

private:
    void reload();
    void cacheFromRecord(const sql::EventLogDbRecord& record);

    std::vector<EventEntry> m_cache;
    sql::EventLogDbTable& m_table;
    std::int32_t m_firstEntryId;
};

} // namespace zel::eventreport

#endif
