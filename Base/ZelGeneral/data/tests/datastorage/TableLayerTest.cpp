/*
 * Tests the table layer, in which a record describes its own columns and the statement texts,
 * bindings and reading back follow from that description. SampleRecord with SampleTable stands for
 * an ordinary table, while KeyedRecord takes its columns from a global list that a test fills
 * before it builds a schema. Most tests work in memory; those for reopening and recovery need a
 * file, because they look for its backup. A table keeps using the database it was given, so the
 * database is declared first and outlives it.
 */
#include "ZelGeneral/datastorage/AbstractTableDAO.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "Hw/file_shell.h"
#include <sqlite3.h>

#include "ZelBasic/Exceptions.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelBasicTest/TempFolder.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/datastorage/DatabaseExceptions.h"
#include "ZelGeneral/datastorage/DbColumn.h"
#include "ZelGeneral/datastorage/SQLite.h"
#include "ZelGeneral/datastorage/SQLiteStmt.h"
#include "ZelGeneral/datastorage/TableRecovery.h"
#include "support/PrintCapture.h"

using namespace zel::datastorage;
using zel::datastorage::sqlite::SQLite;
using zel::datastorage::sqlite::SQLiteStmtFactory;

namespace {

struct SampleRecord : AbstractDbRecord {
    std::int32_t m_number = 0;
    std::int64_t m_big = 0;
    std::string m_text;

    // The order of these calls is the column order in the generated statements: Number, Big, Text.
    // Each name is tied to a member by pointer, so the same description serves writing and
    // reading.
    template <class Schema>
    void describeColumns(Schema& schema)
    {
        schema.addColumn("Number", &SampleRecord::m_number);
        schema.addColumn("Big", &SampleRecord::m_big);
        schema.addColumn("Text", &SampleRecord::m_text);
    }
};

// The factory can be replaced so that a test can pass null and see it refused.
class SampleTable : public AbstractTableDAO<SampleRecord> {
public:
    explicit SampleTable(ISQL* db, ISQLStmtFactory* factory = SQLiteStmtFactory::instance())
        : AbstractTableDAO(db, "SampleTable", factory)
    {
    }
};

// The record is not stored yet and has row id -1 until an insert gives it a real one.
SampleRecord sample(std::int32_t number, std::int64_t big, const std::string& text)
{
    SampleRecord record;
    record.m_number = number;
    record.m_big = big;
    record.m_text = text;
    return record;
}

// A sample table in memory holding the rows numbered 1 to 5.
struct FiveRows {
    FiveRows()
    {
        table.createTable();
        for (std::int32_t i = 1; i <= 5; ++i) {
            // A named variable is used because insert writes the new row id back into the record.
            // In the new table the ids run from 1 to 5, like the numbers.
            SampleRecord row = sample(i, 0, "");
            table.insert(row);
        }
    }

    // Must stay above table, which is initialised with its address and, being declared later, is
    // destroyed first.
    SQLite db{SQLite::kInMemoryPath, false, 0, false};
    SampleTable table{&db};
};

// Records whose columns carry key flags, chosen per test.
std::vector<DbColumn> g_keyedColumns;

// All columns share one member, which is enough because only the definition texts are compared and
// no row is ever stored.
struct KeyedRecord : AbstractDbRecord {
    std::int32_t m_a = 0;
    template <class Schema>
    void describeColumns(Schema& schema)
    {
        // The list is read when the schema is built, so a test has to fill it beforehand.
        for (const DbColumn& column : g_keyedColumns) {
            schema.addColumn(column, &KeyedRecord::m_a);
        }
    }
};

// Makes a key column that is not nullable. Autoincrement is no constructor argument and is set
// afterwards.
DbColumn keyColumn(const std::string& name, bool autoIncrement)
{
    DbColumn column(name, "INTEGER", false, 500, true, false);
    column.m_autoIncrement = autoIncrement;
    return column;
}

// One marker covers both a failed prepare and a missing row. A NULL is not told apart from an
// empty text here.
std::string tableLayerQueryText(ISQL& db, const std::string& sql)
{
    sqlite3_stmt* statement = nullptr;
    std::string text = "<none>";
    if (db.prepare(sql, &statement) == SQLITE_OK && db.step(statement) == SQLITE_ROW) {
        text = db.columnText(statement, 0);
    }
    db.finalize(statement);
    return text;
}

} // namespace

