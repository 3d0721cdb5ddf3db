// The controls of the system menus on the test bench: the IP address edit,
// the language choice with its flags, the bitmap view, the escape button
// and the hit box of a screen key.
#include <string>
#include <vector>

#include "Base/globalization/IStringTable.h"
#include "ControlBench.h"
#include "Gui/BmpView.h"
#include "Gui/EscapeButton.h"
#include "Gui/GuiMails.h"
#include "Gui/IPedit.h"
#include "Gui/LanguageEdit.h"
#include "Gui/ScreenKeyboard.h"
#include "Gui/StatusUnit.h"
#include "Gui/VoMmiIoStatusView.h"

namespace {

using namespace bench;
using zel::globalization::LanguageItem;

// Puts controls on a bench menu, sends them key codes and checks the text they show, the HTML they
// write and what reaches the database or the mails. The cases on a real address item set the item,
// show the edit and report the change before pressing a key, so the edit starts from the stored
// value. Enter (-2) opens an entry and a second Enter commits it, while escape (-3) drops it. The
// language cases run against a table double that records each switch, and the unit id case works
// on process-wide variables that it puts back to zero.
class SystemControlTest : public ControlBench {
protected:
    std::string shown(IPedit& edit)
    {
        ZelString text;
        edit.formatValue(text, "");
        return text.c_str();
    }
    std::uint32_t stored()
    {
        std::uint32_t value = 0;
        int error = 0;
        db.getDWord(key(kDWord), value, error);
        return value;
    }
    // Digit mode with the cursor on a position counted from the right.
    void cursorTo(int position)
    {
        // Enter leaves the cursor on the rightmost digit, position 1, so position p takes p - 1
        // presses of the left key. The points count as positions too: 15 is the hundreds digit of
        // the first octet and 12 the point after it.
        press(-2);
        for (int p = 1; p < position; ++p) press(-6);
    }
    void typeDigits(const char* digits)
    {
        // A digit d becomes key d - 484, so '0' is -484 and '9' is -475; the point has its own
        // code, -486. Text with other characters would yield unrelated key codes.
        for (const char* c = digits; *c != 0; ++c) press(*c == '.' ? -486 : *c - '0' - 484);
    }
};

TEST_F(SystemControlTest, AnAddressIsShownAsFourOctetsOfThreeDigits)
{
    db.setDWord(key(kDWord), 3232235521u);  // 192.168.0.1
    IPedit edit(1, &owner(), key(kDWord), 10, 10, -1, 0, 0, true);
    show({&edit});
    changed(kDWord);
    EXPECT_EQ(shown(edit), "192.168.000.001");
    EXPECT_NE(htmlOf(edit).find(">192.168.000.001<"), std::string::npos);
}

TEST_F(SystemControlTest, UpAndDownStepOneDigitOfOneOctetWithinItsRange)
{
    // A step is worth the digit's place value and is limited to 0 to 255 within its octet, with no
    // carry into the next one. In the last row position 7 is the hundreds digit of the third
    // octet: three steps up give 100, 200 and then 255 instead of 300.
    struct Case {
        std::uint32_t address;
        int position;
        int key;
        int presses;
        const char* expected;
    } cases[] = {
        {0xC0A80001u, 15, -4, 1, "255.168.000.001"},  // 192 + 100 stops at 255
        {0xC0A80001u, 13, -4, 1, "193.168.000.001"},
        {0xC0A80001u, 12, -4, 1, "192.168.000.001"},  // a point
        {0xC0A80001u, 12, -5, 1, "192.168.000.001"},
        {0x0A000005u, 2, -5, 1, "010.000.000.000"},   // 5 - 10 stops at 0
        {0x0A000000u, 2, -5, 1, "010.000.000.000"},   // and stays there
        {0x0A0000FFu, 1, -4, 1, "010.000.000.255"},   // at 255 already
        {0x0A000000u, 7, -4, 3, "010.000.255.000"},
    };
    for (const Case& c : cases) {
        db.setDWord(key(kDWord), c.address);
        IPedit edit(1, &owner(), key(kDWord), 10, 10, -1, 0, 0, true);
        // The edit is a local of the loop body and dies with each round, so each round also gets a
        // menu of its own.
        menu = std::make_unique<Menu>(1, &owner(), false, false, DataBaseIdent::own(-1), false);
        show({&edit});
        changed(kDWord);
        cursorTo(c.position);
        for (int i = 0; i < c.presses; ++i) press(c.key);
        EXPECT_EQ(shown(edit), c.expected) << c.position;
        // This Enter ends digit mode and commits, so the next check sees whether the value
        // survives the way through the item.
        press(-2);
        EXPECT_EQ(shown(edit), c.expected) << "written and read back";
    }
}

TEST_F(SystemControlTest, TypingEntersTheAddressOctetByOctetWithItsPoints)
{
    db.setDWord(key(kDWord), 0x01020304u);
    IPedit edit(1, &owner(), key(kDWord), 10, 10, -1, 0, 0, true);
    show({&edit});
    changed(kDWord);
    // Typing starts from an empty text, not from the stored 1.2.3.4. The third digit of an octet
    // brings the point by itself, and octets not yet typed count as 0 in the address: "192." is
    // 0xC0000000.
    press(-17);  // insert: typing
    typeDigits("192");
    EXPECT_EQ(shown(edit), "192.");
    EXPECT_EQ(edit.getAddress(), 0xC0000000u);
    typeDigits("168");
    EXPECT_EQ(shown(edit), "192.168.");
    EXPECT_EQ(edit.getAddress(), 0xC0A80000u);
    // A typed point closes a short octet and pads it to three digits, so 7 becomes 007.
    typeDigits("7.");
    EXPECT_EQ(shown(edit), "192.168.007.");
    EXPECT_EQ(edit.getAddress(), 0xC0A80700u);
    typeDigits("1");
    press(-16);  // the 1 goes, the point before it with it
    EXPECT_EQ(shown(edit), "192.168.007");
    // The first point restores the one just deleted, the next two are ignored, 123 fills the text
    // to its 15 characters and the 4 is dropped.
    typeDigits("...1234");  // points after a point do nothing; a 16th character neither
    EXPECT_EQ(shown(edit), "192.168.007.123");
    EXPECT_EQ(edit.getAddress(), 0xC0A8077Bu);
    press(-2);
    EXPECT_EQ(stored(), 0xC0A8077Bu);

    press(-17);
    typeDigits("300");  // above 255: cut to 255
    EXPECT_EQ(shown(edit), "255.");
    EXPECT_EQ(edit.getAddress(), 0xFF000000u);
    press(-3);  // escape: the item's address again
    EXPECT_EQ(shown(edit), "192.168.007.123");
    EXPECT_EQ(stored(), 0xC0A8077Bu);
}

TEST_F(SystemControlTest, AnIpEditOnAnotherItemTypeWritesNothing)
{
    db.setLong(key(kLong), 7);
    // The edit is bound to a long item here, which it cannot write as an address: the commit is
    // reported and the 7 stays.
    IPedit edit(1, &owner(), key(kLong), 10, 10, -1, 0, 0, true);
    show({&edit});
    press(-17);
    typeDigits("1");
    press(-2);
    EXPECT_TRUE(reports.has("IPedit:253"));
    bool ok = false;
    EXPECT_EQ(db.getLong(key(kLong), ok), 7);
}

// The string table's language switch as the control sees it.
class Languages : public zel::globalization::ILanguageTable {
public:
    bool selectLanguage(std::int32_t language) override
    {
        selected.push_back(language);
        current = language;
        return true;
    }
    std::int32_t getLanguage() override { return current; }
    // The edit takes its rows from the item list passed to its constructor, so a count of 0 and
    // nameless languages do not matter to these tests.
    std::int32_t getLanguageCount() override { return 0; }
    ZelStringUC getLanguageName(std::int32_t) override { return ZelStringUC(u""); }
    std::int32_t current = 0;
    // Keeps each call in order, which shows a repeated selection of the same language that current
    // alone would hide.
    std::vector<std::int32_t> selected;
};

LanguageItem language(const char16_t* name, int index, const std::string& flag = "", int bitmapId = 0)
{
    LanguageItem item;
    item.displayName = ZelStringUC(name);
    item.index = index;
    item.bitmap = ZelString(flag.c_str());
    item.number = bitmapId;
    return item;
}

// A 16 x 11 monochrome flag: the header, then 2 bytes a row.
std::string flagHex(const char* height = "0B00")
{
    // Width and height stand low byte first: "1000" is 16 and "0B00" is 11.
    std::string hex = std::string("1000") + height + "000002000100" + "0100";
    // 22 bytes are 11 rows of 2, whatever height the header claims. With "1400" the header asks
    // for 20 rows, or 40 bytes, and the data falls short.
    for (int i = 0; i < 22; ++i) hex += "F0";
    return hex;
}

TEST_F(SystemControlTest, AFlagComesFromHexTextOnlyWhenItIsAWholeBitmap)
{
    Languages table;
    // Each bad flag breaks one rule only: Odd loses one digit and so has half a byte, NotHex keeps
    // the length but starts with two characters that are no hex digits, and Short has too few
    // rows.
    const std::vector<LanguageItem> items = {
        language(u"English", 0),
        language(u"Svenska", 1),
        language(u"Flagged", 2, flagHex(), 9101),
        language(u"Odd", 3, flagHex().substr(1), 9102),
        language(u"NotHex", 4, "ZZ" + flagHex().substr(2), 9103),
        language(u"Short", 5, flagHex("1400"), 9104),  // 20 rows in the data of 11
    };
    LanguageEdit edit(1, &owner(), 10, 10, 0, 0, 0, 0, 0, table, items);
    EXPECT_FALSE(edit.hasFlag(0));
    EXPECT_TRUE(edit.hasFlag(2));
    int w = 0, h = 0;
    gfxGetBitmapSize(9101, &w, &h);
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 11);
    for (int i : {3, 4, 5}) EXPECT_FALSE(edit.hasFlag(i)) << i;
    // w still holds 16 from the query for 9101, so the 0 checked next is written by this call: the
    // refused flag left no bitmap under its number.
    gfxGetBitmapSize(9104, &w, &h);
    EXPECT_EQ(w, 0);
}

