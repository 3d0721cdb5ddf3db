// App's command line checked before the program starts: the usage on
// "--help" or "-h", a refusal with exit status 2 for anything it does not
// know, and in both cases nothing written to the working folder.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AppTestFolder.h"
#include "ZelGeneralTest/ChildProgram.h"

namespace {

TEST(AppCommandLineProcessTest, HelpPrintsTheUsageAndEndsWithZero)
{
    for (const char* asked : {"--help", "-h"}) {
        // A folder per spelling, so that files left by one run cannot fail the emptiness check of
        // the next.
        AppTestFolder folder("appcmdline");
        // The valid module number stands first, so the help request must also be found behind
        // another argument.
        ChildProgram app(KALDER_APP_PROGRAM, {"0", asked}, folder.path, folder.busEnvironment());
        EXPECT_EQ(0, app.waitForExit()) << asked << "\n" << app.output();
        const std::string usage = app.output();
        // The texts may stand anywhere in the usage, in any order. Besides the options it must
        // name the options file and the environment variable.
        for (const char* text : {"Usage: App [<module number>] [options]", "<module number>", "-cannet <n>",
                                 "-port=<n>", "-bind=<a.b.c.d>", "-evrbind=<a.b.c.d>", "-evrclients=<a.b.c.d>,...",
                                 "-evrchecksum=1", "-evrbuttonreceivers=<id>,...", "-evridle=<seconds>", "-evrframe=<seconds>",
                                 "options.txt",
                                 "TREVO_NAMESPACE"}) {
            EXPECT_NE(std::string::npos, usage.find(text)) << asked << ": " << text << " missing in\n" << usage;
        }
        EXPECT_TRUE(folder.isEmpty()) << asked;
    }
}

TEST(AppCommandLineProcessTest, AWrongArgumentIsNamedAndEndsWithTwo)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string line;
    };
    // The value of -port follows an equals sign, that of -cannet is an argument of its own. "5" is
    // a number yet selects no module, while "0" and "1" are refused only because they come
    // together.
    const Case cases[] = {
        {{"--frobnicate"}, "App: unknown option --frobnicate"},
        {{"0", "-port=abc"}, "App: -port: \"abc\" is no port from 0 to 65535"},
        {{"-bind=1.2.3"}, "App: -bind: \"1.2.3\" is no IPv4 address a.b.c.d"},
        {{"-cannet", "9"}, "App: -cannet: \"9\" is no net name set from 0 to 4"},
        {{"5"}, "App: <module number>: \"5\" selects no boom module"},
        {{"0", "1"}, "App: 1: a second <module number>"},
    };
    for (const Case& c : cases) {
        AppTestFolder folder("appcmdline");
        ChildProgram app(KALDER_APP_PROGRAM, c.arguments, folder.path, folder.busEnvironment());
        EXPECT_EQ(2, app.waitForExit()) << c.line << "\n" << app.output();
        EXPECT_NE(std::string::npos, app.output().find(c.line)) << app.output();
        EXPECT_NE(std::string::npos, app.output().find("Try 'App --help'.")) << app.output();
        // The refusal has to come before App creates any file, such as its lock or NV-RAM file.
        EXPECT_TRUE(folder.isEmpty()) << c.line;
    }
}

// The options in App1/options.txt are checked as the command line's: a
// wrong one is named with the file and ends App with 2.
TEST(AppCommandLineProcessTest, AWrongOptionInTheOptionsFileIsNamedWithTheFileAndEndsWithTwo)
{
    struct Case {
        const char* file;
        std::string line;
    };
    // "-evridle = 0" has blanks around the equals sign and no line end, and the message must still
    // quote the bare "0". "-cannet 2" is refused as unknown here, although the command line knows
    // that option.
    const Case cases[] = {
        {"-port=abc\n", "App: App1/options.txt: -port: \"abc\" is no port from 0 to 65535"},
        {"-evridle = 0", "App: App1/options.txt: -evridle: \"0\" is no number of seconds from 1 to 86400"},
        {"-cannet 2", "App: App1/options.txt: unknown option -cannet"},
    };
    for (const Case& c : cases) {
        AppTestFolder folder("appcmdline");
        // An output stream creates no directories, so without this step the options file would
        // silently not be written.
        std::filesystem::create_directory(folder.path + "/App1");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // App starts.
        std::ofstream(folder.path + "/App1/options.txt") << c.file;
        // Module 0 is the one that reads the folder App1. The folder is not checked for emptiness
        // afterwards, as it holds the options file from the start.
        ChildProgram app(KALDER_APP_PROGRAM, {"0"}, folder.path, folder.busEnvironment());
        EXPECT_EQ(2, app.waitForExit()) << c.line << "\n" << app.output();
        EXPECT_NE(std::string::npos, app.output().find(c.line)) << app.output();
        EXPECT_NE(std::string::npos, app.output().find("Try 'App --help'.")) << app.output();
    }
}

} // namespace
