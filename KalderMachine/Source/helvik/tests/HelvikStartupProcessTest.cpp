// Helvik started headless as real processes on a simulated bus of its own
// (own TREVO_NAMESPACE), each program in its own temporary working folder,
// with the rig's SYSCONF.TXT on Helvik's disk 1.
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HelvikProcessTools.h"

namespace {

namespace fs = std::filesystem;

// The simulator's start-up mailbox takes the configuration frames from its
// registration on, and the master sends every configuration once. The
// program has registered it once one of its "Processes = " lines counts a
// mailbox more than the first (the start-up mailbox is made after the
// first start of its processes).
bool listensForTheConfiguration(ChildProgram& program)
{
    const std::regex count("Processes = [0-9]+, mailboxes = ([0-9]+)[^0-9]");
    std::size_t from = 0;
    for (;;) {
        const std::string text = program.output();
        long first = -1;
        std::size_t end = 0;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), count); it != std::sregex_iterator(); ++it) {
            const long mailboxes = std::stol((*it)[1].str());
            first = first < 0 ? mailboxes : first;
            if (mailboxes > first) {
                return true;
            }
            end = static_cast<std::size_t>(it->position(0) + it->length(0));
        }
        from = std::max(from, end);
        if (program.waitFor("Processes = ", from) == std::string::npos) {
            return false;
        }
        // A line still coming in is read again with its end.
        program.waitFor(", mailboxes = ", from);
    }
}

TEST(HelvikStartupProcessTest, MastersTheNetAsDisplayTenForAPeerPlayingApp)
{
    HelvikBesideAppPeer system;
    ASSERT_NO_FATAL_FAILURE(system.start(KALDER_HELVIK_FIXTURE));
    ChildProgram& helvik = *system.helvik;
    ChildProgram& peer = *system.peer;

    // The console redraws its lines, so only lines of one writer are
    // checked for their order.
    expectHelvikOrder(helvik, {"Got PreOperational Mail from App1", "Io init done in App1", "System started"});
    expectHelvikOrder(helvik, {"Configuration loaded with CfgId = "});
    expectHelvikOrder(helvik, {"Fixture item 9001 on net 0: placed", "Fixture item 9002 on net 1: placed"});
    expectHelvikOrder(helvik, {"Db isInitReady"});
    // Module 10's heartbeat follows the start to operational; its
    // "database up" reaches App; App's NMT start and the time follow. The
    // master's own start is quick, so its letters may all pass between two
    // heartbeats: only operational is certain to be seen.
    expectHelvikOrder(peer, {"Master heartbeat 5\n"});
    expectHelvikOrder(peer, {"Configuration frame "});
    expectHelvikOrder(peer, {"Database up from 10"});
    expectHelvikOrder(peer, {"NMT start node ", "TIME received"});

    // Each configuration is sent once: its frames (a text takes several)
    // come in one run, and no id comes back after another one.
    std::vector<std::string> runs;
    const std::string text = peer.output();
    const std::string head = "Configuration frame ";
    for (std::size_t at = text.find(head); at != std::string::npos; at = text.find(head, at + 1)) {
        const std::string id = text.substr(at + head.size(), text.find('\n', at) - at - head.size());
        if (runs.empty() || runs.back() != id) {
            runs.push_back(id);
        }
    }
    std::map<std::string, int> sent;
    for (const std::string& id : runs) {
        ++sent[id];
    }
    EXPECT_LT(10u, sent.size());
    for (const auto& entry : sent) {
        EXPECT_EQ(1, entry.second) << "configuration " << entry.first;
    }
    // The master rewrote its file beside the backup.
    EXPECT_TRUE(fs::exists(system.helvikFolder.path + "/Helvik/SYSCONF.BAK"));

    system.end();
}

