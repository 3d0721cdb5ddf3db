#include "Base/assertlog/AssertLogSql.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/file/ZelFile.h"

namespace zel::assertlog {

AssertLogSql::AssertLogSql(sql::AssertLogDbTable* table, IAssertLogWriter* writer, long capacity, TickSource ticks)
    : AssertLogCommon(ticks), m_pAssertLogDbTable(table), m_pAssertLogWriter(writer), m_capacity(capacity), m_count(0)
{
    zel::assert::assertNotNull(table, "AssertLog::m_pAssertLogDbTable", __FILE__, __LINE__);
    zel::assert::assertNotNull(writer, "AssertLog::m_pAssertLogWriter", __FILE__, __LINE__);
    trimLog();
}

void AssertLogSql::trimLog()
{
    const long keep = m_capacity > 1 ? static_cast<long>(static_cast<double>(m_capacity) * 0.9) : 0;
    m_pAssertLogDbTable->deleteRecord(static_cast<std::int32_t>(keep));
    try {
        m_count = m_pAssertLogDbTable->count();
    } catch (const zel::datastorage::DatabaseException&) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
}

void AssertLogSql::storeItem(const AssertLogItem& item, bool announce)
{
    if (m_count >= m_capacity) {
        trimLog();
    }
    zel::datastorage::ISQL& db = m_pAssertLogDbTable->getDatabase();
    db.beginTransaction();
    sql::AssertLogDbRecord record;
    record.m_time = item.m_time.c_str();
    record.m_file = item.m_file.c_str();
    record.m_line = item.m_line;
    m_pAssertLogDbTable->insert(record);
    ++m_count;
    if (announce) {
        AssertLogCommon::announce(item);
    }
    db.commitTransaction();
    expireRecent();
}

void AssertLogSql::clearLog()
{
    m_pAssertLogDbTable->clearRecords();
    m_pAssertLogDbTable->deleteRecord(0);
}

bool AssertLogSql::writeLogToFile(ZelFile& file)
{
    if (!file.open(ZelText::TextWrite)) {
        return false;
    }
    long size = writeHeader(file);
    bool result = true;
    if (m_pAssertLogDbTable->select("") > 0) {
        ZelString line;
        for (const sql::AssertLogDbRecord& record : m_pAssertLogDbTable->getRecords()) {
            m_pAssertLogDbTable->getRecordFormatter()->format(record, line);
            size += line.getLength() + 2;
            if (size > kMaxFileSize) {
                break;
            }
            if (!m_pAssertLogWriter->writeLine(file, line)) {
                result = false;
                break;
            }
        }
        m_pAssertLogDbTable->clearRecords();
    }
    file.close();
    return result;
}

} // namespace zel::assertlog
