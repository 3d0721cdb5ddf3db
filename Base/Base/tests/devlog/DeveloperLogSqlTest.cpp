/*
 * Checks the SQLite storage of the developer logs from the single row up to the exported file.
 * Entries arrive as mails, are taken out as buffers and stored in one table per log, and the
 * formatter turns the rows back into text lines when a log is written out. Most tests use
 * in-memory databases through a small store helper; the table test writes a real file and reads it
 * with the sqlite3 tool. The export test works on test disks with a fixed clock, since the clock
 * decides the file names.
 */
#include "Base/devlog/DeveloperLogSql.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Base/devlog/DeveloperLogDbRecordFormatter.h"
#include "DevLogTestSupport.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/datastorage/SQLite.h"
#include "ZelGeneral/remotefile/ZelRemoteFileInfo.h"
#include "ZelBasicTest/ManualClocks.h"
#include "eventreport/EventReportTestSupport.h"
#include "logs/LogTestSupport.h"

using zel::datastorage::sqlite::SQLite;
using zel::devlog::DeveloperLogDbRecordFormatter;
using zel::devlog::DeveloperLogFileWriter;
using zel::devlog::DeveloperLogSql;
using zel::devlog::sql::DeveloperLogDbRecord;
using zel::devlog::sql::DeveloperLogDbTable;