TEST(DbColumnTest, DefinitionTextsDefaultsAndCopies)
{
    const DbColumn plain("EntryId", "INTEGER", false, 500, false, false);
    EXPECT_FALSE(plain.m_autoIncrement);
    EXPECT_FALSE(plain.m_unique);
    EXPECT_EQ(plain.getDefinition(), "EntryId INTEGER NOT NULL");

    DbColumn nullable("EntryId", "INTEGER", true, 500, false, false);
    EXPECT_EQ(nullable.getDefinition(), "EntryId INTEGER NULL");
    const DbColumn copy = nullable;
    EXPECT_EQ(copy, nullable);
    // The two columns differ only in being nullable, so the comparison has to take that flag into
    // account.
    EXPECT_NE(copy, plain);

    DbColumn full("Id", "INTEGER", false, 500, true, false);
    full.m_autoIncrement = true;
    full.m_unique = true;
    EXPECT_EQ(full.getDefinition(), "Id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE");
    full.m_primaryKey = false;
    EXPECT_EQ(full.getDefinition(), "Id INTEGER NOT NULL UNIQUE") << "autoincrement needs the primary key";

    const DbColumn empty;
    EXPECT_TRUE(empty.m_name.empty());
    EXPECT_TRUE(empty.m_sqlType.empty());
    EXPECT_EQ(empty.m_attribute, 0);
    EXPECT_FALSE(empty.m_nullable || empty.m_primaryKey || empty.m_readOnly || empty.m_autoIncrement ||
                 empty.m_unique);
}

TEST(DbTableSchemaTest, DefinitionTextsOfTheKeyForms)
{
    EXPECT_EQ(DbTableSchema<SampleRecord>().getDefinition(),
              "(Number INTEGER NOT NULL,Big INTEGER NOT NULL,Text TEXT NOT NULL)");

    // Two keys cannot each be marked inline, since SQLite allows one PRIMARY KEY per table. They
    // are gathered in a clause at the end.
    g_keyedColumns = {keyColumn("A", false), keyColumn("B", false)};
    EXPECT_EQ(DbTableSchema<KeyedRecord>().getDefinition(),
              "(A INTEGER NOT NULL,B INTEGER NOT NULL, PRIMARY KEY (A,B))");

    // SQLite accepts AUTOINCREMENT only directly behind a column's own INTEGER PRIMARY KEY, so
    // this key is written inline and the closing clause is left out.
    g_keyedColumns = {keyColumn("A", true), DbColumn("B", "TEXT", true, 500, false, false)};
    EXPECT_EQ(DbTableSchema<KeyedRecord>().getDefinition(),
              "(A INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,B TEXT NULL)");

    g_keyedColumns = {keyColumn("A", true), keyColumn("B", true)};
    SQLite db(SQLite::kInMemoryPath, false, 0, false);
    AbstractTableDAO<KeyedRecord> table(&db, "Keyed", SQLiteStmtFactory::instance());
    EXPECT_EQ("Only one AUTOINCREMENT field is allowed",
              failuretest::thrownMessage<zel::exception::NotSupportedOperationException>([&] { table.createTable(); }))
        << "two autoincrement keys must be refused";
    EXPECT_EQ(tableLayerQueryText(db, "SELECT COUNT(*) FROM sqlite_master"), "0") << "nothing is executed";
}