#ifdef KALDER_TREVO_PEER
// Once every configuration is loaded nothing reads the start-up mailbox:
// frames of its identifier (0x700) that come later are not taken, so none
// of them is reported lost when the mailbox would be full.
TEST(HelvikStartupProcessTest, AfterTheConfigurationTheStartupMailboxTakesNoFrames)
{
    HelvikBesideAppPeer system;
    HelvikTestFolder rawFolder;
    ASSERT_NO_FATAL_FAILURE(system.start(KALDER_HELVIK_FIXTURE));
    ChildProgram& helvik = *system.helvik;
    expectHelvikOrder(helvik, {"Io init done in App1", "System started"});

    ChildProgram raw(KALDER_TREVO_PEER, {}, rawFolder.path, system.environment);
    const std::string handle = connectRawPeer(raw, "MAIN/0", "quiet");
    ASSERT_NE("", handle);
    raw.type("burst " + handle + " 1792 400\n");
    ASSERT_NE(std::string::npos, raw.waitFor("sent 0"));
    // A lost frame of net 0, identifier 0x700 would be "Can(1792)".
    EXPECT_EQ(std::string::npos, helvik.waitFor("Can(1792)", 0, std::chrono::seconds(3)));

    system.end();
}
#endif

TEST(HelvikStartupProcessTest, TheFullSimulationBuildsTheRigsTableAndItsModules)
{
    HelvikBesideAppPeer system;
    ASSERT_NO_FATAL_FAILURE(system.start(KALDER_HELVIK_PROGRAM));
    ChildProgram& helvik = *system.helvik;
    expectHelvikOrder(helvik, {"Configuration loaded with CfgId = "});
    // The table, then the boom net's modules, all on the main thread.
    expectHelvikOrder(helvik, {"KalderMachine IO Table!", "Beck start", "beck !canopen"});
    system.end();
    // The output is no terminal: each console line once, as a plain line,
    // and no frame of the full-screen console.
    const std::string log = helvik.output();
    const std::string first = "1:Connect to net = MAIN/0\n";
    EXPECT_NE(std::string::npos, log.find(first)) << log.substr(0, 4000);
    EXPECT_EQ(log.find(first), log.rfind(first));
    EXPECT_EQ(std::string::npos, log.find("\u2502")) << log.substr(0, 4000);
}

TEST(HelvikStartupProcessTest, WithoutAppTheMasterTimesOutAndTheNetsAreBuilt)
{
    HelvikTestFolder bus;
    HelvikTestFolder helvikFolder;
    helvikFolder.addRigConfiguration("Helvik");
    ChildProgram helvik(KALDER_HELVIK_FIXTURE, {helvikTestPortArgument()}, helvikFolder.path, helvikBusOf(bus));
    expectHelvikOrder(helvik, {"I'm the net master", "TIMEOUT: Not all modules sends Alive message",
                               "Disable App1 in SystemConfiguration", "Configuration error: App1 is dead"});
    // The silent boom is disabled, so its net and its items are not made.
    expectHelvikOrder(helvik, {"Fixture item 9001 on net 0: placed", "Fixture item 9002 on net 1: missing"});
    expectHelvikOrder(helvik, {"Db isInitReady"});
    endHelvikTestProgram(helvik, SIGINT);
}

