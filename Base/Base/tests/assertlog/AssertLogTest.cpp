/*
 * Checks the assert log in its two stores, an SQLite table and a ring of binary files, together
 * with the sender that brings failed checks to it. Both stores go through the same helpers: a text
 * and line become a mail, the log makes an item of the mail and stores it, and the listing is read
 * back from a RAM file. The table is listed newest first and the ring oldest first. Wall clock and
 * tick count are set by the tests, so time stamps and the five seconds of the repeat check are
 * exact. The event listener is shared by the tests of a program, so reports left in its mailbox
 * would be counted by the next one that reads it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Base/Mail/ReportMail.h"
#include "Base/assertlog/AssertLogBin.h"
#include "Base/assertlog/AssertLogSql.h"
#include "Base/assertlog/DebugAssertSender.h"
#include "Base/eventreport/EventReporting.h"
#include "Hw/os_shell_tasks.h"
#include "ZelBasic/ReportWaiting.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelBasicTest/ManualClocks.h"
#include "ZelGeneral/datastorage/SQLite.h"
#include "ZelGeneral/mail/StringMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/remotefile/ZelRemoteFileInfo.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "ZelGeneralTest/WaitCountingMailServer.h"
#include "can/CanProcessSupport.h"
#include "devlog/DevLogTestSupport.h"
#include "eventreport/EventReportTestSupport.h"
#include "file/FileTestSupport.h"
#include "logs/LogTestSupport.h"
#include "process/ProcessTestSupport.h"

using zel::assertlog::AssertLogBin;
using zel::assertlog::AssertLogDbRecordFormatter;
using zel::assertlog::AssertLogFileWriter;
using zel::assertlog::AssertLogItem;
using zel::assertlog::AssertLogSql;
using zel::assertlog::sql::AssertLogDbTable;
using zel::datastorage::sqlite::SQLite;

namespace {

// The line number travels as the value of a string mail, the form in which the sender test at the
// end also finds its asserts.
ZelMail assertMail(const std::string& text, std::int32_t line)
{
    StringMail message;
    message.set(ZelString(text.c_str()), line, false);
    ZelMail mail;
    message.toMail(mail);
    return mail;
}

// A listener of the event reports with room for every report of a test.
class AssertEventListener : public ZelProcess {
public:
    AssertEventListener()
        : ZelProcess(proctest::localId(-4712), ProcessSetup{TaskPriority{20}, StackSize{16384}, MailboxSize{200}},
                     "AssertEvents", nullptr, true)
    {
    }
    // The mailbox is emptied by reportedAssertEvents and not by the process itself, hence its room
    // for 200 mails.
    void run() override {}
};

// The event reports that reached the listener.
std::vector<std::int32_t> reportedAssertEvents(AssertEventListener& listener)
{
    std::vector<std::int32_t> events;
    ZelMail mail;
    // A timeout of 0 takes what is already there and does not wait. Mails of other kinds are
    // dropped on the way, and the mailbox is empty afterwards, so a call also serves to discard
    // old reports.
    while (listener.receiveTimeout(mail, 0)) {
        if (mail.getMsgId() == ReportMail::kMessageId) {
            ReportMail report;
            report.fromMail(mail);
            events.push_back(report.getEventId());
        }
    }
    return events;
}

// Made at the first call and never deleted, since the event reporting goes on sending to its
// ident. The listener is registered before reporting starts.
AssertEventListener& assertEventListener()
{
    static AssertEventListener* listener = [] {
        proctest::ensureShell();
        AssertEventListener* process = new AssertEventListener();
        zel::eventreport::EventReporting::instance()->registerReportListener(process->getProcessIdent());
        zel::eventreport::EventReporting::instance()->startEventReporting(ProcessIdent(-2));
        return process;
    }();
    return *listener;
}

// Stores an assert of the text and line as its mail brings it.
void addAssert(zel::assertlog::IAssertLog& log, const std::string& text, std::int32_t line, bool announce)
{
    // With announce false the assert is stored without an event report, which keeps the shared
    // listener's mailbox out of tests that only look at the stored text.
    ZelMail mail = assertMail(text, line);
    log.storeItem(log.makeItem(mail), announce);
}

// The log's listing, written to the RAM file "ASSERT.LOG".
std::string listingOf(zel::assertlog::IAssertLog& log)
{
    // An older file of the name is removed first, so the text returned comes from this call.
    logtest::removeRamFiles({"ASSERT.LOG"});
    ZelRamFile file(ZelString("ASSERT.LOG"));
    EXPECT_TRUE(log.writeLogToFile(file));
    return logtest::ramFileText("ASSERT.LOG");
}

// An SQL log with everything it needs, over a database in memory. The order of the members is a
// rule: table takes the addresses of db and formatter, and log those of table and writer. Members
// are built in the order of declaration and destroyed in reverse, so log goes before the parts it
// points to.
class SqlAssertLog {
public:
    explicit SqlAssertLog(long capacity = 10000)
        : db(SQLite::kInMemoryPath, false, 0, false), table(&db, &formatter),
          log(&table, &writer, capacity, ManualTickCount::ticks)
    {
    }
    void add(const std::string& text, std::int32_t line, bool announce = true) { addAssert(log, text, line, announce); }
    std::string text() { return listingOf(log); }

    SQLite db;
    AssertLogDbRecordFormatter formatter;
    AssertLogDbTable table;
    AssertLogFileWriter writer;
    AssertLogSql log;
};

// A checked-in file of the fixtures folder beside this source, byte for byte.
std::string assertLogFixture(const char* name)
{
    std::ifstream in(std::filesystem::path(KALDER_LOG_FIXTURES) / "assertlog" / "fixtures" / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lines that stand before the first assert in every listing. Its length is the position where
// the first assert has to begin, and a cleared log lists exactly this text.
std::string assertLogHeader(const std::string& title, const std::string& created)
{
    return logtest::titleLine(title) + logtest::serialLine() + "!!Created: " + created + "\r\n" +
           logtest::versionLine() + logtest::closingLine();
}

// The ring's files on the test's disks, on module 0 at 2026-03-03 07:05:09.
class AssertLogBinTest : public ::testing::Test {
protected:
    // The files member works on disks and therefore has to be declared after it.
    logtest::OnModule module{0, 0};
    InstalledLocalClock clock{2026, 3, 3, 7, 5, 9};
    TestDisks disks;
    devlogtest::TestDiskFiles files{disks};
    AssertLogFileWriter writer;
};

} // namespace

TEST(AssertLogItemTest, ByteFormAndTruncatedRecords)
{
    AssertLogItem item(ZelString("Foo.cpp(12)"), 42, 0x01020304u, ZelString("2026-03-03 07:05:09"));
    unsigned char record[AssertLogBin::kRecordSize] = {};
    // Line and tick count take 4 bytes each, the time 19 characters and a zero, the name 11
    // characters and a zero: 8 + 20 + 12 = 40.
    EXPECT_EQ(8 + 20 + 12, item.serialize(record, sizeof record, true));
    EXPECT_EQ(42, record[0]);
    // The tick count 0x01020304 is stored low byte first, so byte 4 holds 0x04.
    EXPECT_EQ(0x04, record[4]);
    EXPECT_EQ('2', record[8]);
    // The time starts at byte 8, so its closing zero is byte 8 + 19 = 27 and the name follows at
    // 28.
    EXPECT_EQ(0, record[27]);
    EXPECT_EQ('F', record[28]);

    AssertLogItem back;
    back.serialize(record, sizeof record, false);
    EXPECT_TRUE(back.equals(item));
    EXPECT_EQ(item.m_tickCount, back.m_tickCount);
    EXPECT_STREQ("2026-03-03 07:05:09", back.m_time.c_str());
    EXPECT_FALSE(back.equals(AssertLogItem(ZelString("Foo.cpp(12)"), 43, 0, ZelString(""))));
    EXPECT_FALSE(back.equals(AssertLogItem(ZelString("Foo.cpp"), 42, 0, ZelString(""))));

    FailedChecks checks;
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 random(29);
    // The sizes go around the 8 bytes of numbers: none, part of them, exactly them, and one byte
    // for the strings.
    for (long size : {0L, 3L, 8L, 9L, 20L, 256L}) {
        for (int round = 0; round < 50; ++round) {
            // One byte more than the size passed on, which also keeps the buffer from being empty
            // at size 0. Random bytes need not contain a closing zero, so the strings read must be
            // bounded by the size: their lengths together may not exceed it.
            std::vector<unsigned char> bytes(static_cast<std::size_t>(size) + 1);
            for (unsigned char& byte : bytes) {
                byte = static_cast<unsigned char>(random());
            }
            AssertLogItem read;
            const long used = read.serialize(bytes.data(), size, false);
            EXPECT_LE(used, size + 1) << size;
            EXPECT_LE(read.m_time.getLength() + read.m_file.getLength(), size);
        }
    }
}

TEST(AssertLogDbTableTest, TheTableOpensInTheSqliteTool)
{
    TempFolder folder;
    const std::string path = folder.file("Base-Asserts.db");
    {
        // The block closes the database before the command line tool opens the same file.
        SQLite db(path.c_str(), false, 0, false);
        AssertLogDbRecordFormatter formatter;
        AssertLogDbTable table(&db, &formatter);
        zel::assertlog::sql::AssertLogDbRecord record;
        record.m_time = "2026-03-03 07:05:09";
        record.m_file = "Foo.cpp(7)";
        record.m_line = 12;
        table.insert(record);
    }
    EXPECT_EQ(ertest::sqlite3Tool(path, ".schema"),
              "CREATE TABLE AssertLogDbTable (Time TEXT NOT NULL,File TEXT NOT NULL,Line INTEGER NOT NULL);\n");
    EXPECT_EQ(ertest::sqlite3Tool(path, "SELECT * FROM AssertLogDbTable"), "2026-03-03 07:05:09|Foo.cpp(7)|12\n");
}

TEST(AssertLogSqlTest, TrimmingAndTheTextNewestFirst)
{
    logtest::OnModule module(1, 0);
    InstalledLocalClock clock(2026, 3, 3, 7, 5, 9);
    SqlAssertLog asserts(10);
    for (int i = 1; i <= 11; ++i) {
        asserts.add("File" + std::to_string(i) + ".cpp", i, false);
    }
    // The 11th add finds the table at its capacity of 10, cuts it to 9 and then inserts, so the
    // count is 10 again and File1 is gone.
    EXPECT_EQ(10, asserts.table.count()) << "the 11th cuts to 9 first";
    // This add cuts once more and takes File2 with it, which leaves File3 to File11 and the assert
    // without a file name.
    asserts.add("", 210, false);
    const std::string text = asserts.text();
    const std::string header = assertLogHeader("Disp no. 1 Assert Log", "2026-03-03 07:05:09");
    ASSERT_EQ(0u, text.find(header)) << text;
    // An empty name leaves two blanks between the time and the word "line".
    EXPECT_EQ(header.size(), text.find("2026-03-03 07:05:09  line 210\r\n2026-03-03 07:05:09 File11.cpp line 11\r\n"));
    EXPECT_NE(std::string::npos, text.find("File3.cpp line 3\r\n"));
    EXPECT_EQ(std::string::npos, text.find("File2.cpp"));

    asserts.log.clearLog();
    EXPECT_EQ(header, asserts.text());
}

TEST(AssertLogSqlTest, TheTextStopsBefore500000Bytes)
{
    InstalledLocalClock clock(2026, 3, 3, 7, 5, 9);
    TestDisks disks;
    devlogtest::TestDiskFiles files(disks);
    SqlAssertLog asserts;
    const std::string file(150, 'f');
    // A line takes 20 + 150 + 7 + 2 = 179 bytes, so 3000 of them make 537000 and the limit is
    // surely reached.
    for (int i = 0; i < 3000; ++i) {
        asserts.add(file, 7, false);
    }
    std::shared_ptr<ZelFile> out =
        files.create(ZelFileInfo(FILE_TYPE_DISK, DISK_SLOT1, ZelString("ASSERT.LOG"), FORMAT_STANDARD, false, &disks));
    ASSERT_TRUE(asserts.log.writeLogToFile(*out));
    const std::string text = disks.read(2, "ASSERT.LOG");
    // The date in the "!!Created" line does not follow a line end, so the first match is the first
    // assert. The 2 steps over the line end itself, which belongs to the header.
    const std::size_t header = text.find("\r\n2026-03-03") + 2;
    const std::size_t lineSize = std::string("2026-03-03 07:05:09 ").size() + file.size() + 7 + 2;
    EXPECT_EQ(0u, (text.size() - header) % lineSize) << "whole lines only";
    EXPECT_LE(text.size(), 500000u);
    EXPECT_GT(text.size() + lineSize, 500000u) << "one line more would pass the limit";
}

TEST(AssertLogSqlTest, RepeatsAreAnnouncedOnceWithinFiveSeconds)
{
    AssertEventListener& listener = assertEventListener();
    // Throws away reports that earlier tests left behind.
    reportedAssertEvents(listener);
    SqlAssertLog asserts;
    ManualTickCount::set(100000);
    asserts.add("Repeat.cpp", 10);
    ManualTickCount::pass(1000);
    asserts.add("Repeat.cpp", 10);
    asserts.add("Repeat.cpp", 11);
    asserts.add("Other.cpp", 10);
    ManualTickCount::pass(4500);
    // 5500 ms after the first report but 4500 ms after the repeat, and still silent: a repeat
    // starts the five seconds anew. The three reports are those of Repeat.cpp 10, Repeat.cpp 11
    // and Other.cpp 10.
    asserts.add("Repeat.cpp", 10);
    EXPECT_EQ((std::vector<std::int32_t>{-99956, -99956, -99956}), reportedAssertEvents(listener));
    // Exactly 5000 ms after the last repeat the entry already counts as expired, so the next
    // assert of the same place is announced again.
    ManualTickCount::pass(5000);
    asserts.log.expireRecent();
    EXPECT_EQ(0, asserts.log.getRecentCount());
    asserts.add("Repeat.cpp", 10);
    EXPECT_EQ((std::vector<std::int32_t>{-99956}), reportedAssertEvents(listener));
    EXPECT_EQ(6, asserts.table.count()) << "every repeat is stored";
}

TEST(AssertLogSqlTest, TheRecentListExpiresAcrossTheTickWrapAndIsBounded)
{
    AssertEventListener& listener = assertEventListener();
    SqlAssertLog asserts;
    // 4096 ticks before the counter wraps to 0. At 0x100 the age is 4096 + 256 = 4352 ms, and at
    // 0x1000 it is 8192 ms, past the five seconds. A plain comparison of the two tick values would
    // get this wrong.
    ManualTickCount::set(0xFFFFF000u);
    asserts.add("Wrap.cpp", 1);
    ManualTickCount::set(0x00000100u);
    asserts.log.expireRecent();
    EXPECT_EQ(1, asserts.log.getRecentCount()) << "4352 ms across the wrap is still recent";
    ManualTickCount::set(0x00001000u);
    asserts.log.expireRecent();
    EXPECT_EQ(0, asserts.log.getRecentCount());

    FailedChecks checks;
    // The tick count stands still here, so no entry expires and the list runs full at 28.
    for (int i = 0; i < 31; ++i) {
        asserts.add("Many.cpp", i);
    }
    EXPECT_EQ(28, asserts.log.getRecentCount());
    const std::vector<std::string> texts = checks.texts();
    EXPECT_EQ(1, std::count_if(texts.begin(), texts.end(), [](const std::string& text) {
                  return text.rfind("AssertLogCommon", 0) == 0;
              })) << "the list itself is reported once";
    // One report from Wrap.cpp and 31 from this loop: asserts that found no room in the list are
    // announced as well.
    EXPECT_EQ(32u, reportedAssertEvents(listener).size());
}

TEST(AssertLogSqlTest, TheExportExtendsTheDestinationPathAndMatchesItsFixture)
{
    logtest::OnModule module(0, 0);
    InstalledLocalClock clock(2026, 3, 3, 7, 5, 9);
    TestDisks disks;
    devlogtest::TestDiskExports exports(disks);
    SqlAssertLog asserts;
    asserts.add("First.cpp(7)", 12, false);
    asserts.add("", 0, false);
    asserts.add("Last.cpp", -1, false);
    // The folder is created before the export, which is given just its name and adds the file name
    // itself.
    std::filesystem::create_directories(disks.native(2, "LOGS"));
    zel::remotefile::ZelRemoteFileInfo destination(currentModuleNumber(), "LOGS\\", DISK_SLOT1, FILE_TYPE_DISK);
    ASSERT_TRUE(asserts.log.exportLogFiles(destination));
    ZelString path;
    // The export writes the full path back into destination. The file name comes from the clock:
    // 03, then 07, 05 and 09 for the time.
    destination.getName().toUtf8(path);
    EXPECT_STREQ("LOGS\\03070509.ASS", path.c_str());
    EXPECT_EQ(assertLogFixture("03070509.ASS"), disks.read(2, "LOGS/03070509.ASS"));
    EXPECT_FALSE(logtest::ramFileExists("03070509.ASS"));
}

TEST_F(AssertLogBinTest, TheRingListsTheAssertsOldestFirst)
{
    {
        AssertLogBin asserts(&writer, 100, ManualTickCount::ticks, &files, &disks);
        for (int i = 1; i <= 12; ++i) {
            addAssert(asserts, "Ring.cpp", i, false);
        }
        // The first file is full at 11 records of 256 bytes, so the 12th assert has gone to the
        // next file.
        EXPECT_EQ(11u * 256u, disks.read(4, "BINARY_STORAGE/ASSERT_LOG/0.BIN").size());
    }
    // This log is given no asserts of its own. What it lists was read back from the files that the
    // first one left.
    AssertLogBin asserts(&writer, 100, ManualTickCount::ticks, &files, &disks);
    const std::string text = listingOf(asserts);
    const std::string header = assertLogHeader("App no. 1 Assert Log", "2026-03-03 07:05:09");
    EXPECT_EQ(header.size(), text.find("2026-03-03 07:05:09 Ring.cpp line 1\r\n2026-03-03 07:05:09 Ring.cpp line 2\r\n"));
    const std::string last = "2026-03-03 07:05:09 Ring.cpp line 12\r\n";
    EXPECT_EQ(text.size() - last.size(), text.find(last));
    asserts.clearLog();
    EXPECT_EQ(header, listingOf(asserts));
}

// The ring files of a program killed with SIGKILL give the same asserts to
// the next start, which goes on where the killed one stopped.
TEST_F(AssertLogBinTest, TheRingSurvivesAKilledProgram)
{
    ASSERT_TRUE(logtest::killedAfter([&] {
        AssertLogBin asserts(&writer, 20, ManualTickCount::ticks, &files, &disks);
        for (int i = 1; i <= 40; ++i) {
            addAssert(asserts, "Killed.cpp", i, false);
        }
    }));

    // 3 records a file in 11 files: after 40 asserts the ring holds 10 to 40.
    AssertLogBin asserts(&writer, 20, ManualTickCount::ticks, &files, &disks);
    addAssert(asserts, "Restarted.cpp", 1, false);
    const std::string text = listingOf(asserts);
    const std::string header = assertLogHeader("App no. 1 Assert Log", "2026-03-03 07:05:09");
    EXPECT_EQ(header.size(), text.find("2026-03-03 07:05:09 Killed.cpp line 10\r\n")) << text;
    const std::string last = "2026-03-03 07:05:09 Killed.cpp line 40\r\n"
                             "2026-03-03 07:05:09 Restarted.cpp line 1\r\n";
    EXPECT_EQ(text.size() - last.size(), text.find(last)) << text;
}

TEST(DebugAssertSenderTest, ThreadsThatMustNotWaitNeverWaitOnAFullMailbox)
{
    proctest::ensureShell();
    cantest::IdleProcess& target = cantest::IdleProcess::withId(-4718);
    // The assert log's own thread, and a thread whose reports must not wait
    // (a bus's receive task).
    for (const bool ownThread : {true, false}) {
        SCOPED_TRACE(ownThread ? "the assert log's thread" : "a thread that must not wait");
        WaitCountingMailServer server;
        zel::assertlog::DebugAssertSender sender(target.getProcessIdent(), server);
        // The log's thread is the one that empties the mailbox, so waiting there for room would
        // never end.
        if (ownThread) {
            sender.setOwnThread(OSH_getCurrentThreadId());
        }
        // Waiting is allowed in the round with the own thread and forbidden in the other, so each
        // round tests one of the two reasons alone.
        ReportWaiting::setAllowedOnThisThread(ownThread);
        for (int line = 1; line <= 10; ++line) {
            sender.send("Full.cpp", line);
        }
        // The setting belongs to the thread and would otherwise stay in force for whatever runs on
        // it next.
        ReportWaiting::setAllowedOnThisThread(true);
        EXPECT_EQ(0, server.waitingSends());
        EXPECT_EQ(2, sender.getDroppedCount()) << "8 mails fit, the rest is counted and dropped";

        ZelMail mail;
        ASSERT_TRUE(target.receiveTimeout(mail, 0));
        StringMail first;
        first.fromMail(mail);
        EXPECT_STREQ("Full.cpp", first.getText().c_str());
        EXPECT_EQ(1, first.getValue());
        // Empties the mailbox, so that the next round again starts with room for 8.
        while (target.receiveTimeout(mail, 0)) {
        }
    }
}
