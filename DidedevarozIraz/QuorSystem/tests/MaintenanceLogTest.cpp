// The maintenance log: its files on the RAM disk at start-up, its commands
// and the drilling-active item, through the real process and its mails.
#include "QuorSystem/MaintenanceLogProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Base/ILogHeaderSource.h"
#include "DrillTest/DrillTestDatabase.h"
#include "DrillTest/RecordingEventReport.h"
#include "MaintenanceLogTestFiles.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "RigCommonTest/RecordingMailSink.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/LocalClock.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/database/LoadSaveMail.h"
#include "ZelGeneral/database/LoadSaveReplyMail.h"
#include "ZelGeneral/file/ZelRamFile.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace {

using mainlogtest::golden;
using mainlogtest::ramText;
using mainlogtest::removeRam;

// The header of a log without triggers, made at the fixed clock's time.
const std::string kHeader = golden("MainLogHeader.txt");

// Replaces the whole file. Binary mode keeps the \r\n line ends as given, which the exact
// comparisons need. The ASSERT leaves only this helper, not the calling test.
void putRam(const char* name, const std::string& text)
{
    ZelRamFile file{ZelString(name)};
    ASSERT_TRUE(file.open(ZelText::BinaryWrite));
    // An empty text still leaves an empty file behind, which is not the same as a missing one.
    if (!text.empty()) {
        file.write(text.data(), 1, static_cast<std::int32_t>(text.size()));
    }
    file.close();
}

class MaintenanceLogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        mainlogtest::startMaintenanceLogTest();
        // Static because the process keeps using the clock until the program ends. It stands
        // still, so each header and line carries the time 2026-12-17 10:20:30.
        static ManualLocalClock clock{2026, 12, 17, 10, 20, 30};
        s_clock = &clock;
        s_sink = new rigc::test::RecordingMailSink(-4133);
        s_events = new rb::test::RecordingEventReport;
        // Lives to the end of the program; served on the test's thread.
        s_process = new rb::MaintenanceLogProcess(s_events, true, &ManualTickCount::ticks, &clock);
    }
    // Clears only the recorded replies and reports. The RAM files and the drill status stay as the
    // last test left them, so a test that depends on them sets them itself.
    void SetUp() override
    {
        s_sink->take();
        s_events->clear();
    }
    static void TearDownTestSuite() { ILogHeaderSource::install(nullptr); }

    // A load/save order from the sink; the result of the reply, -1 for none.
    static std::int32_t order(std::int32_t command, ZelFileType type, const char* name)
    {
        LoadSaveMail order;
        order.setTransfer(command, 0, ZelFileInfo(type, DISK_NONE, ZelString(name), FORMAT_STANDARD, false), 0);
        ZelMail mail;
        order.toMail(mail);
        // The reply goes to the sender of the mail, so the sink has to be entered here for the
        // answer to be found below.
        mail.setSender(s_sink->ident().getProcessId(), 0);
        MailServer::instance()->send(s_process->getProcessIdent(), mail);
        // Serves the order on the test's own thread, so the reply is already in the sink when
        // take() is called and no waiting is needed.
        s_process->handleMails();
        const std::vector<ZelMail> replies = s_sink->take();
        // Exactly one reply must have come. Two replies, or one with another id, count as none.
        if (replies.size() != 1 || replies[0].getMsgId() != LoadSaveReplyMail::kMessageId) {
            return -1;
        }
        ZelMail reply = replies[0];
        LoadSaveReplyMail answer;
        answer.fromMail(reply);
        return answer.getResult();
    }

    // Prepares the files and builds a log on them (its owner the sink).
    static std::unique_ptr<rb::MaintenanceLog> logOn(const char* first, const char* second)
    {
        // A null content stands for a missing file, and an empty string for a file without text.
        auto prepare = [](const char* name, const char* content) {
            if (content == nullptr) {
                removeRam(name);
            } else {
                putRam(name, content);
            }
        };
        prepare("MainLog1.txt", first);
        prepare("MainLog2.txt", second);
        // The log looks at the files and chooses its current one while it is constructed, so they
        // must be ready before this line.
        return std::make_unique<rb::MaintenanceLog>(s_sink->ident(), s_events, &ManualTickCount::ticks, s_clock);
    }

    static bool drillingActive()
    {
        bool ok = false;
        return rb::test::DrillTestDatabase::access().getBool(DataBaseIdent::own(DBI_M_LOG_DRILLING_IS_ACTIVE), ok);
    }
    // Handles the resulting mail at once but runs no cycle, so a test can tell what the mail alone
    // does from what update() does.
    static void setDrillStatus(std::int32_t status)
    {
        rb::test::DrillTestDatabase::access().setLong(DataBaseIdent::own(DBI_DRI_DRILL_STATUS), status);
        s_process->handleMails();
    }
    // Calls the log directly, without the process loop. Ticks and the local clock are separate:
    // delays and periods move on here while the printed time stays the same.
    static void cycleAfter(std::uint32_t ms)
    {
        ManualTickCount::pass(ms);
        s_process->getLog().update();
    }

    static zel::time::ILocalClock* s_clock;
    static rigc::test::RecordingMailSink* s_sink;
    static rb::test::RecordingEventReport* s_events;
    static rb::MaintenanceLogProcess* s_process;
};