TEST(TableLayerTest, StatementTextsAndTheCreatedTable)
{
    SQLite db(SQLite::kInMemoryPath, false, 0, false);
    SampleTable table(&db);
    table.createTable();
    // The second call must neither throw nor change anything, so callers may create a table
    // without asking whether it exists.
    table.createTable();
    // SQLite stores the statement without any IF NOT EXISTS, which is why the expected text does
    // not show one.
    EXPECT_EQ(tableLayerQueryText(db, "SELECT sql FROM sqlite_master WHERE name = 'SampleTable'"),
              "CREATE TABLE SampleTable (Number INTEGER NOT NULL,Big INTEGER NOT NULL,Text TEXT NOT NULL)");

    RecordUpdater<SampleRecord> updater(db, "SampleTable", *SQLiteStmtFactory::instance());
    EXPECT_EQ(updater.getInsertText(), "INSERT INTO SampleTable (Number,Big,Text) VALUES (?,?,?)");
    EXPECT_EQ(updater.getUpdateText(), "UPDATE SampleTable SET Number = ?,Big = ?,Text = ? WHERE RowId = ?");
    EXPECT_EQ(updater.getDeleteText(), "DELETE FROM SampleTable WHERE RowId = ?");
    // The space at the end separates the caller's clause, which is empty here. The alias gives the
    // row id column a fixed name.
    EXPECT_EQ(SelectNoLimitPolicy<SampleRecord>(DbTableSchema<SampleRecord>()).buildSelect("T", ""),
              "SELECT RowId AS RowId,Number,Big,Text FROM T ");
    // The index's own flag adds UNIQUE, while the second argument of getStatement adds IF NOT
    // EXISTS.
    EXPECT_EQ(IndexDefinition("Idx", true, {"A", "B"}).getStatement("T", true),
              "CREATE UNIQUE INDEX IF NOT EXISTS Idx ON T (A,B)");
    EXPECT_EQ(IndexDefinition("Idx", false, {"A"}).getStatement("T", false), "CREATE INDEX Idx ON T (A)");
}

TEST(TableLayerTest, InsertUpdateSelectAndDeleteARecord)
{
    SQLite db(SQLite::kInMemoryPath, false, 0, false);
    SampleTable table(&db);
    table.createTable();
    EXPECT_EQ(table.count(), 0);
    // SQL gives NULL for the minimum of no rows. It is read as 0, so a caller needs count() to
    // tell an empty table from a real 0.
    EXPECT_EQ(table.min("Number"), 0);
    EXPECT_EQ(table.max("Number"), 0);

    SampleRecord first = sample(-7, 0x123456789ALL, "it's'; DROP TABLE SampleTable; --");
    EXPECT_EQ(first.getRowId(), -1);
    // The text is bound and not pasted into the statement, so its quotes and the DROP stay data.
    // The insert also replaces the row id of -1, which update and deleteRecord depend on.
    table.insert(first);
    EXPECT_EQ(first.getRowId(), 1);
    SampleRecord second = sample(12, -1, "b");
    table.insert(second);
    EXPECT_EQ(second.getRowId(), 2);
    EXPECT_EQ(table.count(), 2);
    EXPECT_EQ(table.min("Number"), -7);
    EXPECT_EQ(table.max("Big"), 0x123456789ALL);

    second.m_text = "changed";
    // Finds its row by the row id in the record, so only a record that was inserted or loaded can
    // be updated.
    table.update(second);
    SampleRecord loaded;
    ASSERT_TRUE(table.select(loaded, "WHERE Number = 12"));
    EXPECT_EQ(loaded.getRowId(), 2);
    EXPECT_EQ(loaded.m_text, "changed");
    // No match is an ordinary result, reported as false and not by an exception.
    EXPECT_FALSE(table.select(loaded, "WHERE Number = 99"));

    // This form fills the table's own record list and returns how many it read. The list stays
    // until it is cleared.
    ASSERT_EQ(table.select(""), 2);
    EXPECT_EQ(table.getRecords()[0].m_text, "it's'; DROP TABLE SampleTable; --");
    EXPECT_EQ(table.getRecords()[0].m_big, 0x123456789ALL);
    EXPECT_EQ(table.getRecords()[1].getRowId(), 2);
    table.clearRecords();
    EXPECT_TRUE(table.getRecords().empty());

    table.deleteRecord(first);
    EXPECT_EQ(table.count(), 1);
    // A limit of 0 means no limit; the clause alone decides what is deleted.
    table.deleteWhere("WHERE Number = 12", 0);
    EXPECT_EQ(table.count(), 0);
}

