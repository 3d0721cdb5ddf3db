// LogDbTable<Record>: the SQL table of a system log over its record type,
// rows in insertion order. The constructor creates the table when missing;
// it, insert, select (every row) and deleteRecord with a keep count run in
// the recovery of the log tables under the table's name and log word, with
// the texts "<table>::insert: %s" ..., "<log> database corrupt"
// (TableRecovery.h). The wrapped operations throw nothing.
#ifndef BASE_LOGDBTABLE_H
#define BASE_LOGDBTABLE_H

#include <cstdint>
#include <string>

#include "ZelGeneral/datastorage/AbstractTableDAO.h"
#include "ZelGeneral/datastorage/StatementFactory.h"
#include "ZelGeneral/datastorage/TableRecovery.h"

template <class Record>
class LogDbTable : public zel::datastorage::AbstractTableDAO<Record> {
    using Table = zel::datastorage::AbstractTableDAO<Record>;

public:
    // The database is not owned.
    LogDbTable(zel::datastorage::ISQL* db, const char* tableName, const char* logWord)
        : Table(db, tableName, &zel::datastorage::getStatementFactory()), m_recovery(tableName, logWord)
    {
        m_recovery.createInConstructor(*this);
    }

    void insert(Record& record) override
    {
        m_recovery.guard(*this, "insert", [&] { Table::insert(record); });
    }
    // Every row in the record list; 0 after a failure.
    std::int32_t select(const std::string& condition) override
    {
        std::int32_t rows = 0;
        if (!m_recovery.guard(*this, "select", [&] { rows = Table::select(condition); })) {
            return 0;
        }
        return rows;
    }
    void deleteRecord(std::int32_t keepCount) override
    {
        m_recovery.guard(*this, "deleteRecord", [&] { Table::deleteRecord(keepCount); });
    }
    using Table::deleteRecord;
    using Table::select;

private:
    zel::datastorage::TableRecovery m_recovery;
};

#endif
