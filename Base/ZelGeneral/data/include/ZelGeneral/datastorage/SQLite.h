// SQLite: one SQLite 3 connection, a file database or ":memory:".
//
// Open modes (read-write and create in every case):
//   0 (and any value other than 1 to 4)  SQLite's default threading and cache
//   1  no connection mutex, private cache
//   2  no connection mutex, shared cache
//   3  full connection mutex, private cache
//   4  full connection mutex, shared cache
// A connection is used by one thread at a time unless opened in mode 3 or 4.
//
// Failures of the primitives are their result codes; transactions, pragmas
// and opening report failed checks (source "SQLite") and answer false.
//
// A file database tells the file shell's data-disk error (FSH_noteWrite) how
// its writes end: a statement or exec that meets a full or failing disk
// (SQLITE_FULL, SQLITE_IOERR) makes it pending; a writing statement that
// ends with its changes committed, and a commit, clear it.
#ifndef ZELGENERAL_DATASTORAGE_SQLITE_H
#define ZELGENERAL_DATASTORAGE_SQLITE_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/datastorage/ISQL.h"

struct sqlite3;

namespace zel::datastorage::sqlite {

class SQLite : public ISQL {
public:
    static constexpr const char* kInMemoryPath = ":memory:";

    // Opens at once (see open); a failure is reported and leaves the object
    // without a usable connection.
    SQLite(const char* path, bool exclusive, std::int32_t openMode, bool foreignKeys);
    // Closes the connection; a failing close is reported.
    ~SQLite() override;
    SQLite(const SQLite&) = delete;
    SQLite& operator=(const SQLite&) = delete;

    // Sets up the temporary folder once per process (SQLiteTemporaryFolder),
    // stores path and flags and opens the connection; then runs
    // "PRAGMA locking_mode=EXCLUSIVE" with exclusive and
    // "PRAGMA foreign_keys = true" with foreignKeys, whose failures are
    // reported without changing the result.
    bool open(const char* path, bool exclusive, std::int32_t openMode, bool foreignKeys);
    bool isOpen() const { return m_connection != nullptr; }
    const ZelString& getPath() const { return m_path; }

    int exec(const char* sql) override;
    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;
    std::int64_t getLastInsertRowId() override;
    std::string getErrorMessage() override;
    bool reopen(bool keepBackup) override;

    int prepare(const std::string& sql, sqlite3_stmt** statement) override;
    int step(sqlite3_stmt* statement) override;
    int reset(sqlite3_stmt* statement) override;
    int finalize(sqlite3_stmt* statement) override;

    int bindNull(sqlite3_stmt* statement, int position) override;
    int bindInt(sqlite3_stmt* statement, int position, std::int32_t value) override;
    int bindInt64(sqlite3_stmt* statement, int position, std::int64_t value) override;
    int bindDouble(sqlite3_stmt* statement, int position, double value) override;
    int bindBlob(sqlite3_stmt* statement, int position, const ByteVector& value) override;
    int bindText(sqlite3_stmt* statement, int position, const std::string& value) override;

    std::int32_t columnInt(sqlite3_stmt* statement, int column) override;
    std::int64_t columnInt64(sqlite3_stmt* statement, int column) override;
    double columnDouble(sqlite3_stmt* statement, int column) override;
    std::string columnText(sqlite3_stmt* statement, int column) override;
    ByteVector columnBlob(sqlite3_stmt* statement, int column) override;
    int columnCount(sqlite3_stmt* statement) override;
    int columnBytes(sqlite3_stmt* statement, int column) override;
    int columnType(sqlite3_stmt* statement, int column) override;
    const char* columnName(sqlite3_stmt* statement, int column) override;

private:
    void close();
    int runPragma(const char* statement);
    // See the header's opening; committed: the changes are in the file.
    void noteDiskWrite(int result, bool committed);

    sqlite3* m_connection;
    ZelString m_path;
    bool m_exclusive;
    std::int32_t m_openMode;
    bool m_foreignKeys;
};

} // namespace zel::datastorage::sqlite

#endif
