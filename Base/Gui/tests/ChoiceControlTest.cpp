// Radio groups and combo boxes through their menu: rows and columns, keys
// along and across, pointer presses; the combo's list, its steps, writes,
// rows, the listener form, access levels of choices, a value that matches
// no choice, and its HTML selection list on a module of type 6.
#include <initializer_list>

#include "ControlBench.h"
#include "Gfx/Gfx.h"
#include "Gui/ComboEdit.h"
#include "Gui/GuiBitmaps.h"
#include "Gui/RadioButton.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasicTest/PlainModuleInfo.h"

namespace {

using namespace bench;

// The module the simulator's combos render HTML on.
class TypeSixModule : public PlainModuleInfo {
public:
    TypeSixModule() { setModule(6, 0, 0); }
    std::int32_t getModuleIndexOf(std::int32_t) const override { return 0; }
    std::int32_t getModuleIndexOrZero() const override { return 0; }
    bool isModuleType1Or6() const override { return true; }
    std::int32_t getModuleNumberOf(std::int32_t, std::int32_t) const override { return 0; }
    std::int32_t getModuleTypeOf(std::int32_t) const override { return 6; }
};

// Records the combo boxes that report to it, with their index then.
class ChoiceListener : public TestControl {
public:
    ChoiceListener() : TestControl(1, 0, 0, 1, 1) {}
    // The cast is unchecked, so only combo boxes may be given this listener. The index is read
    // during the call, so the list keeps the choice as it stood at each report.
    void onControlEvent(GuiControl* sender) override { indexes.push_back(static_cast<ComboEdit*>(sender)->getIndex()); }
    std::vector<int> indexes;
};

// Gives a combo without an item two choices: the first valued 0, the
// second secondValue.
void setChoices(ComboEdit& combo, std::initializer_list<const char16_t*> texts, int secondValue)
{
    for (const char16_t* text : texts) {
        combo.getItems().emplace_back();
        combo.getItems().back().setText(ZelStringUC(text));
    }
    // Index 1 must exist, so texts needs at least two entries. The first entry keeps the value a
    // new item starts with.
    combo.getItems()[1].setValue(secondValue);
    // The items were edited in place through getItems(), so the combo is told of them once, after
    // the texts and the value are all set.
    combo.itemsChanged();
}

class ChoiceControlTest : public ControlBench {
protected:
    static void SetUpTestSuite()
    {
        // Static, so that the module outlives this function: the provider is handed its address
        // and the tests run later. It is set ahead of the bench's own setup, so anything asked
        // there already gets type 6.
        static TypeSixModule module;
        ModuleInfoProvider::instance()->setModuleInfo(&module);
        ControlBench::SetUpTestSuite();
        registerGuiBitmaps();
        gfxLoadBitmaps();
    }
    std::int32_t item()
    {
        // The success flag is dropped, so a failed read is not told apart from a value. Tests that
        // check the item write it first.
        bool ok = false;
        return db.getLong(key(kLong), ok);
    }
};

TEST_F(ChoiceControlTest, RadioRowsAndColumns)
{
    const std::vector<ZelStringUC> texts = {ZelStringUC(u"Alpha"), ZelStringUC(u"Beta"), ZelStringUC(u"Gamma")};
    const int a = textWidth(u"Alpha", 0), b = textWidth(u"Beta", 0), c = textWidth(u"Gamma", 0);
    RadioButtonGroup row(1, &owner(), key(kLong), texts, 100, 50, 20, -1, 1);
    // Each button adds 35 to the width of its text, 15 more than the button size of 20.
    EXPECT_EQ(row.getWidth(), a + b + c + 3 * 35);
    EXPECT_EQ(row.getButton(1).getX(), 105 + a + 35);
    RadioButtonGroup column(1, &owner(), key(kLong), texts, 100, 200, 16, -1, 0);
    // Buttons of size 16 follow each other every 21 pixels, so the third stands at 200 + 42 = 242
    // and the group ends 16 below that, 58 high in all. The width of 26 takes no account of the
    // texts.
    EXPECT_EQ(column.getButton(2).getY(), 200 + 2 * 21);
    EXPECT_EQ(column.getWidth(), 26);
    EXPECT_EQ(column.getHeight(), 16 + 42);
    EXPECT_EQ(row.getButtonSize(), 20);  // the later group's size leaves this one alone
    show({&row, &column});
    EXPECT_EQ(row.getButton(1).getX(), 100 + a + 35);  // drawn: 5 to the left

    db.setLong(key(kLong), 0);
    changed(kLong);
    press(-7);  // along the row
    EXPECT_EQ(row.getFocusIndex(), 1);
    press(-2);
    EXPECT_EQ(item(), 1);
    // The check marks are looked at after the change has been passed on, since the groups follow
    // the item.
    changed(kLong);
    EXPECT_TRUE(row.getButton(1).isChecked());
    EXPECT_FALSE(row.getButton(0).isChecked());
    EXPECT_FALSE(row.handleKeyDown(-5));  // across: leaves
    EXPECT_FALSE(row.handleKeyDown(-23));
    // The column takes the keys the other way round: -5 moves inside it and -7 is left to the
    // menu.
    EXPECT_TRUE(column.handleKeyDown(-5));
    EXPECT_FALSE(column.handleKeyDown(-7));

    // The point lies 8 pixels inside the third button, whose side is 16. Both groups are bound to
    // the same item; the press writes 2 and also moves the column's own focus there.
    const RadioButton& third = column.getButton(2);
    menu->handleMouse(third.getX() + 8, third.getY() + 8, 0);
    EXPECT_EQ(item(), 2);
    EXPECT_EQ(column.getFocusIndex(), 2);
}

TEST_F(ChoiceControlTest, ComboOpensStepsWrapsAndWrites)
{
    db.setLong(key(kLong), 11);
    // The choices are valued upwards from 10, so the three texts stand for 10, 11 and 12, and an
    // item of 11 selects index 1.
    ComboEdit combo(1, &owner(), key(kLong), {-2000, -2001, -2002}, 10, 10, 0, 0, 10, -1, 0, 0, true, 1, 0);
    show({&combo});
    changed(kLong);
    EXPECT_EQ(combo.getIndex(), 1);
    press(-4);
    EXPECT_FALSE(combo.isOpen());
    press(-23);
    EXPECT_TRUE(combo.isOpen());
    press(-5);
    press(-5);  // past the last: the first
    EXPECT_EQ(combo.getIndex(), 0);
    menu->jog(-3);  // one step back, whatever the clicks
    EXPECT_EQ(combo.getIndex(), 2);
    // Stepping through the open list changes only the index. The item keeps 11 until -2 closes the
    // list and writes the value of index 2, which is 12.
    EXPECT_EQ(item(), 11);
    press(-2);
    EXPECT_FALSE(combo.isOpen());
    EXPECT_EQ(item(), 12);
    press(-2);
    press(-4);
    press(-3);  // escape: the item's choice again, nothing written
    EXPECT_EQ(combo.getIndex(), 2);
    EXPECT_EQ(item(), 12);
    EXPECT_TRUE(combo.hasFocus());
}

TEST_F(ChoiceControlTest, ComboValueMatchingNoChoiceIsShownInvalidAndNotWritten)
{
    db.setLong(key(kLong), 99);
    // This form gives every choice its own value, here 5 and 7, so 99 matches neither.
    ComboEdit combo(1, &owner(), key(kLong), {-2000, -2001}, {5, 7}, 10, 10, 0, 0, -1, 0, 0, true, 1, 0);
    show({&combo});
    changed(kLong);
    EXPECT_FALSE(combo.isValueMatched());
    EXPECT_EQ(item(), 99);
    combo.releaseFocus();
    EXPECT_EQ(item(), 99);
    db.setLong(key(kLong), 7);
    changed(kLong);
    EXPECT_TRUE(combo.isValueMatched());
    EXPECT_EQ(combo.getIndex(), 1);
    // Each option carries the item's id, the index and the choice's value. The one matching the
    // item, 7, is marked SELECTED.
    EXPECT_EQ(htmlOf(combo),
              "<FORM h3 style= \"position:absolute; left:10px; top:10px; text-align: left; \" METHOD=\"GET\">\n"
              "<SELECT name=\"long\" onchange=\"submitForm(this.value)\">"
              "<OPTION value=\"lId:-400;lIndex:0;lValue:5\">Start"
              "<OPTION SELECTED value=\"lId:-400;lIndex:0;lValue:7\">Stop</SELECT></FORM>");
    // A named vector, because a bare {5} could also initialise an int, and the form that takes a
    // first value has an int in this place and the same number of arguments. With one value for
    // two texts the combo reports the mismatch and is left without choices.
    const std::vector<std::int32_t> oneValue{5};
    ComboEdit mismatched(1, &owner(), key(kLong), {-2000, -2001}, oneValue, 10, 10, 0, 0, -1, 0, 0, true, 1, 0);
    EXPECT_TRUE(mismatched.getItems().empty());
    EXPECT_TRUE(reports.has("ComboEdit:153"));
}

TEST_F(ChoiceControlTest, ComboRowsListsGrowingUpwardsAndAccessLevels)
{
    ComboEdit combo(1, &owner(), key(kLong), {-2000, -2001, -2002, -2000, -2001, -2002, -2000, -2001, -2002, -2000},
                    10, 440, 0, 0, 0, -1, 0, 0, true, 1, 4);
    db.setLong(key(kLong), 7);
    show({&combo});
    changed(kLong);
    press(-2);
    int first = 0, count = 0;
    combo.rows(first, count);
    // Values count from 0, so 7 is the eighth of the ten choices. With four rows the list starts
    // at 4 and shows 4 to 7, the chosen one last.
    EXPECT_EQ(first, 4);
    EXPECT_EQ(count, 4);
    EXPECT_LT(combo.getListOffset(), 0);  // past y 480: moved up, its lower edge on the closed box's
    // The height differs between the closed box and the open list, so the lower edge is measured
    // while closed and compared after the list is opened again.
    combo.releaseFocus();
    const int closedBottom = combo.getY() + combo.getHeight();
    combo.takeFocus();
    press(-2);
    EXPECT_EQ(combo.getY() + combo.getListOffset() + combo.getHeight(), closedBottom);

    ComboEdit levels(1, &owner(), key(kLong), {-2000, -2001, -2002}, 10, 10, 0, 0, 0, -1, 0, 0, true, 1, 0);
    levels.getItems()[2].setAccessLevel(5);
    levels.itemsChanged();
    // The visible choices are worked out on activation, so the level is set first. Level 3 is
    // below the 5 asked by the third choice and hides it; level 9 shows all three.
    level.level = 3;
    levels.activate(false);
    EXPECT_EQ(levels.getVisibleItems().size(), 2u);
    level.level = 9;
    levels.activate(false);
    EXPECT_EQ(levels.getVisibleItems().size(), 3u);
}

TEST_F(ChoiceControlTest, ComboWithoutItemReportsTheChoiceToItsListener)
{
    ChoiceListener listener;
    ComboEdit combo(1, &owner(), &listener, 0, {}, 10, 10, 0, 0, 0, 0, 0, true, 1, 0);
    setChoices(combo, {u"Running", u"Stopped"}, 9);
    combo.setIndexByValue(0);
    show({&combo});
    press(-2);
    press(-5);
    press(-2);
    // One entry in all: selecting value 0 from code and opening the list report nothing.
    EXPECT_EQ(listener.indexes, (std::vector<int>{1}));
    ComboEdit single(1, &owner(), key(kLong), {-2000}, 10, 100, 0, 0, 0, -1, 0, 0, true, 1, 0);
    db.setLong(key(kLong), 0);
    // The menu is already shown, so the late control is activated and focused by hand before keys
    // can reach it.
    menu->addControl(&single);
    single.activate(false);
    menu->focusControl(&single);
    press(-2);
    press(-5);  // one choice: a step closes without writing
    EXPECT_FALSE(single.isOpen());
    EXPECT_EQ(item(), 0);
}

TEST_F(ChoiceControlTest, AChoiceWiderThanItsFieldEndsInTheMark)
{
    ChoiceListener listener;
    ComboEdit combo(1, &owner(), &listener, 0, {}, 10, 10, 90, 22, 0, 0, 0, false, 0, 0);
    setChoices(combo, {u"Pre operational", u"Stop"}, 1);
    for (int value : {0, 1}) {
        combo.setIndexByValue(value);
        // Recording is on only around the draw, and the texts are taken before it is switched off,
        // so each pass sees the texts of its own choice.
        gfxRecordTexts(true);
        show({&combo});
        std::vector<GfxDrawnText> texts = gfxTakeDrawnTexts();
        gfxRecordTexts(false);
        // Stops the test here if nothing was drawn, since the first entry is read next.
        ASSERT_EQ(texts.size(), 1u);
        if (value == 0) {
            // The ellipsis takes three bytes in UTF-8, hence the comparison of the last three. The
            // next check is for the start of the text: it is shortened at its end.
            EXPECT_EQ(texts[0].text.substr(texts[0].text.size() - 3), "\xE2\x80\xA6") << texts[0].text;
            EXPECT_EQ(texts[0].text.rfind("Pre", 0), 0u) << texts[0].text;
            // The field ends at x = 100 and the text has to stay 16 pixels clear of that, so it
            // may reach 84 at most.
            EXPECT_LE(texts[0].x + texts[0].width, 10 + 90 - 16);
        } else {
            EXPECT_EQ(texts[0].text, "Stop");
        }
    }
}

}  // namespace
