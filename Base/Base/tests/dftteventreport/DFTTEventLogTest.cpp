#include <gtest/gtest.h>
#include <random>
#include <vector>

#include "Base/dftteventreport/DFTTEventLogInSQL.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/datastorage/SQLite.h"
#include "eventreport/EventReportTestSupport.h"

using namespace zel::dftteventreport;
using zel::datastorage::sqlite::SQLite;

namespace {

DFTTEventEntry moduleEntry(std::int32_t parent, std::int32_t eventId, bool state)
{
    DFTTEventEntry entry;
    entry.m_logKind = DFTTEventEntry::kModuleLog;
    entry.m_parentModule = parent;
    entry.m_hostUnit = -1;
    entry.m_childModule = -1;
    entry.m_eventId = eventId;
    entry.m_state = state;
    entry.m_counter = 1;
    entry.m_firstTime.set(15000, 1000);
    entry.m_latestTime.set(15000, 1000);
    return entry;
}

} // namespace

TEST(DFTTEventEntryTest, The41ByteFormAndItsRoundTrip)
{
    DFTTEventEntry entry = moduleEntry(3, -99934, true);
    entry.m_hostUnit = 7;
    entry.m_childModule = 312;
    entry.m_entryId = 0x11223344;
    entry.m_counter = 5;
    entry.m_latestTime.set(15001, 2000);
    unsigned char bytes[DFTTEventEntry::kSerializedSize] = {};
    ASSERT_EQ(entry.serialize(bytes, sizeof bytes, true), 41);
    const std::vector<unsigned char> head(bytes, bytes + 22);
    EXPECT_EQ(head, (std::vector<unsigned char>{0xA2, 0x79, 0xFE, 0xFF, 1, 3, 0, 0, 0, 7, 0, 0, 0, 0x38, 0x01, 0, 0,
                                                0x44, 0x33, 0x22, 0x11, 0xE8}));
    EXPECT_EQ(bytes[25], 0x98) << "first day 15000 = 0x3A98";
    EXPECT_EQ(bytes[31], 0x99) << "latest day 15001";
    EXPECT_EQ(bytes[33], 5);
    EXPECT_EQ(bytes[37], 1);

    DFTTEventEntry back;
    EXPECT_EQ(back.m_logKind, -1);
    ASSERT_EQ(back.serialize(bytes, sizeof bytes, false), 41);
    EXPECT_TRUE(back.isSameEvent(entry));
    EXPECT_EQ(back.m_entryId, entry.m_entryId);
    EXPECT_EQ(back.m_firstTime, entry.m_firstTime);
    EXPECT_EQ(back.m_latestTime, entry.m_latestTime);
    EXPECT_EQ(back.m_counter, 5);

    DFTTEventEntry other = entry;
    other.m_state = false;
    EXPECT_FALSE(other.isSameEvent(entry)) << "a change of state is another event";
    other = entry;
    other.m_counter = 9;
    other.m_entryId = 1;
    EXPECT_TRUE(other.isSameEvent(entry)) << "id, times and counter are no part of the identity";
    EXPECT_TRUE(other < entry);
    other.m_logKind = 0;
    other.m_entryId = 99999999;
    EXPECT_TRUE(other < entry) << "log kind first";

    std::mt19937 random(41);
    for (int round = 0; round < 200; ++round) {
        for (unsigned char& byte : bytes) {
            byte = static_cast<unsigned char>(random());
        }
        DFTTEventEntry any;
        EXPECT_EQ(any.serialize(bytes, sizeof bytes, false), 41);
    }
    FailedChecks checks;
    DFTTEventEntry shortRead;
    EXPECT_LT(shortRead.serialize(bytes, 30, false), 41);
    EXPECT_FALSE(checks.files().empty());
}

TEST(DFTTEventLogTest, TheSelectionConditionAndTheTableInTheSqliteTool)
{
    EXPECT_EQ(zel::dftteventreport::sql::DFTTEventLogDbTable::condition(moduleEntry(3, -99934, false)),
              "WHERE ParentModule=3 AND ChildModule=-1 AND EventId=-99934 AND State=0");
    TempFolder folder;
    const std::string path = folder.file("Base-DFTTModuleEventReport.db");
    {
        SQLite db(path.c_str(), false, 0, false);
        zel::dftteventreport::sql::DFTTEventLogDbTable table(&db);
        DFTTEventLogInSQL log(table, DFTTEventEntry::kModuleLog);
        log.store(moduleEntry(3, -99934, true));
    }
    EXPECT_EQ(ertest::sqlite3Tool(path, ".schema"),
              "CREATE TABLE DFTTEventLogDbTable (EntryId INTEGER NOT NULL,ParentModule INTEGER NOT NULL,"
              "ChildModule INTEGER NOT NULL,EventId INTEGER NOT NULL,State INTEGER NOT NULL,"
              "Counter INTEGER NOT NULL,FirstDayStamp INTEGER NOT NULL,FirstMSecStamp INTEGER NOT NULL,"
              "LatestDayStamp INTEGER NOT NULL,LatestMSecStamp INTEGER NOT NULL);\n");
    EXPECT_EQ(ertest::sqlite3Tool(path, "SELECT * FROM DFTTEventLogDbTable"),
              "0|3|-1|-99934|1|1|15000|1000|15000|1000\n");
}

TEST(DFTTEventLogTest, StoreInsertsOnceAndOverwritesTheRowOfTheSameEvent)
{
    SQLite db(SQLite::kInMemoryPath, false, 0, false);
    zel::dftteventreport::sql::DFTTEventLogDbTable table(&db);
    DFTTEventLogInSQL log(table, DFTTEventEntry::kSignalLog);
    EXPECT_TRUE(log.readAll().empty());

    DFTTEventEntry first = moduleEntry(3, -99934, false);
    log.store(first);
    DFTTEventEntry again = first;
    again.m_hostUnit = 5;
    again.m_entryId = 4;
    again.m_counter = 2;
    again.m_firstTime.set(1, 1);
    again.m_latestTime.set(15000, 9000);
    log.store(again);
    log.store(moduleEntry(3, -99934, true));
    EXPECT_EQ(log.count(), 2) << "the host unit is no part of the row's identity";

    const std::vector<DFTTEventEntry> rows = log.readAll();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].m_entryId, 4);
    EXPECT_EQ(rows[0].m_counter, 2);
    EXPECT_EQ(rows[0].m_firstTime, ZelDateTime(1, 1)) << "every column is overwritten";
    EXPECT_EQ(rows[0].m_latestTime, ZelDateTime(15000, 9000));
    EXPECT_EQ(rows[0].m_hostUnit, 0);
    EXPECT_EQ(rows[0].m_logKind, DFTTEventEntry::kSignalLog);
    EXPECT_TRUE(rows[1].m_state);

    DFTTEventEntry untouched = first;
    EXPECT_FALSE(log.readEntry(untouched, 0));
    EXPECT_EQ(untouched.m_counter, 1);

    FailedChecks checks;
    log.clear();
    EXPECT_EQ(log.count(), 0);
    EXPECT_TRUE(checks.files().empty());
}