TEST(TableLayerTest, TheCursorWalksTheTableAndStartsAgain)
{
    SQLite db(SQLite::kInMemoryPath, false, 0, false);
    SampleTable table(&db);
    table.createTable();
    SampleRecord record;
    try {
        // Only selectFirst opens a cursor, so calling this before it is an error, whereas an empty
        // table below just gives false.
        table.selectNext(record);
        FAIL() << "selectNext needs a cursor";
    } catch (const DatabaseQueryException& e) {
        EXPECT_EQ(e.getDatabaseMessage(), "No SQL statement to execute");
        EXPECT_NE(std::string(e.what()).find("):No SQL statement to execute"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(table.selectFirst(record));
    for (std::int32_t i = 1; i <= 3; ++i) {
        SampleRecord row = sample(i, i, "");
        table.insert(row);
    }
    ASSERT_TRUE(table.selectFirst(record));
    EXPECT_EQ(record.m_number, 1);
    ASSERT_TRUE(table.selectNext(record));
    EXPECT_EQ(record.m_number, 2);
    ASSERT_TRUE(table.selectFirst(record)) << "selectFirst after a partial walk starts again";
    EXPECT_EQ(record.m_number, 1);
    ASSERT_TRUE(table.selectNext(record));
    ASSERT_TRUE(table.selectNext(record));
    EXPECT_EQ(record.m_number, 3);
    // The end is reported once. The next call starts over at row 1, so a loop has to stop at the
    // first false or it walks the table forever.
    EXPECT_FALSE(table.selectNext(record));
    ASSERT_TRUE(table.selectNext(record)) << "after the last row the cursor starts again";
    EXPECT_EQ(record.m_number, 1);
}

TEST(TableLayerTest, KeepCountDeletes)
{
    // How many rows to keep, how many are then left, and the lowest Number among them.
    struct Case {
        std::int32_t keep;
        std::int32_t remaining;
        std::int32_t lowest;
    };
    // Keeping 2 of the rows 1 to 5 deletes 1, 2 and 3, so 4 is the lowest left. Keeping 5 or 9
    // deletes nothing, and keeping 0 empties the table, where min gives 0.
    for (const Case& c : {Case{0, 0, 0}, Case{2, 2, 4}, Case{5, 5, 1}, Case{9, 5, 1}}) {
        FiveRows rows;
        // An integer argument is the number of newest rows to keep and not a row id; the overload
        // taking a record deletes that one row.
        rows.table.deleteRecord(c.keep);
        EXPECT_EQ(rows.table.count(), c.remaining) << "keep " << c.keep;
        EXPECT_EQ(rows.table.min("Number"), c.lowest) << "keep " << c.keep;
    }
    FiveRows rows;
    // The clause is empty and the limit is 2, so 5 - 2 = 3 rows are left. Which ones go is not
    // checked.
    rows.table.deleteWhere("", 2);
    EXPECT_EQ(rows.table.count(), 3) << "a limit caps the delete";
}

TEST(TableLayerTest, AMissingResultColumnLeavesTheMember)
{
    SQLite db(SQLite::kInMemoryPath, false, 0, false);
    // Made by hand without the column Big and with a Text that may be NULL, so it does not match
    // the record's description.
    ASSERT_EQ(db.exec("CREATE TABLE SampleTable (Number INTEGER, Text TEXT)"), SQLITE_OK);
    ASSERT_EQ(db.exec("INSERT INTO SampleTable VALUES (4, NULL)"), SQLITE_OK);
    SampleTable table(&db);
    // The old values are markers: 77 has to survive because no column supplies it, while "old" has
    // to give way to the NULL that was read.
    SampleRecord record = sample(0, 77, "old");
    ASSERT_TRUE(table.selectFirst(record));
    EXPECT_EQ(record.m_number, 4);
    EXPECT_EQ(record.m_big, 77);
    EXPECT_EQ(record.m_text, "") << "NULL text reads empty";
}

TEST(TableLayerTest, AFailedCompileIsReportedOnEachInsertUntilOneSucceeds)
{
    SQLite db(SQLite::kInMemoryPath, false, 0, false);
    SampleTable table(&db);
    // Two attempts show that a failed compile is not remembered as a usable statement: the second
    // must report the same error.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SampleRecord row = sample(1, 1, "x");
        try {
            table.insert(row);
            FAIL() << "no table yet";
        } catch (const PrepareSQLStatementException& e) {
            EXPECT_EQ(e.getDatabaseMessage(),
                      "insert, sql = 'INSERT INTO SampleTable (Number,Big,Text) VALUES (?,?,?)', "
                      "no such table: SampleTable");
        }
    }
    table.createTable();
    SampleRecord row = sample(1, 1, "x");
    // The same table object recovers as soon as the table exists, without being built anew.
    table.insert(row);
    EXPECT_EQ(table.count(), 1);
    // An unknown column already fails when the statement is compiled, so nothing has been read or
    // deleted by then.
    EXPECT_THROW(table.select(row, "WHERE NoColumn = 1"), PrepareSQLStatementException);
    EXPECT_THROW(table.deleteWhere("WHERE NoColumn = 1", 0), PrepareSQLStatementException);
}

TEST(TableLayerTest, NullDatabaseOrFactoryIsRefused)
{
    SQLite db(SQLite::kInMemoryPath, false, 0, false);
    // The constructor itself throws, so no table object ever exists without a database or a
    // factory.
    const std::string noDatabase = failuretest::thrownText([&] { SampleTable table(nullptr); });
    EXPECT_NE(noDatabase.find("'AbstractTableDAO::m_pDb' must not be null."), std::string::npos) << noDatabase;
    const std::string noFactory = failuretest::thrownText([&] { SampleTable table(&db, nullptr); });
    EXPECT_NE(noFactory.find("'AbstractTableDAO::m_pSQLStmtFactory' must not be null."), std::string::npos)
        << noFactory;
}

TEST(TableLayerTest, ReopeningReleasesTheHeldStatementsFirst)
{
    TempFolder folder;
    const std::string path = folder.file("Sample.db");
    SQLite db(path.c_str(), false, 0, false);
    SampleTable table(&db);
    table.createTable();
    SampleRecord row = sample(1, 1, "x");
    table.insert(row);
    SampleRecord walk;
    // Leaves the cursor on a row. Together with the insert above, the table may now hold
    // statements that would hinder closing the database.
    ASSERT_TRUE(table.selectFirst(walk));

    // Created before the reopen so that it would catch a report made while the connection closes.
    FailedChecks checks;
    table.reopenDatabase();
    EXPECT_TRUE(checks.empty()) << "the close found no statement left open";
    EXPECT_TRUE(std::filesystem::exists(FSH_getNativePath((path + ".backup").c_str())));
    // The new file has no tables, so the caller has to create them again. The insert then has to
    // work on the new connection, although the table inserted through the old one before.
    table.createTable();
    SampleRecord again = sample(2, 2, "y");
    table.insert(again);
    EXPECT_EQ(again.getRowId(), 1) << "the new database starts empty";
    ASSERT_TRUE(table.selectFirst(walk));
    EXPECT_EQ(walk.m_number, 2);
}

TEST(TableRecoveryTest, ACorruptFileIsMovedAsideAndTheTableMadeAgain)
{
    TempFolder folder;
    const std::string path = folder.file("Sample.db");
    {
        // The inner scope closes the stream, so all bytes are on file before SQLite opens it.
        std::ofstream garbage(path, std::ios::binary);
        for (int i = 0; i < 4096; ++i) {
            // Gives a fixed pattern that starts 0, 239, 222, so the file lacks the header that a
            // SQLite database begins with.
            garbage.put(static_cast<char>((i * 7919) & 0xFF));
        }
    }
    // Opening succeeds even so, because SQLite reads the content only when a statement needs it.
    // The damage first shows in createInConstructor.
    SQLite db(path.c_str(), false, 0, false);
    SampleTable table(&db);
    TableRecovery recovery("SampleTable", "Sample");
    PrintCapture printed;
    FailedChecks checks;
    // The failed creation is printed and reported, the file goes to the backup name, and the table
    // is created in a new one.
    recovery.createInConstructor(table);
    EXPECT_TRUE(printed.contains("SampleTable::SampleTable(Corrupt): ")) << printed.all().size();
    EXPECT_TRUE(checks.contains("Sample database corrupt"));
    EXPECT_TRUE(std::filesystem::exists(FSH_getNativePath((path + ".backup").c_str())));

    SampleRecord row = sample(3, 3, "z");
    // Runs the action and returns true if it went through.
    EXPECT_TRUE(recovery.guard(table, "insert", [&] { table.insert(row); }));
    EXPECT_EQ(table.count(), 1);

    SampleRecord missing;
    // A wrong column name is an error of the query and not of the file. The guard prints it and
    // returns false but leaves the stored row alone.
    EXPECT_FALSE(recovery.guard(table, "select", [&] { table.select(missing, "WHERE NoColumn = 1"); }));
    EXPECT_TRUE(printed.contains("SampleTable::select: "));
    EXPECT_EQ(table.count(), 1) << "a failure that is no corruption keeps the database";
}
