// Helvik's command line checked before the simulator starts: the usage on
// "--help" or "-h", a refusal with exit status 2 for a bad value or an
// unknown argument, nothing written to the working folder. Then what stops
// it before it starts: a second Helvik in its working folder or a second
// net master on its bus, a system configuration the master cannot read;
// and a signal while the master waits for App.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HelvikProcessTools.h"

namespace {

namespace fs = std::filesystem;

TEST(HelvikCommandLineProcessTest, HelpPrintsTheUsageAndEndsWithZero)
{
    for (const std::vector<std::string>& line : {std::vector<std::string>{"--help"}, {"-OpSim", "-h"}}) {
        HelvikTestFolder folder;
        ChildProgram helvik(KALDER_HELVIK_PROGRAM, line, folder.path, helvikBusOf(folder));
        EXPECT_EQ(0, helvik.waitForExit()) << helvik.output();
        for (const char* text : {"Usage: Helvik [-OpSim] [options]", "-hvkaddress=<a.b.c.d>", "-hvkport=<port>",
                                 "-nonetmaster", "-headless", "-cannet <n>", "TREVO_NAMESPACE"}) {
            EXPECT_NE(std::string::npos, helvik.output().find(text)) << text << " missing in\n" << helvik.output();
        }
        EXPECT_TRUE(fs::is_empty(folder.path));
    }
}

TEST(HelvikCommandLineProcessTest, ABadValueOrAnUnknownArgumentEndsWithTwo)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string line;
    };
    const Case cases[] = {
        {{"-hvkport=abc"}, "Helvik: -hvkport: \"abc\" is no port from 1 to 65533"},
        {{"-hvkport=99999"}, "Helvik: -hvkport: \"99999\" is no port from 1 to 65533"},
        {{"-hvkaddress=1.2.3.256"}, "Helvik: -hvkaddress: \"1.2.3.256\" is no IPv4 address a.b.c.d"},
        {{"-opsim"}, "Helvik: unknown option -opsim"},
        {{"-headless", "-OpSim"}, "Helvik: -OpSim: must be the first argument"},
    };
    for (const Case& c : cases) {
        HelvikTestFolder folder;
        ChildProgram helvik(KALDER_HELVIK_PROGRAM, c.arguments, folder.path, helvikBusOf(folder));
        EXPECT_EQ(2, helvik.waitForExit()) << c.line << "\n" << helvik.output();
        EXPECT_NE(std::string::npos, helvik.output().find(c.line)) << helvik.output();
        EXPECT_TRUE(fs::is_empty(folder.path)) << c.line;
    }
}

// The first master, on its own: it waits for App when the others come.
TEST(HelvikCommandLineProcessTest, ASecondHelvikInTheFolderOrASecondMasterOnTheBusIsRefused)
{
    HelvikTestFolder bus;
    HelvikTestFolder first;
    HelvikTestFolder other;
    first.addRigConfiguration("Helvik");
    other.addRigConfiguration("Helvik");
    const auto environment = helvikBusOf(bus);
    ChildProgram master(KALDER_HELVIK_PROGRAM, {helvikTestPortArgument()}, first.path, environment);
    ASSERT_NE(std::string::npos, master.waitFor("I'm the net master")) << master.output();
    const std::string holder = "(process " + std::to_string(master.pid()) + " Helvik, ";
    {
        // In the same folder, even when it would not be the master.
        ChildProgram again(KALDER_HELVIK_PROGRAM, {"-nonetmaster", opSimTestPortArgument()}, first.path, environment);
        EXPECT_EQ(1, again.waitForExit()) << again.output();
        EXPECT_NE(std::string::npos,
                  again.output().find("Helvik: another Helvik runs in the working folder " + first.path + " " + holder))
            << again.output();
    }
    {
        // A second master on the bus, from a folder of its own: nothing of
        // its own is left there.
        ChildProgram second(KALDER_HELVIK_PROGRAM, {opSimTestPortArgument()}, other.path, environment);
        EXPECT_EQ(1, second.waitForExit()) << second.output();
        EXPECT_NE(std::string::npos, second.output().find("Helvik: module Disp1 already runs on net MAIN/0 of the bus \"" +
                                                          environment[0].second + "\" " + holder))
            << second.output();
        EXPECT_EQ(std::vector<fs::path>{other.path + "/Helvik"},
                  std::vector<fs::path>(fs::directory_iterator(other.path), fs::directory_iterator()));
    }
    // A signal during the master's wait for App ends it there, in order:
    // the wait's time-out and the start after it never come.
    master.signal(SIGTERM);
    EXPECT_EQ(0, master.waitForExit()) << master.output();
    EXPECT_NE(std::string::npos, master.output().find("Program ended by signal 15"));
    EXPECT_EQ(std::string::npos, master.output().find("TIMEOUT: Not all modules sends Alive message"));
    EXPECT_EQ(std::string::npos, master.output().find("ASSERT")) << master.output();
    EXPECT_FALSE(fs::exists(first.path + "/Helvik.lock"));
}

