/*
 * Drives a console line editor key by key and compares its echo on a recording display with the
 * input line, entered line and history it reports. handleKey answers true for the key that
 * completes a line. Completed lines reach the history through a separate remember call, which the
 * helper enter makes.
 */
#include "ZelGeneral/console/ConsoleLineEditor.h"

#include <gtest/gtest.h>

#include <string>

#include "ZelBasicTest/FailedChecks.h"
#include "console/RecordingDisplay.h"

namespace {

class ConsoleLineEditorTest : public ::testing::Test {
protected:
    void type(const std::string& text)
    {
        for (char c : text) {
            editor.handleKey(c, display);
        }
    }
    // ASSERT_TRUE leaves only this helper when it fails, so the calling test goes on without the
    // line remembered.
    void enter(const std::string& text)
    {
        type(text);
        ASSERT_TRUE(editor.handleKey(ConsoleLineEditor::kEnter, display));
        editor.remember(editor.getEnteredLine());
    }

    ConsoleLineEditor editor;
    RecordingDisplay display;
};

} // namespace

TEST_F(ConsoleLineEditorTest, TypingAndBackspaceEditTheLineAndTheCursor)
{
    EXPECT_FALSE(editor.handleKey('a', display));
    EXPECT_FALSE(editor.handleKey('b', display));
    // The cursor is a printed "_": each character backs over it, prints itself and draws it again,
    // so 'a' echoes as "\ba_". Backspace backs over cursor and character, then redraws the cursor.
    EXPECT_EQ("\ba_\bb_", display.shown);
    EXPECT_FALSE(editor.handleKey(ConsoleLineEditor::kBackspace, display));
    EXPECT_EQ("a", editor.getInputLine());
    EXPECT_EQ("\ba_\bb_\b\b_", display.shown);

    editor.handleKey(ConsoleLineEditor::kBackspace, display);
    display.shown.clear();
    // The line is already empty, so this key must not echo a step back.
    editor.handleKey(ConsoleLineEditor::kBackspace, display);
    editor.handleKey(7, display);
    editor.handleKey(127, display);
    EXPECT_TRUE(display.shown.empty());
    EXPECT_TRUE(editor.getInputLine().empty());
}

TEST_F(ConsoleLineEditorTest, InputStopsAt199Characters)
{
    FailedChecks checks;
    type(std::string(199, 'x'));
    EXPECT_TRUE(checks.empty());
    editor.handleKey('y', display);
    EXPECT_EQ(1u, checks.count());
    EXPECT_EQ(std::string(199, 'x'), editor.getInputLine());
}

TEST_F(ConsoleLineEditorTest, EnterAndEscapeCompleteTheLine)
{
    type("abc");
    EXPECT_TRUE(editor.handleKey(ConsoleLineEditor::kEnter, display));
    EXPECT_EQ("abc", editor.getEnteredLine());
    EXPECT_TRUE(editor.getInputLine().empty());
    EXPECT_FALSE(editor.isEscaped());

    type("xyz");
    EXPECT_TRUE(editor.handleKey(ConsoleLineEditor::kEscape, display));
    EXPECT_TRUE(editor.isEscaped());
    EXPECT_TRUE(editor.getInputLine().empty());
    // Escape drops "xyz" but leaves the last entered line alone.
    EXPECT_EQ("abc", editor.getEnteredLine());
}

TEST_F(ConsoleLineEditorTest, HistoryKeepsDistinctNewestLinesUpTo25)
{
    enter("same");
    enter("same");
    ASSERT_EQ(1u, editor.getHistory().size());
    enter("");
    EXPECT_EQ(1u, editor.getHistory().size());

    // With "same" this makes 27 distinct lines; the limit of 25 pushes out "same" and "line0".
    for (int i = 0; i < 26; ++i) {
        enter("line" + std::to_string(i));
    }
    ASSERT_EQ(25u, editor.getHistory().size());
    EXPECT_EQ("line25", editor.getHistory().front());
    EXPECT_EQ("line1", editor.getHistory().back());
}

TEST_F(ConsoleLineEditorTest, PreviousAndNextWalkTheHistory)
{
    enter("first");
    enter("second");
    display.shown.clear();

    editor.handleKey(ConsoleLineEditor::kNext, display);
    EXPECT_TRUE(display.shown.empty());

    editor.handleKey(ConsoleLineEditor::kPrevious, display);
    EXPECT_EQ(">_\bsecond_", display.shown);
    EXPECT_EQ("second", editor.getInputLine());
    editor.handleKey(ConsoleLineEditor::kPrevious, display);
    // The walk is already at the oldest line and stays there; next likewise stops at the newest.
    editor.handleKey(ConsoleLineEditor::kPrevious, display);
    EXPECT_EQ("first", editor.getInputLine());
    editor.handleKey(ConsoleLineEditor::kNext, display);
    editor.handleKey(ConsoleLineEditor::kNext, display);
    EXPECT_EQ("second", editor.getInputLine());

    // Escape ends the walk, so next is silent again.
    editor.handleKey(ConsoleLineEditor::kEscape, display);
    display.shown.clear();
    editor.handleKey(ConsoleLineEditor::kNext, display);
    EXPECT_TRUE(display.shown.empty());
}
