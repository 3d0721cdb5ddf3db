// RecordLoader<Record>: the reading statements of one table. The cursor
// over "SELECT * FROM T" is compiled on the first selectFirst and then held;
// every other read compiles a statement of its own for one operation.
// Loading a row reads "RowId" into the row id and each column of the record
// from the result column of exactly its name; a column the result lacks
// leaves its member as it was. Every operation holds the critical section
// "RecordLoader". Failures throw the exceptions of DatabaseExceptions.h.
#ifndef ZELGENERAL_DATASTORAGE_RECORDLOADER_H
#define ZELGENERAL_DATASTORAGE_RECORDLOADER_H

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ZelBasic/CriticalSection.h"
#include "ZelGeneral/datastorage/DatabaseExceptions.h"
#include "ZelGeneral/datastorage/DbTableSchema.h"
#include "ZelGeneral/datastorage/SqlExecution.h"
#include "ZelGeneral/datastorage/StatementResetGuard.h"

namespace zel::datastorage {

template <class Record>
class RecordLoader {
public:
    RecordLoader(ISQL& db, const std::string& table, ISQLStmtFactory& factory)
        : m_db(db), m_factory(factory), m_table(table), m_selectAll("SELECT * FROM " + table),
          m_lock("RecordLoader")
    {
    }

    // The first row of the whole table; the cursor stays on it.
    bool selectFirst(Record& record)
    {
        std::lock_guard<zel::thread::CriticalSection> lock(m_lock);
        if (!m_cursor) {
            m_cursor = SqlExecution::prepare(m_db, m_factory, m_selectAll, "selectFirst");
        }
        m_cursor->reset();
        return stepCursor(record);
    }

    // The next row of the cursor; after the last row the cursor starts
    // again. Without a cursor: DatabaseQueryException.
    bool selectNext(Record& record)
    {
        std::lock_guard<zel::thread::CriticalSection> lock(m_lock);
        if (!m_cursor) {
            throw DatabaseQueryException(__FILE__, __LINE__, "No SQL statement to execute");
        }
        return stepCursor(record);
    }

    // The first row of the select text.
    bool select(Record& record, const std::string& sql)
    {
        std::lock_guard<zel::thread::CriticalSection> lock(m_lock);
        std::shared_ptr<ISQLStmt> statement = SqlExecution::prepare(m_db, m_factory, sql, "select");
        if (!SqlExecution::checkRow(m_db, statement->step())) {
            return false;
        }
        load(*statement, record);
        return true;
    }

    // Empties the list and appends every row of the select text; rows
    // appended before a failure stay.
    std::int32_t select(const std::string& sql, std::vector<Record>& records)
    {
        std::lock_guard<zel::thread::CriticalSection> lock(m_lock);
        records.clear();
        std::shared_ptr<ISQLStmt> statement = SqlExecution::prepare(m_db, m_factory, sql, "select(sql, records)");
        Record working;
        std::int32_t appended = 0;
        while (SqlExecution::checkRow(m_db, statement->step())) {
            load(*statement, working);
            records.push_back(working);
            ++appended;
        }
        return appended;
    }

    std::int32_t count()
    {
        std::lock_guard<zel::thread::CriticalSection> lock(m_lock);
        std::shared_ptr<ISQLStmt> statement =
            SqlExecution::prepare(m_db, m_factory, "SELECT COUNT(*) FROM " + m_table, "count");
        if (!SqlExecution::checkRow(m_db, statement->step())) {
            return 0;
        }
        std::int32_t value = 0;
        statement->get(statement->getColumnIndex("COUNT(*)"), value);
        return value;
    }

    // MIN or MAX of the column; 0 on an empty table.
    std::int64_t executeScalarAggregate(const std::string& column, const std::string& function)
    {
        std::lock_guard<zel::thread::CriticalSection> lock(m_lock);
        const std::string result = function + "(" + column + ")";
        std::shared_ptr<ISQLStmt> statement = SqlExecution::prepare(
            m_db, m_factory, "SELECT " + result + " FROM " + m_table, "executeScalarAggregate");
        if (!SqlExecution::checkRow(m_db, statement->step())) {
            return 0;
        }
        std::int64_t value = 0;
        statement->get(statement->getColumnIndex(result), value);
        return value;
    }

    // Finalizes the cursor; the next selectFirst compiles it again.
    void releaseStatements()
    {
        std::lock_guard<zel::thread::CriticalSection> lock(m_lock);
        m_cursor.reset();
    }

private:
    bool stepCursor(Record& record)
    {
        StatementResetGuard reset(*m_cursor);
        if (!SqlExecution::checkRow(m_db, m_cursor->step())) {
            return false;
        }
        reset.disarm();
        load(*m_cursor, record);
        return true;
    }

    void load(ISQLStmt& statement, Record& record)
    {
        std::int64_t rowId = -1;
        const int rowIdColumn = statement.getColumnIndex("RowId");
        if (rowIdColumn >= 0) {
            statement.get(rowIdColumn, rowId);
        }
        record.setRowId(rowId);
        for (const TypedColumn<Record>& typed : m_schema.getColumns()) {
            const int column = statement.getColumnIndex(typed.getColumn().m_name);
            if (column >= 0) {
                typed.read(statement, column, record);
            }
        }
    }

    DbTableSchema<Record> m_schema;
    ISQL& m_db;
    ISQLStmtFactory& m_factory;
    std::string m_table;
    std::string m_selectAll;
    std::shared_ptr<ISQLStmt> m_cursor;
    zel::thread::CriticalSection m_lock;
};

} // namespace zel::datastorage

#endif
