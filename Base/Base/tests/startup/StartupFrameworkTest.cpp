// The start-up object's order, its guard and the wait of run, over a
// recording start-up object and a manual OS shell.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Base/config/SystemConfiguration.h"
#include "Base/eventmap/BaseEventCatalog.h"
#include "Base/eventmap/EventMap.h"
#include "Base/eventreport/EventReporting.h"
#include "Base/keyled/IKeyLed.h"
#include "Base/oppanel/OpPanelMapT2.h"
#include "Base/startup/BaseInit.h"
#include "Hw/OsShell.h"
#include "Hw/os_shell_mailbox.h"
#include "Hw/os_shell_tasks.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/database/Configuration.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/DataBaseTableItem.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/hw/ILed.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneral/process/ZelProcess.h"
#include "config/ConfigTestSupport.h"
#include "process/OwnProcess.h"

namespace {

// Sleeps move a manual clock; the I/O side reports initialised at 250 ms.
class StartupShell : public zel::hw::OsShell {
public:
    // No time passes here: each sleep only adds its length to now. The poll count a test sees
    // therefore depends on ioReadyAt and the lengths run asks for, and never on the speed of the
    // machine.
    void OSH_sleep(std::uint32_t milliseconds) override
    {
        now += milliseconds;
        // The sign is tested before the cast, since -1 would become 4294967295. A negative
        // ioReadyAt leaves the status unset however long the code under test sleeps.
        if (ioReadyAt >= 0 && now >= static_cast<std::uint32_t>(ioReadyAt)) {
            BaseInit::ioInitStatus().set();
        }
    }
    // Only counted, so run carries on past this call and returns to the test.
    void OSH_start() override { ++starts; }
    void OSH_initDisks(const char*, bool) override {}

    std::uint32_t now = 0;
    std::int32_t ioReadyAt = -1;
    int starts = 0;
};

// Each override replaces a start-up operation with a note of its slot number, so slots shows which
// operations execute called and in what order. The shell is held by pointer and has to outlive the
// object.
class RecordingInit : public BaseInit {
public:
    explicit RecordingInit(StartupShell& shell) : BaseInit(0, nullptr, 0, nullptr, &shell) {}

    void initBase(const DDCanConfiguration*, const DDCanConfiguration*) override
    {
        slots.push_back(0);
        // This override hides the base's body, so it makes the nested call itself. That puts 1
        // directly after 0; the expected lists hold a single 1, so execute must not call initCan a
        // second time.
        initCan(nullptr, nullptr);
    }
    void initCan(const DDCanConfiguration*, const DDCanConfiguration*) override { slots.push_back(1); }
    void initVersions() override { slots.push_back(2); }
    void configure(std::int32_t, bool, std::int32_t) override { slots.push_back(3); }
    void createTables() override
    {
        // Recorded before the throws, so a start that fails here still ends its list with 5. If
        // both switches are set, throwText wins.
        slots.push_back(5);
        if (throwText != nullptr) {
            throw std::runtime_error(throwText);
        }
        if (throwOther) {
            // An int is not a std::exception, so it gets past a handler for that type and reaches
            // the one for unknown exceptions.
            throw 42;
        }
    }
    void dbStart() override { slots.push_back(7); }
    void createKeyHandling() override { slots.push_back(9); }
    void mainStart(BAS_DispStartData*) override { slots.push_back(11); }
    void createAppProcesses() override { slots.push_back(13); }
    void run(const ProcessIdent&) override { slots.push_back(15); }
    // Returns at once, unlike what its name says, so that execute can come back to the test.
    void waitForever() override { slots.push_back(17); }

    std::vector<int> slots;
    const char* throwText = nullptr;
    bool throwOther = false;
};

// The base's run over the manual shell; the rest records.
class RunInit : public RecordingInit {
public:
    using RecordingInit::RecordingInit;
    // Undoes the recording override of the parent class. Slot 15 is therefore never noted by this
    // class, and a plain run leaves just the 16 of onExitRun.
    void run(const ProcessIdent& receiver) override { BaseInit::run(receiver); }
    void onExitRun() override { slots.push_back(16); }
};

class IoProcess : public ZelProcess {
public:
    IoProcess()
        : ZelProcess(BaseInit::kIoProcessId, ProcessSetup{TaskPriority{1}, StackSize{16384}, MailboxSize{10}},
                     "IO_Process_A", nullptr, true)
    {
    }
    // Nothing to do: the process only has to exist under the I/O process's id for run to find it
    // and wait.
    void run() override {}
};

class StartupFrameworkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OSH_setQuiet(true);
        // SetUp runs before every test, but the shell may already be initialised in this program,
        // so it is asked first.
        if (!OSH_isInitialised()) {
            OSH_init("StartupTests", false);
        }
        // run switches the status LED to the running system's blink.
        static const bool ledCreated = (ILed::create(), true);
        (void)ledCreated;
    }

    // Splits the captured text at its line ends. Text after the last '\n' is left out, so "a\nb"
    // gives only "a", while an empty line is kept as an empty string.
    std::vector<std::string> lines()
    {
        std::vector<std::string> all;
        const std::string text = PrintedText::text();
        std::size_t start = 0;
        for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
            all.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return all;
    }

    StartupShell shell;
    // Starts with empty text and puts the former print hook back when destroyed, so lines sees
    // only what was printed since the fixture was made.
    PrintedText printed;
    FailedChecks asserts;
};

