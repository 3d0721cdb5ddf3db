// Text views and edits through their menu: list texts by value, a shrinking
// buffered text, wrapping, the edit's keys, window and commits to 8-bit and
// 16-bit items, the pass phrase that is never shown, the time and date
// views on a set clock, string-table views and the text map view; and the
// HTML elements.
#include "ControlBench.h"
#include "Base/globalization/StringTable.h"
#include "Gui/StrOutEdit.h"
#include "Gui/StrOutView.h"
#include "Gui/StringView.h"
#include "Gui/TextMap.h"
#include "Gui/TextView.h"

namespace {

using namespace bench;

// Runs text views and edits against the bench's database and menu and compares their text, size
// and HTML. A test usually writes an item, shows the control, announces the change with changed
// and then reads the text; for edits, keys follow and the committed text is read back from the
// database, not from the control. This helper starts from the word "unchanged", which tells a
// control that wrote no HTML from one that wrote an empty element.
std::string elementOf(GuiControl& control)
{
    ZelString out("unchanged");
    control.produceHtml(out, 0);
    return out.c_str();
}

class TextControlTest : public ControlBench {
protected:
    std::string text8()
    {
        bool ok = false;
        ZelString out;
        db.getString(key(kText), ok, out);
        return out.c_str();
    }
    std::u16string text16()
    {
        bool ok = false;
        ZelStringUC out;
        db.getStringUC(key(kTextUC), ok, out);
        // Built from the length, not up to a terminator, so surplus units after the expected text
        // would fail the comparison.
        return std::u16string(out.c_str(), static_cast<std::size_t>(out.getLength()));
    }
};

TEST_F(TextControlTest, ListTextChosenByTheItemsValue)
{
    StrOutView view(1, &owner(), key(kLong), {ZelString("zero"), ZelString("one"), ZelString("two")}, 10, 10, 1, 0,
                    0, true);
    view.updateText();
    EXPECT_EQ(latin(view.getText()), "zero");  // read: value 0 clamps to the first
    // The entry shown is the value minus 1, held within the list: 3 gives index 2, 0 gives -1 and
    // so the first, 9 gives 8 and so the last. The final 2 checks that the view leaves the clamped
    // end again.
    const std::pair<std::int32_t, const char*> cases[] = {{1, "zero"}, {3, "two"}, {0, "zero"}, {9, "two"}, {2, "one"}};
    show({&view});
    for (const auto& c : cases) {
        db.setLong(key(kLong), c.first);
        changed(kLong);
        EXPECT_EQ(latin(view.getText()), c.second) << c.first;
    }
    StrOutView unread(1, &owner(), DataBaseIdent(kLong, -3, 4), {ZelString("a")}, 10, 10, 0, 0, 0, false);
    unread.updateText();
    EXPECT_EQ(latin(unread.getText()), "None");  // no value: the text of id -1
    EXPECT_EQ(elementOf(unread), "unchanged");
}

TEST_F(TextControlTest, ShrinkingBufferedTextLeavesNoTrace)
{
    db.setString(key(kText), ZelString("ABCDEFGHIJ"));
    StrOutView view(1, &owner(), key(kText), 100, 100, -1, 0, 0, true);
    view.setBuffered(true);
    show({&view});
    // Taken while the ten characters are still shown; the comparison and the scan below need the
    // old width.
    const int wide = view.getWidth();
    db.setString(key(kText), ZelString("ABC"));
    view.invalidate();
    view.paint(false);
    EXPECT_LT(view.getWidth(), wide);
    gfxSelectTarget(0);
    // Scans the strip that the long text covered and the short one does not, from one column past
    // the new right edge. A pixel in color(2) there would be a remainder of the old letters.
    for (int x = 100 + view.getWidth() + 1; x < 100 + wide; ++x) {
        for (int y = 100; y < 100 + view.getHeight(); ++y) {
            ASSERT_NE(pixel(x, y), color(2)) << x << " " << y;
        }
    }
    EXPECT_EQ(elementOf(view),
              "<h3 style= \"position:absolute; left:100px; top:100px; text-align: left; color:black; \">ABC</h3>");
}

TEST_F(TextControlTest, WrapsAfterBlanksElseInHalves)
{
    const int th = lineHeight(0);
    struct Case {
        const char* text;
        int width;
        int lines;
    };
    // Measured with its trailing blank, because a line breaks after the blank: "Alpha Beta " just
    // fits and "Gamma" goes to the second line.
    const int twoWords = textWidth(u"Alpha Beta ", 0);
    const Case cases[] = {
        {"Alpha Beta Gamma", twoWords, 2},
        {"Alpha Beta Gamma", textWidth(u"Alpha Beta Gamma", 0), 1},
        {"AAAAAAAA", textWidth(u"AAAA", 0), 2},  // no blank: halves
        {"Abc", 1, 3},  // narrower than any character: one a line, no empty line after
    };
    for (const Case& c : cases) {
        StrOutView view(1, &owner(), ZelString(c.text), 10, 10, 0, 0, false);
        view.setWrapWidth(c.width);
        view.invalidate();
        view.paint(false);
        // The number of lines is read from the height, which must be a whole multiple of the line
        // height.
        EXPECT_EQ(view.getHeight(), c.lines * th) << c.text << " " << c.width;
    }
}

TEST_F(TextControlTest, EditKeysWindowAndCommitToBothKinds)
{
    db.setString(key(kText), ZelString("abc"));
    StrOutEdit edit(1, &owner(), key(kText), 10, 10, 8, -1, 0, 0, false);
    show({&edit});
    changed(kText);
    // Opens the edit: a blank cell is added behind the text and the cursor stands on it, index 3
    // for "abc".
    press(-2);
    EXPECT_EQ(latin(edit.getText()), "abc ");
    EXPECT_EQ(edit.getCursor(), 3);
    type("d");
    EXPECT_EQ(latin(edit.getText()), "abcd ");
    EXPECT_EQ(edit.getCursor(), 4);
    press(-19);
    EXPECT_EQ(edit.getCursor(), 0);
    press(-16);  // at 0: nothing
    press(-20);
    EXPECT_EQ(edit.getCursor(), 4);
    press(-18);  // on the trailing cell: nothing
    EXPECT_EQ(latin(edit.getText()), "abcd ");
    // From index 4 the cursor goes left to 3, the next key removes the "d" under it, and the last
    // one the "c" before it, which leaves "ab" and the trailing cell.
    press(-6);
    press(-18);
    press(-16);
    EXPECT_EQ(latin(edit.getText()), "ab ");
    type("XY  ");
    // Commits without the added cell: only that one blank is dropped, the two typed ones are part
    // of the text.
    press(-2);
    EXPECT_EQ(text8(), "abXY  ");  // the operator's own blanks stay
    press(-2);
    type("zz");
    press(-3);  // escape: nothing written, the item's text again, the focus stays
    EXPECT_EQ(text8(), "abXY  ");
    EXPECT_FALSE(edit.isEditing());
    EXPECT_TRUE(edit.hasFocus());

    StrOutEdit wide(1, &owner(), key(kTextUC), 10, 60, 8, -1, 0, 0, false);
    menu->addControl(&wide);
    // This edit joins a menu that is already shown, so the test activates and focuses it itself
    // before editing begins.
    wide.activate(false);
    menu->focusControl(&wide);
    wide.beginEdit(kTextUC, true);
    type("Hi");
    press(-2);
    EXPECT_EQ(text16(), u"Hi");
}

TEST_F(TextControlTest, MaximumLengthInInsertAndOverwriteModes)
{
    db.setString(key(kText), ZelString("12345678"));
    StrOutEdit edit(1, &owner(), key(kText), 10, 10, 8, -1, 0, 0, false);
    show({&edit});
    changed(kText);
    press(-2);  // cursor on the trailing cell, index 8
    // Eight characters are the maximum here, so a ninth at the end is dropped although the cursor
    // may stand on index 8.
    type("x");
    EXPECT_EQ(latin(edit.getText()), "12345678 ");
    press(-19);
    press(-17);  // insert mode: full, ignored
    EXPECT_TRUE(edit.isInsertMode());
    type("y");
    EXPECT_EQ(latin(edit.getText()), "12345678 ");
    press(-17);  // overwrite
    // Overwriting replaces characters in place and keeps the length at 8, so a full text still
    // takes input: "12" becomes "ab".
    type("ab");
    EXPECT_EQ(latin(edit.getText()), "ab345678 ");
    press(-2);
    EXPECT_EQ(text8(), "ab345678");
    // Eight characters and the trailing cell make nine places, the most the visible window may
    // span.
    EXPECT_LE(edit.getLastVisible() - edit.getFirstVisible(), 9);
}

TEST_F(TextControlTest, EightBitItemsTakeOnlyCodePage1252)
{
    db.setStringUC(key(kTextUC), ZelStringUC(u"\u20ACok"));
    db.setString(key(kText), ZelString("old"));
    StrOutEdit edit(1, &owner(), key(kText), 10, 10, 8, -1, 0, 0, false);
    show({&edit});
    // Loads the text of the 16-bit item into an edit that commits to the 8-bit one; this brings in
    // characters that the 8-bit item could not have supplied.
    edit.beginEdit(kTextUC, false);  // the euro sign has a code: 0x80
    press(-2);
    EXPECT_EQ(text8(), "\x80ok");
    // U+0416 has no code in code page 1252. The whole text is refused, not just that character, so
    // "uk" must not arrive either.
    db.setStringUC(key(kTextUC), ZelStringUC(u"\u0416uk"));
    edit.beginEdit(kTextUC, false);
    press(-2);
    EXPECT_EQ(text8(), "\x80ok");  // refused: the item keeps its text
    EXPECT_TRUE(reports.has("StrOutEdit:263"));
    // After the refusal the edit shows the item's text again, with the byte 0x80 turned back into
    // the euro sign.
    EXPECT_TRUE(edit.getText() == ZelStringUC(u"\u20ACok"));
}

TEST_F(TextControlTest, PassPhraseIsNeverShown)
{
    db.setString(key(kText), ZelString("s3cr"));
    PassPhraseEdit edit(1, &owner(), key(kText), 10, 10, 8, -1, 0, 0, true);
    show({&edit});
    changed(kText);
    EXPECT_EQ(elementOf(edit),
              "<h3 style= \"position:absolute; left:10px; top:10px; text-align: left; color:black; \"></h3>");
    press(-2);
    type("x");
    EXPECT_EQ(elementOf(edit).find('*'), std::string::npos);  // not even the length
    // The commit shows that the edit works on the real text while its element stays empty: "s3cr"
    // and the typed "x" are stored as "s3crx".
    press(-2);
    EXPECT_EQ(text8(), "s3crx");
}

TEST_F(TextControlTest, TimeAndDateViewsReadTheGuiClock)
{
    // The day is the fourth value, after year, month and one that neither view shows: 2020, 2, 13
    // gives "2020-02-13", and 7, 5, 9 gives "07:05:09".
    setGuiClock(GuiClock{2020, 2, 4, 13, 7, 5, 9, 0});
    SystemTimeView time(1, &owner(), 10, 10, 0, 0, true);
    SystemDateView date(1, &owner(), 10, 40, 0, 0, true);
    show({&time, &date});
    EXPECT_EQ(latin(time.getText()), "07:05:09");
    EXPECT_EQ(latin(date.getText()), "2020-02-13");
    setGuiClock(GuiClock{2021, 12, 5, 31, 23, 59, 58, 0});
    tick();
    EXPECT_EQ(latin(time.getText()), "23:59:58");
    EXPECT_EQ(latin(date.getText()), "2021-12-31");
}

TEST_F(TextControlTest, StringViewsAndTheTextMapView)
{
    // The item holds the id of a string, not a text: -2001 is shown as "Stop".
    db.setLong(key(kLong), -2001);
    StringView byItem(1, &owner(), key(kLong), 10, 10, -1, 0, 0, true);
    StringView fixed(1, &owner(), -2003, 10, 40, 0, 0, true);
    StringView byList(1, &owner(), key(kLayout), {-2000, -2001, -2002}, 10, 70, 0, -1, 0, 0, true);
    TextMap::instance().setText(77, ZelStringUC(u"mapped"), true);
    TextView mapped(1, &owner(), 77, 10, 100, key(kBool), 0, 0, true);
    show({&byItem, &fixed, &byList, &mapped});
    EXPECT_EQ(latin(byItem.getText()), "Stop");
    // Compared in 16 bits because the text begins with a Cyrillic letter; its HTML element carries
    // a notice in place of the text.
    EXPECT_TRUE(fixed.getText() == ZelStringUC(u"\u0416uk"));  // drawn as it is
    EXPECT_NE(elementOf(fixed).find(">Unicode not supported!<"), std::string::npos);
    // Counted from 0, the value 2 picks the third id of the list, -2002.
    db.setLong(key(kLayout), 2);
    changed(kLayout);
    EXPECT_EQ(latin(byList.getText()), "Pause");
    changed(kBool);  // a followed text view fetches its text when its item changes
    EXPECT_EQ(latin(mapped.getText()), "mapped");
    // Replacing the text in the map is followed by changed(kBool), the signal on which the view
    // fetches. The test never sets that item's value; only the announcement matters.
    TextMap::instance().setText(77, ZelStringUC(u"again"), true);
    changed(kBool);  // the followed item: fetched anew
    EXPECT_EQ(latin(mapped.getText()), "again");
    // Unlike the StrOutView element above, this one has no color entry in its style.
    EXPECT_EQ(elementOf(mapped), "<h3 style= \"position:absolute; left:10px; top:100px; text-align: left; \">again</h3>");
}

}  // namespace
