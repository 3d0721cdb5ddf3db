/*
 * Runs prepared statements against SQLite and checks what is stored, what is read back and which
 * codes are answered. The statements follow a fixed order: create, prepare, bind, step, read the
 * columns, and reset before the next run. The fixture gives each test its own in-memory table and
 * helpers that bind and read whole rows, while the damage test needs a real file. The reset guard
 * and the process-wide statement factory are covered at the end.
 */
#include "ZelGeneral/datastorage/SQLiteStmt.h"

#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "ZelBasicTest/TempFolder.h"
#include "ZelGeneral/datastorage/SQLite.h"
#include "ZelGeneral/datastorage/StatementFactory.h"
#include "ZelGeneral/datastorage/StatementResetGuard.h"

using zel::datastorage::ByteVector;
using zel::datastorage::ISQLStmt;
using zel::datastorage::sqlite::SQLite;
using zel::datastorage::sqlite::SQLiteStmtFactory;

namespace {

class SQLiteStmtTest : public ::testing::Test {
protected:
    SQLiteStmtTest() : db(SQLite::kInMemoryPath, false, 0, false)
    {
        db.exec("CREATE TABLE t (id INTEGER PRIMARY KEY, small INTEGER, flag INTEGER, bytes BLOB, text TEXT,"
                " big INTEGER, number INTEGER, real REAL)");
    }

    std::shared_ptr<ISQLStmt> prepared(const std::string& sql)
    {
        std::shared_ptr<ISQLStmt> statement = factory.create(db, sql);
        // EXPECT rather than ASSERT, because the fatal form needs a function that returns void.
        EXPECT_EQ(ISQLStmt::kOk, statement->prepare()) << sql;
        return statement;
    }

    // Binds the values to the parameters from 1 on, in order.
    template <class... Values>
    static void bindAll(ISQLStmt& statement, const Values&... values)
    {
        // Parameters count from 1 but columns from 0. The fold over the comma operator runs left
        // to right, so the first value gets position 1, the next 2.
        int position = 1;
        (statement.bind(position++, values), ...);
    }
    // Reads the columns from 0 on into the values, in order.
    template <class... Values>
    static void readColumns(ISQLStmt& row, Values&... values)
    {
        int column = 0;
        (row.get(column++, values), ...);
    }

    std::shared_ptr<ISQLStmt> rowOf(std::int64_t id)
    {
        // The id is not selected, so small is column 0, flag 1, bytes 2, text 3, big 4, number 5
        // and real 6; the column numbers used in the tests rest on this order.
        std::shared_ptr<ISQLStmt> select = prepared("SELECT small, flag, bytes, text, big, number, real FROM t WHERE id = ?");
        select->bind(1, id);
        // Returns the statement already standing on its row, so callers read columns without
        // stepping first.
        EXPECT_EQ(ISQLStmt::kRow, select->step());
        return select;
    }

    SQLite db;
    SQLiteStmtFactory factory;
};

} // namespace

TEST_F(SQLiteStmtTest, PlainValuesRoundTripAndStatementsRunAgainAfterReset)
{
    std::shared_ptr<ISQLStmt> insert = prepared("INSERT INTO t VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    for (std::int64_t id : {1, 2}) {
        // For id 2 this gives small 202, flag false, bytes 1 2 2, number -2 and real 0.5. The
        // value 1 << 40 does not fit into 32 bits, so it shows that the full width is kept.
        bindAll(*insert, id, static_cast<std::uint8_t>(200 + id), id == 1,
                ByteVector{1, 2, static_cast<std::uint8_t>(id)}, "row " + std::to_string(id), std::int64_t{1} << 40,
                static_cast<std::int32_t>(-id), 0.25 * static_cast<double>(id));
        EXPECT_EQ(ISQLStmt::kDone, insert->step());
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
        // second round depends on this.
        EXPECT_EQ(0, insert->reset());
    }

    std::shared_ptr<ISQLStmt> row = rowOf(2);
    std::uint8_t small = 0;
    bool flag = true;
    ByteVector bytes;
    std::string text;
    std::int64_t big = 0;
    std::int32_t number = 0;
    double real = 0;
    readColumns(*row, small, flag, bytes, text, big, number, real);
    EXPECT_EQ(202, small);
    EXPECT_FALSE(flag);
    EXPECT_EQ((ByteVector{1, 2, 2}), bytes);
    EXPECT_EQ("row 2", text);
    EXPECT_EQ(std::int64_t{1} << 40, big);
    EXPECT_EQ(-2, number);
    EXPECT_DOUBLE_EQ(0.5, real);
    // The id is the primary key, so no second row can follow.
    EXPECT_EQ(ISQLStmt::kDone, row->step());
}

