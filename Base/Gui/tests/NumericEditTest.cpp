// Numeric edits driven through their menu: digit mode with its cursor and
// steps at the limits, the jog, typing, Escape, write-each-step, rounding to
// the shown resolution on commit, words and dwords at 0, the pointer press
// without a keyboard menu; and the typed number's own rules.
#include "ControlBench.h"
#include "Gui/DoubleEdit.h"
#include "Gui/LongEdit.h"

namespace {

using namespace bench;

// Reads the stored item past the edit, so that a test can tell a number still being edited from
// one already committed.
std::int32_t longItem(DataBaseAccess& db, int id)
{
    bool ok = false;
    return db.getLong(key(id), ok);
}

class NumericEditTest : public ControlBench {
protected:
    std::uint16_t word()
    {
        bool ok = false;
        return db.getWord(key(kWord), ok);
    }
    std::uint32_t dword()
    {
        std::uint32_t v = 0;
        int error = 0;
        db.getDWord(key(kDWord), v, error);
        return v;
    }
    double real(int id)
    {
        double v = 0;
        int error = 0;
        db.getDouble(key(id), v, error);
        return v;
    }
};

// Five digits without decimals reach up to 99999. From 99990 a step of 10 would give 100000, so
// the first press ends at 99999 and the second has no room left.
TEST_F(NumericEditTest, DigitModeStepsStopAtTheLimit)
{
    db.setLong(key(kLong), 99990);
    LongEdit edit(1, &owner(), key(kLong), 10, 10, 5, 0, 0, -1, 0, 0, false);
    show({&edit});
    changed(kLong);
    press(-2);  // digit mode, cursor 1
    EXPECT_TRUE(edit.isEditing());
    press(-6);
    EXPECT_EQ(edit.getCursor(), 2);
    EXPECT_EQ(edit.getStep(), 10);
    press(-4);
    press(-4);
    EXPECT_EQ(longItem(db, kLong), 99990);  // not written before the commit
    press(-2);
    EXPECT_FALSE(edit.isEditing());
    EXPECT_EQ(longItem(db, kLong), 99999);
}

// Both items start at 5 and get one step of 10 downwards. For the word 5 - 10 ends at 0, where 16
// bits would wrap to 65531; the dword keeps its 5, so the commit writes back the same number.
TEST_F(NumericEditTest, WordsAndDWordsStopAtZero)
{
    db.setWord(key(kWord), 5);
    db.setDWord(key(kDWord), 5);
    LongEdit words(1, &owner(), key(kWord), 10, 10, 5, 0, 0, -1, 0, 0, false);
    LongEdit dwords(1, &owner(), key(kDWord), 10, 40, 5, 0, 0, -1, 0, 0, false);
    show({&words, &dwords});
    changed(kWord);
    changed(kDWord);
    for (LongEdit* edit : {&words, &dwords}) {
        menu->focusControl(edit);
        press(-2);
        press(-6);  // step 10
        press(-5);
        press(-2);
    }
    EXPECT_EQ(word(), 0);   // not 65531
    EXPECT_EQ(dword(), 5u); // a step larger than the value is refused
}

// Three digits with one decimal show 99.9 at most, and 99.5 + 1.0 = 100.5 lies past that. The
// value stops at the limit and the commit brings it to whole tenths, so exactly 99.9 is stored.
TEST_F(NumericEditTest, DoubleStepsStopAtTheLargestValueAndCommitRounds)
{
    db.setDouble(key(kDouble), 99.5);
    DoubleEdit edit(1, &owner(), key(kDouble), 10, 10, 3, 1, 0, -1, 0, 0, false);
    show({&edit});
    changed(kDouble);
    press(-2);
    press(-6);  // from position 1 over the point to 3: step 1.0
    EXPECT_EQ(edit.getCursor(), 3);
    EXPECT_DOUBLE_EQ(edit.getStep(), 1.0);
    press(-4);
    press(-2);
    EXPECT_DOUBLE_EQ(real(kDouble), 99.9);
}

// Five digits and a point make six cells, with the point in cell 2. The exponent -1 makes one unit
// of the long a tenth on the screen, so cell 1 steps by 1 and cell 3, the ones, by 10.
TEST_F(NumericEditTest, CursorSkipsThePointBothWays)
{
    LongEdit edit(1, &owner(), key(kLong), 10, 10, 5, 1, -1, -1, 0, 0, false);
    show({&edit});
    changed(kLong);
    press(-2);
    EXPECT_EQ(edit.getStep(), 1);
    press(-6);
    EXPECT_EQ(edit.getCursor(), 3);
    EXPECT_EQ(edit.getStep(), 10);
    // Three presses would reach cell 6; the other seven show that the cursor stops there and does
    // not wrap.
    for (int i = 0; i < 10; ++i) press(-6);
    EXPECT_EQ(edit.getCursor(), 6);  // the leftmost digit
    for (int i = 0; i < 3; ++i) press(-7);
    EXPECT_EQ(edit.getCursor(), 3);
    press(-7);
    EXPECT_EQ(edit.getCursor(), 1);
    EXPECT_EQ(edit.getStep(), 1);
}

// Up to three clicks count one step each, while five give 25, in both directions. Had the turn
// before the edit counted as well, a single click would end at 2.
TEST_F(NumericEditTest, JogStepsBySpeedAboveThreeClicks)
{
    struct Case {
        int clicks;
        std::int32_t value;
    };
    const Case cases[] = {{1, 1}, {3, 3}, {5, 25}, {-5, -25}, {-2, -2}};
    for (const Case& c : cases) {
        db.setLong(key(kLong), 0);
        LongEdit edit(1, &owner(), key(kLong), 10, 10, 5, 0, 0, -1, 0, 0, false);
        menu = std::make_unique<Menu>(1, &owner(), false, false, DataBaseIdent::own(-1), false);
        show({&edit});
        changed(kLong);
        menu->jog(c.clicks);  // not editing: the dial is not the edit's
        EXPECT_FALSE(edit.isEditing());
        press(-2);
        menu->jog(c.clicks);
        press(-2);
        EXPECT_EQ(longItem(db, kLong), c.value) << c.clicks;
        // The menu lives on into the next case but the edit ends with this one, so the menu is
        // deactivated while its control still exists.
        menu->deactivate();
    }
}

// Starting from 10, the free turn adds 2 and the turn with the button held adds nothing, so 12 is
// stored and not 13.
TEST_F(NumericEditTest, MiddleButtonStartsAndCommitsUnlessTheDialTurned)
{
    db.setLong(key(kLong), 10);
    LongEdit edit(1, &owner(), key(kLong), 10, 10, 5, 0, 0, -1, 0, 0, false);
    show({&edit});
    changed(kLong);
    press(-23);
    EXPECT_TRUE(edit.isEditing());
    menu->jog(2);  // steps up by 2
    menu->handleKey(-23, false);
    menu->jog(1);  // held: the cursor moves instead
    menu->handleKey(-23, true);
    EXPECT_TRUE(edit.isEditing());  // turned while held: no commit
    EXPECT_EQ(edit.getCursor(), 1);
    press(-23);
    EXPECT_FALSE(edit.isEditing());
    EXPECT_EQ(longItem(db, kLong), 12);
}

TEST_F(NumericEditTest, TypingANumberAndBackspace)
{
    DoubleEdit edit(1, &owner(), key(kDouble), 10, 10, 5, 1, 0, -1, 0, 0, false);
    show({&edit});
    changed(kDouble);
    press(-17);  // insert: a fresh number
    EXPECT_TRUE(edit.isTyping());
    type("1.5");
    press(-16);  // the 5 and the point go together
    // Only the 1 is left, so the 2 makes 12 and not 1.2.
    type("2");
    press(-2);
    EXPECT_DOUBLE_EQ(real(kDouble), 12.0);

    press(-465);  // "C"
    type("01234567");  // the leading 0 is ignored, the point comes by itself, the 7th digit is refused
    // The sign may come last: it turns the finished 1234.5 into -1234.5.
    type("-");
    press(-2);
    EXPECT_DOUBLE_EQ(real(kDouble), -1234.5);
}

TEST_F(NumericEditTest, EscapeRestoresTheItemsValueAndKeepsTheFocus)
{
    db.setLong(key(kLong), 321);
    LongEdit edit(1, &owner(), key(kLong), 10, 10, 5, 0, 0, -1, 0, 0, true);
    show({&edit});
    changed(kLong);
    press(-433);  // "c"
    type("77");
    press(-3);
    EXPECT_FALSE(edit.isEditing());
    EXPECT_TRUE(edit.hasFocus());
    EXPECT_EQ(menu->getFocusedControl(), &edit);
    EXPECT_NE(htmlOf(edit).find(">321<"), std::string::npos);
    EXPECT_EQ(longItem(db, kLong), 321);
}

TEST_F(NumericEditTest, WriteEachStep)
{
    db.setLong(key(kLong), 0);
    LongEdit edit(1, &owner(), key(kLong), 10, 10, 5, 0, 0, -1, 0, 0, false);
    // Without this the item would stay at 0 until a commit; here no commit follows, and the key
    // brings it to 1 and two clicks to 3.
    edit.setWriteOnChange(true);
    show({&edit});
    changed(kLong);
    press(-2);
    press(-4);
    EXPECT_EQ(longItem(db, kLong), 1);
    menu->jog(2);
    EXPECT_EQ(longItem(db, kLong), 3);
}

// With the exponent -3 and one decimal the last digit shown stands for 100 units: 1234 shows as
// 1.2 and is written as 1200. Halves go away from zero, so 1250 becomes 1300 and -1250 becomes
// -1300, while -1249 is nearer to -1200.
TEST_F(NumericEditTest, CommitRoundsToTheShownResolution)
{
    struct Case {
        std::int32_t stored, written;
    };
    const Case cases[] = {{1234, 1200}, {1250, 1300}, {-1250, -1300}, {-1249, -1200}};
    for (const Case& c : cases) {
        db.setLong(key(kLong), c.stored);
        LongEdit edit(1, &owner(), key(kLong), 10, 10, 5, 1, -3, -1, 0, 0, false);
        menu = std::make_unique<Menu>(1, &owner(), false, false, DataBaseIdent::own(-1), false);
        show({&edit});
        changed(kLong);
        // Started and committed without a step between, so the rounding alone changes the item.
        press(-2);
        press(-2);
        EXPECT_EQ(longItem(db, kLong), c.written) << c.stored;
        menu->deactivate();
    }
}

TEST_F(NumericEditTest, PointerPressWithoutAKeyboardMenu)
{
    db.setLong(key(kLong), 5);
    LongEdit plain(1, &owner(), key(kLong), 10, 10, 5, 0, 0, -1, 0, 0, false);
    LongEdit keyboard(1, &owner(), key(kLong), 10, 60, 5, 0, 0, -1, 0, 0, false);
    keyboard.setUseScreenKeyboard(true);
    show({&plain, &keyboard});
    changed(kLong);
    const int px = plain.getX() + 5, py = plain.getY() + 5;
    menu->handleMouse(px, py, 0);
    menu->handleMouse(px, py, 1);
    EXPECT_FALSE(plain.isEditing());  // neither starts an edit nor opens a keyboard
    const int kx = keyboard.getX() + 5, ky = keyboard.getY() + 5;
    menu->handleMouse(kx, ky, 0);
    menu->handleMouse(kx, ky, 1);
    EXPECT_TRUE(keyboard.isTyping());  // no keyboard menu here: typed in place
    type("42");
    press(-2);
    EXPECT_EQ(longItem(db, kLong), 42);
}

TEST_F(NumericEditTest, DigitModeShowsEveryPositionWithTheCursorInverted)
{
    db.setLong(key(kLong), 42);
    LongEdit edit(1, &owner(), key(kLong), 100, 100, 5, 0, 0, -1, 0, 0, false);
    show({&edit});
    changed(kLong);
    press(-2);
    gfxSelectTarget(1);
    // The rightmost character cell is the cursor: text colour 2 as its fill.
    const int right = edit.getX() + edit.getWidth() - 4;
    bool inverted = false;
    // One pixel could fall on a stroke of the digit, so the column is searched from top to bottom,
    // without the two rows at either edge.
    for (int y = edit.getY() + 2; y < edit.getY() + edit.getHeight() - 2; ++y) {
        inverted = inverted || pixel(right, y) == color(2);
    }
    EXPECT_TRUE(inverted);
}

TEST(NumberInputHandlerTest, PointRoomIsCountedOnceWhateverTheOrder)
{
    NumberInputHandler input;
    input.setDecimals(1);
    input.setDecimals(1);
    input.setWidth(5);
    input.setDecimals(1);
    input.reset();
    // Five digits fill the width, so the 6 is refused. Were the room for the point added by every
    // setDecimals call, the 6 would still fit.
    for (int d : {1, 2, 3, 4, 5, 6}) input.addDigit(d);
    EXPECT_STREQ(input.getText().c_str(), "+1234.5");
    double x = 0;
    EXPECT_TRUE(input.toNumber(x));
    EXPECT_DOUBLE_EQ(x, 1234.5);
    input.reset();
    EXPECT_FALSE(input.toNumber(x));  // the bare sign
}

}  // namespace
