/*
 * Runs the SQLite wrapper and its two factories against real databases, held in memory or in
 * temporary folders. A test drives a database with exec or with prepare, bind, step and finalize,
 * and often reads the outcome back through queryText, so that the check rests on what SQLite
 * stored and not only on return codes. Reports of failed checks are collected by a FailedChecks
 * object, which has to exist before the call that fails. The data disk root, SQLite's temporary
 * folder and the file shell's write error are shared by the whole process, so a test that changes
 * one of them resets it before it ends.
 */
#include "ZelGeneral/datastorage/SQLite.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "Hw/file_shell.h"
#include "HwTest/FileSizeLimit.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelBasicTest/TempFolder.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/datastorage/DbFactory.h"
#include "ZelGeneral/datastorage/InMemoryDbFactory.h"
#include "ZelGeneral/datastorage/SQLiteFolders.h"

using zel::datastorage::ByteVector;
using zel::datastorage::ISQL;
using zel::datastorage::sqlite::DbFactory;
using zel::datastorage::sqlite::InMemoryDbFactory;
using zel::datastorage::sqlite::SQLite;
using zel::datastorage::sqlite::SQLiteFolders;

namespace {

// The first row's first column of a query as text ("<null>" for NULL).
std::string queryText(ISQL& db, const std::string& sql)
{
    sqlite3_stmt* statement = nullptr;
    // The marker texts tell failures apart in a test's output: this one stays when prepare fails,
    // "<no row>" when the statement yields nothing. Neither can pass for a count such as "0".
    std::string text = "<prepare failed>";
    if (db.prepare(sql, &statement) == SQLITE_OK) {
        text = "<no row>";
        if (db.step(statement) == SQLITE_ROW) {
            // NULL is recognised by its type first, because columnText gives an empty string for
            // it and would make it look like an empty text.
            text = db.columnType(statement, 0) == ISQL::kColumnTypeNull ? "<null>" : db.columnText(statement, 0);
        }
    }
    // Reached on every path, so no statement stays open on the connection when a test later
    // reopens or closes it.
    db.finalize(statement);
    return text;
}

// Points the data disk at a temporary folder for the life of the object.
class SQLiteDataDiskTest : public ::testing::Test {
protected:
    // The member disk is constructed before this body runs, so its path is already valid here.
    SQLiteDataDiskTest() { SQLiteFolders::setDataDiskRoot(disk.path()); }
    // This body runs before disk is destroyed, so the root has stopped pointing at the folder by
    // the time the folder object goes.
    ~SQLiteDataDiskTest() override { SQLiteFolders::useOsDataDisk(); }

    // Only joins the path. It neither creates the file nor checks for it, and the file shell may
    // give a moved file another spelling of the name.
    std::string databaseFile(const std::string& name) const
    {
        return disk.file(std::string(SQLiteFolders::kDatabaseFolder) + "/" + name);
    }

    TempFolder disk;
};

} // namespace