zel::time::ILocalClock* MaintenanceLogTest::s_clock = nullptr;
rigc::test::RecordingMailSink* MaintenanceLogTest::s_sink = nullptr;
rb::test::RecordingEventReport* MaintenanceLogTest::s_events = nullptr;
rb::MaintenanceLogProcess* MaintenanceLogTest::s_process = nullptr;

} // namespace

TEST_F(MaintenanceLogTest, AFirstStartCreatesBothFilesWithTheirHeader)
{
    // The process was built on an empty RAM disk.
    EXPECT_EQ(kHeader, ramText("MainLog1.txt"));
    EXPECT_EQ(kHeader, ramText("MainLog2.txt"));
    EXPECT_EQ(1, s_process->getLog().getCurrentFileNumber());
}

TEST_F(MaintenanceLogTest, StartUpKeepsAFileUpToTheLimitAndRestartsOnlyWhenBothAreOver)
{
    // 200000 characters are still within the limit, and 200001 are the smallest size over it.
    const std::string atLimit(200000, 'a');
    const std::string over(200001, 'b');
    const std::string small = "kept\r\n";
    struct Case {
        const char* name;
        const std::string* first;
        const std::string* second;
        std::int32_t current;
        std::string firstAfter;
        std::string secondAfter;
    };
    // File 1 is taken unless it is over the limit. Then file 2 is taken, and if that is over as
    // well, file 1 is restarted. A missing file is created with its header, so a missing file 1 is
    // current at once and a full file 2 keeps its content.
    const Case cases[] = {
        {"at the limit stays", &atLimit, &small, 1, atLimit, small},
        {"first over: second current", &over, &small, 2, over, small},
        {"both over: first restarted", &over, &over, 1, kHeader, over},
        {"first over, second missing", &over, nullptr, 2, over, kHeader},
        {"first missing", nullptr, &over, 1, kHeader, over},
    };
    for (const Case& c : cases) {
        auto log = logOn(c.first ? c.first->c_str() : nullptr, c.second ? c.second->c_str() : nullptr);
        EXPECT_EQ(c.current, log->getCurrentFileNumber()) << c.name;
        // Compared inside EXPECT_TRUE so that a failure prints the case name and not two texts of
        // 200000 characters.
        EXPECT_TRUE(c.firstAfter == ramText("MainLog1.txt")) << c.name;
        EXPECT_TRUE(c.secondAfter == ramText("MainLog2.txt")) << c.name;
    }
    removeRam("MainLog1.txt");
    removeRam("MainLog2.txt");
    // Leaves two files with just their header for the tests that follow, since the shared process
    // goes on using the same names.
    logOn(nullptr, nullptr);
}

TEST_F(MaintenanceLogTest, RefusesANullEventReport)
{
    try {
        rb::MaintenanceLog log(s_sink->ident(), nullptr, &ManualTickCount::ticks, s_clock);
        // Getting here means the null pointer was accepted. The catch checks the member name too,
        // so another null check failing first would not pass.
        FAIL();
    } catch (const zel::assert::AssertNotNullFailure& failure) {
        EXPECT_EQ("MaintenanceLog::m_pEventReport", failure.getVariableName());
    }
}