TEST(HelvikCommandLineProcessTest, TheMasterWithoutAReadableConfigurationNamesItAndEnds)
{
    struct Case {
        const char* what;
        void (*make)(const std::string& file);
        const char* reason;
    };
    std::vector<Case> cases = {
        {"missing", [](const std::string&) {}, "there is no such file"},
        {"a directory", [](const std::string& file) { fs::create_directories(file); }, "it is a directory"},
        {"cut in half", [](const std::string& file) { std::ofstream(file) << "DISP_1 1\nBOOM_1 1\nCENTRAL_IOT2"; },
         "it is cut off in line 3, whose key \"CENTRAL_IOT2\" has no value, and is left as it is"},
    };
    // The superuser reads a file of any mode.
    if (::geteuid() != 0) {
        cases.push_back({"unreadable",
                         [](const std::string& file) {
                             std::ofstream(file) << "DISP_1 1\n";
                             ::chmod(file.c_str(), 0);
                         },
                         "Permission denied"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HelvikTestFolder bus;
        HelvikTestFolder folder;
        fs::create_directories(folder.path + "/Helvik");
        const std::string file = folder.path + "/Helvik/SYSCONF.TXT";
        c.make(file);
        ChildProgram helvik(KALDER_HELVIK_PROGRAM, {helvikTestPortArgument()}, folder.path, helvikBusOf(bus));
        EXPECT_EQ(1, helvik.waitForExit()) << helvik.output();
        const std::string said = helvik.output();
        EXPECT_NE(std::string::npos, said.find("Helvik: cannot read the system configuration " + file + ": " +
                                               c.reason + ". The net master reads SYSCONF.TXT from its disk 1, "
                                               "the folder " + folder.path + "/Helvik; this Helvik ends."))
            << said;
        EXPECT_EQ(std::string::npos, said.find("I'm the net master")) << said;
        EXPECT_EQ(std::string::npos, said.find("ASSERT")) << said;
        EXPECT_FALSE(fs::exists(folder.path + "/Helvik.lock"));
        EXPECT_FALSE(fs::exists(folder.path + "/Helvik/SYSCONF.BAK"));
    }
    // A last line without its line end but whole is no cut.
    HelvikTestFolder bus;
    HelvikTestFolder folder;
    fs::create_directories(folder.path + "/Helvik");
    std::ofstream(folder.path + "/Helvik/SYSCONF.TXT") << "DISP_1 1\nBOOM_1 1";
    ChildProgram helvik(KALDER_HELVIK_PROGRAM, {helvikTestPortArgument()}, folder.path, helvikBusOf(bus));
    EXPECT_NE(std::string::npos, helvik.waitFor("I'm the net master")) << helvik.output();
    endHelvikTestProgram(helvik, SIGINT);
}

} // namespace