namespace {

std::string devLogFixture(const char* name)
{
    // Binary mode keeps the line ends as they are in the file, which the byte-for-byte comparison
    // needs. A file that cannot be opened reads as an empty string.
    std::ifstream in(std::filesystem::path(KALDER_LOG_FIXTURES) / "devlog" / "fixtures" / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A store of in-memory logs with the given capacities.
class SqlStore {
public:
    explicit SqlStore(const std::vector<long>& capacities)
    {
        ZelVector<DeveloperLogDbTable*> tables(static_cast<long>(capacities.size()), nullptr);
        ZelVector<long> sizes(static_cast<long>(capacities.size()), 0L);
        for (std::size_t i = 0; i < capacities.size(); ++i) {
            // The databases and tables are held by pointer, so the raw addresses handed on stay
            // valid while the two vectors grow.
            dbs.push_back(std::make_unique<SQLite>(SQLite::kInMemoryPath, false, 0, false));
            owned.push_back(std::make_unique<DeveloperLogDbTable>(dbs.back().get()));
            tables[static_cast<long>(i)] = owned.back().get();
            sizes[static_cast<long>(i)] = capacities[i];
        }
        store = std::make_unique<DeveloperLogSql>(tables, sizes, &formatter, &writer);
    }
    void add(std::int32_t log, const std::string& text, std::uint32_t ticks = 1)
    {
        ZelMail mail = devlogtest::entryMail(log, text, ticks);
        // Storing takes over the buffer that was taken out of the mail, so nothing is left to free
        // here.
        store->storeEntry(store->takeEntryBuffer(mail));
    }
    // Counts the rows in the table itself; the store's getEntryCount can differ from it after a
    // clearing.
    std::int32_t rows(std::size_t log) { return owned[log]->count(); }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // store goes before the writer, formatter, tables and databases it points to.
    std::vector<std::unique_ptr<SQLite>> dbs;
    std::vector<std::unique_ptr<DeveloperLogDbTable>> owned;
    DeveloperLogDbRecordFormatter formatter;
    DeveloperLogFileWriter writer;
    std::unique_ptr<DeveloperLogSql> store;
};

} // namespace

TEST(DeveloperLogDbTableTest, TheTableOpensInTheSqliteTool)
{
    TempFolder folder;
    const std::string path = folder.file("Base-DevLog0.db");
    {
        // The inner block closes the database before the command line tool opens the same file.
        SQLite db(path.c_str(), false, 0, false);
        DeveloperLogDbTable table(&db);
        DeveloperLogDbRecord record;
        record.m_time = -1;
        record.m_dateTime = "2026-03-03 07:05:01";
        // The apostrophe would end an SQL string literal early if the text were pasted into the
        // statement unescaped.
        record.m_info = "it's here";
        table.insert(record);
    }
    EXPECT_EQ(ertest::sqlite3Tool(path, ".schema"),
              "CREATE TABLE DeveloperLogDbTable (Time INTEGER NOT NULL,DateTime TEXT NOT NULL,Info TEXT NOT NULL);\n");
    EXPECT_EQ(ertest::sqlite3Tool(path, "SELECT * FROM DeveloperLogDbTable"), "-1|2026-03-03 07:05:01|it's here\n");
}

TEST(DeveloperLogDbRecordFormatterTest, LinesOfDeveloperLogRowsOnly)
{
    DeveloperLogDbRecordFormatter formatter;
    DeveloperLogDbRecord record;
    record.m_time = 1234;
    record.m_dateTime = "2024-01-02 03:04:05";
    record.m_info = "abc";
    // Starts with old text, so leftovers would show up in the results below.
    ZelString line("old");
    EXPECT_STREQ("0000001234 2024-01-02 03:04:05 abc", formatter.format(record, line).c_str());
    zel::datastorage::AbstractDbRecord other;
    EXPECT_STREQ("", formatter.format(other, line).c_str());
    // 4294967295 becomes -1 as a signed 32-bit value. The sign counts towards the ten characters,
    // which leaves nine digits: -000000001.
    EXPECT_STREQ("-000000001 d t", DeveloperLogDbRecordFormatter::formatLine(
                                       static_cast<std::int32_t>(4294967295u), "d", "t")
                                       .c_str());
}

TEST(DeveloperLogSqlTest, AFullLogIsCutToItsNewestNinetyPercent)
{
    struct Case {
        long capacity;
        int entries;
        std::int32_t rows;
    };
    // The cut happens when an entry meets a full log. With capacity 1000, entry 1001 finds 1000
    // rows, 900 of them stay and the new one makes 901. With capacity 10 the log is cut to 9 and
    // refilled to 10 by each entry from the eleventh on. For capacities 1 and 0 nothing survives
    // the cut, so just the newest entry is left.
    for (const Case& c : {Case{1000, 1000, 1000}, Case{1000, 1001, 901}, Case{10, 25, 10}, Case{1, 3, 1},
                          Case{0, 2, 1}}) {
        SqlStore logs({c.capacity});
        for (int i = 0; i < c.entries; ++i) {
            logs.add(0, "entry " + std::to_string(i));
        }
        EXPECT_EQ(c.rows, logs.rows(0)) << c.capacity << "/" << c.entries;
        EXPECT_EQ(c.rows, logs.store->getEntryCount(0)) << c.capacity << "/" << c.entries;
    }
}

TEST(DeveloperLogSqlTest, ConstructionChecksItsParts)
{
    ZelVector<DeveloperLogDbTable*> none;
    ZelVector<long> noCapacity;
    DeveloperLogDbRecordFormatter formatter;
    DeveloperLogFileWriter writer;
    // Without tables the constructor fails on the number of logs.
    EXPECT_THROW(DeveloperLogSql(none, noCapacity, &formatter, &writer), zel::assert::AssertGreaterFailure<long>);
    // The vectors are empty here too, yet the null check is the one that fails, so it comes before
    // the check of the sizes.
    EXPECT_THROW(DeveloperLogSql(none, noCapacity, nullptr, &writer), zel::assert::AssertNotNullFailure);
    SQLite db(SQLite::kInMemoryPath, false, 0, false);
    DeveloperLogDbTable table(&db);
    ZelVector<DeveloperLogDbTable*> one(1, &table);
    ZelVector<long> two(2, 10L);
    // One table with two capacities: the vectors are matched by index and must have the same
    // length.
    EXPECT_THROW(DeveloperLogSql(one, two, &formatter, &writer), zel::assert::AssertEqualFailure<long>);
}

TEST(DeveloperLogSqlTest, AnEntryForAnUnknownLogIsReportedAndItsBlockFreed)
{
    SqlStore logs({10, 10});
    ZelMail mail = devlogtest::entryMail(2, "lost", 1);
    const std::int32_t sizeClass = ZelMemoryPool::sizeClassOf(sizeof(zel::devlog::DeveloperLogItem));
    // Counted after the mail was made, when the entry's block is already in use. Giving that block
    // back therefore raises the count by one.
    const long freeBefore = ZelMemoryPool::instance().freeBlockCount(sizeClass);
    FailedChecks checks;
    logs.store->storeEntry(logs.store->takeEntryBuffer(mail));
    ASSERT_EQ(1u, checks.count());
    EXPECT_NE(std::string::npos, checks.texts()[0].find("(2)"));
    EXPECT_EQ(0, logs.rows(0) + logs.rows(1));
    EXPECT_EQ(freeBefore + 1, ZelMemoryPool::instance().freeBlockCount(sizeClass))
        << "the block of the entry goes back to the pool";
}

TEST(DeveloperLogSqlTest, TheExportWritesEveryLogByteForByte)
{
    logtest::OnModule module(0, 0);
    // The file names come from this clock: 07:05:09 gives the 070509 in 03070509.DE1, and the
    // final digit is the log number.
    InstalledLocalClock clock(2026, 3, 3, 7, 5, 9);
    TestDisks disks;
    devlogtest::TestDiskExports exports(disks);
    SqlStore logs({10, 10});
    logs.add(0, "log zero", 77);
    ZelMail first = devlogtest::entryMail(1, "first entry", 5, "2026-03-03 07:05:01");
    logs.store->storeEntry(logs.store->takeEntryBuffer(first));
    // The largest unsigned tick count is written as -000000001, while the 2147483647 of the third
    // entry fills the ten digits without a sign. The third entry also covers an empty text.
    ZelMail second = devlogtest::entryMail(1, "wrapped tick count", 4294967295u, "2026-03-03 07:05:02");
    logs.store->storeEntry(logs.store->takeEntryBuffer(second));
    ZelMail third = devlogtest::entryMail(1, "", 2147483647u, "2026-03-03 07:05:03");
    logs.store->storeEntry(logs.store->takeEntryBuffer(third));

    std::filesystem::create_directories(disks.native(2, "LOGS/EXPORT"));
    zel::remotefile::ZelRemoteFileInfo destination(currentModuleNumber(), "LOGS\\EXPORT", DISK_SLOT1, FILE_TYPE_DISK);
    EXPECT_TRUE(logs.store->exportLogFiles(destination));
    EXPECT_EQ(devLogFixture("03070509.DE1"), disks.read(2, "LOGS/EXPORT/03070509.DE1"));
    // The line carries the date of the entry's mail, not that of the clock set above.
    EXPECT_NE(std::string::npos, disks.read(2, "LOGS/EXPORT/03070509.DE0").find("0000000077 2026-03-07 05:09:11 log zero\r\n"));
    EXPECT_FALSE(logtest::ramFileExists("03070509.DE0")) << "the temporary file is removed";

    // One log that cannot be copied (a folder holds its name) makes the
    // export false, although the last log is copied.
    std::filesystem::create_directories(disks.native(2, "LOGS/BUSY/03070509.DE0"));
    zel::remotefile::ZelRemoteFileInfo busy(currentModuleNumber(), "LOGS\\BUSY", DISK_SLOT1, FILE_TYPE_DISK);
    EXPECT_FALSE(logs.store->exportLogFiles(busy));
    EXPECT_EQ(devLogFixture("03070509.DE1"), disks.read(2, "LOGS/BUSY/03070509.DE1"));

    // A destination outside its disk folder gets nothing.
    FailedChecks checks;
    // The path climbs out of the disk's folder through its leading dots.
    zel::remotefile::ZelRemoteFileInfo outside(currentModuleNumber(), "..\\OUT", DISK_SLOT1, FILE_TYPE_DISK);
    EXPECT_FALSE(logs.store->exportLogFiles(outside));
    EXPECT_FALSE(disks.exists(1, "OUT"));
}

TEST(DeveloperLogSqlTest, ClearLeavesTheHeaderAndTheOldCount)
{
    logtest::OnModule module(0, 0);
    SqlStore logs({10});
    logs.add(0, "a");
    logs.add(0, "b");
    logs.store->clearLog(0);
    EXPECT_EQ(0, logs.rows(0));
    // The store's count is not reset by the clearing: it still says 2 while the table has no rows,
    // so it cannot stand in for the row count here.
    EXPECT_EQ(2, logs.store->getEntryCount(0));
    logtest::removeRamFiles({"DEVLOG.TXT"});
    // A file of this name was removed just before, so the text compared below comes from this
    // write alone.
    ZelRamFile file(ZelString("DEVLOG.TXT"));
    ASSERT_TRUE(logs.store->writeLogToFile(0, &file));
    EXPECT_EQ(logtest::titleLine("App no. 1 Developer Log no. 0") + logtest::serialLine() + logtest::versionLine() +
                  logtest::closingLine(),
              logtest::ramFileText("DEVLOG.TXT"));
}