TEST_F(MaintenanceLogTest, DrillingBecomesActiveAfterThreeSecondsOfDrillStatusOne)
{
    setDrillStatus(0);
    cycleAfter(0);
    EXPECT_FALSE(drillingActive());

    // Two seconds of drilling never set it.
    setDrillStatus(1);
    cycleAfter(1000);
    cycleAfter(1000);
    // Only 2000 ms have passed since status 1 came, so leaving it now drops the delay. The 5 s
    // after it must not count towards the three seconds.
    setDrillStatus(2);
    EXPECT_FALSE(drillingActive());
    cycleAfter(5000);
    EXPECT_FALSE(drillingActive());

    // Leaving 1 and coming back restarts the delay.
    setDrillStatus(1);
    cycleAfter(2500);
    // Even a short visit to another status starts the delay again. Without that, the two stretches
    // of 2500 ms would add up to 5000 ms and set the item too early.
    setDrillStatus(3);
    setDrillStatus(1);
    cycleAfter(2500);
    EXPECT_FALSE(drillingActive());
    cycleAfter(500);
    EXPECT_FALSE(drillingActive()) << "exactly 3000 ms is not yet over";
    // The delay must be exceeded: 2500 + 500 = 3000 ms is not enough, 3001 ms is.
    cycleAfter(1);
    EXPECT_TRUE(drillingActive());
    cycleAfter(10000);
    EXPECT_TRUE(drillingActive());

    // Switching off needs neither a delay nor a cycle. The mail with the new status clears the
    // item by itself.
    setDrillStatus(0);
    EXPECT_FALSE(drillingActive());
}

TEST_F(MaintenanceLogTest, ClearRestartsTheCurrentFileOnly)
{
    putRam("MainLog1.txt", kHeader + "old line\r\n");
    putRam("MainLog2.txt", "other file\r\n");
    // Command 4 clears the log. The name stays empty because the order always means the current
    // file, here file 1.
    EXPECT_EQ(0, order(4, FILE_TYPE_RAM, ""));
    EXPECT_EQ(kHeader, ramText("MainLog1.txt"));
    EXPECT_EQ("other file\r\n", ramText("MainLog2.txt"));
    // The whole list is compared, so clearing must make exactly one report, carrying this module's
    // index.
    EXPECT_EQ((std::vector<rb::test::RecordingEventReport::Report>{
                  rb::test::RecordingEventReport::eventReport(-99960, currentModuleIndex())}),
              s_events->reports());
    EXPECT_EQ(1, s_process->getLog().getCurrentFileNumber());
}

TEST_F(MaintenanceLogTest, CopyAndDeleteTakeOnlyPlainRamDiskNames)
{
    putRam("MainLog1.txt", kHeader + "entry\r\n");
    removeRam("COPY.TXT");
    FailedChecks checks;

    // Command 1 copies the current log file and answers 1 when it worked, whereas a successful
    // delete, command 3, answers 0.
    EXPECT_EQ(1, order(1, FILE_TYPE_RAM, "COPY.TXT"));
    EXPECT_EQ(kHeader + "entry\r\n", ramText("COPY.TXT"));
    EXPECT_EQ(0, order(3, FILE_TYPE_RAM, "COPY.TXT"));
    EXPECT_EQ("missing", ramText("COPY.TXT"));
    // Deleting a file that is not there also answers 4, but without a failed check. That sets it
    // apart from the refused orders below, which leave one each.
    EXPECT_EQ(4, order(3, FILE_TYPE_RAM, "COPY.TXT")) << "nothing left to remove";
    EXPECT_EQ(0u, checks.count());

    struct Refused {
        std::int32_t command;
        ZelFileType type;
        const char* name;
    };
    // Refused are a file type other than RAM, names with a slash or backslash, the log's own two
    // files in any case of letters, and the commands 2 and 9.
    const Refused refused[] = {
        {1, FILE_TYPE_DISK, "COPY.TXT"},    {1, FILE_TYPE_RAM, "sub/COPY.TXT"}, {1, FILE_TYPE_RAM, "..\\COPY.TXT"},
        {3, FILE_TYPE_RAM, "MainLog2.txt"}, {3, FILE_TYPE_RAM, "MAINLOG1.TXT"}, {2, FILE_TYPE_RAM, "COPY.TXT"},
        {9, FILE_TYPE_RAM, "COPY.TXT"},
    };
    for (const Refused& r : refused) {
        // Each case must bring exactly one failed check of its own, so the count starts from zero
        // every time.
        checks.clear();
        EXPECT_EQ(4, order(r.command, r.type, r.name)) << r.command << " " << r.name;
        EXPECT_EQ(1u, checks.count()) << r.command << " " << r.name;
    }
    // A refused order must also have no effect: no copy was made and both log files are still
    // there.
    EXPECT_EQ("missing", ramText("COPY.TXT"));
    EXPECT_EQ(kHeader + "entry\r\n", ramText("MainLog1.txt"));
    EXPECT_NE("missing", ramText("MainLog2.txt"));
}

