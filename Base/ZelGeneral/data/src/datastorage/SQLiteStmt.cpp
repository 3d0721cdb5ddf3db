#include "ZelGeneral/datastorage/SQLiteStmt.h"

#include <utility>

#include <sqlite3.h>

#include "ZelBasic/Singleton.h"

namespace zel::datastorage {

ISQLStmt::~ISQLStmt() = default;
ISQLStmtFactory::~ISQLStmtFactory() = default;

namespace sqlite {

namespace {

// Maps a result code to the statement's answers; a file that is no
// database is as damaged as a corrupt one, so that the caller recreates it.
int mapResult(int code)
{
    switch (code & 0xFF) {
    case SQLITE_OK:
        return ISQLStmt::kOk;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return ISQLStmt::kCorrupt;
    case SQLITE_ROW:
        return ISQLStmt::kRow;
    case SQLITE_DONE:
        return ISQLStmt::kDone;
    default:
        return ISQLStmt::kFailed;
    }
}

} // namespace

SQLiteStmt::SQLiteStmt(ISQL& connection, const std::string& sql)
    : m_connection(&connection), m_sql(sql), m_statement(nullptr)
{
}

SQLiteStmt::~SQLiteStmt()
{
    m_connection->finalize(m_statement);
}

int SQLiteStmt::prepare()
{
    m_connection->finalize(m_statement);
    m_statement = nullptr;
    const int result = mapResult(m_connection->prepare(m_sql, &m_statement));
    return result == kOk || result == kCorrupt ? result : kFailed;
}

int SQLiteStmt::reset()
{
    return m_connection->reset(m_statement);
}

int SQLiteStmt::step()
{
    return mapResult(m_connection->step(m_statement));
}

int SQLiteStmt::bind(int position, const std::optional<std::uint8_t>& value)
{
    return value ? bind(position, *value) : m_connection->bindNull(m_statement, position);
}

int SQLiteStmt::bind(int position, std::uint8_t value)
{
    return m_connection->bindInt(m_statement, position, value);
}

int SQLiteStmt::bind(int position, const std::optional<bool>& value)
{
    return value ? bind(position, *value) : m_connection->bindNull(m_statement, position);
}

int SQLiteStmt::bind(int position, bool value)
{
    return m_connection->bindInt(m_statement, position, value ? 1 : 0);
}

int SQLiteStmt::bind(int position, const std::optional<ByteVector>& value)
{
    return value ? bind(position, *value) : m_connection->bindNull(m_statement, position);
}

int SQLiteStmt::bind(int position, const ByteVector& value)
{
    return m_connection->bindBlob(m_statement, position, value);
}

int SQLiteStmt::bind(int position, const std::optional<std::string>& value)
{
    return value ? bind(position, *value) : m_connection->bindNull(m_statement, position);
}

int SQLiteStmt::bind(int position, const std::string& value)
{
    return m_connection->bindText(m_statement, position, value);
}

int SQLiteStmt::bind(int position, const std::optional<std::int64_t>& value)
{
    return value ? bind(position, *value) : m_connection->bindNull(m_statement, position);
}

int SQLiteStmt::bind(int position, std::int64_t value)
{
    return m_connection->bindInt64(m_statement, position, value);
}

int SQLiteStmt::bind(int position, const std::optional<std::int32_t>& value)
{
    return value ? bind(position, *value) : m_connection->bindNull(m_statement, position);
}

int SQLiteStmt::bind(int position, std::int32_t value)
{
    return m_connection->bindInt(m_statement, position, value);
}

int SQLiteStmt::bind(int position, double value)
{
    return m_connection->bindDouble(m_statement, position, value);
}

int SQLiteStmt::getColumnIndex(const std::string& name)
{
    const int count = m_connection->columnCount(m_statement);
    for (int column = 0; column < count; ++column) {
        if (name == m_connection->columnName(m_statement, column)) {
            return column;
        }
    }
    return -1;
}

bool SQLiteStmt::isNull(int column)
{
    return m_connection->columnType(m_statement, column) == ISQL::kColumnTypeNull;
}

template <class T>
void SQLiteStmt::getOptional(int column, std::optional<T>& out)
{
    if (isNull(column)) {
        out.reset();
        return;
    }
    T value{};
    get(column, value);
    out = std::move(value);
}

void SQLiteStmt::get(int column, std::optional<std::uint8_t>& out)
{
    getOptional(column, out);
}

void SQLiteStmt::get(int column, std::uint8_t& out)
{
    out = static_cast<std::uint8_t>(m_connection->columnInt(m_statement, column));
}

void SQLiteStmt::get(int column, std::optional<bool>& out)
{
    getOptional(column, out);
}

void SQLiteStmt::get(int column, bool& out)
{
    out = m_connection->columnInt(m_statement, column) != 0;
}

void SQLiteStmt::get(int column, std::optional<ByteVector>& out)
{
    getOptional(column, out);
}

void SQLiteStmt::get(int column, ByteVector& out)
{
    out = m_connection->columnBlob(m_statement, column);
}

void SQLiteStmt::get(int column, std::optional<std::int64_t>& out)
{
    getOptional(column, out);
}

void SQLiteStmt::get(int column, std::optional<std::string>& out)
{
    getOptional(column, out);
}

void SQLiteStmt::get(int column, std::string& out)
{
    out = m_connection->columnText(m_statement, column);
}

void SQLiteStmt::get(int column, double& out)
{
    out = m_connection->columnDouble(m_statement, column);
}

void SQLiteStmt::get(int column, std::int64_t& out)
{
    out = m_connection->columnInt64(m_statement, column);
}

void SQLiteStmt::get(int column, std::optional<std::int32_t>& out)
{
    getOptional(column, out);
}

void SQLiteStmt::get(int column, std::int32_t& out)
{
    out = m_connection->columnInt(m_statement, column);
}

SQLiteStmtFactory* SQLiteStmtFactory::instance()
{
    return Singleton<SQLiteStmtFactory>::getInstance();
}

std::shared_ptr<ISQLStmt> SQLiteStmtFactory::create(ISQL& connection, const std::string& sql)
{
    return std::shared_ptr<ISQLStmt>(new SQLiteStmt(connection, sql));
}

} // namespace sqlite
} // namespace zel::datastorage