TEST_F(SQLiteStmtTest, EmptyOptionalsStoreNullAndReadBackEmpty)
{
    std::shared_ptr<ISQLStmt> insert = prepared("INSERT INTO t VALUES (1, ?, ?, ?, ?, ?, ?, NULL)");
    bindAll(*insert, std::optional<std::uint8_t>(), std::optional<bool>(), std::optional<ByteVector>(),
            std::optional<std::string>(), std::optional<std::int64_t>(), std::optional<std::int32_t>());
    ASSERT_EQ(ISQLStmt::kDone, insert->step());

    std::shared_ptr<ISQLStmt> row = rowOf(1);
    // The targets start filled, so finding them empty proves that reading NULL cleared them.
    std::optional<std::uint8_t> small = 1;
    std::optional<bool> flag = true;
    std::optional<ByteVector> bytes = ByteVector{1};
    std::optional<std::string> text = "x";
    std::optional<std::int64_t> big = 1;
    std::optional<std::int32_t> number = 1;
    readColumns(*row, small, flag, bytes, text, big, number);
    EXPECT_FALSE(small || flag || bytes || text || big || number);

    // A plain target cannot express NULL and receives zero, an empty string or false in place of
    // its old content.
    std::int32_t plainNumber = 7;
    std::string plainText = "x";
    bool plainFlag = true;
    row->get(5, plainNumber);
    row->get(3, plainText);
    row->get(1, plainFlag);
    EXPECT_EQ(0, plainNumber);
    EXPECT_EQ("", plainText);
    EXPECT_FALSE(plainFlag);
}

TEST_F(SQLiteStmtTest, PresentOptionalsStoreTheirValues)
{
    std::shared_ptr<ISQLStmt> insert = prepared("INSERT INTO t VALUES (1, ?, ?, ?, ?, ?, ?, NULL)");
    // An empty blob and an empty string are values, not NULL, and must come back as filled
    // optionals.
    bindAll(*insert, std::optional<std::uint8_t>(9), std::optional<bool>(true), std::optional<ByteVector>(ByteVector{}),
            std::optional<std::string>(""), std::optional<std::int64_t>(-5), std::optional<std::int32_t>(6));
    ASSERT_EQ(ISQLStmt::kDone, insert->step());

    std::shared_ptr<ISQLStmt> row = rowOf(1);
    std::optional<std::uint8_t> small;
    std::optional<bool> flag;
    std::optional<ByteVector> bytes;
    std::optional<std::string> text;
    std::optional<std::int64_t> big;
    std::optional<std::int32_t> number;
    readColumns(*row, small, flag, bytes, text, big, number);
    EXPECT_EQ(std::optional<std::uint8_t>(9), small);
    EXPECT_EQ(std::optional<bool>(true), flag);
    EXPECT_EQ(std::optional<ByteVector>(ByteVector{}), bytes);
    EXPECT_EQ(std::optional<std::string>(""), text);
    EXPECT_EQ(std::optional<std::int64_t>(-5), big);
    EXPECT_EQ(std::optional<std::int32_t>(6), number);
}

TEST_F(SQLiteStmtTest, EightBitValuesAreCutAndColumnsFoundByExactName)
{
    // SQLite stores 300 in full. Reading it into eight bits keeps the low byte: 300 - 256 = 44.
    db.exec("INSERT INTO t (id, small) VALUES (1, 300)");
    std::shared_ptr<ISQLStmt> row = rowOf(1);
    std::uint8_t small = 0;
    std::optional<std::uint8_t> optionalSmall;
    row->get(0, small);
    row->get(0, optionalSmall);
    EXPECT_EQ(44, small);
    EXPECT_EQ(std::optional<std::uint8_t>(44), optionalSmall);

    EXPECT_EQ(3, row->getColumnIndex("text"));
    // The lookup distinguishes case, although SQL itself would accept either spelling; -1 means
    // not found.
    EXPECT_EQ(-1, row->getColumnIndex("TEXT"));
    EXPECT_EQ(-1, row->getColumnIndex("unknown"));
}