TEST_F(MaintenanceLogTest, OtherMailsAreDroppedWithAFailedCheck)
{
    FailedChecks checks;
    ZelMail mail;
    mail.setMessageId(77);
    mail.setSender(s_sink->ident().getProcessId(), 0);
    MailServer::instance()->send(s_process->getProcessIdent(), mail);
    s_process->handleMails();
    EXPECT_EQ(1u, checks.count("MaintenanceLogProcess.cpp(77)"));
    // An unknown mail gets no reply either, not even one with an error result.
    EXPECT_TRUE(s_sink->take().empty());
}

TEST_F(MaintenanceLogTest, WithoutTriggersNothingButTheHeaderIsWritten)
{
    putRam("MainLog1.txt", kHeader);
    for (int i = 0; i < 3; ++i) {
        // Three cycles a minute apart would be enough for periodic lines if a trigger asked for
        // them.
        cycleAfter(60000);
    }
    setDrillStatus(4);
    EXPECT_EQ(kHeader, ramText("MainLog1.txt"));
}

namespace {

// Makes an entry of every order of item 4242 and appends "; 7" to the
// periodic lines.
class CountingTrigger : public rb::LogTrigger {
public:
    CountingTrigger() : LogTrigger(ZelString("Count;")) {}
    void describe(ZelString& line) override { line = "!!Trigger: counting"; }
    // Setting made is what turns the text into a log entry. For other items both arguments stay
    // untouched, so nothing is written.
    void onOrder(const DbParamOrder& order, ZelString& entry, bool& made) override
    {
        if (order.getDataBaseIdent().id == 4242) {
            entry = "order seen";
            made = true;
        }
    }
    std::int32_t getPeriod() override { return period; }
    void appendValues(ZelString& line) override { line += "; 7"; }
    // In milliseconds of the tick count. A line is due once more than this has passed.
    std::int32_t period = 1000;
};

// The value is always 1, since the trigger looks only at the id.
DbParamOrder orderOf(std::int32_t id)
{
    DbParamOrder order;
    order.initShort(id, DataBaseIdent::kOwnUnitAtConstruction, 1, 0, DB_KIND_LONG, 0, 1);
    return order;
}

} // namespace

TEST_F(MaintenanceLogTest, TriggersWriteEntriesAfterTheFirstCycleAndPeriodicLinesThatRotateTheFiles)
{
    auto log = logOn(nullptr, nullptr);
    CountingTrigger trigger;
    log->addTrigger(&trigger);

    // Orders before the first update() write nothing, even when a trigger takes them.
    log->handleOrder(orderOf(4242));
    EXPECT_EQ(kHeader, ramText("MainLog1.txt")) << "no entry in the first cycle";
    ManualTickCount::pass(1);
    // The first cycle writes a periodic line right away, without waiting for the period, and from
    // then on orders make entries.
    log->update();
    log->handleOrder(orderOf(4242));
    log->handleOrder(orderOf(4243));
    // Periodic lines begin with the time and entries with "$ ". Item 4243 left no trace because
    // the trigger does not take it.
    EXPECT_EQ(kHeader + "2026-12-17 10:20:30; 7\r\n$ 2026-12-17 10:20:30 order seen\r\n", ramText("MainLog1.txt"));

    const std::string lines = "2026-12-17 10:20:30; 7\r\n$ 2026-12-17 10:20:30 order seen\r\n";
    ManualTickCount::pass(1000);
    log->update();
    EXPECT_EQ(kHeader + lines, ramText("MainLog1.txt")) << "not before the period is over";
    // Exactly 1000 ms were not enough, and this one more makes 1001. The new line shows the same
    // time as the first because the local clock stands still.
    ManualTickCount::pass(1);
    log->update();
    EXPECT_EQ(kHeader + lines + "2026-12-17 10:20:30; 7\r\n", ramText("MainLog1.txt"));

    // A file over the limit leaves the line to the other one, restarted
    // with the trigger's header.
    putRam("MainLog1.txt", std::string(200001, 'x'));
    ManualTickCount::pass(1001);
    // The line is due again, but file 1 now has 200001 characters. The log switches to file 2,
    // starts it anew and writes there, while file 1 keeps its size.
    log->update();
    EXPECT_EQ(2, log->getCurrentFileNumber());
    EXPECT_EQ(golden("MainLogTriggerRestart.txt"), ramText("MainLog2.txt"));
    EXPECT_EQ(200001u, ramText("MainLog1.txt").size());

    removeRam("MainLog1.txt");
    removeRam("MainLog2.txt");
    // Puts back header-only files without the trigger's header, as the shared process had them at
    // its start.
    logOn(nullptr, nullptr);
}
