// The system starter on a manual clock: its mails come from a script, its
// frames go to a recorder, its lines through the print hook.
#include <cerrno>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/BaseModuleInfo.h"
#include "Base/config/BaseConfigurationSet.h"
#include "Base/config/SystemConfiguration.h"
#include "Base/io/IoFsmControlMail.h"
#include "Base/starter/SystemStarterProcess.h"
#include "Hw/file_shell.h"
#include "Hw/os_shell_tasks.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelBasicTest/TempFolder.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/can/UnitId.h"
#include "ZelGeneral/can/UnitStatusCollection.h"
#include "ZelGeneral/database/StartupSettings.h"
#include "config/ConfigTestSupport.h"
#include "process/OwnProcess.h"

namespace {

// The application disk of ConfigTestSupport with a manual clock: a mail of
// the script arrives at its time when a wait reaches it; waits and sleeps
// move the clock.
class ManualShell : public ApplicationDisk {
public:
    // One mail of the script and the clock time, in milliseconds, at which it becomes receivable.
    struct Arrival {
        std::uint32_t atMs;
        CanMail mail;
    };

    // Delivers the front mail if the wait reaches its time, else lets the whole wait pass and
    // returns false. The changes are not run here, so a change that falls due during a wait takes
    // effect at the next sleep.
    bool OSH_receiveMailTimeout(OSH_Mailbox, void* buffer, std::uint32_t milliseconds) override
    {
        // 0xFFFFFFFF stands for a wait without limit and is tested first, because the unsigned sum
        // would wrap: at now = 300 it gives 299, and a mail due at 400 would seem out of reach.
        if (!script.empty() && (milliseconds == 0xFFFFFFFFu || script.front().atMs <= now + milliseconds)) {
            // A mail that is overdue must not turn the clock back: one due at 300 and fetched at
            // 500 leaves the clock at 500.
            now = std::max(now, script.front().atMs);
            // The mail is written as a mailbox slot, so the caller's buffer must hold kSlotSize
            // bytes.
            script.front().mail.serialize(static_cast<unsigned char*>(buffer), CanMailbox::kSlotSize, true);
            script.pop_front();
            return true;
        }
        // A wait without limit gets here when the script is empty. It then moves the clock by
        // 1000000 ms and returns false, so a starter that waits for a mail that never comes runs
        // into its limits instead of hanging the test.
        now += milliseconds == 0xFFFFFFFFu ? 1000000 : milliseconds;
        return false;
    }
    void OSH_sleep(std::uint32_t milliseconds) override
    {
        now += milliseconds;
        // A long sleep runs all changes that have come due, one after the other. They see the
        // clock at the end of the sleep, not at their own time.
        while (!changes.empty() && changes.front().first <= now) {
            // The function is copied out before pop_front destroys its entry, and it runs after
            // the pop, so a change may itself add to the queue.
            const std::function<void()> change = changes.front().second;
            changes.pop_front();
            change();
        }
    }
    std::uint32_t OSH_getTickCount() override { return now; }
    OSH_LocalTime& OSH_getLocalTime(OSH_LocalTime& time) override
    {
        // The expected line is "2026-05-07 08:09:10", so the day of the month is the 7 in the
        // fourth field; the 3 before it does not show up in the line.
        time = OSH_LocalTime{2026, 5, 3, 7, 8, 9, 10, 0};
        return time;
    }

    std::int32_t OSH_getDataDiskError() override { return dataDiskError; }

    // Mails must be added in the order of their times, since a wait looks at the front one and a
    // later mail there would hold back an earlier one behind it.
    void arrive(std::uint32_t atMs, const CanMail& mail) { script.push_back({atMs, mail}); }

    std::int32_t dataDiskError = 0;
    std::uint32_t now = 0;
    std::deque<Arrival> script;
    // What changes when a sleep reaches its time, in the order of the times.
    std::deque<std::pair<std::uint32_t, std::function<void()>>> changes;
};

// The bus as seen by the starter: it keeps what is sent and which headers are registered or
// unregistered, and delivers nothing. Incoming mails come through ManualShell instead.
class RecordingAccess : public ICanAccess {
public:
    void canSend(const CanMail& mail) override { frames.push_back(mail); }
    void canRegisterReceiver(OSH_Mailbox, const CanMailHeader& header) override { registered.push_back(header); }
    void canUnregisterReceiver(const CanMailHeader& header) override { unregistered.push_back(header); }

