// Layout containers: children placed relative to their container, moving
// with it and reaching its menus; colour by the container's item; matrix
// cells; the frame view.
#include "ControlBench.h"
#include "Gui/ControlContainer.h"
#include "Gui/FrameView.h"
#include "Gui/MatrixLayout.h"

namespace {

using namespace bench;

class LayoutTest : public ControlBench {};

// Children are given relative coordinates; addChild adds the container's origin to them, so x 10
// in a box at 100 becomes 110.
TEST_F(LayoutTest, ChildrenMoveWithTheContainerAndBecomeRelativeAgain)
{
    ControlContainer box(1, &owner(), 100, 50, 200, 100, false);
    TestControl child(1, 10, 5, 20, 20);
    box.addChild(&child);
    EXPECT_EQ(child.getX(), 110);
    EXPECT_EQ(child.getY(), 55);
    // Moving the box shifts its children by the same amount: 100 to 200 takes the child from 110
    // to 210.
    box.setX(200);
    box.setY(60);
    EXPECT_EQ(child.getX(), 210);
    EXPECT_EQ(child.getY(), 65);
    EXPECT_EQ(box.getX(), 200);
    // Removal subtracts the box's present origin (200, 60), not the one at the time of adding: 210
    // - 200 gives back 10 and 65 - 60 gives 5.
    box.removeAllChildren();
    EXPECT_EQ(child.getX(), 10);
    EXPECT_EQ(child.getY(), 5);
    EXPECT_TRUE(box.getChildren().empty());
}

TEST_F(LayoutTest, ChildrenReachEveryMenuOfTheContainerUntilItIsDetached)
{
    Menu other(2, &owner(), false, false, DataBaseIdent::own(-1), false);
    ControlContainer box(1, &owner(), 0, 0, 100, 100, false);
    TestControl first(1, 1, 1, 5, 5), second(1, 10, 10, 5, 5), third(1, 20, 20, 5, 5);
    box.addChild(&first);
    menu->addControl(&box);
    other.addControl(&box);
    EXPECT_EQ(menu->getControlCount(), 2);  // the box and its child
    box.addChild(&second);                  // added later: reaches both
    // Position 0 is the box and 1 is the first child, so the later child is appended at 2 in both
    // menus.
    EXPECT_EQ(menu->getControl(2), &second);
    EXPECT_EQ(other.getControl(2), &second);
    // Removing the box takes its children out of that menu and ends the link, so the third child
    // reaches only the other menu: the box and three children make 4.
    other.removeControl(&box);
    EXPECT_EQ(other.getControlCount(), 0);
    box.addChild(&third);
    EXPECT_EQ(other.getControlCount(), 0);
    EXPECT_EQ(menu->getControlCount(), 4);
    // The children leave the menu that still holds the box; the box itself stays as the single
    // control.
    box.removeAllChildren();
    EXPECT_EQ(menu->getControlCount(), 1);
    EXPECT_TRUE(reports.sent.empty());
}

TEST_F(LayoutTest, ColourByDefaultOrByTheItemsThreshold)
{
    ControlContainer plain(1, &owner(), 0, 0, 50, 50, false);
    TestControl a(1, 0, 0, 5, 5);
    plain.addChild(&a);
    // Without an item the colour goes straight to the children.
    plain.setColor(5);
    EXPECT_EQ(a.getBackColor(), 5);

    ControlContainer byValue(1, &owner(), key(kLong), 0, 0, 50, 50, false);
    TestControl b(1, 0, 0, 5, 5);
    byValue.addChild(&b);
    // The limit 10 selects colour 6: the value 12 is above it and gives 6, while 3 is below and
    // gives the colour passed to setColor.
    byValue.getColorLimits().addFixedLimit(10.0, 6);
    db.setLong(key(kLong), 12);
    byValue.setColor(5);
    EXPECT_EQ(b.getBackColor(), 6);
    db.setLong(key(kLong), 3);
    // The container keeps the 5 from setColor as its default, so a value change alone can restore
    // it.
    byValue.onValueChanged();
    EXPECT_EQ(b.getBackColor(), 5);

    ControlContainer byText(1, &owner(), key(kText), 0, 0, 50, 50, false);
    byText.setColor(7);
    EXPECT_TRUE(reports.has(":177"));
}

TEST_F(LayoutTest, ContainerDrawsItsBoxThenItsChildrenThroughTheBackBuffer)
{
    ControlContainer box(1, &owner(), 100, 100, 80, 60, false);
    TestControl child(1, 10, 10, 20, 20);
    box.addChild(&child);
    box.setColor(9);
    show({&box});
    // Pixels are read from the selected draw context, so target 1 is selected again after show.
    gfxSelectTarget(1);
    EXPECT_EQ(pixel(140, 150), color(9));  // box, in the child colour
    // The child still paints 6 although setColor(9) on the box also sets its children's back
    // colour.
    EXPECT_EQ(pixel(115, 115), color(6));  // the child over it
    EXPECT_EQ(pixel(100, 100), color(1));  // the rounded corner: the menu's background
}

TEST_F(LayoutTest, ChildrenAreShownOnlyWithTheirContainer)
{
    ControlContainer box(1, &owner(), 0, 0, 100, 100, false);
    TestControl early(1, 1, 1, 5, 5), late(1, 10, 10, 5, 5);
    // One child is added before the show condition is set and one after, since both orders must
    // leave the child following the box.
    box.addChild(&early);
    box.setShowCondition(key(kBool), true);
    box.addChild(&late);
    db.setBool(key(kBool), false);
    show({&box});
    EXPECT_TRUE(box.isHidden());
    EXPECT_TRUE(early.isHidden());
    EXPECT_TRUE(late.isHidden());
    db.setBool(key(kBool), true);
    changed(kBool);
    EXPECT_FALSE(early.isHidden());
    EXPECT_FALSE(late.isHidden());
}

// A container hidden by its hide mask hides its children with it: they are
// neither drawn nor take the focus.
TEST_F(LayoutTest, ChildrenOfAContainerHiddenByItsMaskAreHiddenToo)
{
    class MaskedBox : public ControlContainer {
    public:
        MaskedBox(ZelProcessBase* owner) : ControlContainer(1, owner, 0, 0, 100, 100, false)
        {
            // With this mask and the item at 0, the box counts as hidden.
            m_hideMask = 0b0001;
            m_maskItemId = kLong;
        }
    };
    MaskedBox box(&owner());
    TestControl child(1, 10, 10, 20, 20);
    // The child is selectable in its own right, so the refusals below can come only from the
    // hidden container.
    child.setSelectable(true);
    box.addChild(&child);
    // The value is set before show, so the box is hidden from the first paint and the child's draw
    // count stays 0.
    db.setLong(key(kLong), 0);
    show({&box});
    EXPECT_FALSE(child.isVisible());
    EXPECT_EQ(0, child.draws);
    EXPECT_FALSE(child.isSelectable(false));
    EXPECT_FALSE(child.takeFocus());
}

// Column 2 starts at 20 + 100 + 60 = 180 and row 2 at 30 + 2 * 40 = 110. The control is 50 x 20.
TEST_F(LayoutTest, MatrixCellsAlignControlsAndKeepTheirOffsets)
{
    struct Case {
        // Alignment 1 places the control at the cell's start, 0 centres it, 180 + (100 - 50) / 2 =
        // 205, and 3 puts it at the end, 180 + 100 - 50 = 230.
        int hAlign, vAlign, offsetX, offsetY, x, y;
    };
    // Columns 100, 60 (its own), 100; rows 40: cell (2, 2) is at (180, 110).
    const Case cases[] = {
        {1, 1, 0, 0, 180, 110},
        {0, 0, 0, 0, 205, 120},
        {3, 3, 0, 0, 230, 130},
        {1, 1, 4, 3, 184, 113},
    };
    for (const Case& c : cases) {
        MatrixLayout grid(20, 30, 100, 40);
        grid.setColumnWidth(1, 60);
        // The control's own position serves as its offset within the cell: 4 and 3 turn (180, 110)
        // into (184, 113).
        TestControl control(1, c.offsetX, c.offsetY, 50, 20);
        grid.add(2, 2, &control, c.hAlign, c.vAlign);
        EXPECT_EQ(control.getX(), c.x) << c.hAlign << " " << c.offsetX;
        EXPECT_EQ(control.getY(), c.y) << c.vAlign << " " << c.offsetY;
        ASSERT_EQ(grid.getControls().size(), 1u);
    }
}

TEST_F(LayoutTest, FrameViewDrawsAnEtchedFrameAndABorderedBox)
{
    FrameView frame(1, &owner(), 50, 60, 100, 40, true);
    show({&frame});
    gfxSelectTarget(1);
    // The frame's corner has the line colour, while its middle has colour 1, the menu's
    // background.
    EXPECT_EQ(pixel(50, 60), color(14));
    EXPECT_EQ(pixel(100, 80), color(1));
    EXPECT_EQ(htmlOf(frame),
              "<DIV  style= \"position:absolute; left:50px; top:60px; width:100px; height:40px; "
              "text-align: left; \"style=\"border:1px gray solid\"></DIV>");
    // With the last constructor argument false the frame yields no HTML, where true gave a
    // bordered DIV.
    FrameView hidden(1, &owner(), 0, 0, 10, 10, false);
    EXPECT_EQ(htmlOf(hidden, false), "");
}

}  // namespace
