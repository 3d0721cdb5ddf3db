// The control base: its box, the painting protocol with access levels and
// buffered drawing, key and pointer routing, jog speed and the HTML style.
#include "Gui/GuiControl.h"
#include "Gui/GuiToolkit.h"
#include "HeadlessGui.h"
#include "TestControls.h"

namespace {

// Drives a bare test control directly, with no menu around it, through hit testing, painting,
// input, focus and HTML output. The fixture's level is the access level that painting, selection
// and focus are measured against, and a test changes it to open or close the control. Results are
// read from what the control records (draws, keys, jog speed) and from pixels of the headless
// drawing layer. Level labels are switched off before each test, so the one that needs them turns
// them on.
class GuiControlTest : public HeadlessGui {
protected:
    void SetUp() override
    {
        HeadlessGui::SetUp();
        setAccessLevelSource(&level);
        setShowAccessLevels(false);
    }
    // The source points at a member of this fixture, so it is withdrawn before the fixture is
    // destroyed.
    void TearDown() override { setAccessLevelSource(nullptr); }
    Level level;
};

TEST_F(GuiControlTest, BoxByAlignment)
{
    TestControl left(1, 10, 10, 20, 10);
    // The edges do not count as inside: with x 10 and width 20, columns 11 to 29 hit, while 10 and
    // 30 miss.
    EXPECT_FALSE(left.contains(10, 15));
    EXPECT_FALSE(left.contains(30, 15));
    EXPECT_TRUE(left.contains(11, 11));
    EXPECT_TRUE(left.contains(29, 19));
    EXPECT_FALSE(left.contains(15, 20));
    EXPECT_EQ(left.getCentreX(), 20);
    EXPECT_EQ(left.getCentreY(), 15);

    TestControl right(1, 100, 10, 40, 10);
    right.m_align = 2;
    // With alignment 2, x is the right edge: 100 - 40 puts the left edge at 60 and the centre at
    // 80.
    EXPECT_EQ(GuiControl::alignedLeft(2, 100, 40), 60);
    EXPECT_EQ(right.getCentreX(), 80);
    EXPECT_TRUE(right.contains(61, 15));
    EXPECT_FALSE(right.contains(100, 15));
    right.m_align = 1;
    EXPECT_EQ(right.getCentreX(), 100);
    // With alignment 1, x is the centre. Half of an odd width is rounded down: 41 / 2 is 20, so
    // the left edge is 80.
    EXPECT_EQ(GuiControl::alignedLeft(1, 100, 41), 80);
}

TEST_F(GuiControlTest, PaintsOncePerInvalidationAndOnlyAtItsLevel)
{
    TestControl control(5, 10, 10, 20, 10);
    level.level = 4;
    // Even with true passed, a level below the control's own draws nothing and leaves the control
    // unpainted.
    control.paint(true);
    EXPECT_EQ(control.draws, 0);
    EXPECT_FALSE(control.isPainted());
    EXPECT_EQ(pixel(15, 15), kClear);

    level.level = 5;
    // The refused paint did not use up the pending one, so this call draws. The next finds the
    // control painted and does nothing until invalidate().
    control.paint(false);
    EXPECT_EQ(control.draws, 1);
    EXPECT_EQ(pixel(15, 15), color(6));
    control.paint(false);
    EXPECT_EQ(control.draws, 1);
    control.invalidate();
    control.paint(false);
    EXPECT_EQ(control.draws, 2);
}

TEST_F(GuiControlTest, AccessLevelLabelLeftOfTheBox)
{
    setShowAccessLevels(true);
    TestControl control(5, 100, 50, 20, 10);
    control.paint(false);
    int w = 0, h = 0;
    selectFont(1);
    // The label is expected to fill the cell of one "s" in font 1, columns 100 - w to 99, so the
    // column before it must stay clear.
    gfxGetTextExtent("s", 1, &w, &h);
    // The label's cell, white on black, ends at the box's left edge.
    bool white = false;
    for (int y = 50; y < 50 + h; ++y) {
        for (int x = 100 - w; x < 100; ++x) {
            const std::uint32_t p = pixel(x, y);
            EXPECT_TRUE(p == color(0) || p == color(15)) << x << "," << y;
            white = white || p == color(15);
        }
    }
    EXPECT_TRUE(white);
    EXPECT_EQ(pixel(100 - w - 1, 52), kClear);
}

TEST_F(GuiControlTest, BufferedControlsCopyTheirBoxUnlessTheBackBufferIsCurrent)
{
    gfxSelectTarget(0);
    // Row times 640 plus column: this is screen pixel (20, 20), inside the control's box. Pixel
    // (31, 31), probed at the end, lies just outside it.
    const std::uint32_t before = gfxGetDrawContext()[20 * 640 + 20];
    gfxSelectTarget(1);
    clear();

    TestControl control(1, 10, 10, 20, 20);
    control.setBuffered(true);
    control.paint(false);  // the back buffer is current: no copy
    EXPECT_EQ(gfxGetTarget(), 1);
    gfxSelectTarget(0);
    EXPECT_EQ(gfxGetDrawContext()[20 * 640 + 20], before);

    // The first paint marked the control as painted, so without this the second would draw nothing
    // and there would be no copy to check.
    control.invalidate();
    control.paint(false);  // from the screen: drawn in the back buffer, copied
    // The detour through the back buffer must leave the caller's target selected.
    EXPECT_EQ(gfxGetTarget(), 0);
    EXPECT_EQ(gfxGetDrawContext()[20 * 640 + 20], color(6));
    EXPECT_EQ(gfxGetDrawContext()[31 * 640 + 31], before);
}

TEST_F(GuiControlTest, KeysPointerAndJog)
{
    TestControl control(1, 10, 10, 20, 20);
    control.handleKey(-4, false);
    control.handleKey(-4, true);
    control.mouseAction(15, 15, 0);  // a press is key -2 going down
    control.mouseAction(15, 15, 1);
    control.mouseAction(15, 15, 7);  // no operation
    // A key going up arrives as its code plus 1000: -4 gives 996 and -2 gives 998. The action 7
    // adds no entry.
    EXPECT_EQ(control.keys, (std::vector<int>{-4, 996, -2, 998}));

    control.jog(3);
    // The speed is the square of the clicks with their sign kept: 3 gives 9 and -2 gives -4.
    EXPECT_DOUBLE_EQ(control.lastSpeed, 9.0);
    control.jog(-2);
    EXPECT_DOUBLE_EQ(control.lastSpeed, -4.0);
}

TEST_F(GuiControlTest, SelectableAndFocus)
{
    TestControl control(5, 10, 10, 20, 20);
    EXPECT_FALSE(control.isSelectable(false));
    control.setSelectable(true);
    EXPECT_TRUE(control.isSelectable(false));
    level.level = 4;
    EXPECT_FALSE(control.isSelectable(false));
    // Passing true leaves the access level out of the decision; taking the focus still depends on
    // it.
    EXPECT_TRUE(control.isSelectable(true));
    EXPECT_FALSE(control.takeFocus());
    // The level is sufficient again, so the refusals below come from disable() alone.
    level.level = 5;
    control.disable();
    EXPECT_FALSE(control.isSelectable(false));
    EXPECT_FALSE(control.takeFocus());
}

TEST_F(GuiControlTest, HtmlStyleStrings)
{
    HtmlFormatter formatter;
    formatter.setPosition(100, 50, 1, 80, 20);
    EXPECT_STREQ(formatter.getStyle().c_str(),
                 " style= \"position:absolute; left:60px; top:50px; width:80px; height:20px; text-align: center; \"");
    // With no width given, a centred box starts at 0 and is twice x wide, 200, which keeps its
    // middle at 100. A right-aligned one is x wide, so it ends at 100. A height of 0 is left out
    // of the style.
    formatter.setPosition(100, 50, 1, 0, 0);
    EXPECT_STREQ(formatter.getPosition().c_str(), "left:0px; top:50px; width:200px; ");
    formatter.setPosition(100, 50, 2, 0, 0);
    EXPECT_STREQ(formatter.getPosition().c_str(), "left:0px; top:50px; width:100px; ");
    formatter.setPosition(100, 50, 2, 30, 0);
    EXPECT_STREQ(formatter.getPosition().c_str(), "left:70px; top:50px; width:30px; ");
    // The colour goes into a quoted attribute, so quotes and angle brackets must come out as
    // entities or the text would end the attribute early.
    formatter.setColor("red\"><script>");
    EXPECT_STREQ(formatter.getStyle().c_str(),
                 " style= \"position:absolute; left:70px; top:50px; width:30px; text-align: right; "
                 "color:red&quot;&gt;&lt;script&gt;; \"");
    const char* headings[] = {"h3", "h4", "h3", "h2", "h3", "h1", "h3"};
    for (int font = 0; font < 7; ++font) {
        formatter.setFontSize(font);
        EXPECT_STREQ(formatter.getHeading().c_str(), headings[font]);
    }

    TestControl control(1, 10, 20, 30, 40);
    ZelString html;
    ASSERT_TRUE(control.produceHtml(html, 0));
    EXPECT_STREQ(html.c_str(),
                 "<div style= \"position:absolute; left:10px; top:20px; width:30px; height:40px; "
                 "text-align: left; \">a&lt;b &amp; &quot;c&quot;&gt;</div>");
    TestControl developerOnly(9, 10, 20, 30, 40);
    EXPECT_FALSE(developerOnly.produceHtml(html, 0));
}

}  // namespace
