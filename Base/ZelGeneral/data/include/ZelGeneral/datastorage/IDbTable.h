// IDbTable<Record>: the operations of one log table (AbstractTableDAO.h).
// A condition is SQL text that follows the table name (a WHERE clause or
// empty), built only from the system's own column names and numbers.
#ifndef ZELGENERAL_DATASTORAGE_IDBTABLE_H
#define ZELGENERAL_DATASTORAGE_IDBTABLE_H

#include <cstdint>
#include <string>

namespace zel::datastorage {

template <class Record>
class IDbTable {
public:
    virtual ~IDbTable() = default;
    // Creates the table and its indexes when missing.
    virtual void createTable() = 0;
    // Inserts the record and sets its row id.
    virtual void insert(Record& record) = 0;
    // Writes every writable column of the row with the record's row id.
    virtual void update(const Record& record) = 0;
    // Deletes the rows matching the condition, at most limit (0: all).
    virtual void deleteWhere(const std::string& condition, std::int32_t limit) = 0;
    // Keeps the keepCount rows with the highest RowId; 0 deletes every row.
    virtual void deleteRecord(std::int32_t keepCount) = 0;
    // Deletes the row with the record's row id.
    virtual void deleteRecord(const Record& record) = 0;
    virtual bool selectFirst(Record& record) = 0;
    virtual bool selectNext(Record& record) = 0;
    // The first row of the policy's select with the condition.
    virtual bool select(Record& record, const std::string& condition) = 0;
    // Replaces the record list with every row of the policy's select;
    // answers their number.
    virtual std::int32_t select(const std::string& condition) = 0;
    virtual void clearRecords() = 0;
    virtual std::int32_t count() = 0;
    // 0 on an empty table.
    virtual std::int64_t min(const std::string& column) = 0;
    virtual std::int64_t max(const std::string& column) = 0;
};

} // namespace zel::datastorage

#endif