TEST_F(StartupFrameworkTest, ExecuteCallsTheOperationsInOrder)
{
    basetest::expectChecksPassInOwnProcess([&] {
        RecordingInit init(shell);
        init.execute();
        EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 5, 7, 9, 11, 13, 15, 17}), init.slots);
    });
}

TEST_F(StartupFrameworkTest, AnExceptionEndsTheStartWithItsText)
{
    basetest::expectChecksPassInOwnProcess([&] {
        RecordingInit init(shell);
        init.throwText = "no tables";
        // execute prints the text and then lets the exception go on to its caller with its type
        // kept. dbStart, slot 7, is not reached.
        EXPECT_THROW(init.execute(), std::runtime_error);
        EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 5}), init.slots);
        EXPECT_EQ((std::vector<std::string>{"Uncaught exception in main thread:", "no tables"}), lines());
    });
}

TEST_F(StartupFrameworkTest, AnyOtherExceptionIsUnknown)
{
    basetest::expectChecksPassInOwnProcess([&] {
        RecordingInit init(shell);
        init.throwOther = true;
        EXPECT_THROW(init.execute(), int);
        EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 5}), init.slots);
        EXPECT_EQ((std::vector<std::string>{"Unknown exception in main thread"}), lines());
    });
}

TEST_F(StartupFrameworkTest, RunWithoutAnIoProcessDoesNotWait)
{
    basetest::expectChecksPassInOwnProcess([&] {
        Configuration::setSystemStarted();
        RunInit init(shell);
        // ioReadyAt is still -1, so a wait for the I/O status could not end here. That run returns
        // at all shows that it skipped the wait.
        init.run(ProcessIdent());
        EXPECT_EQ((std::vector<std::string>{"System prestarted"}), lines());
        EXPECT_TRUE(Configuration::isSystemPrestarted());
        EXPECT_EQ(1, shell.starts);
        EXPECT_EQ((std::vector<int>{16}), init.slots);
    });
}

TEST_F(StartupFrameworkTest, RunCountsThePollsOfTheIoInitialisationAndTraces)
{
    basetest::expectChecksPassInOwnProcess([&] {
        RunInit init(shell);
        // The map entry carries the same id and name as IoProcess and is added before the process
        // is constructed.
        ProcessMap::instance()->add(ProcessMapEntry(BaseInit::kIoProcessId, 0, "IO_Process_A"));
        IoProcess io;
        Configuration::setSystemStarted();
        shell.ioReadyAt = 250;
        init.setStartupTrace(true);
        init.run(ProcessIdent());
        // The order matters as much as the texts: the wait ends before the system counts as
        // prestarted, and onExitRun comes after OSH_start. The four BaseInit::run lines appear
        // only with the trace switched on.
        EXPECT_EQ((std::vector<std::string>{"BaseInit::run: .......................entry", "Wait for io init 3",
                                            "System prestarted", "BaseInit::run: .......................OSH_start",
                                            "BaseInit::run: .......................onExitRun",
                                            "BaseInit::run: .......................exit"}),
                  lines());
    });
}

TEST_F(StartupFrameworkTest, DisplayAndCciItemsAreModuleLocal)
{
    basetest::expectChecksPassInOwnProcess([&] {
        // No step is called on init; constructing it is all that happens before the table is
        // asked.
        RecordingInit init(shell);
        DataBaseTable& table = *DataBaseTable::instance();
        const struct {
            std::int32_t id;
            // The rows sit on both sides of each limit: storage places 1 and 6 are local, their
            // neighbours 0 and 7 are not.
            std::int32_t storagePlace;
            bool local;
        } rows[] = {{-990001, 1, true}, {-990006, 6, true}, {-990000, 0, false}, {-990007, 7, false}};
        for (const auto& row : rows) {
            table.addItem(DataBaseTableItem(row.id, "DBI_STARTUP_TEST", 0, 1, row.storagePlace, 1, 0.0, 0.0, 1.0, 0,
                                            nullptr, -1));
            EXPECT_EQ(row.local, table.isModuleLocalItem(DataBaseIdent(row.id, 2, 0))) << row.storagePlace;
        }
    });
}