    // Counts the recorded frames of one function code. The tests use it with 14, the code under
    // which the master's configuration frames go out, as do the heartbeats built below.
    std::size_t countFrames(std::uint16_t functionCode) const
    {
        std::size_t count = 0;
        for (const CanMail& frame : frames) {
            count += frame.functionCode == functionCode ? 1 : 0;
        }
        return count;
    }

    std::vector<CanMail> frames;
    std::vector<CanMailHeader> registered;
    std::vector<CanMailHeader> unregistered;
};

// A heartbeat as CANopen defines it: function code 14 and one data byte with the node's state,
// where 127 is pre-operational and 5 operational.
CanMail heartbeat(std::int32_t module, std::uint8_t state)
{
    CanMail mail(CanMailHeader(0, 14, false, module));
    mail.length = 1;
    mail.data[0] = state;
    return mail;
}

// The CANopen network management command: function code 0, first byte 1 for "start", second byte
// the node addressed. Node 0 addresses all nodes, so nmtStart(0) concerns every module and
// nmtStart(5) just node 5.
CanMail nmtStart(std::uint8_t node)
{
    CanMail mail(CanMailHeader(0, 0, true, CanMailHeader::kBroadcastModule));
    mail.length = 2;
    mail.data[0] = 1;
    mail.data[1] = node;
    return mail;
}

// The shell, once a process, in a temporary working folder: the program's
// files (its NV-RAM file among them) are made there.
void initShellInATempFolder()
{
    OSH_setQuiet(true);
    if (!OSH_isInitialised()) {
        // Static, so that the folder outlives the tests: it stays the working folder of the
        // process after this function returns. It has to be entered before OSH_init for the files
        // to land in it.
        static TempFolder folder;
        std::filesystem::current_path(folder.path());
        OSH_init("StarterTests", false);
    }
}

// Splits at line feeds and drops a last piece without one: "a\nb" gives just "a". Empty lines are
// kept.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Boom 1 operational, a heartbeat a second for 30 s, and pre-operational
// once at 20 s.
std::vector<std::pair<std::uint32_t, CanMail>> runningThenPreOperational()
{
    std::vector<std::pair<std::uint32_t, CanMail>> arrivals;
    // Gives 30 arrivals from 500 to 29500 ms. The time compared below must be one of these steps
    // to be hit: 19500 is 500 + 19 * 1000, so state 127 occurs exactly once.
    for (std::uint32_t at = 500; at < 30000; at += 1000) {
        arrivals.push_back({at, heartbeat(0, at == 19500 ? 127 : 5)});
    }
    return arrivals;
}

// One starter over the base configurations, as the given module.
class StarterFixture : public ::testing::Test {
protected:
    // Configuration keeps its shell, bus and start-up state in static members shared by all tests
    // of the process, so the state is reset and both pointers are set before a test builds its
    // configurations.
    void SetUp() override
    {
        initShellInATempFolder();
        Configuration::resetStartup();
        Configuration::setOsShell(&shell);
        Configuration::setCanAccess(&can);
        FSH_setApplicationDiskWriteProtected(false);
    }
    void TearDown() override
    {
        FSH_setApplicationDiskWriteProtected(true);
        // The shell and the recorder die with the fixture, so the static pointers to them must not
        // stay behind for the next test.
        Configuration::setOsShell(nullptr);
        Configuration::setCanAccess(nullptr);
    }

