// Boolean controls through their menu: BoolView's texts or digits and its
// box, BoolEdit's edit, flip, confirm and cancel, CheckBox writing at once,
// following its item and the listener form; their HTML.
#include "ControlBench.h"
#include "Gui/BoolView.h"
#include "Gui/CheckBox.h"

namespace {

using namespace bench;

// Records the check boxes that report to it, with their state then.
class BoxListener : public TestControl {
public:
    BoxListener() : TestControl(1, 0, 0, 1, 1) {}
    void onControlEvent(GuiControl* sender) override { states.push_back(static_cast<CheckBox*>(sender)->isChecked()); }
    std::vector<bool> states;
};

class BoolControlTest : public ControlBench {
protected:
    bool item()
    {
        bool ok = false;
        return db.getBool(key(kBool), ok);
    }
};

TEST_F(BoolControlTest, ViewShowsTheTextsOrTheDigit)
{
    db.setBool(key(kBool), true);
    BoolView text(1, &owner(), key(kBool), 10, 10, -1, 0, 0, false, true);
    BoolView digit(1, &owner(), key(kBool), 10, 40, -1, 0, 2, true, true);
    show({&text, &digit});
    changed(kBool);
    EXPECT_EQ(text.getWidth(), textWidth(u"Yes", 0));
    EXPECT_EQ(htmlOf(text),
              "<h3 style= \"position:absolute; left:10px; top:10px; text-align: left; color:black; \">Yes</h3>");
    EXPECT_EQ(htmlOf(digit),
              "<h3 style= \"position:absolute; left:10px; top:40px; text-align: left; color:black; \">1</h3>");
    db.setBool(key(kBool), false);
    tick();
    EXPECT_EQ(text.getWidth(), textWidth(u"No", 0));  // each draw fits the text shown
    text.activate(false);
    EXPECT_EQ(text.getWidth(), textWidth(u"Yes", 0));  // activation: the wider of the two
    EXPECT_FALSE(text.isSelectable(false));
    BoolView unreadable(1, &owner(), DataBaseIdent(kBool, -3, 3), 10, 70, -1, 0, 2, true, true);
    EXPECT_NE(htmlOf(unreadable).find("color:gray;"), std::string::npos);
}

TEST_F(BoolControlTest, EditFlipsAndWritesOnlyOnConfirm)
{
    db.setBool(key(kBool), false);
    BoolEdit edit(1, &owner(), key(kBool), 10, 10, -1, 0, 0, false, false);
    show({&edit});
    changed(kBool);
    press(-4);  // not editing: not the edit's key
    EXPECT_FALSE(edit.isEditing());
    press(-23);
    EXPECT_TRUE(edit.isEditing());
    press(-7);
    EXPECT_TRUE(edit.getValue());
    EXPECT_FALSE(item());
    menu->jog(3);  // one flip, whatever the clicks
    menu->jog(1);
    EXPECT_TRUE(edit.getValue());
    press(-2);
    EXPECT_FALSE(edit.isEditing());
    EXPECT_TRUE(item());
    press(-2);
    press(-5);
    press(-3);  // cancel: the item's value again, the focus stays
    EXPECT_TRUE(edit.getValue());
    EXPECT_TRUE(edit.hasFocus());
    press(-2);
    press(-5);
    edit.releaseFocus();  // losing the focus cancels too
    EXPECT_TRUE(edit.getValue());
    EXPECT_TRUE(item());
}

TEST_F(BoolControlTest, CheckBoxWritesAtOnceAndFollowsItsItem)
{
    db.setBool(key(kBool), false);
    CheckBox box(1, &owner(), key(kBool), 100, 100, 20, -1, true, -1);
    show({&box});
    changed(kBool);
    press(-2);
    EXPECT_TRUE(item());
    EXPECT_TRUE(box.isChecked());
    gfxSelectTarget(1);
    // The tick of a 20-pixel box, in the focused colour 15 on 4.
    EXPECT_EQ(pixel(101, 110), color(15));
    EXPECT_EQ(pixel(110, 117), color(15));
    EXPECT_EQ(pixel(116, 103), color(15));
    EXPECT_EQ(pixel(105, 104), color(4));
    press(-23);
    EXPECT_FALSE(item());
    EXPECT_FALSE(box.handleKeyDown(-3));
    db.setBool(key(kBool), true);
    changed(kBool);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(htmlOf(box),
              "<FORM  style= \"position:absolute; left:100px; top:100px; text-align: left; \"ACTION=\"checkbox.fn\" "
              "METHOD=\"POST\"><INPUT TYPE=\"CHECKBOX\" VALUE=\" hej \" checked onClick=\"this.form.submit()\">"
              "<INPUT TYPE=\"HIDDEN\" NAME=\"checkbox\" VALUE=\" dbid -401\"></FORM>");
    menu->deactivate();  // reset on leave
    EXPECT_FALSE(item());
    CheckBox plain(1, &owner(), key(kBool), 0, 0, 20, -1, false, 1);
    EXPECT_EQ(htmlOf(plain),
              "<FORM  style= \"position:absolute; left:0px; top:0px; text-align: left; \"ACTION=\"checkbox.fn\" "
              "METHOD=\"POST\"><INPUT TYPE=\"CHECKBOX\" VALUE=\" hej \"></FORM>");
}

TEST_F(BoolControlTest, ListenerFormReportsWithoutTheDatabase)
{
    db.setBool(key(kBool), false);
    BoxListener listener;
    CheckBox box(1, &owner(), &listener, 5, 10, 10, 16, true, true, 1);
    EXPECT_EQ(listener.states, (std::vector<bool>{true}));  // told once at construction
    show({&box});
    press(-2);
    press(-2);
    EXPECT_EQ(listener.states, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(item());
    menu->deactivate();
    EXPECT_EQ(listener.states.back(), false);
    EXPECT_FALSE(box.isChecked());
}

}  // namespace
