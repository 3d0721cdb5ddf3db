// zel::devlog::DeveloperLogSql: the developer logs in SQL, one
// DeveloperLogDbTable per log (index = log number), each with a capacity.
// A log that is full (its counted entries at the capacity) is first cut to
// its newest 90 % (rounded down; 0 for a capacity of 1 or less), then the
// entry is inserted, so a full log holds between 90 % and 100 % of its
// capacity. The text file lists the rows oldest first, without size limit.
//
// A null table (a log whose table could not be made) takes no entries and
// writes only its header.
#ifndef BASE_DEVLOG_DEVELOPERLOGSQL_H
#define BASE_DEVLOG_DEVELOPERLOGSQL_H

#include "Base/devlog/DeveloperLogBase.h"
#include "Base/devlog/sql/DeveloperLogDbTable.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/datastorage/IDbRecordFormatter.h"

namespace zel::devlog {

class DeveloperLogSql : public DeveloperLogBase {
public:
    // Nothing is owned. Null formatter or writer: AssertNotNullFailure; no
    // table: AssertGreaterFailure; as many capacities as tables, else
    // AssertEqualFailure. Every log is trimmed at once.
    DeveloperLogSql(const ZelVector<sql::DeveloperLogDbTable*>& tables, const ZelVector<long>& capacities,
                    zel::datastorage::IDbRecordFormatter* formatter, IDeveloperLogWriter* writer);

    void clearLog(long logNumber) override;
    long getNumberOfLogs() override;
    long getEntryCount(long logNumber) override;
    bool writeLogToFile(long logNumber, ZelFile* file) override;
    void storeEntry(void* block) override;

    // Cuts the log to its keep count and counts its rows again.
    void trimLog(long logNumber);

private:
    ZelVector<sql::DeveloperLogDbTable*> m_developerLogDbTable;
    ZelVector<long> m_capacities;
    ZelVector<long> m_entryCounts;
    zel::datastorage::IDbRecordFormatter* m_pDbRecordFormatter;
};

} // namespace zel::devlog

#endif