TEST(SQLiteTest, PrimitivesStoreAndReadEveryType)
{
    SQLite db(SQLite::kInMemoryPath, false, 0, false);
    ASSERT_TRUE(db.isOpen());
    ASSERT_EQ(SQLITE_OK, db.exec("CREATE TABLE t (i INTEGER, l INTEGER, d REAL, s TEXT, b BLOB, n TEXT)"));

    sqlite3_stmt* insert = nullptr;
    // One prepared statement writes both rows, which also tests that it can be run again after a
    // reset.
    ASSERT_EQ(SQLITE_OK, db.prepare("INSERT INTO t VALUES (?, ?, ?, ?, ?, ?)", &insert));
    EXPECT_EQ(SQLITE_OK, db.bindInt(insert, 1, -7));
    // The value needs more than 32 bits; cut to an int it would come back as 0x23456789.
    EXPECT_EQ(SQLITE_OK, db.bindInt64(insert, 2, 0x123456789ALL));
    EXPECT_EQ(SQLITE_OK, db.bindDouble(insert, 3, 2.5));
    // A bound text is data and never parsed as SQL, so the quote and the DROP have to come back
    // unchanged.
    EXPECT_EQ(SQLITE_OK, db.bindText(insert, 4, "it's; DROP TABLE t"));
    // The zero byte in front would end the value at once if the blob were handled as a C string.
    EXPECT_EQ(SQLITE_OK, db.bindBlob(insert, 5, ByteVector{0, 1, 255}));
    EXPECT_EQ(SQLITE_OK, db.bindNull(insert, 6));
    EXPECT_EQ(SQLITE_DONE, db.step(insert));
    EXPECT_EQ(1, db.getLastInsertRowId());
    EXPECT_EQ(SQLITE_OK, db.reset(insert));
    // A reset in SQLite keeps the bound values, so only the blob is bound again and the second row
    // otherwise equals the first.
    EXPECT_EQ(SQLITE_OK, db.bindBlob(insert, 5, ByteVector{}));
    EXPECT_EQ(SQLITE_DONE, db.step(insert));
    EXPECT_EQ(2, db.getLastInsertRowId());
    EXPECT_EQ(SQLITE_OK, db.finalize(insert));

    sqlite3_stmt* select = nullptr;
    ASSERT_EQ(SQLITE_OK, db.prepare("SELECT i, l, d, s, b, n FROM t ORDER BY rowid", &select));
    ASSERT_EQ(SQLITE_ROW, db.step(select));
    EXPECT_EQ(6, db.columnCount(select));
    // Result columns count from 0 while bind positions count from 1: s was bound at 4 and is read
    // at 3.
    EXPECT_STREQ("s", db.columnName(select, 3));
    EXPECT_EQ(-7, db.columnInt(select, 0));
    EXPECT_EQ(0x123456789ALL, db.columnInt64(select, 1));
    EXPECT_DOUBLE_EQ(2.5, db.columnDouble(select, 2));
    EXPECT_EQ("it's; DROP TABLE t", db.columnText(select, 3));
    EXPECT_EQ((ByteVector{0, 1, 255}), db.columnBlob(select, 4));
    EXPECT_EQ(3, db.columnBytes(select, 4));
    EXPECT_EQ(ISQL::kColumnTypeNull, db.columnType(select, 5));
    EXPECT_EQ("", db.columnText(select, 5));
    ASSERT_EQ(SQLITE_ROW, db.step(select));
    // An empty blob has to stay a blob. SQLite stores NULL when it is handed a null data pointer,
    // and an empty vector may supply just that.
    EXPECT_EQ(SQLITE_BLOB, db.columnType(select, 4));
    EXPECT_TRUE(db.columnBlob(select, 4).empty());
    EXPECT_EQ(SQLITE_DONE, db.step(select));
    db.finalize(select);
    // The table is the single schema entry, so a count of 1 shows that the DROP inside the text
    // did not run.
    EXPECT_EQ("1", queryText(db, "SELECT count(*) FROM sqlite_master"));
}

TEST(SQLiteTest, TransactionsCommitRollBackAndReportNesting)
{
    SQLite db(SQLite::kInMemoryPath, false, 3, false);
    ASSERT_EQ(SQLITE_OK, db.exec("CREATE TABLE t (v INTEGER)"));

    ASSERT_TRUE(db.beginTransaction());
    db.exec("INSERT INTO t VALUES (1)");
    EXPECT_TRUE(db.commitTransaction());
    ASSERT_TRUE(db.beginTransaction());
    db.exec("INSERT INTO t VALUES (2)");
    EXPECT_TRUE(db.rollbackTransaction());
    // Joining all values checks both transactions at once: had the rolled back row survived, the
    // text would hold a 2 as well.
    EXPECT_EQ("1", queryText(db, "SELECT group_concat(v) FROM t"));

    FailedChecks checks;
    ASSERT_TRUE(db.beginTransaction());
    // SQLite does not nest transactions. The inner begin fails but leaves the outer one open,
    // which is why the first rollback below succeeds and the second finds nothing to end.
    EXPECT_FALSE(db.beginTransaction());
    EXPECT_TRUE(checks.contains("SQLite(Begin transaction failed: '1' : cannot start a transaction within a "
                                "transaction)@198"))
        << (checks.empty() ? "" : checks.texts()[0]);
    EXPECT_TRUE(db.rollbackTransaction());
    EXPECT_FALSE(db.rollbackTransaction());
    EXPECT_FALSE(db.commitTransaction());
    EXPECT_TRUE(checks.contains("Commit transaction failed: '1'"));
    EXPECT_NE("", db.getErrorMessage());
}

