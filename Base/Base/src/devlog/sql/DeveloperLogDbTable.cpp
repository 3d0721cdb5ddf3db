#include "Base/devlog/sql/DeveloperLogDbTable.h"

#include "ZelGeneral/datastorage/StatementFactory.h"

namespace zel {
namespace devlog {
namespace sql {

using DeveloperLogTableBase = zel::datastorage::AbstractTableDAO<DeveloperLogDbRecord>;

DeveloperLogDbTable::DeveloperLogDbTable(zel::datastorage::ISQL* db)
    : AbstractTableDAO(db, kTableName, &zel::datastorage::getStatementFactory()),
      m_recovery(kTableName, "DeveloperLog")
{
    m_recovery.createInConstructor(*this);
}

void DeveloperLogDbTable::insert(DeveloperLogDbRecord& record)
{
    m_recovery.guard(*this, "insert", [&] { DeveloperLogTableBase::insert(record); });
}

std::int32_t DeveloperLogDbTable::select(const std::string& condition)
{
    std::int32_t rows = 0;
    if (!m_recovery.guard(*this, "select", [&] { rows = DeveloperLogTableBase::select(condition); })) {
        return 0;
    }
    return rows;
}

void DeveloperLogDbTable::deleteRecord(std::int32_t keepCount)
{
    m_recovery.guard(*this, "deleteRecord", [&] { DeveloperLogTableBase::deleteRecord(keepCount); });
}

} // namespace sql
} // namespace devlog
} // namespace zel