TEST_F(SystemControlTest, TheListSwitchesTheLanguageOnlyOnEnter)
{
    Languages table;
    const std::vector<LanguageItem> items = {language(u"English", 0), language(u"Svenska", 1),
                                             language(u"Suomi", 2)};
    LanguageEdit edit(1, &owner(), 10, 10, 0, 0, 0, 0, 0, table, items);
    show({&edit});
    press(-2);  // opens, changes nothing
    EXPECT_TRUE(edit.isOpen());
    // Showing the control may or may not select the current language, so both are accepted; the
    // count taken below is the baseline that escape must not change.
    EXPECT_TRUE(table.selected.empty() || table.selected.back() == 0);
    EXPECT_EQ(edit.getVisibleRows(), 3);
    // The 4 pixels are an edge of 2 above and 2 below the rows.
    EXPECT_EQ(edit.getHeight(), 3 * edit.getRowHeight() + 4);
    const std::size_t before = table.selected.size();
    press(-4);  // up from the first: the last
    EXPECT_EQ(edit.getSelected(), 2);
    press(-3);  // escape: closed, the language as it was
    EXPECT_FALSE(edit.isOpen());
    EXPECT_EQ(edit.getSelected(), 0);
    EXPECT_EQ(table.selected.size(), before);

    // Drops the mails sent so far, so that a paint mail found below comes from the choice made
    // here.
    mails.clear();
    press(-2);
    press(-5);
    press(-2);
    EXPECT_EQ(table.current, 1);
    EXPECT_FALSE(edit.isOpen());
    EXPECT_FALSE(mailsOf(gui::kGuiPaintMailId).empty());  // the whole GUI repaints in the new texts
}

