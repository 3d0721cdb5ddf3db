/*
 * Checks the event log kept in an SQLite table: its schema and rows as the sqlite3 tool sees them,
 * recovery from a corrupt file, trimming when full, and the index ranges handed to readers. The
 * tests stack three objects, the SQLite connection, the EventLogDbTable on it and the
 * EventLogInSQL store on the table, so they are built in that order and destroyed in reverse.
 * Entries go in through the store, which gives them their ids, and are checked through both the
 * store and the table. Tests that need no file use an in-memory database.
 */
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "Hw/file_shell.h"

#include "Base/eventreport/EventLogInSQL.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/datastorage/SQLite.h"
#include "eventreport/EventReportTestSupport.h"

using namespace zel::eventreport;
using zel::datastorage::sqlite::SQLite;

namespace {

// The state follows the lowest bit of the event id, so -99953 gives true and -99952 false. The
// umlaut makes the text take the way through a non-ASCII conversion. The entry id is not set here,
// because the store assigns it.
EventEntry entryFor(std::int32_t eventId)
{
    EventEntry entry;
    entry.m_eventId = eventId;
    entry.m_boomNo = -1;
    entry.m_state = (eventId & 1) != 0;
    entry.m_timeStamp.set(15000, 3600000);
    entry.m_status.set(ZelStringUC(u"Öl warm"), 5, false);
    return entry;
}

// Collects printed lines.
std::vector<std::string> g_printed;
// The attribute lets the compiler check the arguments against the format, as for printf. Lines
// longer than 511 characters are cut in the buffer, while the result is still the full length.
__attribute__((format(printf, 1, 2))) int capture(const char* format, ...)
{
    char buffer[512];
    va_list args;
    va_start(args, format);
    const int result = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    g_printed.push_back(buffer);
    return result;
}

// Redirects the program-wide print hook to capture() for its own lifetime and puts the former hook
// back at the end. The lines go to the shared g_printed, which the constructor clears, so a second
// object inside the lifetime of a first would discard the lines of the first.
class PrintHookCapture {
public:
    PrintHookCapture() : m_previous(printHook)
    {
        g_printed.clear();
        printHook = &capture;
    }
    ~PrintHookCapture() { printHook = m_previous; }
    // The part has to lie within one printed line; text spread over two calls is not found.
    bool contains(const std::string& part) const
    {
        for (const std::string& line : g_printed) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

private:
    PrintHookFunction m_previous;
};

} // namespace

TEST(EventLogDbTableTest, TheTableOpensInTheSqliteTool)
{
    TempFolder folder;
    const std::string path = folder.file("Base-EventReport.db");
    {
        // The inner block closes the store, the table and the database before the tool opens the
        // same file.
        SQLite db(path.c_str(), false, 0, false);
        zel::eventreport::sql::EventLogDbTable table(&db);
        EventLogInSQL store(table, 269);
        store.add(entryFor(-99953));
        store.add(entryFor(-99952));
    }
    EXPECT_EQ(ertest::sqlite3Tool(path, ".schema"),
              "CREATE TABLE EventLogDbTable (EntryId INTEGER NOT NULL,BoomNo INTEGER NOT NULL,"
              "EventId INTEGER NOT NULL,State INTEGER NOT NULL,DayStamp INTEGER NOT NULL,"
              "MSecStamp INTEGER NOT NULL,UseStringId INTEGER NOT NULL,StringId INTEGER NOT NULL,"
              "StatusString TEXT NOT NULL);\n");
    EXPECT_EQ(ertest::sqlite3Tool(path, "SELECT * FROM EventLogDbTable"),
              "0|-1|-99953|1|15000|3600000|0|5|Öl warm\n1|-1|-99952|0|15000|3600000|0|5|Öl warm\n");

    // A second start on the same file must find both rows and go on with id 2, the one after the
    // largest stored.
    SQLite reopened(path.c_str(), false, 0, false);
    zel::eventreport::sql::EventLogDbTable table(&reopened);
    EventLogInSQL store(table, 269);
    EXPECT_EQ(store.getCount(), 2);
    EXPECT_EQ(store.getNextEntryId(), 2);
    EventEntry entry;
    ASSERT_TRUE(store.getEntry(entry, 1));
    EXPECT_EQ(entry.m_eventId, -99952);
    EXPECT_EQ(entry.m_status.getText(), ZelStringUC(u"Öl warm"));
    EXPECT_EQ(entry.m_timeStamp, ZelDateTime(15000, 3600000));
}

TEST(EventLogDbTableTest, ACorruptFileIsKeptAsBackupAndANewTableMade)
{
    TempFolder folder;
    const std::string path = folder.file("Base-EventReport.db");
    {
        // The pattern begins with 0x5A, so the file lacks the header text of an SQLite database.
        // The block closes the stream, and with it flushes the bytes, before the database opens
        // the file.
        std::ofstream garbage(path, std::ios::binary);
        for (int i = 0; i < 8192; ++i) {
            garbage.put(static_cast<char>((i * 131) ^ 0x5A));
        }
    }
    SQLite db(path.c_str(), false, 0, false);
    // The table's constructor does the recovery, so the print hook and the check recorder must
    // both be in place before it runs.
    PrintHookCapture printed;
    FailedChecks checks;
    zel::eventreport::sql::EventLogDbTable table(&db);
    EXPECT_TRUE(printed.contains("EventLogDbTable::EventLogDbTable(Corrupt): "));
    ASSERT_FALSE(checks.files().empty());
    EXPECT_NE(checks.files().back().find("EventLog database corrupt"), std::string::npos) << checks.files().back();
    EXPECT_TRUE(std::filesystem::exists(FSH_getNativePath((path + ".backup").c_str())));

    EventLogInSQL store(table, 269);
    store.add(entryFor(1));
    store.add(entryFor(2));
    EXPECT_EQ(table.count(), 2) << "inserts keep working after the reopen";
}

// The store trims in a batch, not row by row: ids 0 to 268 fill it, and the next add first keeps
// the newest 242 rows, ids 27 to 268, then appends id 269 at index 242.
TEST(EventLogInSQLTest, TheFullCacheIsCutToItsNewestRows)
{
    SQLite db(SQLite::kInMemoryPath, false, 0, false);
    zel::eventreport::sql::EventLogDbTable table(&db);
    EventLogInSQL store(table, 269);
    for (std::int32_t i = 0; i < 269; ++i) {
        store.add(entryFor(i));
    }
    EXPECT_EQ(store.getCount(), 269);
    EXPECT_EQ(table.count(), 269);
    // Backwards from id 1 of the full cache: id 0 alone, not then the
    // newest entries at the far end of the cache.
    std::int32_t back = -5;
    std::int32_t from = -1;
    bool backwards = false;
    // The count goes in as the wish, negative for backwards, and comes out as the positive number
    // of entries to read.
    ASSERT_TRUE(store.getRange(3, back, 1, from, backwards));
    EXPECT_EQ(0, from);
    EXPECT_EQ(1, back);
    store.add(entryFor(269));
    EXPECT_EQ(store.getCount(), 243);
    EXPECT_EQ(table.count(), 243) << "242 newest rows and the new one";
    EventEntry entry;
    ASSERT_TRUE(store.getEntry(entry, 242));
    EXPECT_EQ(entry.m_entryId, 269);
    ASSERT_TRUE(store.getEntry(entry, 0));
    EXPECT_EQ(entry.m_entryId, 27);
    EXPECT_FALSE(store.getEntry(entry, 243));

    // The newest five of 243 entries begin at index 243 - 5 = 238. The reverse flag starts as true
    // to show that a forward request resets it.
    std::int32_t count = 5;
    std::int32_t start = -1;
    bool reverse = true;
    ASSERT_TRUE(store.getRange(2, count, 0, start, reverse));
    EXPECT_EQ(start, 238);
    EXPECT_EQ(count, 5);
    EXPECT_FALSE(reverse);
    // A reader whose last entry (id 10) was cut goes on from the oldest.
    count = 5;
    ASSERT_TRUE(store.getRange(3, count, 10, start, reverse));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(count, 5);
}

// A clear starts the ids again at 0, so the two later entries have ids equal to their indexes,
// which the cases below build on.
TEST(EventLogInSQLTest, RangesAfterAClear)
{
    SQLite db(SQLite::kInMemoryPath, false, 0, false);
    zel::eventreport::sql::EventLogDbTable table(&db);
    EventLogInSQL store(table, 269);
    store.add(entryFor(7));
    store.clear();
    EXPECT_EQ(table.count(), 0);
    store.add(entryFor(8));
    store.add(entryFor(9));
    EventEntry entry;
    ASSERT_TRUE(store.getEntry(entry, 1));
    EXPECT_EQ(entry.m_entryId, 1);

    struct Case {
        std::int32_t type;
        std::int32_t count;
        std::int32_t fromId;
        bool result;
        std::int32_t start;
        std::int32_t outCount;
        bool reverse;
    };
    // Type 0 ignores the count, type 1 counts from the oldest, type 2 from the newest and type 3
    // from the entry next to fromId. With ids 0 and 1 stored, type 3 with count 5 after id 0 gives
    // index 1 and one entry. INT32_MIN has no positive counterpart in 32 bits, yet must simply
    // give both entries backwards. An unknown type returns false and leaves the count of 5.
    for (const Case& c :
         {Case{0, 99, 0, true, 0, 2, false}, Case{1, 1, 0, true, 0, 1, false}, Case{1, -5, 0, true, 0, 2, true},
          Case{1, INT32_MIN, 0, true, 0, 2, true}, Case{2, 1, 0, true, 1, 1, false}, Case{3, 5, 0, true, 1, 1, false},
          Case{3, -5, 1, true, 0, 1, true}, Case{3, -5, 2, true, 1, 2, true}, Case{3, 5, 1, true, -1, 0, false},
          Case{3, 5, -3, true, 0, 2, false}, Case{9, 5, 0, false, -1, 5, false}}) {
        // getRange() writes to its count argument, so it gets a copy and the case keeps its input
        // for the messages.
        std::int32_t count = c.count;
        std::int32_t start = -1;
        bool reverse = false;
        EXPECT_EQ(store.getRange(c.type, count, c.fromId, start, reverse), c.result) << c.type;
        EXPECT_EQ(start, c.start) << c.type << " " << c.count;
        EXPECT_EQ(count, c.outCount) << c.type << " " << c.count;
        EXPECT_EQ(reverse, c.reverse) << c.type << " " << c.count;
    }
}

TEST(EventLogInSQLTest, AfterTheLargestStoredIdTheIdsStartAtZero)
{
    SQLite db(SQLite::kInMemoryPath, false, 0, false);
    zel::eventreport::sql::EventLogDbTable table(&db);
    zel::eventreport::sql::EventLogDbRecord largest;
    // Inserted directly into the table, because the store would number the entry itself. The store
    // is made afterwards and takes its next id from this row.
    largest.m_entryId = INT32_MAX;
    table.insert(largest);
    EventLogInSQL store(table, 269);
    // Adding one to INT32_MAX would overflow, so the numbering wraps to 0 and no negative id
    // appears.
    EXPECT_EQ(store.getNextEntryId(), 0);
    store.add(entryFor(1));
    EventEntry entry;
    // The new entry stands behind the older one although its id is smaller: the index follows the
    // order of insertion, not the id.
    ASSERT_TRUE(store.getEntry(entry, 1));
    EXPECT_EQ(entry.m_entryId, 0);
    EXPECT_EQ(store.getNextEntryId(), 1);
}