TEST(SQLiteTest, OpenFlagsRunTheirPragmasInEveryOpenMode)
{
    for (std::int32_t mode : {0, 1, 2, 3, 4, 9}) {
        SQLite db(SQLite::kInMemoryPath, true, mode, true);
        ASSERT_TRUE(db.isOpen()) << mode;
        EXPECT_EQ("exclusive", queryText(db, "PRAGMA locking_mode")) << mode;
        EXPECT_EQ("1", queryText(db, "PRAGMA foreign_keys")) << mode;
    }
    // The counterpart without the flags shows that the "1" above comes from them and is not the
    // default of the linked SQLite.
    SQLite plain(SQLite::kInMemoryPath, false, 0, false);
    EXPECT_EQ("0", queryText(plain, "PRAGMA foreign_keys"));
}

TEST(SQLiteTest, AFailedOpenIsReportedAndLeavesAHarmlessObject)
{
    TempFolder folder;
    FailedChecks checks;
    // SQLite creates a missing file but not a missing folder, so this open has to fail.
    SQLite db(folder.file("missing/db.sqlite").c_str(), false, 0, false);
    EXPECT_FALSE(db.isOpen());
    EXPECT_TRUE(checks.contains("SQLite(14)@150"));
    EXPECT_TRUE(checks.contains("SQLite@94"));
    EXPECT_NE(SQLITE_OK, db.exec("CREATE TABLE t (v)"));
    // A non-null marker, never used as a statement. The check for null below can hold only if the
    // failing prepare clears the pointer itself.
    sqlite3_stmt* statement = reinterpret_cast<sqlite3_stmt*>(&db);
    EXPECT_NE(SQLITE_OK, db.prepare("SELECT 1", &statement));
    EXPECT_EQ(nullptr, statement);
    EXPECT_EQ(0, db.getLastInsertRowId());
}

TEST(SQLiteTest, ReopenOfAnInMemoryDatabaseGivesAnEmptyOne)
{
    SQLite db(SQLite::kInMemoryPath, false, 0, false);
    db.exec("CREATE TABLE t (v)");
    // There is no file to keep as a backup here. An in-memory database ends with its connection,
    // so the new connection starts without the table.
    EXPECT_TRUE(db.reopen(true));
    EXPECT_EQ("0", queryText(db, "SELECT count(*) FROM sqlite_master"));
}

TEST_F(SQLiteDataDiskTest, FileDatabaseIsCreatedInTheDatabaseFolderAndReopened)
{
    // The returned object belongs to the caller, hence the unique_ptr.
    std::unique_ptr<ISQL> db(DbFactory::instance()->create("events.db", false, 0, false));
    ASSERT_TRUE(std::filesystem::is_regular_file(databaseFile("events.db")));
    ASSERT_EQ(SQLITE_OK, db->exec("CREATE TABLE t (v); INSERT INTO t VALUES (42)"));

    // With true the old file is kept under the added ".backup" and a new, empty database takes its
    // place; with false, further down, the old content is dropped.
    EXPECT_TRUE(db->reopen(true));
    EXPECT_EQ("0", queryText(*db, "SELECT count(*) FROM sqlite_master"));
    {
        // The file shell names the moved file by its rules (upper case).
        const std::string backupPath = FSH_getNativePath(databaseFile("events.db.backup").c_str());
        ASSERT_TRUE(std::filesystem::is_regular_file(backupPath));
        SQLite backup(backupPath.c_str(), false, 0, false);
        EXPECT_EQ("42", queryText(backup, "SELECT v FROM t"));
    }

    // Without a table in it the database would be empty anyway, and the reopen below would prove
    // nothing.
    db->exec("CREATE TABLE u (v)");
    EXPECT_TRUE(db->reopen(false));
    EXPECT_EQ("0", queryText(*db, "SELECT count(*) FROM sqlite_master"));
    // The connection is closed first, so the next one reads what is really in the file and not the
    // state of the old object.
    db.reset();
    std::unique_ptr<ISQL> again(DbFactory::instance()->create("events.db", false, 0, false));
    EXPECT_EQ("0", queryText(*again, "SELECT count(*) FROM sqlite_master"));
}