// A system configuration whose entries a test sets directly.
class StartupSystemConfiguration : public SystemConfiguration {
public:
    void set(int index, std::int32_t value) { item(index).value = value; }
};

// The program's event reporting, which run starts: a suite of its own, since
// it starts once per program.
class StartupReportingTest : public StartupFrameworkTest {};

TEST_F(StartupReportingTest, RunRoutesReportsToTheDisplaysAndTheCciOfTheSystemConfiguration)
{
    basetest::expectChecksPassInOwnProcess([&] {
        constexpr std::int32_t kEvAssert = -99964;
        // The capacity is set before the catalogue fills the map.
        zel::eventreport::setEventMapCapacity(700);
        zel::eventreport::buildBaseEventCatalog();
        ProcessMap::instance()->add(ProcessMapEntry(-4, 1, "GuiProcess_D"));
        ProcessMap::instance()->add(ProcessMapEntry(-47, 6, "TyxAlarmProcess_C"));
        OSH_Mailbox others = nullptr;
        OSH_createMailbox(&others, MessageSize{ZelMail::getMailSize()}, MailboxSize{16},
                          MailboxName{"StartupReportingTest"});
        // Mails for processes of other modules land in this mailbox, where the test can read them
        // without any such module running.
        MailServer::instance()->setRemoteMailbox(others);
        StartupSystemConfiguration system;
        system.set(SystemConfiguration::DISP_2, 1);
        system.set(SystemConfiguration::CCI_1, 1);

        // Reported before run has started the reporting. The mails read below show that an early
        // report still reaches its receivers.
        zel::eventreport::reportEvent(kEvAssert);
        Configuration::setSystemStarted();
        RunInit init(shell);
        init.run(ProcessIdent());

        std::vector<std::pair<std::int32_t, std::int32_t>> receivers;
        ZelMail mail;
        // Reads until the mailbox is empty, so an extra receiver would fail the comparison too.
        // Module indexes count from 0: DISP_2 gives 1 and CCI_1 gives 0.
        while (OSH_tryReceiveMail(others, mail.data())) {
            receivers.emplace_back(mail.getReceiver().getProcessId(), mail.getReceiver().getModuleIndex());
        }
        // The GUI process of display 2 and the CCI alarm process; the event log
        // is a process of this module.
        EXPECT_EQ((std::vector<std::pair<std::int32_t, std::int32_t>>{{-4, 1}, {-47, 0}}), receivers);
    });
}

// The panel map is installed once per program: a suite of its own.
class StartupOperatorPanelTest : public StartupFrameworkTest {};

class OperatorPanelInit : public RecordingInit {
public:
    using RecordingInit::RecordingInit;
    using BaseInit::setUpOperatorPanel;
};

TEST_F(StartupOperatorPanelTest, AnUnknownPanelTypeBuildsNoMapAndTheKnownOneItsOwn)
{
    basetest::expectChecksPassInOwnProcess([&] {
        SystemConfiguration system;
        OperatorPanelInit init(shell);
        // The unknown type has to come first: once a map is installed, exists could no longer show
        // that none was built.
        init.setPanelType(2);
        init.setUpOperatorPanel(system);
        EXPECT_FALSE(OpPanelMap::exists());
        const std::vector<std::string> reports = asserts.files();
        // The value in brackets is the refused panel type. Only this text is counted, so other
        // reports do not disturb the check.
        EXPECT_EQ(2, std::count(reports.begin(), reports.end(), std::string("BaseInit(2)")));

        init.setPanelType(1);
        // Set to something other than 0 beforehand, so that the 0 expected at the end proves that
        // the panel step wrote it.
        IKeyLed::setKeyLedType(2);
        init.setUpOperatorPanel(system);
        ASSERT_TRUE(OpPanelMap::exists());
        EXPECT_NE(nullptr, dynamic_cast<OpPanelMapT3*>(&OpPanelMap::instance()));
        EXPECT_TRUE(OpPanelMap::instance().isInitialised());
        EXPECT_EQ(0, IKeyLed::getKeyLedType());
    });
}

} // namespace
