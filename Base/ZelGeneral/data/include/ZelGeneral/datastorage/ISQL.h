// ISQL: one connection to an SQL database. The statement primitives pass
// SQLite statement handles and result codes through unchanged; columns count
// from 0 and bind positions from 1. Callers (the statements of ISQLStmt and
// the table layer) turn result codes into their own reactions.
//
// Values always travel as bound parameters; SQL text handed to exec and
// prepare is built by the program from its own table and column names.
#ifndef ZELGENERAL_DATASTORAGE_ISQL_H
#define ZELGENERAL_DATASTORAGE_ISQL_H

#include <cstdint>
#include <string>
#include <vector>

struct sqlite3_stmt;

namespace zel::datastorage {

using ByteVector = std::vector<std::uint8_t>;

class ISQL {
public:
    // Runs the SQL text without a row callback; the result code.
    virtual int exec(const char* sql) = 0;
    // "BEGIN", "COMMIT" (both report a failure) and "ROLLBACK".
    virtual bool beginTransaction() = 0;
    virtual bool commitTransaction() = 0;
    virtual bool rollbackTransaction() = 0;
    virtual std::int64_t getLastInsertRowId() = 0;
    virtual std::string getErrorMessage() = 0;
    // Recreates the database (a damaged file): closes it, moves the file to
    // "<path>.backup" (keepBackup) or deletes it, and opens it anew.
    virtual bool reopen(bool keepBackup) = 0;

    virtual int prepare(const std::string& sql, sqlite3_stmt** statement) = 0;
    virtual int step(sqlite3_stmt* statement) = 0;
    virtual int reset(sqlite3_stmt* statement) = 0;
    virtual int finalize(sqlite3_stmt* statement) = 0;

    virtual int bindNull(sqlite3_stmt* statement, int position) = 0;
    virtual int bindInt(sqlite3_stmt* statement, int position, std::int32_t value) = 0;
    virtual int bindInt64(sqlite3_stmt* statement, int position, std::int64_t value) = 0;
    virtual int bindDouble(sqlite3_stmt* statement, int position, double value) = 0;
    // The bytes are copied; an empty vector binds a zero-length blob.
    virtual int bindBlob(sqlite3_stmt* statement, int position, const ByteVector& value) = 0;
    // The text is copied.
    virtual int bindText(sqlite3_stmt* statement, int position, const std::string& value) = 0;

    virtual std::int32_t columnInt(sqlite3_stmt* statement, int column) = 0;
    virtual std::int64_t columnInt64(sqlite3_stmt* statement, int column) = 0;
    virtual double columnDouble(sqlite3_stmt* statement, int column) = 0;
    // Empty for a NULL column.
    virtual std::string columnText(sqlite3_stmt* statement, int column) = 0;
    virtual ByteVector columnBlob(sqlite3_stmt* statement, int column) = 0;
    virtual int columnCount(sqlite3_stmt* statement) = 0;
    virtual int columnBytes(sqlite3_stmt* statement, int column) = 0;
    // SQLite's type code; kColumnTypeNull for NULL.
    virtual int columnType(sqlite3_stmt* statement, int column) = 0;
    // The column's name; an empty text when there is none.
    virtual const char* columnName(sqlite3_stmt* statement, int column) = 0;

    virtual ~ISQL();

    static constexpr int kColumnTypeNull = 5;
};

} // namespace zel::datastorage

#endif