TEST_F(SQLiteDataDiskTest, ReopenReleasesAConnectionWithLiveStatements)
{
    // A statement still stepping, and one merely prepared, while the file is
    // moved aside or deleted.
    for (const bool keepBackup : {true, false}) {
        SCOPED_TRACE(keepBackup);
        FailedChecks checks;
        // Both passes use the same file. The second starts with the table u left by the first, so
        // its CREATE TABLE u after the reopen works only if the old content is gone.
        std::unique_ptr<ISQL> db(DbFactory::instance()->create("live.db", false, 0, false));
        ASSERT_EQ(SQLITE_OK, db->exec("CREATE TABLE t (v); INSERT INTO t VALUES (1), (2)"));
        sqlite3_stmt* stepping = nullptr;
        sqlite3_stmt* prepared = nullptr;
        ASSERT_EQ(SQLITE_OK, db->prepare("SELECT v FROM t", &stepping));
        ASSERT_EQ(SQLITE_OK, db->prepare("SELECT count(*) FROM t", &prepared));
        // With two rows in the table, one step leaves this statement in the middle of its result,
        // the state in which it still holds on to the database.
        ASSERT_EQ(SQLITE_ROW, db->step(stepping));

        EXPECT_TRUE(db->reopen(keepBackup));
        EXPECT_FALSE(checks.contains("SQLite(5)@345"));
        EXPECT_EQ(SQLITE_OK, db->exec("CREATE TABLE u (v)"));
        EXPECT_EQ("0", queryText(*db, "SELECT count(*) FROM u"));
        // The test finalizes its statements only after the reopen, so reopen must leave both
        // handles fit for this call.
        db->finalize(stepping);
        db->finalize(prepared);
        if (keepBackup) {
            const std::string backupPath = FSH_getNativePath(databaseFile("live.db.backup").c_str());
            SQLite backup(backupPath.c_str(), false, 0, false);
            EXPECT_EQ("2", queryText(backup, "SELECT count(*) FROM t"));
        }
        db.reset();
    }
}

TEST_F(SQLiteDataDiskTest, DbFactoryThrowsWithoutDataDiskOrFolder)
{
    SQLiteFolders::setDataDiskRoot("");
    EXPECT_THROW(DbFactory::instance()->create("a.db", false, 0, false), zel::datastorage::sqlite::ooops);

    // A plain file stands where the root folder should be, so no folder can be created beneath it.
    std::ofstream(disk.file("file")) << "x";
    SQLiteFolders::setDataDiskRoot(disk.file("file"));
    EXPECT_EQ("Could not create directory",
              failuretest::thrownText<zel::datastorage::sqlite::ooopsCreateDirectory>(
                  [] { DbFactory::instance()->create("a.db", false, 0, false); }));
}

TEST_F(SQLiteDataDiskTest, TemporaryFolderIsRecreatedOnceAndHandedToSQLite)
{
    const std::filesystem::path temporary = std::filesystem::path(disk.path()) / SQLiteFolders::kTemporaryFolder;
    std::filesystem::create_directory(temporary);
    // This leftover shows whether the folder is really removed and made again or merely found and
    // kept.
    std::ofstream(temporary / "stale") << "old";

    // Setting up acts once. The reset makes the next call count as the first, whatever ran earlier
    // in the process.
    SQLiteFolders::resetTemporaryFolderForTesting();
    SQLiteFolders::setUpTemporaryFolder();
    EXPECT_TRUE(std::filesystem::is_directory(temporary));
    EXPECT_FALSE(std::filesystem::exists(temporary / "stale"));
    // Asserted before the comparison, because building a string from a null pointer would be
    // undefined.
    ASSERT_NE(nullptr, sqlite3_temp_directory);
    EXPECT_EQ(temporary.string(), sqlite3_temp_directory);

    // The second set-up must do nothing: had it recreated the folder, this file would be gone.
    std::ofstream(temporary / "fresh") << "new";
    SQLiteFolders::setUpTemporaryFolder();
    EXPECT_TRUE(std::filesystem::exists(temporary / "fresh"));
    SQLiteFolders::resetTemporaryFolderForTesting();
}