    // Module 10 (display 1) with "0", module 0 (boom 1) with type 0.
    void become(std::int32_t moduleType, bool master)
    {
        // The old information is destroyed before the new one is constructed. The reset with new
        // alone would do it the other way round, and for a moment two of them would exist.
        moduleInfo.reset();
        moduleInfo.reset(new BaseModuleInfo(moduleType, nullptr, "0"));
        setVersionFormat(4);
        configurations = buildBaseConfigurations(&options);
        // The services hold plain pointers to the fixture's members and into the configurations,
        // so they must be filled again whenever the set is rebuilt, and the starter made from them
        // must be replaced with it.
        SystemStarterProcess::Services services;
        services.controller = configurations->controller.get();
        services.system = configurations->system.get();
        services.serialNumber = configurations->serialNumber.get();
        services.can = &can;
        services.shell = &shell;
        services.unitStatus = &unitStatus;
        services.settings = &settings;
        // Keeps the event id alone; the supervision tests further down also keep the second
        // argument.
        services.report = [this](std::int32_t eventId, std::int32_t) { reported.push_back(eventId); };
        services.ioProcessRegistered = [] { return false; };
        // Notes how many frames of code 14 were out at the moment of the call. If that equals the
        // count at the end, the call came after the last frame; one entry in the vector means that
        // it came once.
        services.configurationSent = [this] { framesAtSent.push_back(can.countFrames(14)); };
        starter.reset(new SystemStarterProcess(master, services, true));
    }

    // The printed lines without the failed-check reports.
    std::vector<std::string> lines()
    {
        // A prefix test by rfind with position 0: it compares at the start of the line and does
        // not search the rest.
        std::vector<std::string> kept;
        for (const std::string& line : linesOf(PrintedText::text())) {
            if (line.rfind("ASSERT", 0) != 0 && line.rfind("The built in StandAlone", 0) != 0) {
                kept.push_back(line);
            }
        }
        return kept;
    }

