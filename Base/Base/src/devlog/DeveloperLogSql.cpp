#include "Base/devlog/DeveloperLogSql.h"

#include <cstring>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/devlog/DeveloperLogItem.h"
#include "ZelGeneral/file/ZelFile.h"

namespace zel::devlog {

DeveloperLogSql::DeveloperLogSql(const ZelVector<sql::DeveloperLogDbTable*>& tables, const ZelVector<long>& capacities,
                                 zel::datastorage::IDbRecordFormatter* formatter, IDeveloperLogWriter* writer)
    : DeveloperLogBase(writer),
      m_developerLogDbTable(tables),
      m_capacities(capacities),
      m_entryCounts(capacities.getSize(), 0L),
      m_pDbRecordFormatter(formatter)
{
    zel::assert::assertNotNull(formatter, "DeveloperLog::m_pDbRecordFormatter", __FILE__, __LINE__);
    if (m_developerLogDbTable.getSize() <= 0) {
        throw zel::assert::AssertGreaterFailure<long>(__FILE__, __LINE__, "DeveloperLog::m_developerLogDbTable",
                                                      m_developerLogDbTable.getSize(), 0L);
    }
    if (m_capacities.getSize() != m_developerLogDbTable.getSize()) {
        throw zel::assert::AssertEqualFailure<long>(__FILE__, __LINE__, "Different vector length",
                                                    m_capacities.getSize(), m_developerLogDbTable.getSize());
    }
    for (long log = 0; log < m_developerLogDbTable.getSize(); ++log) {
        trimLog(log);
    }
}

long DeveloperLogSql::getNumberOfLogs() { return m_developerLogDbTable.getSize(); }

long DeveloperLogSql::getEntryCount(long logNumber) { return isValidLog(logNumber) ? m_entryCounts[logNumber] : 0; }

void DeveloperLogSql::trimLog(long logNumber)
{
    sql::DeveloperLogDbTable* table = m_developerLogDbTable[logNumber];
    if (table == nullptr) {
        return;
    }
    const long capacity = m_capacities[logNumber];
    const long keep = capacity > 1 ? static_cast<long>(static_cast<double>(capacity) * 0.9) : 0;
    table->deleteRecord(static_cast<std::int32_t>(keep));
    std::int32_t rows = 0;
    try {
        rows = table->count();
    } catch (const zel::datastorage::DatabaseException&) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
    m_entryCounts[logNumber] = rows;
}

void DeveloperLogSql::storeEntry(void* block)
{
    const DeveloperLogItem* item = static_cast<const DeveloperLogItem*>(block);
    const long log = item != nullptr ? item->number : -1;
    if (item == nullptr || !isValidLog(log)) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, log);
    } else if (m_developerLogDbTable[log] != nullptr) {
        if (m_entryCounts[log] >= m_capacities[log]) {
            trimLog(log);
        }
        sql::DeveloperLogDbRecord record;
        record.m_time = static_cast<std::int32_t>(item->tickCount);
        record.m_dateTime.assign(item->dateTime, strnlen(item->dateTime, DeveloperLogItem::kDateTimeSize));
        record.m_info.assign(item->text, strnlen(item->text, DeveloperLogItem::kTextSize));
        m_developerLogDbTable[log]->insert(record);
        ++m_entryCounts[log];
    }
    freeEntryBlock();
}

void DeveloperLogSql::clearLog(long logNumber)
{
    if (!isValidLog(logNumber) || m_developerLogDbTable[logNumber] == nullptr) {
        return;
    }
    m_developerLogDbTable[logNumber]->clearRecords();
    m_developerLogDbTable[logNumber]->deleteRecord(0);
}

bool DeveloperLogSql::writeLogToFile(long logNumber, ZelFile* file)
{
    if (file == nullptr || !isValidLog(logNumber) || !file->open(ZelText::TextWrite)) {
        return false;
    }
    writeHeader(logNumber, file);
    bool result = true;
    sql::DeveloperLogDbTable* table = m_developerLogDbTable[logNumber];
    if (table != nullptr && table->select("") > 0) {
        ZelString line;
        for (const sql::DeveloperLogDbRecord& record : table->getRecords()) {
            m_pDbRecordFormatter->format(record, line);
            if (!m_pDeveloperLogWriter->writeLine(file, line)) {
                result = false;
                break;
            }
        }
        table->clearRecords();
    }
    file->close();
    return result;
}

} // namespace zel::devlog
