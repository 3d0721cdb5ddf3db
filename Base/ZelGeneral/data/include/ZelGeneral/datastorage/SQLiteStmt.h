// SQLiteStmt: an ISQLStmt over the statement primitives of an ISQL
// connection (not owned). Statements come from the framework's small-object
// pool. SQLiteStmtFactory creates them.
#ifndef ZELGENERAL_DATASTORAGE_SQLITESTMT_H
#define ZELGENERAL_DATASTORAGE_SQLITESTMT_H

#include <memory>
#include <optional>
#include <string>

#include "ZelBasic/SmallObject.h"
#include "ZelGeneral/datastorage/ISQLStmt.h"
#include "ZelGeneral/datastorage/ISQLStmtFactory.h"

namespace zel::datastorage::sqlite {

class SQLiteStmt : public ISQLStmt, public zel::memory::SmallObject<128> {
public:
    SQLiteStmt(ISQL& connection, const std::string& sql);
    // The connection finalizes the handle (also one never prepared).
    ~SQLiteStmt() override;
    SQLiteStmt(const SQLiteStmt&) = delete;
    SQLiteStmt& operator=(const SQLiteStmt&) = delete;

    // kOk, kCorrupt (also for a file that is no database at all) or kFailed.
    int prepare() override;
    int reset() override;
    // kOk, kCorrupt, kRow, kDone or kFailed.
    int step() override;

    using ISQLStmt::bind;
    int bind(int position, const std::optional<std::uint8_t>& value) override;
    int bind(int position, std::uint8_t value) override;
    int bind(int position, const std::optional<bool>& value) override;
    int bind(int position, bool value) override;
    int bind(int position, const std::optional<ByteVector>& value) override;
    int bind(int position, const ByteVector& value) override;
    int bind(int position, const std::optional<std::string>& value) override;
    int bind(int position, const std::string& value) override;
    int bind(int position, const std::optional<std::int64_t>& value) override;
    int bind(int position, std::int64_t value) override;
    int bind(int position, const std::optional<std::int32_t>& value) override;
    int bind(int position, std::int32_t value) override;
    int bind(int position, double value) override;

    int getColumnIndex(const std::string& name) override;

    void get(int column, std::optional<std::uint8_t>& out) override;
    void get(int column, std::uint8_t& out) override;
    void get(int column, std::optional<bool>& out) override;
    void get(int column, bool& out) override;
    void get(int column, std::optional<ByteVector>& out) override;
    void get(int column, ByteVector& out) override;
    void get(int column, std::optional<std::int64_t>& out) override;
    void get(int column, std::optional<std::string>& out) override;
    void get(int column, std::string& out) override;
    void get(int column, double& out) override;
    void get(int column, std::int64_t& out) override;
    void get(int column, std::optional<std::int32_t>& out) override;
    void get(int column, std::int32_t& out) override;

private:
    bool isNull(int column);
    // A null column resets out; another is read as the value's own type.
    template <class T>
    void getOptional(int column, std::optional<T>& out);

    ISQL* m_connection;
    std::string m_sql;
    sqlite3_stmt* m_statement;
};

class SQLiteStmtFactory : public ISQLStmtFactory {
public:
    // The process-wide factory, created on first use under the singleton
    // mutex.
    static SQLiteStmtFactory* instance();

    std::shared_ptr<ISQLStmt> create(ISQL& connection, const std::string& sql) override;
};

} // namespace zel::datastorage::sqlite

#endif