// A configuration file that sets nothing is named with the defaults in use;
// a number out of range is named with the file's line.
TEST(HelvikStartupProcessTest, ADamagedConfigurationFileIsNamedWithItsLine)
{
    struct Case {
        const char* what;
        std::string content;
        const char* said;
    };
    const Case cases[] = {
        {"empty", "", "SYSCONF.TXT holds no configuration item: the defaults are used"},
        {"damaged", std::string("\xff\xfe\x00\x01garbage\r\n", 13),
         "SYSCONF.TXT holds no configuration item: the defaults are used"},
        {"out of range", "DISP_1 1\nBOOM_1 99999 -77\n", "SYSCONF.TXT line 2: BOOM_1 -77 is not -1 to 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HelvikTestFolder bus;
        HelvikTestFolder helvikFolder;
        fs::create_directories(helvikFolder.path + "/Helvik");
        {
            std::ofstream file(helvikFolder.path + "/Helvik/SYSCONF.TXT", std::ios::binary);
            file << c.content;
        }
        ChildProgram helvik(KALDER_HELVIK_FIXTURE, {helvikTestPortArgument()}, helvikFolder.path, helvikBusOf(bus));
        EXPECT_NE(std::string::npos, helvik.waitFor(c.said)) << helvik.output();
        endHelvikTestProgram(helvik, SIGINT);
    }
}

// Without App the master disables boom 0 and the configuration leaves its
// net out: the rig's I/O and models there are not made, and nothing of the
// start fails a check. A termination signal is taken once the start is
// through, so the output then holds all of it.
TEST(HelvikStartupProcessTest, TheNetMasterAloneOnTheBusLeavesOutTheRigOfTheNetItLeftOut)
{
    HelvikTestFolder bus;
    HelvikTestFolder folder;
    folder.addRigConfiguration("Helvik");
    ChildProgram helvik(KALDER_HELVIK_PROGRAM, {helvikTestPortArgument()}, folder.path, helvikBusOf(bus));
    expectHelvikOrder(helvik,
                      {"I'm the net master", "Disable App1 in SystemConfiguration", "Configuration error: App1 is dead",
                       "KalderMachine IO Table!",
                       "The rig's net 1 is left out of the configuration: the boom's sensors"});
    endHelvikTestProgram(helvik, SIGTERM);
    const std::string text = helvik.output();
    EXPECT_EQ(std::string::npos, text.find("ASSERT")) << text;
    EXPECT_EQ(std::string::npos, text.find("System started")) << text;
}

TEST(HelvikStartupProcessTest, AnOpSimAloneOnTheBusListsItsUnloadedConfigurationsAndTimesOut)
{
    HelvikTestFolder bus;
    HelvikTestFolder panelFolder;
    ChildProgram panel(KALDER_HELVIK_PROGRAM, {"-OpSim", helvikTestPortArgument()}, panelFolder.path, helvikBusOf(bus));
    expectHelvikOrder(panel, {"Configuration with CfgId = ", " is unloaded", "TIMEOUT: No configuration loaded"});
    EXPECT_EQ(std::string::npos, panel.output().find("I'm the net master"));
    // The operator-panel instance opens none of the request protocol's ports.
    for (int port : {testPort(), testPort() + 1, testPort() + 2}) {
        EXPECT_FALSE(HvkTestClient(port, 1).isConnected()) << port;
    }
    endHelvikTestProgram(panel, SIGTERM);
}

TEST(HelvikStartupProcessTest, AnOpSimBesideTheFullSimulationStartsWithItsPanels)
{
    HelvikBesideAppPeer system;
    HelvikTestFolder panelFolder;
    // On the bus before the master, which sends the configuration once App
    // is alive.
    ChildProgram panel(KALDER_HELVIK_PROGRAM, {"-OpSim", helvikTestPortArgument()}, panelFolder.path,
                       system.environment);
    ASSERT_TRUE(listensForTheConfiguration(panel)) << panel.output();
    ASSERT_NO_FATAL_FAILURE(system.start(KALDER_HELVIK_PROGRAM));
    ChildProgram& helvik = *system.helvik;
    // The table with the panels' levers, the panel set-up, then the
    // services with the menus of operator panel 0: the master's
    // configuration names the decoders that the full simulation leaves to
    // this instance.
    expectHelvikOrder(panel, {"Configuration loaded with CfgId = ", "KalderMachine IO Table!", "Db isInitReady",
                              "Panel id 0"});
    expectHelvikOrder(helvik, {"System started"});
    const std::string text = panel.output();
    EXPECT_EQ(std::string::npos, text.find("Number of OPs: 0"));
    EXPECT_EQ(std::string::npos, text.find("MenuHandler(1000)"));
    // Every key label is a registered bitmap.
    EXPECT_EQ(std::string::npos, text.find("IBmp("));
    EXPECT_EQ(std::string::npos, text.find("is unloaded"));
    EXPECT_EQ(std::string::npos, text.find("I'm the net master"));
    endHelvikTestProgram(panel, SIGTERM);
    system.end();
}

} // namespace