TEST_F(SystemControlTest, APressOnARowOfAShortListChoosesIt)
{
    Languages table;
    table.current = 3;
    const std::vector<LanguageItem> items = {language(u"A", 0), language(u"B", 1), language(u"C", 2),
                                             language(u"D", 3)};
    LanguageEdit edit(1, &owner(), 10, 10, 0, 0, 0, 0, 2, table, items);
    show({&edit});
    press(-2);
    EXPECT_EQ(edit.getVisibleRows(), 2);  // the third and the fourth
    // The list is scrolled to keep the current row 3 in view, so its first visible row is index 2.
    // The point lies 2 pixels of edge and half a row below the top at 10, in the middle of that
    // row.
    edit.onMouseDown(12, 10 + 2 + edit.getRowHeight() / 2);
    EXPECT_EQ(table.current, 2);
}

TEST_F(SystemControlTest, TheHtmlListsEveryLanguageWithTheCurrentSelected)
{
    Languages table;
    table.current = 1;
    const std::vector<LanguageItem> items = {language(u"English", 0), language(u"Sv<e>", 1)};
    LanguageEdit edit(1, &owner(), 10, 10, 0, 0, 0, 0, 0, table, items);
    const std::string html = htmlOf(edit);
    // The match runs to the closing tags, so it also proves that no option follows the second one,
    // and that the markup characters in a name are escaped.
    EXPECT_NE(html.find("<OPTION value=\"langId:0\">English<OPTION SELECTED value=\"langId:1\">Sv&lt;e&gt;"
                        "</SELECT></FORM>"),
              std::string::npos)
        << html;
}

