// The database dump process on a real database and disk folder: the dump
// file and its dated backups, loading it back, and the orders it refuses.
#include "Base/dbprocess/DbProcess.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Base/dataproxy/DataBaseProxy.h"
#include "Hw/OsShell.h"
#include "HwTest/FileSizeLimit.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/LoadSaveMail.h"
#include "ZelGeneral/database/LoadSaveReplyMail.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "console/ConsoleTestSupport.h"
#include "process/OwnProcess.h"
#include "process/ProcessTestSupport.h"

using consoletest::native;
using consoletest::readFile;

namespace {

// Gives the replies a mailbox to arrive in. Its run() is empty because the test thread itself
// fetches the reply with receiveTimeout().
class DumpRequester : public ZelProcess {
public:
    DumpRequester()
        : ZelProcess(proctest::localId(-13), ProcessSetup{TaskPriority{27}, StackSize{16384}, MailboxSize{50}},
                     "DumpRequester", nullptr, true)
    {
    }
    void run() override {}
};

// The database and the process map entry of the dump process, before it is
// made.
struct DbDumpSetUp {
    // Has to run before DbProcess is constructed, which needs both the database and its process
    // map entry.
    DbDumpSetUp()
    {
        consoletest::useSmallDataBase();
        proctest::localId(-44);
    }
};

// Members are constructed in the order of declaration, and that order is needed here: setUp
// prepares what the process relies on, and clock must exist before the process gets its address.
// The clock stands at 14:25:30 unless moved, so all saves of a test fall in the same second.
struct DbDumpFixture {
    DbDumpSetUp setUp;
    ManualLocalClock clock{2024, 3, 1, 14, 25, 30};
    DbProcess process{nullptr, nullptr, &clock};
    DumpRequester requester;

    // The result of one order (-1 when no reply came).
    std::int32_t order(std::int32_t command)
    {
        ZelMail mail;
        // The mail carries the requester as its sender, which is where the reply goes.
        mail.reset(requester.getProcessIdent().getProcessId(), 0, 0);
        LoadSaveMail request;
        request.setRequest(command, 0, ProcessIdentRecord(), ZelFileInfo());
        request.toMail(mail);
        process.handle(mail);
        ZelMail reply;
        // Waits at most 1000 ms, so a missing reply shows up as -1 instead of hanging the test.
        if (!requester.receiveTimeout(reply, 1000)) {
            return -1;
        }
        LoadSaveReplyMail answer;
        answer.fromMail(reply);
        return answer.getResult();
    }
};

// The dump process and the console's set-up under it live to the end of
// their process: each test runs its checks in a process of its own, so the
// item table is the small database's alone and no later test meets them.
DbDumpFixture& fixture()
{
    // Made on the first call and deliberately not deleted, so no destructor runs while the shell's
    // processes still exist.
    static DbDumpFixture* made = new DbDumpFixture();
    return *made;
}

void setLong(std::int32_t id, std::int32_t value) { DataBaseAccess().setLong(DataBaseIdent::own(id), value); }

std::int32_t getLong(std::int32_t id)
{
    bool ok = false;
    // The ok flag is dropped: a failed read shows only as an unexpected value in the comparison.
    return DataBaseAccess().getLong(DataBaseIdent::own(id), ok);
}

} // namespace

TEST(DbProcessTest, SaveWritesTheHeaderAndItemLinesAndKeepsEveryPreviousFile)
{
    basetest::expectChecksPassInOwnProcess([&] {
        DbDumpFixture& f = fixture();
        EXPECT_EQ(f.process.getProcessIdent(), DbProcess::getIdent());
        ASSERT_EQ(0, f.order(1));
        const std::string first = readFile(native("Slot1/DATABASE.TXT"));
        EXPECT_EQ(
            0u,
            first.find("; Date     : 2024-03-01\r\n; Time     : 14:25:30\r\n; Serial No: \r\n; Version  : \r\n; \r\n"))
            << first;
        EXPECT_NE(std::string::npos, first.find("DBI_NV_LONG 0 1 = 7\r\n")) << first;
        EXPECT_NE(std::string::npos, first.find("DBI_NV_TEXT 0 0 = 00636261\r\n")) << first;
        EXPECT_EQ(std::string::npos, first.find("DBI_T_LONG")) << "RAM items stay out";

        // The header is the database's data block: text 5 is its own, the
        // others the save set.
        DataBaseProxy::instance()->setText(5, ZelString("after the pump change"));
        // Item 220 is the one dumped as "DBI_NV_LONG 0 0", so its value tells the successive files
        // apart.
        setLong(220, 11);
        ASSERT_EQ(0, f.order(1));
        ZelString text;
        EXPECT_STREQ("Date     : 2024-03-01", DataBaseProxy::instance()->getText(1, text).c_str());
        EXPECT_NE(std::string::npos,
                  readFile(native("Slot1/DATABASE.TXT")).find("; Version  : \r\n; after the pump change\r\n"));
        setLong(220, 12);
        ASSERT_EQ(0, f.order(1)) << "a second save in the same second";
        // Three saves leave three files. The second save moved the first file to the dated name;
        // the third found that name taken for 14:25:30 and added _1. So the plain dated file holds
        // the first save, _1 holds 11 and DATABASE.TXT holds 12.
        EXPECT_EQ(first, readFile(native("Slot1/2024-03-01_142530#DATABASE.TXT")));
        EXPECT_NE(std::string::npos,
                  readFile(native("Slot1/2024-03-01_142530_1#DATABASE.TXT")).find("DBI_NV_LONG 0 0 = 11"));
        EXPECT_NE(std::string::npos, readFile(native("Slot1/DATABASE.TXT")).find("DBI_NV_LONG 0 0 = 12"));
    });
}