TEST_F(SQLiteStmtTest, StepAndPrepareAnswerTheirCodes)
{
    // The table is empty, so the first step is already done without a row.
    EXPECT_EQ(ISQLStmt::kDone, prepared("SELECT id FROM t")->step());
    EXPECT_EQ(ISQLStmt::kFailed, factory.create(db, "SELEKT nothing")->prepare());

    std::shared_ptr<ISQLStmt> insert = prepared("INSERT INTO t (id) VALUES (?)");
    insert->bind(1, std::int32_t{1});
    EXPECT_EQ(ISQLStmt::kDone, insert->step());
    // Reset keeps the bound value, so the next step inserts id 1 again and fails on the primary
    // key.
    insert->reset();
    EXPECT_EQ(ISQLStmt::kFailed, insert->step());

    std::shared_ptr<ISQLStmt> unprepared = factory.create(db, "SELECT 1");
    EXPECT_EQ(ISQLStmt::kFailed, unprepared->step());
    // The query would have a column named "1", but columns are not known before prepare.
    EXPECT_EQ(-1, unprepared->getColumnIndex("1"));
}

TEST(SQLiteStmtFileTest, ADamagedDatabaseFileAnswersCorrupt)
{
    TempFolder folder;
    // 4096 times 'x' is no SQLite header. The temporary stream is closed at the end of this
    // statement, so the bytes are in the file before the database opens it.
    std::ofstream(folder.file("broken.db")) << std::string(4096, 'x');
    SQLite db(folder.file("broken.db").c_str(), false, 0, false);
    SQLiteStmtFactory factory;
    std::shared_ptr<ISQLStmt> select = factory.create(db, "SELECT * FROM sqlite_master");
    EXPECT_EQ(ISQLStmt::kCorrupt, select->prepare());

    // The same statement object can be prepared after reopening. Its first step finds no entry in
    // sqlite_master, so the damaged content has been replaced by an empty database.
    EXPECT_TRUE(db.reopen(true));
    EXPECT_EQ(ISQLStmt::kOk, select->prepare());
    EXPECT_EQ(ISQLStmt::kDone, select->step());
}

// Where a SELECT over two rows stands after its guard's scope: reset (the
// first row again) or kept (the second row next).
TEST_F(SQLiteStmtTest, TheResetGuardResetsWhenItsScopeIsLeftUnlessDisarmed)
{
    db.exec("INSERT INTO t (id) VALUES (1), (2)");
    std::shared_ptr<ISQLStmt> select = prepared("SELECT id FROM t ORDER BY id");
    auto nextId = [&select] {
        // No row has the id -1, so a read that delivers nothing cannot pass for a row.
        std::int64_t id = -1;
        EXPECT_EQ(ISQLStmt::kRow, select->step());
        select->get(0, id);
        return id;
    };
    {
        zel::datastorage::StatementResetGuard guard(*select);
        EXPECT_EQ(1, nextId());
    }
    EXPECT_EQ(1, nextId()) << "armed: reset at the end of the scope";
    {
        // The select stands on row 1 here; with the guard disarmed it stays there and continues
        // with row 2.
        zel::datastorage::StatementResetGuard guard(*select);
        guard.disarm();
    }
    EXPECT_EQ(2, nextId()) << "disarmed: left where it stood";
    {
        zel::datastorage::StatementResetGuard guard(*select);
        guard.disarm();
        // Disarming stops the reset at the end of the scope but not this explicit one. The scope
        // then leaves the select on row 1, which is why the next read gives 2.
        guard.resetNow();
        EXPECT_EQ(1, nextId()) << "reset now, also disarmed";
    }
    try {
        // Declared inside the try block, so unwinding destroys the guard before the handler is
        // entered.
        zel::datastorage::StatementResetGuard guard(*select);
        EXPECT_EQ(2, nextId());
        throw std::runtime_error("failed read");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(1, nextId()) << "reset when an exception leaves the scope";
}

TEST(StatementFactoryTest, TheFirstRequestInstallsTheSQLiteFactoryUntilAnotherIsInstalled)
{
    // Counts on no other factory having been installed earlier in the process, because the
    // installed one is shared by all callers.
    zel::datastorage::ISQLStmtFactory& first = zel::datastorage::getStatementFactory();
    EXPECT_EQ(SQLiteStmtFactory::instance(), &first);
    EXPECT_EQ(&first, &zel::datastorage::getStatementFactory());
    SQLiteStmtFactory other;
    zel::datastorage::installStatementFactory(other);
    EXPECT_EQ(&other, &zel::datastorage::getStatementFactory());
    // The installed factory is held by address and other is a local, so the first one must be put
    // back before this test ends.
    zel::datastorage::installStatementFactory(first);
    EXPECT_EQ(&first, &zel::datastorage::getStatementFactory());
}
