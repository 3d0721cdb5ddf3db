#include "Base/init/CommandLineCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string checkEven(const std::string& value)
{
    long number = 0;
    return parseDecimalValue(value, 100, number) && number % 2 == 0 ? std::string() : "is no even number";
}

const std::vector<ProgramOption>& exampleOptions()
{
    static const std::vector<ProgramOption> options = {
        {ProgramOptionForm::Flag, "-Mode", "", "the other mode", nullptr, true},
        {ProgramOptionForm::Number, "", "<unit>", "the unit", &checkEven, false},
        {ProgramOptionForm::Flag, "-quiet", "", "no output", nullptr, false},
        {ProgramOptionForm::Assigned, "-port", "<port>", "the port", &checkPortValue, false},
        {ProgramOptionForm::Spaced, "-set", "<n>", "the set", &checkNetNameSetValue, false},
    };
    return options;
}

TEST(CommandLineCheckTest, GoodLinesRunAndHelpWinsOverAnyMistake)
{
    const std::vector<std::vector<std::string>> good = {
        {},
        {"-Mode", "4", "-quiet"},
        {"-port=4600", "-set", "2"},
        {"-set:3", "-set:", "1", "-set", ":", "0", "-set", ":4"},
        {"0"},
    };
    for (const auto& line : good) {
        const CommandLineVerdict verdict = checkCommandLine(line, exampleOptions());
        EXPECT_EQ(CommandLineVerdict::Run, verdict.kind) << verdict.reason;
    }
    for (const auto& line : std::vector<std::vector<std::string>>{{"--help"}, {"-h"}, {"--frobnicate", "-h"}}) {
        EXPECT_EQ(CommandLineVerdict::Help, checkCommandLine(line, exampleOptions()).kind);
    }
}

TEST(CommandLineCheckTest, EachMistakeIsNamed)
{
    struct Case {
        std::vector<std::string> line;
        std::string reason;
    };
    const Case cases[] = {
        {{"--frobnicate"}, "unknown option --frobnicate"},
        {{"-quietly"}, "unknown option -quietly"},
        {{"-quiet", "-Mode"}, "-Mode: must be the first argument"},
        {{"3"}, "<unit>: \"3\" is no even number"},
        {{"2", "4"}, "4: a second <unit> (one is enough)"},
        {{"-port=abc"}, "-port: \"abc\" is no port from 0 to 65535"},
        {{"-port=99999"}, "-port: \"99999\" is no port from 0 to 65535"},
        {{"-port="}, "-port: the value is missing (-port=<port>)"},
        {{"-port"}, "-port: the value is missing (-port=<port>)"},
        {{"-set"}, "-set: the value is missing (-set <n>)"},
        {{"-set", "7"}, "-set: \"7\" is no net name set from 0 to 4"},
    };
    for (const Case& c : cases) {
        const CommandLineVerdict verdict = checkCommandLine(c.line, exampleOptions());
        EXPECT_EQ(CommandLineVerdict::Refused, verdict.kind) << c.reason;
        EXPECT_EQ(c.reason, verdict.reason);
    }
}

TEST(CommandLineCheckTest, UsageListsEveryOptionInItsForm)
{
    const std::string usage = formatUsage("Example [-Mode] [<unit>]", exampleOptions(), "Environment:\n  X  y\n");
    EXPECT_EQ(0u, usage.find("Usage: Example [-Mode] [<unit>]\n\n"));
    for (const char* form : {"  -Mode ", "  <unit> ", "  -port=<port> ", "  -set <n> ", "  --help, -h ",
                             "\nEnvironment:\n  X  y\n"}) {
        EXPECT_NE(std::string::npos, usage.find(form)) << form;
    }
}

TEST(CommandLineCheckTest, ValueChecks)
{
    EXPECT_EQ("", checkIpv4Value("10.0.0.255"));
    for (const char* bad : {"1.2.3", "1.2.3.256", "1.2.3.4x", "", "1..2.3", "1.2.3.4.5"}) {
        EXPECT_NE("", checkIpv4Value(bad)) << bad;
    }
    EXPECT_EQ("", checkIpv4ListValue("127.0.0.1,10.0.0.2"));
    EXPECT_NE("", checkIpv4ListValue("127.0.0.1,x"));
    EXPECT_EQ("", checkIntegerListValue("44,-136"));
    EXPECT_NE("", checkIntegerListValue("44,,5"));
    EXPECT_EQ("", checkSwitchValue("1"));
    EXPECT_NE("", checkSwitchValue("yes"));
}

// The options file: the words of the text, an assigned option's parts also
// apart around its "=", checked as arguments; only assigned options.
TEST(CommandLineCheckTest, TheOptionsFileIsCheckedAsACommandLine)
{
    for (const char* good : {"", "-port=4600\n", "  -port = 4600\t", "-port\n=4600", "-port= 4600"}) {
        const CommandLineVerdict verdict = checkOptionsFileText(good, exampleOptions());
        EXPECT_EQ(CommandLineVerdict::Run, verdict.kind) << good << ": " << verdict.reason;
    }
    struct Case {
        const char* text;
        std::string reason;
    };
    const Case cases[] = {
        {"-port=abc", "-port: \"abc\" is no port from 0 to 65535"},
        {"-port=4600\r\n", "-port: \"4600\r\" is no port from 0 to 65535"},
        {"-port=4600 -port = 70000", "-port: \"70000\" is no port from 0 to 65535"},
        {"-port =", "-port: the value is missing (-port=<port>)"},
        {"-quiet", "unknown option -quiet"},
        {"-set 2", "unknown option -set"},
        {"4", "unknown option 4"},
        {"--help", "unknown option --help"},
    };
    for (const Case& c : cases) {
        const CommandLineVerdict verdict = checkOptionsFileText(c.text, exampleOptions());
        EXPECT_EQ(CommandLineVerdict::Refused, verdict.kind) << c.text;
        EXPECT_EQ(c.reason, verdict.reason) << c.text;
    }
}

} // namespace