TEST_F(SystemControlTest, ABitmapViewNamesItsGifWithAnNForTheMinus)
{
    BmpView fixed(1, &owner(), -12, 10, 10, true);
    // rfind with position 0 matches only at the start of the text, so nothing may precede the
    // image tag.
    EXPECT_EQ(htmlOf(fixed).rfind("<IMG SRC=\"n12.gif\" BORDER=\"0\" ", 0), 0u) << htmlOf(fixed);
    db.setLong(key(kLong), 0);
    BmpView bound(1, &owner(), key(kLong), 10, 40, 0, 0, -1, true);
    show({&bound});
    EXPECT_EQ(bound.getBitmapId(), 0);
    EXPECT_EQ(htmlOf(bound).rfind("<IMG SRC=\"0.gif\"", 0), 0u);
    BmpView silent(1, &owner(), -12, 10, 10, false);
    EXPECT_EQ(htmlOf(silent, false), "");
}

TEST_F(SystemControlTest, TheEscapeButtonSendsEscapeOnEnterOrAClickOnly)
{
    EscapeButton button(1, &owner(), 10, 10, 40, 40, -27, 2);
    show({&button});
    EXPECT_FALSE(button.handleKeyDown(-4));
    EXPECT_TRUE(mailsOf(gui::kKeyMailId).empty());
    for (int key : {-2, -23}) {
        // Cleared for each key, so the count of one below belongs to this key alone.
        mails.clear();
        EXPECT_TRUE(button.handleKeyDown(key));
        const std::vector<ZelMail> sent = mailsOf(gui::kKeyMailId);
        ASSERT_EQ(sent.size(), 1u);
        KeyMail escape;
        // The list is const, so the mail is decoded from a copy that can be changed.
        ZelMail copy = sent[0];
        escape.fromMail(copy);
        EXPECT_EQ(escape.key, -3);
        EXPECT_FALSE(escape.up);
    }
    EXPECT_EQ(htmlOf(button, false), "");
}

