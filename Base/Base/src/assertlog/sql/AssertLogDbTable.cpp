#include "Base/assertlog/sql/AssertLogDbTable.h"

#include <cstdio>
#include <vector>

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/datastorage/StatementFactory.h"

namespace zel::assertlog {

ZelString AssertLogDbRecordFormatter::formatLine(const char* time, const char* file, std::int32_t line)
{
    const int length = std::snprintf(nullptr, 0, "%s %s line %d", time, file, static_cast<int>(line));
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%s %s line %d", time, file, static_cast<int>(line));
    return ZelString(text.data());
}

ZelString& AssertLogDbRecordFormatter::format(const zel::datastorage::IDbRecord& record, ZelString& out)
{
    const sql::AssertLogDbRecord* row = dynamic_cast<const sql::AssertLogDbRecord*>(&record);
    out = row != nullptr ? formatLine(row->m_time.c_str(), row->m_file.c_str(), row->m_line) : ZelString("");
    return out;
}

namespace sql {

using AssertLogTableBase =
    zel::datastorage::AbstractTableDAO<AssertLogDbRecord, SelectReverseNoLimitPolicy<AssertLogDbRecord>>;

AssertLogDbTable::AssertLogDbTable(zel::datastorage::ISQL* db, AssertLogDbRecordFormatter* formatter)
    : AbstractTableDAO(db, kTableName, &zel::datastorage::getStatementFactory()),
      m_pRecordFormatter(formatter),
      m_recovery(kTableName, "AssertLog")
{
    zel::assert::assertNotNull(formatter, "AssertLogDbTable::m_pRecordFormatter", __FILE__, __LINE__);
    m_recovery.createInConstructor(*this);
}

void AssertLogDbTable::insert(AssertLogDbRecord& record)
{
    m_recovery.guard(*this, "insert", [&] { AssertLogTableBase::insert(record); });
}

std::int32_t AssertLogDbTable::select(const std::string& condition)
{
    std::int32_t rows = 0;
    if (!m_recovery.guard(*this, "select", [&] { rows = AssertLogTableBase::select(condition); })) {
        return 0;
    }
    return rows;
}

void AssertLogDbTable::deleteRecord(std::int32_t keepCount)
{
    m_recovery.guard(*this, "deleteRecord", [&] { AssertLogTableBase::deleteRecord(keepCount); });
}

} // namespace sql
} // namespace zel::assertlog
