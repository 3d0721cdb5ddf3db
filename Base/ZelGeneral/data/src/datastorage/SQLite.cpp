/*
 * Wraps one SQLite connection and the statement calls made on it. open stores path and settings,
 * and reopen uses them again after moving or deleting the file. Callers keep the statement handles
 * and take them through prepare, bind, step and finalize. exec, step and commitTransaction pass
 * their outcome to noteDiskWrite, which tells the file layer about full disks, I/O errors and
 * committed writes. m_connection is null while no database is open.
 */
#include "ZelGeneral/datastorage/SQLite.h"

#include <sqlite3.h>

#include <cerrno>
#include <string>

#include "Hw/file_shell.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/datastorage/SQLiteFolders.h"

namespace zel::datastorage::sqlite {

namespace {

constexpr const char* kSQLiteSource = "SQLite";
constexpr int kCreateReadWrite = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;

// Modes 1 and 2 leave out the connection mutex, 3 and 4 use it; odd modes have a private cache,
// even ones a shared cache. 0 can't be a real flag set here, so open takes it as the sign to call
// plain sqlite3_open.
int openFlags(std::int32_t mode)
{
    switch (mode) {
    case 1:
        return kCreateReadWrite | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_PRIVATECACHE;
    case 2:
        return kCreateReadWrite | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_SHAREDCACHE;
    case 3:
        return kCreateReadWrite | SQLITE_OPEN_FULLMUTEX | SQLITE_OPEN_PRIVATECACHE;
    case 4:
        return kCreateReadWrite | SQLITE_OPEN_FULLMUTEX | SQLITE_OPEN_SHAREDCACHE;
    default:
        return 0;
    }
}

} // namespace

// m_connection must be null before open runs, because open calls close first. A failed open is
// reported and leaves the object without a connection.
SQLite::SQLite(const char* path, bool exclusive, std::int32_t openMode, bool foreignKeys)
    : m_connection(nullptr), m_path(), m_exclusive(false), m_openMode(0), m_foreignKeys(false)
{
    if (!open(path, exclusive, openMode, foreignKeys)) {
        DebugInfo::reportAssert(kSQLiteSource, 94);
    }
}

SQLite::~SQLite()
{
    close();
}

void SQLite::close()
{
    if (m_connection == nullptr) {
        return;
    }
    // Statements still alive end their work (no transaction or lock stays
    // with them); the connection goes with the last of them, so the file is
    // never dropped while a connection still holds it.
    for (sqlite3_stmt* statement = sqlite3_next_stmt(m_connection, nullptr); statement != nullptr;
         statement = sqlite3_next_stmt(m_connection, statement)) {
        sqlite3_reset(statement);
    }
    // Autocommit is off while a transaction is open. If statements are still alive,
    // sqlite3_close_v2 puts off the real close, and an open transaction would live on with it.
    if (sqlite3_get_autocommit(m_connection) == 0) {
        exec("ROLLBACK");
    }
    const int result = sqlite3_close_v2(m_connection);
    if (result != SQLITE_OK) {
        DebugInfo::reportAssertValue(kSQLiteSource, 345, result);
    }
    m_connection = nullptr;
}

bool SQLite::open(const char* path, bool exclusive, std::int32_t openMode, bool foreignKeys)
{
    SQLiteFolders::setUpTemporaryFolder();
    close();
    // Stored before the attempt, so reopen can try again with the same settings after a failure.
    m_path = path;
    m_exclusive = exclusive;
    m_openMode = openMode;
    m_foreignKeys = foreignKeys;

    const int flags = openFlags(openMode);
    const int result = flags == 0 ? sqlite3_open(m_path.c_str(), &m_connection)
                                  : sqlite3_open_v2(m_path.c_str(), &m_connection, flags, nullptr);
    if (result != SQLITE_OK) {
        DebugInfo::reportAssertValue(kSQLiteSource, 150, result);
        // SQLite hands out a connection object even when opening failed.
        sqlite3_close(m_connection);
        m_connection = nullptr;
        return false;
    }
    if (exclusive) {
        runPragma("PRAGMA locking_mode=EXCLUSIVE");
    }
    // SQLite keeps this setting per connection, so it has to be made again at each open.
    if (foreignKeys) {
        runPragma("PRAGMA foreign_keys = true");
    }
    return true;
}

int SQLite::runPragma(const char* statement)
{
    sqlite3_stmt* handle = nullptr;
    const int prepared = sqlite3_prepare_v2(m_connection, statement, -1, &handle, nullptr);
    if (prepared != SQLITE_OK) {
        return prepared;
    }
    const int stepped = sqlite3_step(handle);
    if (stepped != SQLITE_ROW && stepped != SQLITE_DONE) {
        DebugInfo::reportAssertFormatted(kSQLiteSource, 382, "Pragma failed: \"%s\" (code %d)", statement, stepped);
    }
    // Finalize returns the error of the failed step, if there was one, and frees the handle either
    // way.
    return sqlite3_finalize(handle);
}

int SQLite::exec(const char* sql)
{
    if (m_connection == nullptr) {
        return SQLITE_MISUSE;
    }
    char* error = nullptr;
    // A higher count afterwards shows that rows were changed. An INSERT outside a transaction
    // moves it from 5 to 6 with autocommit on and counts as committed; inside a transaction
    // autocommit is off and nothing is noted yet.
    const int changes = sqlite3_total_changes(m_connection);
    const int result = sqlite3_exec(m_connection, sql, nullptr, nullptr, &error);
    // The message is allocated by SQLite and must go back through sqlite3_free, which accepts
    // null.
    sqlite3_free(error);
    noteDiskWrite(result, sqlite3_total_changes(m_connection) != changes && sqlite3_get_autocommit(m_connection) != 0);
    return result;
}

bool SQLite::beginTransaction()
{
    if (exec("BEGIN") == SQLITE_OK) {
        return true;
    }
    DebugInfo::reportAssertFormatted(kSQLiteSource, 198, "Begin transaction failed: '%d' : %s",
                                     sqlite3_errcode(m_connection), getErrorMessage().c_str());
    return false;
}

bool SQLite::commitTransaction()
{
    if (exec("COMMIT") == SQLITE_OK) {
        // COMMIT itself leaves the change count as it was, so exec sees no write and the commit is
        // noted here.
        noteDiskWrite(SQLITE_OK, true);
        return true;
    }
    DebugInfo::reportAssertFormatted(kSQLiteSource, 213, "Commit transaction failed: '%d' : %s",
                                     sqlite3_errcode(m_connection), getErrorMessage().c_str());
    return false;
}

bool SQLite::rollbackTransaction()
{
    // Also false when no transaction is active, since SQLite rejects ROLLBACK then.
    return exec("ROLLBACK") == SQLITE_OK;
}

std::int64_t SQLite::getLastInsertRowId()
{
    return m_connection != nullptr ? sqlite3_last_insert_rowid(m_connection) : 0;
}

std::string SQLite::getErrorMessage()
{
    if (m_connection == nullptr) {
        return sqlite3_errstr(SQLITE_MISUSE);
    }
    // Holding the connection's mutex keeps another thread from replacing the message before it is
    // copied. Without a connection mutex the pointer is null and both calls do nothing.
    sqlite3_mutex* mutex = sqlite3_db_mutex(m_connection);
    sqlite3_mutex_enter(mutex);
    std::string text = sqlite3_errmsg(m_connection);
    sqlite3_mutex_leave(mutex);
    return text;
}

// Starts over with a new database. An in-memory one has no file, so closing it is enough. If a
// rename or delete fails, that is reported and open goes on with the file still at the path.
bool SQLite::reopen(bool keepBackup)
{
    close();
    if (m_path != kInMemoryPath) {
        if (keepBackup) {
            const std::string backup = std::string(m_path.c_str()) + ".backup";
            // Makes room for the rename; the result is ignored because there may be no earlier
            // backup.
            FSH_deleteFile(backup.c_str());
            if (!FSH_renameFile(m_path.c_str(), backup.c_str())) {
                DebugInfo::reportAssert(kSQLiteSource, 367);
            }
        } else if (!FSH_deleteFile(m_path.c_str())) {
            DebugInfo::reportAssert(kSQLiteSource, 371);
        }
    }
    // open assigns to m_path, so it gets a copy and not a pointer into m_path's own buffer.
    const ZelString path = m_path;
    const bool result = open(path.c_str(), m_exclusive, m_openMode, m_foreignKeys);
    if (!result) {
        DebugInfo::reportAssert(kSQLiteSource, 357);
    }
    return result;
}

int SQLite::prepare(const std::string& sql, sqlite3_stmt** statement)
{
    if (m_connection == nullptr) {
        *statement = nullptr;
        return SQLITE_MISUSE;
    }
    // Only the first statement in the text is compiled, as the pointer to the rest is not asked
    // for.
    return sqlite3_prepare_v2(m_connection, sql.c_str(), -1, statement, nullptr);
}

int SQLite::step(sqlite3_stmt* statement)
{
    const int result = sqlite3_step(statement);
    if (result == SQLITE_ROW) {
        // A row read: nothing written.
        return result;
    }
    // Counts as committed only if the statement can write and autocommit is on afterwards. Within
    // a transaction the write is noted at commitTransaction.
    noteDiskWrite(result, statement != nullptr && sqlite3_stmt_readonly(statement) == 0 && m_connection != nullptr &&
                              sqlite3_get_autocommit(m_connection) != 0);
    return result;
}

void SQLite::noteDiskWrite(int result, bool committed)
{
    // An in-memory database has no file to report on.
    if (m_connection == nullptr || m_path == kInMemoryPath) {
        return;
    }
    // Result codes without extended codes: the primary code is the low byte.
    switch (result & 0xff) {
    case SQLITE_FULL:
        FSH_noteWrite(ENOSPC, m_path.c_str());
        break;
    // Extended codes arrive here as well: SQLITE_IOERR_WRITE is 778, and 778 & 0xff is 10, which
    // is SQLITE_IOERR.
    case SQLITE_IOERR:
        FSH_noteWrite(EIO, m_path.c_str());
        break;
    case SQLITE_OK:
    case SQLITE_DONE:
        // Success without a commit proves nothing about the disk, so it is not passed on.
        if (committed) {
            FSH_noteWrite(0, m_path.c_str());
        }
        break;
    default: break;
    }
}

// Returns the error of the last step again, so a nonzero result doesn't mean that the reset
// failed. Bound values stay in place.
int SQLite::reset(sqlite3_stmt* statement)
{
    return sqlite3_reset(statement);
}

// Null is allowed and does nothing. After close, finalizing the last statement also frees the
// connection.
int SQLite::finalize(sqlite3_stmt* statement)
{
    return sqlite3_finalize(statement);
}

// Bind positions start at 1, unlike the column numbers of the column methods, which start at 0.
int SQLite::bindNull(sqlite3_stmt* statement, int position)
{
    return sqlite3_bind_null(statement, position);
}

int SQLite::bindInt(sqlite3_stmt* statement, int position, std::int32_t value)
{
    return sqlite3_bind_int(statement, position, value);
}

int SQLite::bindInt64(sqlite3_stmt* statement, int position, std::int64_t value)
{
    return sqlite3_bind_int64(statement, position, value);
}

int SQLite::bindDouble(sqlite3_stmt* statement, int position, double value)
{
    return sqlite3_bind_double(statement, position, value);
}

int SQLite::bindBlob(sqlite3_stmt* statement, int position, const ByteVector& value)
{
    if (value.empty()) {
        // An empty vector may have a null data pointer, and binding that would store NULL instead
        // of an empty blob.
        return sqlite3_bind_zeroblob(statement, position, 0);
    }
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so value may go away before the step.
    return sqlite3_bind_blob64(statement, position, value.data(), value.size(), SQLITE_TRANSIENT);
}

int SQLite::bindText(sqlite3_stmt* statement, int position, const std::string& value)
{
    // The size is passed along, so zero bytes inside the text don't cut it short.
    return sqlite3_bind_text64(statement, position, value.c_str(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// NULL reads as 0, and a larger value keeps only its low 32 bits; columnInt64 reads the full
// range.
std::int32_t SQLite::columnInt(sqlite3_stmt* statement, int column)
{
    return sqlite3_column_int(statement, column);
}

std::int64_t SQLite::columnInt64(sqlite3_stmt* statement, int column)
{
    return sqlite3_column_int64(statement, column);
}

double SQLite::columnDouble(sqlite3_stmt* statement, int column)
{
    return sqlite3_column_double(statement, column);
}

std::string SQLite::columnText(sqlite3_stmt* statement, int column)
{
    // Text is fetched before its length, because this call may convert the value to UTF-8 and the
    // byte count must fit the converted form.
    const unsigned char* text = sqlite3_column_text(statement, column);
    if (text == nullptr) {
        // NULL and an empty text look the same to the caller; columnType tells them apart.
        return std::string();
    }
    const int bytes = sqlite3_column_bytes(statement, column);
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes));
}

ByteVector SQLite::columnBlob(sqlite3_stmt* statement, int column)
{
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
    const int count = sqlite3_column_bytes(statement, column);
    if (bytes == nullptr || count <= 0) {
        return ByteVector();
    }
    // Copied, because SQLite's buffer is valid only until the statement moves on or the value is
    // converted.
    return ByteVector(bytes, bytes + count);
}

int SQLite::columnCount(sqlite3_stmt* statement)
{
    return sqlite3_column_count(statement);
}

int SQLite::columnBytes(sqlite3_stmt* statement, int column)
{
    return sqlite3_column_bytes(statement, column);
}

// To be asked before the value is read in another type, since a conversion leaves the reported
// type undefined.
int SQLite::columnType(sqlite3_stmt* statement, int column)
{
    return sqlite3_column_type(statement, column);
}

const char* SQLite::columnName(sqlite3_stmt* statement, int column)
{
    const char* name = sqlite3_column_name(statement, column);
    // SQLite may return null, for instance when memory runs out; callers get an empty text
    // instead.
    return name != nullptr ? name : "";
}

} // namespace zel::datastorage::sqlite