    ManualShell shell;
    RecordingAccess can;
    PrintedText printed;
    FailedChecks asserts;
    FixedOptions options;
    StartupSettings settings;
    UnitStatusCollection unitStatus;
    std::unique_ptr<BaseModuleInfo> moduleInfo;
    std::unique_ptr<BaseConfigurationSet> configurations;
    // Declared after the configurations and the module information, so it is destroyed before them
    // and its pointers stay valid for as long as it lives.
    std::unique_ptr<SystemStarterProcess> starter;
    std::vector<std::int32_t> reported;
    // The configuration frames sent when the master said it had sent them.
    std::vector<std::size_t> framesAtSent;
};

// Runs the master through a table of layouts and heartbeat scripts and compares the printed lines,
// the number of reports and the result. All cases share one process, so each must clear what the
// one before left.
TEST_F(StarterFixture, MasterCases)
{
    basetest::expectChecksPassInOwnProcess([&] {
        struct Case {
            const char* name;
            const char* sysconf;
            std::vector<std::pair<std::uint32_t, CanMail>> arrivals;
            bool started;
            std::vector<std::string> expected;
            std::int32_t moduleErrors;
        };
        // In the fourth case the pre-operational heartbeat at 14000 ms keeps the wait open until
        // 22000 ms, so display 2 at 21900 ms is still in time. In the second case display 2 stays
        // silent and is removed, which counts as one report but does not stop the start. A missing
        // boom 1 does stop it.
        const std::vector<Case> cases = {
            {"every module answers; the own display is not awaited",
             "BOOM_1 1\nDISP_1 1\n",
             {{300, heartbeat(0, 127)}},
             true,
             {"Got PreOperational Mail from App1", "Io init done in App1", "System started", "2026-05-07 08:09:10"},
             0},
            {"a silent display is removed",
             "BOOM_1 1\nDISP_1 1\nDISP_2 1\n",
             {{300, heartbeat(0, 127)}, {900, heartbeat(0, 65)}},
             true,
             {"Got PreOperational Mail from App1", "TIMEOUT: Not all modules sends Alive message",
              "Removes Disp2 from SystemConfiguration", "Io init done in App1", "System started", "2026-05-07 08:09:10"},
             1},
            // The heartbeats of a boom module that already runs (a master
            // started again beside it) neither count nor hold the wait open:
            // the pre-operational one at 20 s comes after the limit.
            {"boom 1 already running",
             "BOOM_1 1\nDISP_1 1\n",
             runningThenPreOperational(),
             false,
             {"TIMEOUT: Not all modules sends Alive message", "Disable App1 in SystemConfiguration",
              "Configuration error: App1 is dead"},
             1},
            {"a pre-operational heartbeat opens the next 8 s",
             "BOOM_1 1\nDISP_1 1\nDISP_2 1\n",
             {{14000, heartbeat(0, 127)}, {21000, heartbeat(0, 5)}, {21900, heartbeat(11, 127)}},
             true,
             {"Got PreOperational Mail from App1", "Got PreOperational Mail from Disp2", "Io init done in App1",
              "System started", "2026-05-07 08:09:10"},
             0},
            {"boom 1 silent",
             "BOOM_1 1\nDISP_1 1\n",
             {},
             false,
             {"TIMEOUT: Not all modules sends Alive message", "Disable App1 in SystemConfiguration",
              "Configuration error: App1 is dead"},
             1},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Configuration::resetStartup();
            // The old set goes before become() builds the next, so that two sets do not exist side
            // by side.
            configurations.reset();
            PrintedText::clear();
            can.frames.clear();
            reported.clear();
            framesAtSent.clear();
            // The arrival times count from the start of a case, so the clock has to begin at 0
            // again.
            shell.now = 0;
            // A case may end with mails undelivered: the one with boom 1 already running gives up
            // before its heartbeat at 19500 ms. Left in place, they would reach the next case.
            shell.script.clear();
            shell.write("SYSCONF.TXT", c.sysconf);
            // Type 1 makes this display 1, module 10, which is why no case needs a heartbeat from
            // it.
            become(1, true);
            for (const auto& arrival : c.arrivals) {
                shell.arrive(arrival.first, arrival.second);
            }
            // With its own start state prestarted and boom 1 reported as 'G', the master finds the
            // I/O ready at once, and no "Waiting for Io init" lines mix with the expected ones.
            Configuration::setSystemPrestarted();
            unitStatus.setAlive(makeUnitId(0), 'G');
            EXPECT_EQ(c.started, starter->startAsMaster());
            std::vector<std::string> seen;
            for (const std::string& line : lines()) {
                if (line.rfind("Configuration loaded", 0) != 0 && line.rfind("ASSERT", 0) != 0) {
                    seen.push_back(line);
                }
            }
            EXPECT_EQ(c.expected, seen);
            // One report per case with a module that did not answer, whether the system starts
            // without it or not.
            EXPECT_EQ(static_cast<std::size_t>(c.moduleErrors), reported.size());
            // The configuration goes out in every case, one frame per
            // configuration.
            EXPECT_GE(can.countFrames(14), 20u);
            // Said once, after the last of them.
            EXPECT_EQ(std::vector<std::size_t>{can.countFrames(14)}, framesAtSent);
            EXPECT_EQ(c.started, Configuration::isSystemStarted());
        }
        // The set of the last case is still there. Its boom 1 was silent and has been disabled,
        // which turned the value 1 from SYSCONF.TXT into -1.
        EXPECT_EQ(-1, configurations->system->getItem(SystemConfiguration::BOOM_1).value);
    });
}

// A master whose own I/O and boom 1's come late says every 10 s what it
// waits for: the boom's last heartbeat state and its own start state.
TEST_F(StarterFixture, MasterSaysEveryTenSecondsWhatItsIoInitWaitsFor)
{
    basetest::expectChecksPassInOwnProcess([&] {
        shell.write("SYSCONF.TXT", "BOOM_1 1\nDISP_1 1\n");
        become(1, true);
        shell.arrive(300, heartbeat(0, 127));
        unitStatus.setAlive(makeUnitId(0), 127);
        // The two conditions come true one by one during the sleeps of the I/O wait. The first
        // waiting line, after about 10 s, shows neither; the second, after about 20 s, shows the
        // own state prestarted since 15 s. At 25 s the boom turns to 'G' and the wait ends before
        // a third line is due.
        shell.changes.push_back({15000, [] { Configuration::setSystemPrestarted(); }});
        shell.changes.push_back({25000, [this] { unitStatus.setAlive(makeUnitId(0), 'G'); }});
        EXPECT_TRUE(starter->startAsMaster());
        std::vector<std::string> seen;
        for (const std::string& line : lines()) {
            if (line.rfind("Configuration loaded", 0) != 0) {
                seen.push_back(line);
            }
        }
        EXPECT_EQ((std::vector<std::string>{
                      "Got PreOperational Mail from App1",
                      "Waiting for Io init in App1: last heartbeat state 127 (current); own start state 1 (not "
                      "prestarted)",
                      "Waiting for Io init in App1: last heartbeat state 127 (current); own start state 7 (prestarted)",
                      "Io init done in App1", "System started", "2026-05-07 08:09:10"}),
                  seen);
    });
}

// The frames of a master over the same configurations, as it sends them
// (the base version carries the number its read gives).
std::vector<CanMail> configurationFrames(BaseConfigurationSet& set, RecordingAccess& can)
{
    set.baseVersion->read();
    // The tests load this same set again from the frames, so the loaded mark left by read() is
    // taken back first.
    set.baseVersion->clearLoaded();
    // Cleared before the sending, so that the result holds nothing else, and again after the copy,
    // so that the slave under test starts with an empty recorder.
    can.frames.clear();
    CanMail mail(CanMailHeader(0, 14, true, CanMailHeader::kNoModule));
    Configuration::sendConfigurations(mail);
    std::vector<CanMail> frames = can.frames;
    can.frames.clear();
    return frames;
}


// The limit of 30 s runs from one frame to the next: each gap here is 29 s, while the whole load
// takes far longer than 30 s.
TEST_F(StarterFixture, SlaveLoadsWithFramesEvery29SecondsAndStartsOnItsNmtCommand)
{
    basetest::expectChecksPassInOwnProcess([&] {
        become(0, false);
        const std::vector<CanMail> frames = configurationFrames(*configurations, can);
        std::uint32_t at = 0;
        for (const CanMail& frame : frames) {
            at += 29000;
            shell.arrive(at, frame);
        }
        shell.arrive(at + 10, nmtStart(5));
        shell.arrive(at + 20, nmtStart(0));
        EXPECT_TRUE(starter->startAsSlave());
        const std::vector<std::string> seen = lines();
        // The set is complete before the last frames (the later parts of
        // string configurations that loaded already); the NMT start for node 5
        // is passed over.
        ASSERT_GE(seen.size(), 3u);
        // The first line and the last two are compared, since further lines may stand between
        // them. The size check above also keeps size() - 2 from wrapping below zero.
        EXPECT_EQ("Configuration loaded with CfgId = 183 ", seen.front());
        EXPECT_EQ("System start command received", seen[seen.size() - 2]);
        EXPECT_EQ("System started", seen.back());
        EXPECT_TRUE(Configuration::isSystemStarted());
        // The clock stands exactly at the second command: the one for node 5, 10 ms earlier, did
        // not end the wait, and nothing waited or slept after the start.
        EXPECT_EQ(at + 20, shell.now);
    });
}

TEST_F(StarterFixture, SlaveStopsAfterAThirtySecondGap)
{
    basetest::expectChecksPassInOwnProcess([&] {
        become(0, false);
        const std::vector<CanMail> frames = configurationFrames(*configurations, can);
        shell.arrive(29000, frames[0]);
        // The second frame is due 30001 ms after the first, one millisecond past the limit, so the
        // slave gives up without receiving it. The first frame, at 29000 ms, was still in time.
        shell.arrive(29000 + 30001, frames[1]);
        EXPECT_FALSE(starter->startAsSlave());
        EXPECT_EQ((std::vector<std::string>{"Configuration loaded with CfgId = 183 ", "TIMEOUT: No configuration loaded"}),
                  lines());
        EXPECT_TRUE(configurations->controller->isLoadFailed());
    });
}

std::vector<std::string> starterLines(const std::string& text)
{
    std::vector<std::string> own;
    for (const std::string& line : linesOf(text)) {
        if (line.rfind("SystemStarterProcess", 0) == 0) {
            own.push_back(line);
        }
    }
    return own;
}

// The time of the unit status in seconds, apart from the shell's millisecond clock. It is a global
// because the collection is given a plain function, which cannot capture; each test sets it before
// its first cycle.
double g_starterSeconds = 0.0;
double starterCounter() { return g_starterSeconds; }

// A starter of module 0 that drives its supervision by hand; the reports
// it makes are kept.
class StarterSupervisionTest : public ::testing::Test {
protected:
    using Report = std::pair<std::int32_t, std::int32_t>;

