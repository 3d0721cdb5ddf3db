// zel::assertlog::AssertLogSql: the assert log in the SQL table
// AssertLogDbTable (the in-memory "Base-Asserts.db" in the system). A full
// log (the counted rows at the capacity) is first cut to its newest 90 %;
// each assert is stored in one transaction with its announcement. The text
// file lists the asserts newest first and stops before the line that would
// take the file past 500000 bytes.
#ifndef BASE_ASSERTLOG_ASSERTLOGSQL_H
#define BASE_ASSERTLOG_ASSERTLOGSQL_H

#include "Base/assertlog/AssertLogCommon.h"
#include "Base/assertlog/sql/AssertLogDbTable.h"

namespace zel::assertlog {

class AssertLogSql : public AssertLogCommon {
public:
    static constexpr long kMaxFileSize = 500000;

    // Neither table nor writer is owned; null: AssertNotNullFailure.
    AssertLogSql(sql::AssertLogDbTable* table, IAssertLogWriter* writer, long capacity, TickSource ticks = nullptr);

    void storeItem(const AssertLogItem& item, bool announce) override;
    void clearLog() override;
    bool writeLogToFile(ZelFile& file) override;

    void trimLog();
    long getCount() const { return m_count; }

private:
    sql::AssertLogDbTable* m_pAssertLogDbTable;
    IAssertLogWriter* m_pAssertLogWriter;
    long m_capacity;
    long m_count;
};

} // namespace zel::assertlog

#endif