TEST(InMemoryDbFactoryTest, SharesByNameUpToTheLimit)
{
    InMemoryDbFactory* factory = InMemoryDbFactory::instance();
    ISQL* first = factory->create("shared", false, 0, false);
    // The name alone selects the database. Different flags and another mode still give the object
    // made first.
    EXPECT_EQ(first, factory->create("shared", true, 4, true));
    EXPECT_TRUE(factory->isRegistered(first));
    first->exec("CREATE TABLE t (v)");
    EXPECT_EQ("1", queryText(*factory->create("shared", false, 0, false), "SELECT count(*) FROM sqlite_master"));

    // Counting starts at 1 because "shared" already takes a place; the loop adds kLimit - 1 names
    // and so fills the registry exactly.
    for (int i = 1; i < InMemoryDbFactory::kLimit; ++i) {
        factory->create(("db" + std::to_string(i)).c_str(), false, 0, false);
    }
    FailedChecks checks;
    // Beyond the limit a database is still returned but not registered, so the caller owns it,
    // unlike the shared ones above.
    std::unique_ptr<ISQL> extra(factory->create("one too many", false, 0, false));
    EXPECT_TRUE(checks.contains("InMemoryDbFactory(In-memory db limit reached)@58"));
    EXPECT_FALSE(factory->isRegistered(extra.get()));
    // Both objects are alive when compared, so equal addresses could only mean that the name was
    // shared.
    std::unique_ptr<ISQL> again(factory->create("one too many", false, 0, false));
    EXPECT_NE(extra.get(), again.get());
}

TEST(SQLiteTest, AFileDatabaseThatFindsNoRoomIsADataDiskErrorUntilARowIsCommittedAgain)
{
    TempFolder folder;
    const std::string path = folder.file("LOG.DB");
    SQLite db(path.c_str(), false, 0, false);
    ASSERT_EQ(SQLITE_OK, db.exec("CREATE TABLE t (b TEXT)"));
    // Each row carries 8 KiB of text, so the 64 KiB allowed below are used up after about eight
    // rows, long before the 100 tries run out.
    const std::string insert = "INSERT INTO t VALUES ('" + std::string(8192, 'x') + "')";
    sqlite3_stmt* prepared = nullptr;
    ASSERT_EQ(SQLITE_OK, db.prepare(insert, &prepared));
    // Both ways of writing: a statement run at once and a prepared one.
    const std::function<int()> writers[] = {
        [&] { return db.exec(insert.c_str()); },
        [&] {
            // The result is saved before the reset, which readies the statement for the next run
            // and ends its hold on the database.
            const int result = db.step(prepared);
            db.reset(prepared);
            return result;
        },
    };
    int rows = 0;
    for (const auto& write : writers) {
        // Measured anew for each writer, so the second also gets its 64 KiB although the first has
        // made the file grow.
        FileSizeLimit limit(std::filesystem::file_size(path) + 64 * 1024);
        ASSERT_TRUE(limit.isSet());
        int result = SQLITE_DONE;
        for (int tries = 0; tries < 100 && (result == SQLITE_OK || result == SQLITE_DONE); ++tries) {
            result = write();
            rows += result == SQLITE_OK || result == SQLITE_DONE ? 1 : 0;
        }
        // Which of the two codes SQLite gives depends on how the system refuses the write, so both
        // are accepted.
        EXPECT_TRUE(result == SQLITE_FULL || result == SQLITE_IOERR) << result;
        EXPECT_EQ(1, FSH_getWriteError());
        limit.lift();
        result = write();
        EXPECT_TRUE(result == SQLITE_OK || result == SQLITE_DONE) << result;
        EXPECT_EQ(0, FSH_getWriteError());
        // Counts the row written after the limit was lifted; the final comparison then shows that
        // failed inserts left nothing behind.
        ++rows;
    }
    db.finalize(prepared);
    EXPECT_EQ(std::to_string(rows), queryText(db, "SELECT COUNT(*) FROM t"));
}

TEST(SQLiteTest, AnInMemoryDatabaseLeavesTheDataDiskErrorAlone)
{
    SQLite db(SQLite::kInMemoryPath, false, 0, false);
    ASSERT_EQ(SQLITE_OK, db.exec("CREATE TABLE t (i INTEGER)"));
    // Sets the error by hand, as a full disk would. A success in memory says nothing about the
    // disk and must not clear it.
    FSH_noteWrite(ENOSPC, nullptr);
    EXPECT_EQ(SQLITE_OK, db.exec("INSERT INTO t VALUES (1)"));
    EXPECT_EQ(1, FSH_getWriteError());
    // Clears the shared error so that it does not reach the tests that follow.
    FSH_noteWrite(0, nullptr);
}