TEST(DbProcessTest, LoadPutsTheFileValuesBackAndRefusesWhileABoomIsInUse)
{
    basetest::expectChecksPassInOwnProcess([&] {
        DbDumpFixture& f = fixture();
        setLong(220, 40);
        ASSERT_EQ(0, f.order(1));
        setLong(220, 41);
        // Changes the block as well as the item, so the load has to restore both.
        DataBaseProxy::instance()->setText(1, ZelString("changed since"));
        ASSERT_EQ(0, f.order(0));
        EXPECT_EQ(40, getLong(220));
        ZelString text;
        EXPECT_STREQ("Date     : 2024-03-01", DataBaseProxy::instance()->getText(1, text).c_str())
            << "the block loaded";
        bool ok = false;
        EXPECT_FALSE(DataBaseAccess().getBool(DataBaseIdent::own(-88), ok)) << "loading flag back to 0";
        // Without this check a failed read could pass for a cleared flag.
        EXPECT_TRUE(ok);

        const std::string before = readFile(native("Slot1/DATABASE.TXT"));
        setLong(-29, 1);
        // Result 4 is the refusal. Both directions are tried, since a save would replace the file
        // and a load would change values in use.
        EXPECT_EQ(4, f.order(1));
        EXPECT_EQ(4, f.order(0));
        setLong(-29, 5);
        // Operator 5 alone is no obstacle, as the last check shows, so the refusal here comes from
        // this flag.
        DataBaseAccess().setBool(DataBaseIdent::own(-302), true);
        EXPECT_EQ(4, f.order(1));
        DataBaseAccess().setBool(DataBaseIdent::own(-302), false);
        // The file is compared before the next successful save, to show that the refused ones left
        // it untouched.
        EXPECT_EQ(before, readFile(native("Slot1/DATABASE.TXT")));
        EXPECT_EQ(0, f.order(1)) << "operator 5 allocates no boom";
    });
}

TEST(DbProcessTest, ASaveTheDiskDoesNotTakeWholeIsNoSuccess)
{
    basetest::expectChecksPassInOwnProcess([&] {
        DbDumpFixture& f = fixture();
        std::filesystem::remove(native("Slot1/DATABASE.TXT"));
        {
            // With 64 bytes the dump breaks off in its header: the date, time and serial number
            // lines take 25 + 23 + 15 = 63 bytes. The limit ends with this block, and the same
            // order then succeeds.
            FileSizeLimit limit(64);
            ASSERT_TRUE(limit.isSet());
            EXPECT_EQ(4, f.order(1));
        }
        EXPECT_EQ(0, f.order(1));
        EXPECT_NE(std::string::npos, readFile(native("Slot1/DATABASE.TXT")).find("DBI_NV_LONG 0 1 = 7\r\n"));
    });
}

TEST(DbProcessTest, MissingDiskAndMissingFile)
{
    basetest::expectChecksPassInOwnProcess([&] {
        DbDumpFixture& f = fixture();
        zel::hw::OsShell::instance()->OSH_setSlotMediumPresent(0, false);
        // A missing disk gives 6 for both orders, while a missing file on a present disk gives 5,
        // and that only matters for loading.
        EXPECT_EQ(6, f.order(1));
        EXPECT_EQ(6, f.order(0));
        zel::hw::OsShell::instance()->OSH_setSlotMediumPresent(0, true);
        std::filesystem::remove(native("Slot1/DATABASE.TXT"));
        EXPECT_EQ(5, f.order(0));
    });
}

TEST(DbProcessTest, ConsoleLoadAndSaveGoThroughTheFileTransferToTheRunningProcess)
{
    basetest::expectChecksPassInOwnProcess([&] {
        DbDumpFixture& f = fixture();
        // From here the process handles its mails itself, so this test goes through the console
        // and not through order(), which would call handle() from a second thread.
        f.process.resume();
        setLong(220, 21);
        EXPECT_EQ(std::vector<std::string>{"DB Save : OK"}, consoletest::run("dbsave"));
        EXPECT_NE(std::string::npos, readFile(native("Slot1/DATABASE.TXT")).find("DBI_NV_LONG 0 0 = 21"));
        setLong(220, 22);
        EXPECT_EQ(std::vector<std::string>{"DB Load : OK"}, consoletest::run("dbload"));
        // 21 is the saved value; 22 was set after the save and is overwritten by the load.
        EXPECT_EQ(21, getLong(220));
    });
}
