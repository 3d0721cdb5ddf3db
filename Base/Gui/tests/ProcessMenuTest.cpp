// Controls on the menu of a GUI process (built, not started: the test
// thread stands in for its thread): a MultiLayoutContainer's item switches
// the layout shown, each layout keeps its focus, an unregistered number
// changes nothing; edits with the screen keyboard flag type in place where
// the program has no keyboard menu, without asking for one.
#include "ControlBench.h"
#include "GfxTest/HeadlessLayer.h"
#include "Gui/GuiInterface.h"
#include "Gui/GuiProcess.h"
#include "Gui/IGuiTable.h"
#include "Gui/LongEdit.h"
#include "Gui/StrOutEdit.h"
#include "Gui/MatrixLayout.h"
#include "Gui/MenuHandler.h"
#include "Gui/MenuStack.h"
#include "Gui/MultiLayoutContainer.h"

namespace {

using namespace bench;

constexpr int kLayoutGuiProcess = 10053;

// One home tree with one page.
class PageTable : public IGuiTable {
public:
    void build(ZelProcessBase* process, MenuHandler* handler) override
    {
        page = std::make_unique<Menu>(7, process, false, false, DataBaseIdent::own(-1), false);
        handler->addMenu(page.get());
        home.stack().push(page.get());
        handler->addTree(&home);
    }
    std::unique_ptr<Menu> page;
    MenuTree home{-1};
};

class ProcessMenuTest : public ControlBench {
protected:
    static void SetUpTestSuite()
    {
        ControlBench::SetUpTestSuite();
        gfxtest::startHeadlessLayer("gui_tests");
        ProcessMap* map = ProcessMap::instance();
        if (!map->isKnownProcess(kLayoutGuiProcess, 0)) {
            map->add(ProcessMapEntry(kLayoutGuiProcess, ownModuleType(), "GuiProcess"));
        }
        static PageTable table;
        static gfxtest::NoKeys keys;
        s_table = &table;
        createGuiProcess(kLayoutGuiProcess, &table, &keys, "Test");
        GuiInterface::getMenuHandler()->start();
    }
    Menu& page() { return *s_table->page; }
    static PageTable* s_table;
};

PageTable* ProcessMenuTest::s_table = nullptr;

TEST_F(ProcessMenuTest, ItsItemSwitchesTheLayoutShownAndEachKeepsItsFocus)
{
    db.setLong(key(kLayout), 0);
    ASSERT_EQ(GuiInterface::getMenuHandler()->currentMenu(), &page());
    MultiLayoutContainer box(1, &owner(), key(kLayout), 100, 100, 200, 100, false);
    TestControl a(1, 0, 0, 20, 20), b(1, 30, 0, 20, 20), c(1, 0, 30, 20, 20);
    for (TestControl* t : {&a, &b, &c}) {
        t->setSelectable(true);
        t->consumeKeys = false;
    }
    MatrixLayout letters(0, 0, 40, 40), digits(0, 0, 40, 40);
    letters.add(0, 0, &a, 1, 1);
    letters.add(0, 1, &b, 1, 1);
    digits.add(0, 0, &c, 1, 1);
    box.registerLayout(&letters);
    box.registerLayout(&digits);
    page().addControl(&box);
    EXPECT_EQ(page().getControlCount(), 3);  // the box and layout 0
    EXPECT_EQ(a.getX(), 100);                // placed inside the box
    page().activate(false);
    page().focusControl(&b);

    db.setLong(key(kLayout), 1);
    page().onDataBaseChange(key(kLayout));
    EXPECT_EQ(box.getCurrentLayout(), 1);
    ASSERT_EQ(page().getControlCount(), 2);
    EXPECT_EQ(page().getControl(1), &c);
    EXPECT_EQ(a.getX(), 0);  // left the box: relative again

    db.setLong(key(kLayout), 0);
    page().onDataBaseChange(key(kLayout));
    EXPECT_EQ(page().getFocusedControl(), &b);  // the focus the layout had

    page().onDataBaseChange(key(kLayout));  // same number: no switch
    EXPECT_EQ(page().getControlCount(), 3);

    box.switchLayout(5);  // never registered: reported, nothing changes
    EXPECT_TRUE(reports.has("MultiLayoutContainer(5):96"));
    EXPECT_EQ(box.getCurrentLayout(), 0);
    EXPECT_EQ(page().getControlCount(), 3);

    box.setReactivateOnSwitch(false);
    box.switchLayout(1);
    EXPECT_EQ(page().getControl(1), &c);
    EXPECT_TRUE(c.isPainted());  // the menu invalidated and painted again
    page().removeControl(&box);
    EXPECT_EQ(page().getControlCount(), 0);
}

TEST_F(ProcessMenuTest, KeyboardEditsTypeInPlaceWithoutAKeyboardMenu)
{
    db.setLong(key(kLong), 1);
    db.setString(key(kText), ZelString("ab"));
    LongEdit number(1, &owner(), key(kLong), 10, 10, 5, 0, 0, -1, 0, 0, false);
    StrOutEdit text(1, &owner(), key(kText), 10, 60, 8, -1, 0, 0, false);
    number.setUseScreenKeyboard(true);
    text.setUseScreenKeyboard(true);
    page().addControl(&number);
    page().addControl(&text);
    page().activate(false);
    page().handleMouse(number.getX() + 4, number.getY() + 4, 0);
    EXPECT_TRUE(number.isTyping());
    page().handleMouse(number.getX() + 4, number.getY() + 4, 1);
    page().focusControl(&text);
    page().handleKey(-2, false);
    EXPECT_TRUE(text.isEditing());
    EXPECT_FALSE(reports.has(":363"));  // the absent menu was not looked up
    page().deactivate();
    page().removeControl(&number);
    page().removeControl(&text);
}

}  // namespace
