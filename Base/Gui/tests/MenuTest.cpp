// Menus: arrow-key navigation by distance, focus wrapping, Escape, pointer
// routing and the limits; the menu handler's trees, stacks and modes.
#include <utility>

#include "Gui/IGuiTable.h"
#include "Gui/Menu.h"
#include "Gui/MenuHandler.h"
#include "Gui/MenuStack.h"
#include "HeadlessGui.h"
#include "TestControls.h"

namespace {

const DataBaseIdent kNoEscape = DataBaseIdent::own(-1);

// A selectable control centred on (cx, cy), 20 x 20.
TestControl* selectable(std::vector<std::unique_ptr<TestControl>>& keep, int cx, int cy)
{
    keep.push_back(std::make_unique<TestControl>(1, cx - 10, cy - 10, 20, 20));
    keep.back()->setSelectable(true);
    keep.back()->consumeKeys = false;
    return keep.back().get();
}

class MenuTest : public HeadlessGui {
protected:
    void SetUp() override
    {
        HeadlessGui::SetUp();
        setAccessLevelSource(&level);
    }
    void TearDown() override { setAccessLevelSource(nullptr); }
    // The menu, painted, with two controls: at (50, 50) and at (150, 50).
    std::pair<TestControl*, TestControl*> buildTwo(Menu& menu)
    {
        TestControl* left = selectable(controls, 50, 50);
        TestControl* right = selectable(controls, 150, 50);
        menu.addControl(left);
        menu.addControl(right);
        menu.build();
        menu.activate(true);
        menu.paint();
        return {left, right};
    }
    Level level;
    std::vector<std::unique_ptr<TestControl>> controls;
};

TEST_F(MenuTest, ArrowKeysMoveToTheNearestControlInTheirDirection)
{
    Menu menu(1, nullptr, false, false, kNoEscape, false);
    TestControl* start = selectable(controls, 100, 100);
    TestControl* right = selectable(controls, 200, 110);
    TestControl* down = selectable(controls, 130, 200);
    menu.addInitialControl(start);
    menu.addControl(right);
    menu.addControl(down);
    menu.build();
    struct Case {
        int key;
        int expected;  // position focused afterwards
    };
    // right: 100^2 + 40*10^2 to (200, 110) against 30^2 + 40*100^2;
    // down: 100^2 + 3*30^2 to (130, 200) against 10^2 + 3*100^2.
    const Case cases[] = {{-7, 1}, {-5, 2}, {-6, 0}, {-4, 0}};
    for (const Case& c : cases) {
        menu.activate(true);
        EXPECT_EQ(menu.getFocusIndex(), 0);
        EXPECT_TRUE(menu.handleKey(c.key, false)) << c.key;  // handled with or without a winner
        EXPECT_EQ(menu.getFocusIndex(), c.expected) << c.key;
        EXPECT_EQ(menu.getFocusedControl()->hasFocus(), true);
        menu.deactivate();
    }
    EXPECT_FALSE(menu.handleKey(-7, true));  // key-ups are not navigation
}

TEST_F(MenuTest, EqualDistancesGoToTheControlAddedFirst)
{
    Menu menu(1, nullptr, false, false, kNoEscape, false);
    menu.addInitialControl(selectable(controls, 100, 100));
    menu.addControl(selectable(controls, 150, 90));
    menu.addControl(selectable(controls, 150, 110));
    menu.build();
    menu.activate(true);
    menu.handleKey(-7, false);
    EXPECT_EQ(menu.getFocusIndex(), 1);
}

TEST_F(MenuTest, MoveFocusWrapsAndSkipsUnselectableControls)
{
    Menu menu(1, nullptr, false, false, kNoEscape, false);
    TestControl* a = selectable(controls, 50, 50);
    controls.push_back(std::make_unique<TestControl>(1, 100, 100, 10, 10));  // not selectable
    TestControl* b = controls.back().get();
    b->consumeKeys = false;
    TestControl* c = selectable(controls, 200, 200);
    menu.addControl(a);
    menu.addControl(b);
    menu.addControl(c);
    menu.build();
    menu.activate(true);
    EXPECT_EQ(menu.getFocusIndex(), 0);
    EXPECT_TRUE(menu.moveFocus(1));
    EXPECT_EQ(menu.getFocusIndex(), 2);
    menu.moveFocus(1);  // wraps
    EXPECT_EQ(menu.getFocusIndex(), 0);
    menu.moveFocus(0);  // backwards
    EXPECT_EQ(menu.getFocusIndex(), 2);
    EXPECT_TRUE(menu.jog(-1));  // the focused control takes the clicks
    EXPECT_EQ(menu.getFocusIndex(), 2);

    Menu single(2, nullptr, false, false, kNoEscape, false);
    single.addControl(a);
    single.addControl(b);
    single.build();
    single.activate(true);
    single.moveFocus(1);
    EXPECT_EQ(single.getFocusIndex(), 0);
    EXPECT_TRUE(a->hasFocus());
}

TEST_F(MenuTest, EscapeWithoutAnItemIsLeftToTheHandler)
{
    Menu menu(1, nullptr, false, false, kNoEscape, false);
    menu.addControl(selectable(controls, 50, 50));
    menu.build();
    menu.activate(true);
    EXPECT_FALSE(menu.handleKey(-3, false));
    EXPECT_FALSE(menu.handleKey(-99, false));
    Menu empty(2, nullptr, false, false, kNoEscape, false);
    EXPECT_FALSE(empty.handleKey(-4, false));
    EXPECT_FALSE(empty.jog(1));
}

TEST_F(MenuTest, PointerPressesAndReleases)
{
    Menu menu(1, nullptr, false, false, kNoEscape, false);
    const auto [a, b] = buildTwo(menu);
    menu.handleMouse(150, 50, 0);  // the press takes the focus
    EXPECT_EQ(menu.getFocusIndex(), 1);
    EXPECT_EQ(b->keys, std::vector<int>{-2});
    menu.handleMouse(400, 400, 1);  // a release anywhere goes to the focused control
    EXPECT_EQ(b->keys, (std::vector<int>{-2, 998}));
    menu.handleMouse(400, 400, 0);  // outside every control of a page: the focus goes
    EXPECT_FALSE(b->hasFocus());
    menu.handleMouse(50, 50, 2);  // drags pass over unfocused controls
    EXPECT_TRUE(a->actions.empty());
}

// A quick drag comes as few motions, far apart: each goes to the control
// that took the press, also one past its box (a lever's knob flicked past
// its field's edge) or over another control.
TEST_F(MenuTest, DragsGoToTheControlThatTookThePress)
{
    Menu menu(1, nullptr, false, false, kNoEscape, false);
    const auto [a, b] = buildTwo(menu);
    menu.handleMouse(55, 55, 0);
    ASSERT_TRUE(a->hasFocus());
    menu.handleMouse(58, 55, 2);  // inside its box
    menu.handleMouse(-4, 55, 2);  // past its left edge, off the window
    menu.handleMouse(155, 55, 2); // over the other control
    menu.handleMouse(155, 55, 1);
    EXPECT_EQ(a->actions, (std::vector<std::vector<int>>{{58, 55, 2}, {-4, 55, 2}, {155, 55, 2}}));
    EXPECT_TRUE(b->actions.empty());
    EXPECT_TRUE(b->keys.empty());
}

TEST_F(MenuTest, LimitsAndRemoval)
{
    Menu menu(1, nullptr, false, false, kNoEscape, false);
    Menu::setMaxControls(800);  // refused: menus exist
    EXPECT_EQ(Menu::getMaxControls(), 150);
    std::vector<std::unique_ptr<TestControl>> many;
    for (int i = 0; i < 151; ++i) {
        many.push_back(std::make_unique<TestControl>(1, i, 0, 1, 1));
        menu.addControl(many.back().get());
    }
    EXPECT_EQ(menu.getControlCount(), 150);

    MenuStack stack;
    Menu* m = &menu;
    for (int i = 0; i < 41; ++i) stack.push(m);
    EXPECT_EQ(stack.depth(), 40);
    stack.resetToRoot();
    EXPECT_TRUE(stack.isAtRoot());
    stack.pop();  // the root stays
    EXPECT_EQ(stack.depth(), 1);

    // The focused last control removed: the focus moves to the new last one.
    Menu small(2, nullptr, false, false, kNoEscape, false);
    TestControl* a = selectable(controls, 10, 10);
    TestControl* b = selectable(controls, 40, 10);
    small.addControl(a);
    small.addControl(b);
    small.focusControl(b);
    EXPECT_EQ(small.getFocusIndex(), 1);
    small.removeControl(b);
    EXPECT_EQ(small.getFocusIndex(), 0);
    EXPECT_EQ(small.getFocusedControl(), a);
    small.removeControl(b);  // not in the menu: a failed check, nothing removed
    EXPECT_EQ(small.getControlCount(), 1);
    small.removeControl(a);
    EXPECT_EQ(small.getFocusedControl(), nullptr);
    EXPECT_FALSE(small.handleKey(-4, false));
}

TEST_F(MenuTest, HtmlOfAMenu)
{
    Menu menu(1, nullptr, false, false, kNoEscape, false);
    TestControl html(1, 10, 20, 30, 40);
    TestControl none(9, 10, 20, 30, 40);
    menu.addControl(&html);
    menu.addControl(&none);
    ZelString out;
    ASSERT_TRUE(menu.produceHtml(out, 0));
    ZelString one;
    html.produceHtml(one, 0);
    ZelString expected("    ");
    expected += one;
    expected += "\n";
    EXPECT_STREQ(out.c_str(), expected.c_str());
    EXPECT_EQ(menu.getMinRequiredLevel(), 1);
}

// A table of trees: the home tree -1 with menu 10, tree 5 with menus 50 and
// 51 (51 pushed over 50), tree 6 with menu 60; menu 70 is a popup.
class Table : public IGuiTable {
public:
    void build(ZelProcessBase* process, MenuHandler* handler) override
    {
        for (long id : {10L, 50L, 51L, 60L}) {
            menus.push_back(std::make_unique<Menu>(id, process, false, false, kNoEscape, false));
            handler->addMenu(menus.back().get());
        }
        menus.push_back(std::make_unique<Menu>(70, process, true, false, kNoEscape, true));
        handler->addMenu(menus.back().get());
        home.stack().push(menus[0].get());
        five.stack().push(menus[1].get());
        five.stack().push(menus[2].get());
        six.stack().push(menus[3].get());
        handler->addTree(&home);
        handler->addTree(&five);
        handler->addTree(&six);
    }
    std::vector<std::unique_ptr<Menu>> menus;
    MenuTree home{-1};
    MenuTree five{5};
    MenuTree six{6};
};

TEST_F(MenuTest, TreeModes)
{
    struct Case {
        long first;      // tree selected before (mode 0)
        long tree;
        int mode;
        long expectedMenu;
    };
    const Case cases[] = {
        {-1, 5, 0, 51},  // another tree keeps its stack
        {-1, 5, 2, 50},  // ... or is cut to its root
        {5, 5, 0, 10},   // the current tree again goes home
        {5, 5, 1, 50},   // above the root: to its root
        {5, 5, 3, 50},
        {5, 5, 4, 10},
        {6, 6, 3, 60},   // at its root mode 3 does nothing
        {6, 6, 1, 10},   // at its root mode 1 goes home
        {-1, -1, 0, 10}, // the home tree again: nothing
    };
    for (const Case& c : cases) {
        Table table;
        MenuHandler handler(nullptr, &table, false, DataBaseIdent::own(-100004));
        handler.start();
        handler.selectTree(c.first, 0);
        handler.selectTree(c.tree, c.mode);
        ASSERT_NE(handler.currentMenu(), nullptr);
        EXPECT_EQ(handler.currentMenu()->getId(), c.expectedMenu) << c.first << " " << c.tree << " " << c.mode;
    }
}

TEST_F(MenuTest, HandlerShowsBacksAndEscapes)
{
    Table table;
    MenuHandler handler(nullptr, &table, false, DataBaseIdent::own(-100004));
    EXPECT_EQ(handler.currentMenu()->getId(), 10);
    handler.back();  // not active yet: nothing
    handler.start();
    handler.showMenu(60);
    EXPECT_EQ(handler.currentMenu()->getId(), 60);
    handler.showMenu(70);  // a popup over the page
    handler.showMenu(50);  // a page never opens over a popup
    EXPECT_EQ(handler.currentMenu()->getId(), 70);
    handler.selectTree(5, 0);  // trees do not change under a popup
    EXPECT_EQ(handler.currentMenu()->getId(), 70);
    handler.handleKey(-3, false);  // Escape goes back
    EXPECT_EQ(handler.currentMenu()->getId(), 60);
    handler.handleKey(-3, false);
    EXPECT_EQ(handler.currentMenu()->getId(), 10);
    handler.showMenu(999);  // unknown: nothing
    EXPECT_EQ(handler.currentMenu()->getId(), 10);

    handler.selectTree(5, 0);
    handler.handleKey(-3, false);  // back to the tree's root
    EXPECT_EQ(handler.currentMenu()->getId(), 50);
    handler.handleKey(-3, false);  // at the root: home
    EXPECT_EQ(handler.currentMenu()->getId(), 10);
    handler.refresh();  // the last tree again, mode 5
    EXPECT_EQ(handler.currentMenu()->getId(), 50);

    handler.captureMenus();
    const MenuCaptureList& list = MenuCaptureList::instance();
    ASSERT_EQ(list.items.size(), 5u);
    EXPECT_TRUE(list.changed);
    EXPECT_EQ(list.items[4].menuId, 70);
    EXPECT_TRUE(list.items[4].isPopup);
    EXPECT_EQ(list.items[0].minRequiredLevel, 9);
}

TEST_F(MenuTest, HandlerLimits)
{
    MenuHandler handler(nullptr, nullptr, false, DataBaseIdent::own(-100004));
    std::vector<std::unique_ptr<Menu>> menus;
    for (int i = 0; i < 201; ++i) {
        menus.push_back(std::make_unique<Menu>(i, nullptr, false, false, kNoEscape, false));
        handler.addMenu(menus.back().get());
    }
    EXPECT_EQ(handler.getMenuCount(), 200);
    EXPECT_EQ(MenuHandler::getMaxMenus(), 200);
    std::vector<std::unique_ptr<MenuTree>> trees;
    for (int i = 0; i < 31; ++i) {
        trees.push_back(std::make_unique<MenuTree>(i));
        handler.addTree(trees.back().get());
    }
    EXPECT_EQ(handler.findTree(29), trees[29].get());
    EXPECT_EQ(handler.findTree(30), nullptr);
}

}  // namespace
