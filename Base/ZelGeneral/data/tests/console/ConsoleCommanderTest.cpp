#include "ZelGeneral/console/ConsoleCommander.h"

#include <gtest/gtest.h>

#include <string>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/console/ConsoleLineEditor.h"
#include "console/RecordingDisplay.h"

// The command line is one per program: each test registers handlers under
// names of its own.
namespace {

class RecordingCommand : public ConsoleCommander {
public:
    RecordingCommand(std::uint32_t number, const char* name, bool answer = true) : m_answer(answer)
    {
        registerCommand(this, number, name);
    }

    bool execute() override
    {
        ++calls;
        commandNumber = getCommandNumber();
        firstNumber = getNumber(0);
        firstString = getString(0);
        rest = getRest();
        return m_answer;
    }

    int calls = 0;
    std::int32_t commandNumber = 0;
    std::int32_t firstNumber = 0;
    std::string firstString;
    std::string rest;

private:
    bool m_answer;
};

class ConsoleCommanderTest : public ::testing::Test {
protected:
    ConsoleCommanderTest()
    {
        ConsoleCommander::setDisplay(&display);
        ConsoleCommander::setEnabled(true);
        ConsoleCommander::handleKey(ConsoleLineEditor::kEscape);
    }
    ~ConsoleCommanderTest() override
    {
        ConsoleCommander::setEnabled(false);
        ConsoleCommander::setDisplay(nullptr);
    }

    bool typeAndEnter(const std::string& text)
    {
        for (char c : text) {
            EXPECT_FALSE(ConsoleCommander::handleKeyAndExecute(c));
        }
        return ConsoleCommander::handleKeyAndExecute(ConsoleLineEditor::kEnter);
    }

    RecordingDisplay display;
};

} // namespace

TEST_F(ConsoleCommanderTest, TypedCommandRunsItsHandlerWithTheParsedArguments)
{
    static RecordingCommand taskprio(41, "taskprio");
    ASSERT_TRUE(typeAndEnter("taskprio 3"));
    EXPECT_EQ(1, taskprio.calls);
    EXPECT_EQ(41, taskprio.commandNumber);
    EXPECT_EQ(3, taskprio.firstNumber);
    EXPECT_EQ("3", taskprio.firstString);
    EXPECT_EQ("3", taskprio.rest);
    EXPECT_EQ("OK", display.shown);

    ConsoleCommander::handleKey(ConsoleLineEditor::kPrevious);
    EXPECT_EQ(">_\btaskprio 3_", display.shown);
}

TEST_F(ConsoleCommanderTest, UnknownOrRefusedCommandShowsQuestionMarks)
{
    static RecordingCommand refusing(42, "REFUSEME", false);
    EXPECT_TRUE(typeAndEnter("nosuchcommand"));
    EXPECT_EQ("????", display.shown);
    EXPECT_TRUE(typeAndEnter("refuseme"));
    EXPECT_EQ("????", display.shown);
    EXPECT_EQ(1, refusing.calls);
}

TEST_F(ConsoleCommanderTest, EscapeDiscardsTheLine)
{
    static RecordingCommand escaped(43, "escaped");
    for (char c : std::string("escaped")) {
        ConsoleCommander::handleKeyAndExecute(c);
    }
    EXPECT_TRUE(ConsoleCommander::handleKeyAndExecute(ConsoleLineEditor::kEscape));
    EXPECT_EQ("ESC", display.shown);
    EXPECT_EQ(0, escaped.calls);
}

TEST_F(ConsoleCommanderTest, FirstRegistrationOfANameWins)
{
    static RecordingCommand first(44, "twice");
    static RecordingCommand second(45, "TWICE");
    EXPECT_TRUE(ConsoleCommander::executeLine("Twice", false));
    EXPECT_EQ(1, first.calls);
    EXPECT_EQ(0, second.calls);
}

TEST_F(ConsoleCommanderTest, DisabledConsoleExecutesNothing)
{
    static RecordingCommand locked(46, "locked");
    ConsoleCommander::setEnabled(false);
    FailedChecks checks;
    EXPECT_FALSE(ConsoleCommander::executeLine("locked", false));
    EXPECT_TRUE(typeAndEnter("locked"));
    EXPECT_EQ("????", display.shown);
    EXPECT_EQ(0, locked.calls);
    EXPECT_TRUE(checks.contains("Console not enabled, wrong login level"));
}

TEST_F(ConsoleCommanderTest, EchoPrintsTheLineAndTheError)
{
    static RecordingCommand echoed(47, "echoed");
    EXPECT_TRUE(ConsoleCommander::executeLine("echoed  a b", true));
    EXPECT_FALSE(ConsoleCommander::executeLine("unknownecho", true));
    ASSERT_EQ(3u, display.lines.size());
    EXPECT_EQ("CMD: echoed  a b", display.lines[0]);
    EXPECT_EQ("CMD: unknownecho", display.lines[1]);
    EXPECT_EQ("CMD Error:", display.lines[2]);
    EXPECT_EQ("a b", echoed.rest);
}

TEST_F(ConsoleCommanderTest, LinesTheEditorWouldNotTakeAreRefused)
{
    static RecordingCommand guarded(49, "guarded");
    const std::string longest = "guarded " + std::string(ConsoleLineEditor::kMaxInput - 8, 'x');
    EXPECT_TRUE(ConsoleCommander::executeLine(longest.c_str(), false));
    EXPECT_TRUE(ConsoleCommander::executeLine("guarded\t1", false));
    EXPECT_EQ(2, guarded.calls);

    FailedChecks checks;
    const std::string refused[] = {longest + "x", "guarded \x1b[2J", "guarded \n", "guarded \x7f"};
    for (const std::string& line : refused) {
        EXPECT_FALSE(ConsoleCommander::executeLine(line.c_str(), true)) << line.size();
    }
    EXPECT_EQ(2, guarded.calls);
    EXPECT_TRUE(checks.contains("ConsoleCommander"));
    for (const std::string& printed : display.lines) {
        EXPECT_EQ("CMD Error:", printed);
    }
}

TEST_F(ConsoleCommanderTest, ListPacksNamesIntoLines)
{
    static RecordingCommand a(48, "listname_aaaaaaaaaaaaaaaaaaaa");
    static RecordingCommand b(49, "listname_bbbbbbbbbbbbbbbbbbbb");
    static RecordingCommand c(50, "listname_cccccccccccccccccccc");
    ConsoleCommander::listCommands();
    ASSERT_FALSE(display.lines.empty());
    std::string all;
    for (const std::string& line : display.lines) {
        EXPECT_LE(line.size(), 60u + 30u);
        all += line;
    }
    EXPECT_NE(std::string::npos, all.find("LISTNAME_AAAAAAAAAAAAAAAAAAAA LISTNAME_BBBBBBBBBBBBBBBBBBBB "));
}