TEST_F(SystemControlTest, AScreenKeyTakesATouchUpToSevenPixelsOutsideIt)
{
    // The last four numbers shift the hit box by -7 and enlarge it by 14 each way: it runs from 93
    // to 100 - 7 + 30 + 14 = 137. Both borders are outside, so 94 and 136 hit while 93 and 137
    // miss.
    ScreenKeyboardButton key(1, &owner(), 100, 100, 30, 30, 'a', ZelStringUC(u"a"), 3, -7, -7, 14, 14);
    EXPECT_TRUE(key.contains(94, 115));
    EXPECT_FALSE(key.contains(93, 115));
    EXPECT_TRUE(key.contains(136, 136));
    EXPECT_FALSE(key.contains(137, 115));
    EXPECT_FALSE(key.contains(115, 137));
    struct {
        int index;
        int virtualKey;
    } table[] = {{0, 8}, {1, 13}, {2, 27}, {5, 37}, {6, 39}, {25, 20}, {26, 151}, {27, 152}, {-1, 0}, {28, 0}};
    // Indexes run from 0 to 27; one below or above that range gives 0 instead of a key.
    for (const auto& entry : table) EXPECT_EQ(keyIndexToVirtualKey(entry.index), entry.virtualKey) << entry.index;
}

TEST(StatusUnitTest, TheUnitIdsSplitIntoUnitAndParentWithTheParentsSignKept)
{
    EXPECT_EQ(getStatusUnitNo(), 0);
    EXPECT_EQ(getStatusParentUnitNo(), 0);
    EXPECT_EQ(getSecondStatusUnitNo(), 0);
    EXPECT_EQ(getSecondStatusParentUnitNo(), 0);
    // The low 16 bits are the unit, read unsigned, and the high 16 bits the parent, read signed.
    // 655600 is 10 * 65536 + 240, and -65296 is 0xFFFF00F0, so unit 240 under parent -1.
    const struct {
        std::int32_t id;
        int unit;
        int parent;
    } table[] = {{-65296, 240, -1},
                 {655600, 240, 10},
                 {static_cast<std::int32_t>(0x8000FFFFU), 65535, -32768},
                 {-1, 65535, -1},
                 {0x7FFF0000, 0, 32767}};
    for (const auto& entry : table) {
        statusUnitId = entry.id;
        // One variable is held at 0 while the other carries the id, so a getter that read the
        // wrong one would be caught.
        secondStatusUnitId = 0;
        EXPECT_EQ(getStatusUnitNo(), entry.unit) << entry.id;
        EXPECT_EQ(getStatusParentUnitNo(), entry.parent) << entry.id;
        EXPECT_EQ(getSecondStatusUnitNo(), 0);
        secondStatusUnitId = entry.id;
        statusUnitId = 0;
        EXPECT_EQ(getSecondStatusUnitNo(), entry.unit) << entry.id;
        EXPECT_EQ(getSecondStatusParentUnitNo(), entry.parent) << entry.id;
        EXPECT_EQ(getStatusParentUnitNo(), 0);
    }
    // The loop already ends with the first id at 0; clearing the second restores the state that
    // the checks at the top of this test rely on.
    secondStatusUnitId = 0;
}

TEST(StatusUnitTest, EveryMmiIoViewSharesTheFirstInterpreterMade)
{
    // Holds only while nothing earlier in the process has prepared the interpreter, as it is kept
    // process-wide.
    EXPECT_EQ(mmiIoStatusInterpreter(), nullptr);
    prepareMmiIoStatusInterpreter();
    VoMmiIoStatusInterpreter* first = mmiIoStatusInterpreter();
    ASSERT_NE(first, nullptr);
    // A second call must keep the existing object: replacing it would leave holders of the first
    // pointer with a different interpreter from later callers.
    prepareMmiIoStatusInterpreter();
    EXPECT_EQ(mmiIoStatusInterpreter(), first);
}

}  // namespace