    // Fills the services before the starter is made from them and sets up the supervision, so a
    // test can call superviseOnce() right away. No thread or clock drives it: each call is one
    // cycle.
    StarterSupervisionTest()
    {
        initShellInATempFolder();
        services.system = &system;
        services.can = &can;
        services.shell = &shell;
        services.unitStatus = &watched;
        services.settings = &settings;
        services.moduleInfo = &moduleInfo;
        services.ioProcessRegistered = [] { return false; };
        services.report = [this](std::int32_t eventId, std::int32_t boom) { reported.emplace_back(eventId, boom); };
        starter = std::make_unique<SystemStarterProcess>(false, services, true);
        starter->setUpSupervision();
    }

    PrintedText printed;
    FailedChecks asserts;
    BaseModuleInfo moduleInfo{0, nullptr, "0"};
    UnitStatusCollection watched{&starterCounter, 1.0};
    // Built on a client of the collection above, so that one must be declared first.
    SystemConfiguration system{UnitStatusClient(watched)};
    ManualShell shell;
    RecordingAccess can;
    StartupSettings settings;
    std::vector<Report> reported;
    SystemStarterProcess::Services services;
    std::unique_ptr<SystemStarterProcess> starter;
};

TEST_F(StarterSupervisionTest, ReportsDisconnectAndConnectOnce)
{
    basetest::expectChecksPassInOwnProcess([&] {
        g_starterSeconds = 10.0;
        // Boom 1 has not been heard at all, which counts as disconnected. The second cycle sees
        // the same state and must add no line.
        starter->superviseOnce();
        starter->superviseOnce();
        watched.setAlive(makeUnitId(0), 5);
        starter->superviseOnce();
        EXPECT_EQ((std::vector<std::string>{"SystemStarterProcess: Disconnect App1", "SystemStarterProcess: Connect App1"}),
                  starterLines(PrintedText::text()));
    });
}

// A slave whose net master's heartbeat stops says so once, and once more
// when it comes back.
TEST_F(StarterSupervisionTest, ASlaveSaysOnceThatTheNetMasterIsLostAndOnceThatItIsBack)
{
    basetest::expectChecksPassInOwnProcess([&] {
        g_starterSeconds = 10.0;
        watched.setAlive(makeUnitId(10), 5);
        starter->superviseOnce();
        // The master was last heard at 10 s. Ten seconds of silence count as lost, and the
        // repeated cycle stays quiet.
        g_starterSeconds = 20.0;
        starter->superviseOnce();
        starter->superviseOnce();
        watched.setAlive(makeUnitId(10), 5);
        starter->superviseOnce();
        std::vector<std::string> master;
        // The supervision also prints lines about single modules, so just those about the net
        // master are compared.
        for (const std::string& line : linesOf(PrintedText::text())) {
            if (line.rfind("Net master", 0) == 0) {
                master.push_back(line);
            }
        }
        EXPECT_EQ((std::vector<std::string>{"Net master Disp1 lost: its heartbeat stopped", "Net master Disp1 is back"}),
                  master);
    });
}

TEST_F(StarterSupervisionTest, APendingDataDiskErrorIsReportedOnceUntilItClears)
{
    basetest::expectChecksPassInOwnProcess([&] {
        const Report diskError{-99937, moduleInfo.getModuleNumber()};
        struct Cycle {
            std::int32_t pending;
            std::vector<Report> reports;
        };
        // Each row gives the error state during one cycle and all reports made so far. The error
        // reports when it first appears, stays quiet for two more cycles, and after a cycle
        // without error reports again, hence two entries at the end.
        const Cycle cycles[] = {{0, {}}, {1, {diskError}}, {1, {diskError}}, {1, {diskError}},
                                {0, {diskError}}, {1, {diskError, diskError}}};
        // The words come from the file shell.
        FSH_noteWrite(ENOSPC, "App1/Slot1/SIGNALLOGS/A.SIL");
        // This success follows the failure for the same file before any cycle runs. The failure
        // text is nevertheless kept: the sixth cycle prints it again after the fifth has said that
        // the file is written.
        FSH_noteWrite(0, "App1/Slot1/SIGNALLOGS/A.SIL");
        int cycle = 0;
        for (const Cycle& c : cycles) {
            shell.dataDiskError = c.pending;
            starter->superviseOnce();
            EXPECT_EQ(c.reports, reported) << "cycle " << cycle++;
        }
        const std::string failed =
            "Data disk error: App1/Slot1/SIGNALLOGS/A.SIL could not be written: No space left on device";
        std::vector<std::string> said;
        for (const std::string& line : linesOf(PrintedText::text())) {
            if (line.rfind("Data disk", 0) == 0) {
                said.push_back(line);
            }
        }
        EXPECT_EQ((std::vector<std::string>{failed, "Data disk: App1/Slot1/SIGNALLOGS/A.SIL is written again", failed}),
                  said);
    });
}

// What a supervising starter works with: the system configuration over the
// watched unit status, the manual shell and the recorded bus.
SystemStarterProcess::Services supervisionServices(SystemConfiguration& system, UnitStatusCollection& watched,
                                                   ManualShell& shell, RecordingAccess& can,
                                                   StartupSettings& settings)
{
    // Borrows the addresses of the caller's objects, which must outlive the starter. The callbacks
    // are left empty for the caller to set.
    SystemStarterProcess::Services services;
    services.system = &system;
    services.can = &can;
    services.shell = &shell;
    services.unitStatus = &watched;
    services.settings = &settings;
    return services;
}

// The I/O process hears of a lost unit and of its return once each, by a
// control mail with command 3; a node without an I/O process sends none.
TEST(StarterIoControlTest, TellsTheIoProcessOnceWhenTheUnitsAreLostAndBack)
{
    initShellInATempFolder();
    for (const bool ioProcess : {true, false}) {
        SCOPED_TRACE(ioProcess);
        PrintedText printed;
        FailedChecks asserts;
        BaseModuleInfo moduleInfo(0, nullptr, "0");
        ManualShell shell;
        Configuration::resetStartup();
        // The shell must be in place before the load further down, since the layout is written to
        // its disk. The load follows the making of the system configuration, which is to receive
        // the two units.
        Configuration::setOsShell(&shell);
        FSH_setApplicationDiskWriteProtected(false);
        shell.write("SYSCONF.TXT", "BOOM_1 1\nDISP_1 1\n");
        UnitStatusCollection watched(&starterCounter, 1.0);
        SystemConfiguration system{UnitStatusClient(watched)};
        Configuration::loadConfigurations();
        RecordingAccess can;
        StartupSettings settings;
        SystemStarterProcess::Services services = supervisionServices(system, watched, shell, can, settings);
        services.ioProcessRegistered = [ioProcess] { return ioProcess; };
        std::vector<bool> sent;
        // Keeps the alive flag of each mail, so the vector shows both the order and the number of
        // messages.
        services.sendToIoProcess = [&sent](const IoFsmControlMail& control) {
            EXPECT_EQ(IoFsmControlMail::kSetAlive, control.getCommand());
            sent.push_back(control.getAlive());
        };
        SystemStarterProcess starter(false, services, true);
        starter.setUpSupervision();
        const auto hear = [&watched] {
            watched.setAlive(makeUnitId(0), 5);
            watched.setAlive(makeUnitId(10), 5);
        };
        // Both units are heard, so the first cycle sends nothing: the I/O process is told of
        // changes, not of the state at the beginning.
        g_starterSeconds = 100.0;
        hear();
        starter.superviseOnce();
        // The display falls silent: lost once, however long.
        g_starterSeconds = 110.0;
        // Boom 1 is renewed at 110 s and display 1 is not, so one silent unit of the two is enough
        // for the mail with alive = false.
        watched.setAlive(makeUnitId(0), 5);
        starter.superviseOnce();
        starter.superviseOnce();
        hear();
        starter.superviseOnce();
        starter.superviseOnce();
        EXPECT_EQ(ioProcess ? (std::vector<bool>{false, true}) : std::vector<bool>(), sent);
        EXPECT_TRUE(asserts.files().empty());
        // The shell is local to this pass of the loop, so the static pointer must be cleared
        // before the shell goes.
        Configuration::setOsShell(nullptr);
        FSH_setApplicationDiskWriteProtected(true);
    }
}

} // namespace
