// The command table and the CAN switches of the base console commander,
// run through the framework's line execution and its key editor.
#include "Base/console/BaseConsoleCommander.h"

#include <gtest/gtest.h>

#include <sstream>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/console/ConsoleLineEditor.h"
#include "console/ConsoleTestSupport.h"
#include "console/RecordingDisplay.h"
#include "process/OwnProcess.h"

using consoletest::run;

namespace {

std::vector<std::string> words(const std::vector<std::string>& lines)
{
    std::vector<std::string> result;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        std::string word;
        while (in >> word) {
            result.push_back(word);
        }
    }
    return result;
}

} // namespace

TEST(BaseConsoleCommanderTest, HelpListsEveryNameWithTheAliasesInRegistrationOrder)
{
    basetest::expectChecksPassInOwnProcess([&] {
        const std::vector<std::string> names = words(run("help"));
        ASSERT_EQ(111u, names.size());
        const std::vector<std::string> head(names.begin(), names.begin() + 12);
        EXPECT_EQ((std::vector<std::string>{"CCANLOGON", "CCANLOGOFF", "LCANLOGON", "LCANLOGOFF", "CC+", "CC-", "LC+",
                                            "LC-", "CANTOFILEON", "CANTOFILEOFF", "HELP", "?"}),
                  head);
        EXPECT_EQ("CHANGEMEDIA", names.back());
        EXPECT_EQ(names, words(run("?")));
    });
}

TEST(BaseConsoleCommanderTest, NamesAndAliasesRunTheirCommandInAnyCase)
{
    basetest::expectChecksPassInOwnProcess([&] {
        const struct {
            const char* line;
            std::vector<std::string> printed;
        } cases[] = {
            {"cc+", {}},
            {"CC+", {}},
            {"ccanlogon", {}},
            {"lc-", {}},
            {"getdbvar", {"Usage: GETDBVAR DataBaseIdName [index]  [HwUnitNo]"}},
            {"cl+ 1", {"Bus load started on net 1"}},
            {"stopcanload 0", {"No load measured on net 0"}},
            {"showacl", {}},
            {"setbacklight 7", {}},
            {"settracesize 3", {}},
            {"storage NO_SUCH", {"Wrong module name"}},
        };
        for (const auto& c : cases) {
            bool found = false;
            EXPECT_EQ(c.printed, run(c.line, &found)) << c.line;
            EXPECT_TRUE(found) << c.line;
        }
        bool found = true;
        EXPECT_TRUE(run("nosuchcommand 1 2", &found).empty());
        EXPECT_FALSE(found);
    });
}

TEST(BaseConsoleCommanderTest, KeyRoadAnswersOkOrQuestionMarksAndTheStringRoadEchoes)
{
    basetest::expectChecksPassInOwnProcess([&] {
        consoletest::program();
        RecordingDisplay display;
        ConsoleCommander::setDisplay(&display);
        const auto type = [&](const std::string& text) {
            for (char c : text) {
                ConsoleCommander::handleKeyAndExecute(c);
            }
            ConsoleCommander::handleKeyAndExecute(ConsoleLineEditor::kEnter);
            return display.shown;
        };
        EXPECT_EQ("OK", type("showacl"));
        EXPECT_EQ("????", type("showaclx"));
        ConsoleCommander::executeLine("dumptrace x", true);
        ConsoleCommander::executeLine("nosuch", true);
        ConsoleCommander::setDisplay(nullptr);
        EXPECT_EQ((std::vector<std::string>{"CMD: dumptrace x", "CMD: nosuch", "CMD Error:"}), display.lines);
    });
}

TEST(BaseConsoleCommanderTest, StorageSelectsAModuleByCodeAndKeepsItOnAWrongCode)
{
    basetest::expectChecksPassInOwnProcess([&] {
        consoletest::program();
        EXPECT_EQ(0, BaseConsoleCommander::getStorageModule());
        EXPECT_TRUE(run("storage BO_2").empty());
        EXPECT_EQ(1, BaseConsoleCommander::getStorageModule());
        EXPECT_EQ(std::vector<std::string>{"Wrong module name"}, run("storage bo_1"));
        EXPECT_EQ(1, BaseConsoleCommander::getStorageModule());
        run("storage");
        EXPECT_EQ(1, BaseConsoleCommander::getStorageModule());
        run("storage BO_1");
        EXPECT_EQ(0, BaseConsoleCommander::getStorageModule());
    });
}

// Missing numbers are 0 and reading numbers stops at the first word that
// is none; a line longer than the 199 characters the key editor takes is
// not carried out.
TEST(BaseConsoleCommanderTest, MissingNumbersAreZeroAndOverLongLinesAreRefused)
{
    basetest::expectChecksPassInOwnProcess([&] {
        consoletest::program();
        const struct {
            std::string line;
            std::vector<std::string> printed;
        } cases[] = {
            {"cl+", {"Bus load started on net 0"}},
            {"cl+ 0x100", {"Bus load started on net 0"}},
            {"cl+ -1", {"Bus load started on net -1"}},
            {"stopcanload 3 x 5", {"No load measured on net 3"}},
            {"storage " + std::string(191, 'B'), {"Wrong module name"}},
        };
        for (const auto& c : cases) {
            bool found = false;
            EXPECT_EQ(c.printed, run(c.line, &found)) << c.line.substr(0, 20);
            EXPECT_TRUE(found) << c.line.substr(0, 20);
        }
        EXPECT_EQ(0, BaseConsoleCommander::getStorageModule());
        for (const std::string& line : {"storage " + std::string(192, 'B'), std::string("   ")}) {
            bool found = true;
            EXPECT_TRUE(run(line, &found).empty());
            EXPECT_FALSE(found);
        }
    });
}

// The test reports of the console name the commander's source under the
// command's number, whatever line of the commander makes them.
TEST(BaseConsoleCommanderTest, TestReportsNameTheCommanderUnderTheCommandsNumber)
{
    basetest::expectChecksPassInOwnProcess([&] {
        FailedChecks checks;
        run("assert");
        run("asserti 7");
        run("asserts gear");
        EXPECT_EQ((std::vector<std::string>{"BaseConsoleCommander@34", "BaseConsoleCommander(7)@35",
                                            "BaseConsoleCommander(gear)@36"}),
                  checks.texts());
    });
}
