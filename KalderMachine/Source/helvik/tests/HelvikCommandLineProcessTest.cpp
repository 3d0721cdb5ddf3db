// Helvik's command line checked before the simulator starts: the usage on
// "--help" or "-h", a refusal with exit status 2 for a bad value or an
// unknown argument, nothing written to the working folder.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HelvikProcessTools.h"

namespace {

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
        EXPECT_TRUE(std::filesystem::is_empty(folder.path));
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
        EXPECT_TRUE(std::filesystem::is_empty(folder.path)) << c.line;
    }
}

} // namespace
