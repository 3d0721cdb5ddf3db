/*
 * Drives the mail handlers of the developer log and the assert log, and the auto log itself, by
 * calling IEventHandler::handle directly with events that wrap prepared mails. The two handlers
 * store into in-memory SQLite tables, the auto log into RAM files. Load/save orders go out under
 * the identity of one idle peer process, so the replies arrive there and loadSaveAnswer reads
 * them. The tests share that peer, so each order's reply has to be read before the next order; a
 * leftover would be taken for the later answer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Base/assertlog/AssertLogMailHandler.h"
#include "Base/assertlog/AssertLogSql.h"
#include "Base/autolog/AutoLog.h"
#include "Base/devlog/DeveloperLogDbRecordFormatter.h"
#include "Base/devlog/DeveloperLogMailHandler.h"
#include "Base/devlog/DeveloperLogSql.h"
#include "LogTestSupport.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/datastorage/SQLite.h"
#include "ZelGeneral/remotefile/ZelRemoteFileInfo.h"
#include "ZelBasicTest/ManualClocks.h"
#include "can/CanProcessSupport.h"
#include "devlog/DevLogTestSupport.h"
#include "process/ProcessTestSupport.h"

using zel::datastorage::sqlite::SQLite;

namespace {

// A load/save order of a RAM file as the peer sends it.
ZelMail serviceFormOrder(cantest::IdleProcess& peer, std::int32_t command, const char* file, std::int32_t number)
{
    // The peer's process id and instance make it the sender, which is where the handler's reply
    // has to go.
    ZelMail mail(peer.getProcessIdent().getProcessId(), peer.getProcessIdent().getInstance());
    logtest::loadSaveOrder(command, FILE_TYPE_RAM, file, number).toMail(mail);
    return mail;
}

class LogServiceFormsTest : public ::testing::Test {
protected:
    LogServiceFormsTest() : peer(servicePeer()) {}
    // The static local runs its initialiser once, at the first test: the shell must exist before
    // the process is made. Later tests get the same process.
    static cantest::IdleProcess& servicePeer()
    {
        static cantest::IdleProcess* process = [] {
            proctest::ensureShell();
            return &cantest::IdleProcess::withId(-4717);
        }();
        return *process;
    }

    cantest::IdleProcess& peer;
    const ProcessIdent context{-32};
};

} // namespace

TEST_F(LogServiceFormsTest, TheDeveloperLogHandlerStoresEntriesAndAnswersOrders)
{
    SQLite db(SQLite::kInMemoryPath, false, 0, false);
    zel::devlog::sql::DeveloperLogDbTable table(&db);
    zel::devlog::DeveloperLogDbRecordFormatter formatter;
    zel::devlog::DeveloperLogFileWriter writer;
    zel::devlog::DeveloperLogSql store(ZelVector<zel::devlog::sql::DeveloperLogDbTable*>(1, &table),
                                       ZelVector<long>(1, 10L), &formatter, &writer);
    zel::devlog::DeveloperLogMailHandler handler(&store, context);
    zel::events::IEventHandler& mails = handler;

    EXPECT_TRUE(mails.handle(zel::devlog::DevLogEntryEvent(2, devlogtest::entryMail(0, "by event", 3))));
    EXPECT_EQ(1, table.count());

    // A file left by an earlier test could satisfy the text search below, so it goes first.
    logtest::removeRamFiles({"DEVSERV.TXT"});
    EXPECT_TRUE(mails.handle(zel::devlog::DevLogLoadSaveEvent(2, serviceFormOrder(peer, 1, "devserv.txt", 0))));
    EXPECT_EQ(1, logtest::loadSaveAnswer(peer)) << "the service form answers as the process does";
    EXPECT_NE(std::string::npos, logtest::ramFileText("DEVSERV.TXT").find(" by event\r\n"));
    // Command 4 empties the log: the answer is 0 and the row count drops from 1 to 0.
    EXPECT_TRUE(mails.handle(zel::devlog::DevLogLoadSaveEvent(2, serviceFormOrder(peer, 4, "devserv.txt", 0))));
    EXPECT_EQ(0, logtest::loadSaveAnswer(peer));
    EXPECT_EQ(0, table.count());
    EXPECT_THROW({ zel::devlog::DeveloperLogMailHandler none(nullptr, context); }, zel::assert::AssertNotNullFailure);
}

TEST_F(LogServiceFormsTest, TheAssertLogHandlerStoresAssertsAndAnswersOrders)
{
    SQLite db(SQLite::kInMemoryPath, false, 0, false);
    zel::assertlog::AssertLogDbRecordFormatter formatter;
    // Each object takes the addresses of those declared above it, so this order also makes it go
    // before they do.
    zel::assertlog::sql::AssertLogDbTable table(&db, &formatter);
    zel::assertlog::AssertLogFileWriter writer;
    zel::assertlog::AssertLogSql store(&table, &writer, 100);
    zel::assertlog::AssertLogMailHandler handler(&store, context);
    zel::events::IEventHandler& mails = handler;

    StringMail assertText;
    assertText.set(ZelString("Service.cpp"), 17, false);
    ZelMail mail;
    assertText.toMail(mail);
    EXPECT_TRUE(mails.handle(zel::assertlog::AssertLogStringEvent(2, mail)));
    EXPECT_EQ(1, table.count());
    // Collecting starts only here, so the count of 1 below belongs to the order alone. Command 2
    // is still handled (true), but is answered with 4 and one failed check.
    FailedChecks checks;
    EXPECT_TRUE(mails.handle(zel::assertlog::AssertLogLoadSaveEvent(2, serviceFormOrder(peer, 2, "a.txt", 0))));
    EXPECT_EQ(4, logtest::loadSaveAnswer(peer));
    EXPECT_EQ(1u, checks.count());
    EXPECT_EQ(1u, checks.count("LogMailHandler.h@")) << "command 2 is reported where the order is served";
}

TEST_F(LogServiceFormsTest, TheAutoLogStartsItsLogAndExportsIt)
{
    logtest::removeRamFiles({"AUTLOG_1.TXT", "AUTLOG_2.TXT"});
    // Declared outside the block because the last order is served after the module, clock and
    // disks of the block are gone.
    std::unique_ptr<zel::autolog::AutoLog> autoLog;
    {
        logtest::OnModule module(1, 0);
        // The export names its file after this time: day 14, 23:59:01 gives 14235901.AUT.
        InstalledLocalClock clock(2026, 3, 14, 23, 59, 1);
        autoLog = std::make_unique<zel::autolog::AutoLog>(nullptr, context);
        EXPECT_NE(std::string::npos, logtest::ramFileText("AUTLOG_1.TXT")
                                         .find(logtest::closingLine() + "**** QUOR Started ****\r\n"));
        StorageMail copy;
        copy.setCarriedMessageId(-55);
        copy.setPart(0);
        ZelMail mail;
        copy.toMail(mail);
        EXPECT_TRUE(static_cast<zel::events::IEventHandler&>(*autoLog).handle(zel::autolog::AutoLogStorageEvent(2, mail)));

        TestDisks disks;
        devlogtest::TestDiskExports exports(disks);
        std::filesystem::create_directories(disks.native(2, "LOGS"));
        zel::remotefile::ZelRemoteFileInfo destination(currentModuleNumber(), "LOGS\\", DISK_SLOT1, FILE_TYPE_DISK);
        // An ASSERT, since the text read next exists only if the export worked.
        ASSERT_TRUE(autoLog->exportLogFiles(destination));
        const std::string text = disks.read(2, "LOGS/14235901.AUT");
        // Position 0 means the title line must open the file, not merely occur in it.
        EXPECT_EQ(0u, text.find(logtest::titleLine("Disp no. 1 Auto Log")));
        EXPECT_NE(std::string::npos, text.find("MessageId = -55, Not implemented"));
    }
    EXPECT_TRUE(static_cast<zel::events::IEventHandler&>(*autoLog).handle(
        zel::autolog::AutoLogLoadSaveEvent(2, serviceFormOrder(peer, 4, "x.txt", 0))));
    EXPECT_EQ(0, logtest::loadSaveAnswer(peer));
}
