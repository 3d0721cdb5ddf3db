// The lever controls, the operator panel view and its buttons, LEDs and
// slider locks, and the panel menus of the simulator's menu table: mouse
// presses injected at pixel positions, drawing into the headless layer's
// back buffer.
#include "HelvikBase/oppanel/OpPanelView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Gfx/Gfx.h"
#include "GfxTest/HeadlessLayer.h"
#include "Gui/MenuHandler.h"
#include "Gui/RadioButton.h"
#include "HelvikBase/GuiTable.h"
#include "HelvikBase/IoType.h"
#include "HelvikBase/oppanel/LeverControls.h"
#include "HelvikBase/oppanel/OpSim.h"
#include "HelvikModuleInfoFixture.h"
#include "HelvikTestSupport.h"
#include "TestDataBase.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/PerformanceCounter.h"
#include "ZelBasicTest/ManualClocks.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "oppanel/PanelTestSupport.h"

namespace {

constexpr int kMousePress = 0;

// An axis that only holds its deflection.
class PlainAxis : public ISimLeverAxis {
public:
    // The deflection is stored without limiting it, so the range the tests see is the one kept by
    // the control.
    void setDeflection(double deflection) override { value = deflection; }
    double getDeflection() override { return value; }
    ZelString getText() override { return ZelString("t"); }
    // Observers are dropped, so a control on this axis hears of no change and has to read the
    // deflection when it draws.
    void addObserver(Observer*) override {}
    void removeObserver(Observer*) override {}
    Observable* getObservable() override { return nullptr; }
    // Starting at 0.5 makes a later 0.0 proof that the control wrote it.
    double value = 0.5;
};

// A key that records every press and release.
class RecordingKey : public SimulatedOpPanelKey {
public:
    RecordingKey() : SimulatedOpPanelKey(0, 0, 0) {}
    // The call is not passed on to the base class, so a test sees just the order of presses and
    // releases that the button sends.
    void setPressed(bool pressed) override { calls.push_back(pressed); }
    std::vector<bool> calls;
};

// Sets up the process-wide services a panel needs: module info, units, a clock moved by hand and a
// headless drawing layer. Two of them are handed pointers to members of this fixture, which the
// destructor has to take back.
class OpPanelViewTest : public ::testing::Test {
protected:
    OpPanelViewTest()
    {
        ModuleInfoProvider::instance()->setModuleInfo(&moduleInfo.info);
        units.setUnits(UnitFamily::DecT2, -1, {0, 1, 2, 3});
        units.setUnits(UnitFamily::DecT2, 0, {0});
        units.setActiveBooms({0});
        zel::time::PerformanceCounter::instance().setSource(&time);
        gfxtest::startHeadlessLayer("helvik_tests");
        gfxSelectTarget(1);
    }
    ~OpPanelViewTest() override
    {
        // The clock and the module info belong to this object, so both singletons must let go of
        // them here, before the members are destroyed; otherwise they would point at freed memory
        // in the next test.
        zel::time::PerformanceCounter::instance().setSource(nullptr);
        ModuleInfoProvider::instance()->setModuleInfo(nullptr);
    }

    // Reads the draw context selected by gfxSelectTarget, whose rows are 640 pixels long. The
    // coordinates are not checked, so they must lie within the buffer.
    static std::uint32_t pixel(int x, int y) { return gfxGetDrawContext()[y * 640 + x]; }
    // Packs a palette entry as 0xRRGGBB so that it compares directly with a value from pixel().
    static std::uint32_t color(int index)
    {
        int r = 0, g = 0, b = 0;
        gfxGetPaletteRgb(index, &r, &g, &b);
        return static_cast<std::uint32_t>((r << 16) | (g << 8) | b);
    }

    // In microseconds, from 1 s on.
    ManualTimeStamps time{1000000, 1000000};
    helviktest::Shell shell;
    helviktest::SimulatorModuleInfo moduleInfo;
    helviktest::Checks checks;
    helviktest::TestUnits units;
};

// Mouse positions turn into deflections relative to the control's centre, with up and left
// positive, and positions beyond the travel give the end value.
TEST_F(OpPanelViewTest, LeverControlsFollowTheMouseWithinTheirTravel)
{
    PlainAxis single;
    SingleAxisLeverEdit slider(1, nullptr, 0, 0, 20, 90, 0);
    slider.setAxis(&single);
    EXPECT_EQ(16, slider.getKnobWidth());
    EXPECT_EQ(6, slider.getKnobHeight());
    EXPECT_EQ(39, slider.getTravel());
    // The slider is 90 high, so its centre is at 45. A press 100 above it is far outside the
    // travel of 39 and is held at 1.0.
    slider.onMouseDown(10, 45 - 100);
    EXPECT_DOUBLE_EQ(1.0, single.value);
    slider.onMouseDrag(10, 45);
    EXPECT_DOUBLE_EQ(0.0, single.value);
    slider.onMouseDrag(10, 45 + 39);
    EXPECT_DOUBLE_EQ(-1.0, single.value);

    PlainAxis horizontal, vertical, wheel;
    // The square starts at x 100 and is 90 wide, so its centre is (145, 45). The press at x 100 is
    // 45 to the left, and 37 pixels already give a full deflection in the drag below.
    DualAxisLeverEdit cross(1, nullptr, 100, 0, 90, 90, 0);
    cross.setAxes(&horizontal, &vertical, &wheel);
    wheel.value = 0.0;
    cross.onMouseDown(100, 45);
    EXPECT_DOUBLE_EQ(1.0, horizontal.value);  // left is positive
    EXPECT_DOUBLE_EQ(0.0, vertical.value);
    cross.onMouseDrag(145 + 37, 45 - 37);
    EXPECT_DOUBLE_EQ(-1.0, horizontal.value);
    EXPECT_DOUBLE_EQ(1.0, vertical.value);
    // Repeated notches in one direction end at 1.0 or -1.0. One notch down from 1.0 lands on 0.0,
    // so the way back has to pass the centre.
    cross.onWheelUp(0, 0);
    cross.onWheelUp(0, 0);
    EXPECT_DOUBLE_EQ(1.0, wheel.value);
    cross.onWheelDown(0, 0);
    EXPECT_DOUBLE_EQ(0.0, wheel.value);
    cross.onWheelDown(0, 0);
    cross.onWheelDown(0, 0);
    EXPECT_DOUBLE_EQ(-1.0, wheel.value);

    // A double click centres the control's own axes, the wheel axis stays.
    cross.onMouseDoubleClick(0, 0);
    EXPECT_DOUBLE_EQ(0.0, horizontal.value);
    EXPECT_DOUBLE_EQ(0.0, vertical.value);
    EXPECT_DOUBLE_EQ(-1.0, wheel.value);
    // The double click went to the cross, so the slider's axis must still be at the -1.0 of its
    // last drag. This also gives the key press below something to centre.
    EXPECT_DOUBLE_EQ(-1.0, single.value);
    EXPECT_TRUE(slider.handleKeyDown(-435));  // typed "a"
    EXPECT_DOUBLE_EQ(0.0, single.value);
    EXPECT_TRUE(slider.handleKeyDown(-2));
    // A key the control does not use is reported as not handled.
    EXPECT_FALSE(slider.handleKeyDown(-3));

    // Drawn: the knob at +1 lies above the centre in colours 13 and 6.
    single.value = 1.0;
    slider.draw();
    // At +1 the knob's centre is at y 45 - 39 = 6. With 16 by 6 pixels its upper left corner is
    // (10 - 8, 6 - 3) = (2, 3), drawn in colour 13, while the centre has colour 6.
    EXPECT_EQ(color(6), pixel(10, 45 - 39));
    EXPECT_EQ(color(13), pixel(2, 45 - 39 - 3));
}

// Mouse and keyboard feed the same press logic, so a mouse press followed by a key press can latch
// the button. The recorded calls grow through the whole test, and each comparison covers
// everything sent so far.
TEST_F(OpPanelViewTest, KeyButtonsPressReleaseAndLatch)
{
    RecordingKey key;
    OpPanelButton button(1, nullptr, &key, 10, 10, 35, 35);
    button.mouseAction(20, 20, kMousePress);
    EXPECT_TRUE(button.isPressed());
    button.onMouseUp(20, 20);
    EXPECT_EQ((std::vector<bool>{true, false}), key.calls);

    // A second press within 500 ms latches: the release does not free it.
    time.advanceMs(200);
    button.handleKeyDown(-2);
    EXPECT_TRUE(button.isLatched());
    // Being latched, the button swallows this release: the list ends with true and the key stays
    // down.
    button.handleKeyUp(-2);
    EXPECT_TRUE(button.isPressed());
    EXPECT_EQ((std::vector<bool>{true, false, true}), key.calls);
    button.focusOut();  // a latched key stays down
    EXPECT_EQ(3u, key.calls.size());

    // The next press counts as a first one and unlatches nothing; a double
    // click unlatches, and the next release frees the key.
    button.onMouseDoubleClick(0, 0);
    EXPECT_FALSE(button.isLatched());
    // The double click only removed the latch; it takes this release to send false to the key.
    button.handleKeyUp(-23);
    EXPECT_EQ((std::vector<bool>{true, false, true, false}), key.calls);

    // Presses more than 500 ms apart do not latch; moving away releases.
    time.advanceMs(1000);
    // 1000 ms have passed since the last step, so this press starts a new window. The next one
    // comes 600 ms later, just outside the 500 ms, and stays an ordinary press.
    button.handleKeyDown(-2);
    button.handleKeyUp(-2);
    time.advanceMs(600);
    button.handleKeyDown(-2);
    EXPECT_FALSE(button.isLatched());
    // Unlike the latched case above, losing the focus now releases the key, which adds the last
    // false.
    button.focusOut();
    EXPECT_EQ((std::vector<bool>{true, false, true, false, true, false, true, false}), key.calls);
    EXPECT_FALSE(button.handleKeyDown(-3));
}

// The button reads the output each time it draws, so a changed LED shows only after another
// draw(). The output is declared before the key and the button and therefore outlives both.
TEST_F(OpPanelViewTest, TheKeysLedIsDrawnOnItsButtonInItsOnAndOffColours)
{
    SimulatedDigOutItem led(helviktest::panelItem(VoDecT2DigitalOut, 500, 0, 160, 67));
    helviktest::startDataBase();
    RecordingKey key;
    key.setLed(&led);
    OpPanelButton button(1, nullptr, &key, 100, 100, 35, 35);
    button.draw();
    EXPECT_EQ(color(OpPanelButton::kLedOffColor), pixel(104, 104));
    led.setValue(true);
    button.draw();
    EXPECT_EQ(color(OpPanelButton::kLedOnColor), pixel(104, 104));
    EXPECT_EQ(color(0), pixel(102, 102));  // the square's frame
}

// Compares the two layouts of a panel. Levers without a position share one group with a radio
// button each, whereas a lever placed by configureLever gets a group and buttons at its own
// position.
TEST_F(OpPanelViewTest, APanelWithoutPlacedLeversShowsTheSelectorGroup)
{
    helviktest::TwoPanelMap map;
    map.initialise();
    helviktest::analogInput(VoDecT2LeverAxis, 407, 0, 1);
    helviktest::analogInput(VoDecT2LeverAxis, 408, 0, 2);
    helviktest::digitalInput(VoDecT2DigitalIn, 430);
    OpSim* opSim = OpSim::instance();
    helviktest::startDataBase();
    opSim->addLeverAxis(0, "Drill", "X", 407, -2, -2, 0);
    opSim->addLeverAxis(0, "Feed", "Z", 408, -2, -2, 0);
    opSim->addLeverAxis(1, "Rotation", "Y", 407, -2, -2, 0);
    opSim->addLeverButton(1, "Rotation", 430, 0, 4);
    // Only this lever receives a position, which makes panel 1 the placed case; panel 0 keeps two
    // levers without one.
    opSim->configureLever(1, "Rotation", 200, 100);
    opSim->ensurePanel(0);

    // The view creates its controls while it is constructed, so the levers have to be registered
    // before this line.
    OpPanelView unplaced(1, nullptr, 0, 0, 0, 600, 500, 0);
    std::vector<OpPanelLeverEdit*> groups;
    std::vector<RadioButton*> radios;
    std::vector<LeverAxisInfoView*> infos;
    for (GuiControl* child : unplaced.getChildren()) {
        if (auto* group = dynamic_cast<OpPanelLeverEdit*>(child)) {
            groups.push_back(group);
            for (GuiControl* inner : group->getChildren()) {
                if (auto* radio = dynamic_cast<RadioButton*>(inner)) {
                    radios.push_back(radio);
                }
                if (auto* info = dynamic_cast<LeverAxisInfoView*>(inner)) {
                    infos.push_back(info);
                }
            }
        }
    }
    ASSERT_EQ(1u, groups.size());
    EXPECT_EQ(10, groups[0]->getX());
    EXPECT_EQ(10, groups[0]->getDual().getX());
    // The single lever stands beside the 90 wide cross with a gap of 10: 10 + 90 + 10 = 110.
    EXPECT_EQ(110, groups[0]->getSingle().getX());
    // The X, Y and Z lines below the squares, each a cell of font 0 (16
    // pixels) high and a pixel apart, and the selector below them.
    ASSERT_EQ(3u, infos.size());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(10 + 90 + 17 * i, infos[static_cast<std::size_t>(i)]->getY()) << i;
        EXPECT_EQ(16, infos[static_cast<std::size_t>(i)]->getHeight()) << i;
    }
    ASSERT_EQ(2u, radios.size());
    // The three lines take 3 * 17 = 51 pixels, so the first radio button is at 10 + 90 + 51 + 4 =
    // 155 and the second 20 lower, at 175.
    EXPECT_EQ(10 + 90 + 3 * 17 + 4, radios[0]->getY());
    EXPECT_EQ(10 + 90 + 3 * 17 + 4 + 20, radios[1]->getY());
    EXPECT_EQ(10, radios[1]->getX());
    EXPECT_EQ(nullptr, groups[0]->getLever());  // nothing until the element changes

    // Writing slot 1 shows the second lever; slot 2 of two levers changes nothing.
    DataBaseAccess db;
    // Slots count from 0, so 1 means the second lever, Feed. Writing the element is not enough in
    // this test: onValueChanged() is called by hand to make the group read it.
    db.setLong(opSim->getSelectedLeverIdent(0), 1);
    groups[0]->onValueChanged();
    ASSERT_NE(nullptr, groups[0]->getLever());
    EXPECT_STREQ("Feed", groups[0]->getLever()->getName().c_str());
    // Feed has only a Z axis, index 2. The group offers it twice, on the single lever and on the
    // mouse wheel of the cross.
    EXPECT_EQ(groups[0]->getLever()->getAxis(2), groups[0]->getSingle().getAxis());
    EXPECT_EQ(groups[0]->getLever()->getAxis(2), groups[0]->getDual().getWheel());
    db.setLong(opSim->getSelectedLeverIdent(0), 2);
    groups[0]->onValueChanged();
    EXPECT_STREQ("Feed", groups[0]->getLever()->getName().c_str());

    // A placed lever: its group and buttons, no selector.
    OpPanelView placed(1, nullptr, 1, 0, 0, 600, 500, 0);
    OpPanelLeverEdit* group = nullptr;
    OpPanelButton* button = nullptr;
    for (GuiControl* child : placed.getChildren()) {
        if (auto* g = dynamic_cast<OpPanelLeverEdit*>(child)) {
            // Fails as soon as a second lever group turns up, since panel 1 has a single placed
            // lever.
            EXPECT_EQ(nullptr, group);
            group = g;
        }
        if (auto* b = dynamic_cast<OpPanelButton*>(child)) {
            button = b;
        }
    }
    ASSERT_NE(nullptr, group);
    EXPECT_STREQ("Rotation", group->getLever()->getName().c_str());
    EXPECT_EQ(200 + 38 + 10, group->getX());
    EXPECT_EQ(100, group->getY());
    EXPECT_EQ(200 + 38 + 10, group->getDual().getX());  // below the lever's name
    EXPECT_EQ(100 + 15, group->getDual().getY());
    // Rotation was given a Y axis, index 1, and that index drives the horizontal direction of the
    // cross.
    EXPECT_EQ(group->getLever()->getAxis(1), group->getDual().getHorizontal());
    ASSERT_NE(nullptr, button);  // slot 4: row 1 of column 2
    EXPECT_EQ(200 + 38 + 140, button->getX());
    EXPECT_EQ(100 + 38, button->getY());
}

// The lock copies nothing when a slider moves; it does so in onUpdateRequest(), which the test
// calls itself. Either slider can lead the other.
TEST_F(OpPanelViewTest, ALockedSliderPairMovesTogetherAtTheNextUpdate)
{
    helviktest::TwoPanelMap map;
    map.initialise();
    helviktest::analogInput(VoDecT2AnalogIn, 20, 0, 1);
    helviktest::analogInput(VoDecT2AnalogIn, 22, 0, 2);
    OpSim* opSim = OpSim::instance();
    helviktest::startDataBase();
    opSim->addSlider(0, "Feed", 20, -2, 0, 300, 40);
    opSim->addSlider(0, "Rotation", 22, -2, 0, 340, 40);
    opSim->addSliderLock(0, 20, 22);
    OpPanelView view(1, nullptr, 0, 0, 0, 600, 500, 0);
    OpPanelSliderLockEdit* lock = nullptr;
    std::vector<SingleAxisLeverEdit*> sliders;
    for (GuiControl* child : view.getChildren()) {
        if (auto* l = dynamic_cast<OpPanelSliderLockEdit*>(child)) {
            lock = l;
        }
        if (auto* s = dynamic_cast<SingleAxisLeverEdit*>(child)) {
            sliders.push_back(s);
        }
    }
    ASSERT_NE(nullptr, lock);
    ASSERT_EQ(2u, sliders.size());
    // The lock is centred between the middle lines of the two sliders, 310 and 350, so its left
    // edge is at 330 - 6 = 324.
    EXPECT_EQ((300 + 10 + 340 + 10) / 2 - 6, lock->getX());
    EXPECT_EQ(40, lock->getY());

    // The x of 0 lies outside the slider, which begins at 300, and does not matter: just the
    // height above the centre counts. 39 pixels up is the full +1.0.
    sliders[0]->onMouseDown(0, sliders[0]->getCentreY() - 39);
    lock->onUpdateRequest(0);
    EXPECT_DOUBLE_EQ(0.0, sliders[1]->getAxis()->getDeflection());  // unlocked
    lock->handleKeyDown(-2);
    EXPECT_TRUE(lock->isLocked());
    // The sliders stand at +1 and 0 when the lock closes. Slider 1 is the one moved afterwards, so
    // its -1.0 is copied and the older +1.0 of slider 0 gives way.
    sliders[1]->onMouseDown(0, sliders[1]->getCentreY() + 39);
    lock->onUpdateRequest(0);
    EXPECT_DOUBLE_EQ(-1.0, sliders[0]->getAxis()->getDeflection());
    // Now the other slider leads. It keeps its new 0.0 and the update carries that to slider 1,
    // rather than pulling it back to -1.0.
    sliders[0]->onMouseDown(0, sliders[0]->getCentreY());
    EXPECT_DOUBLE_EQ(0.0, sliders[0]->getAxis()->getDeflection());
    lock->onUpdateRequest(0);
    EXPECT_DOUBLE_EQ(0.0, sliders[1]->getAxis()->getDeflection());
}

// Both panels must exist before the table is built: panel 1 comes into being with its lever axis,
// panel 0 through ensurePanel. Each then has a menu, 34 or 35, and a tree, 1000 or 1001.
TEST_F(OpPanelViewTest, TheMenuTableMakesAMenuAndAStackPerPanel)
{
    helviktest::TwoPanelMap map;
    map.initialise();
    helviktest::analogInput(VoDecT2LeverAxis, 407);
    OpSim* opSim = OpSim::instance();
    helviktest::startDataBase();
    opSim->addLeverAxis(1, "Drill", "X", 407, -2, -2, 0);
    opSim->ensurePanel(0);
    Nets::instance();
    GuiTable table;
    MenuHandler handler(nullptr, &table, false, DataBaseIdent(-1, -1, -1));
    EXPECT_TRUE(handler.hasMenu(34));
    EXPECT_TRUE(handler.hasMenu(35));
    EXPECT_NE(nullptr, handler.findTree(1000));
    EXPECT_NE(nullptr, handler.findTree(1001));
    // Panel 1 is selected first, so the later change to menu 34 is a real switch and not just the
    // initial state.
    handler.selectTree(1001, 2);  // F2
    ASSERT_NE(nullptr, handler.currentMenu());
    EXPECT_EQ(35, handler.currentMenu()->getId());
    handler.selectTree(1000, 2);  // F1
    EXPECT_EQ(34, handler.currentMenu()->getId());
    handler.selectTree(1003, 2);  // no panel 3: reported, nothing changes
    EXPECT_EQ(34, handler.currentMenu()->getId());
    // Panels 0 to 3 use the ids from 34 on, so panel 3 has 37, but panel 4 does not continue with
    // 38 and gets 8004. The id is computed even for a panel that does not exist.
    EXPECT_EQ(8004, GuiTable::panelMenuId(4));
    EXPECT_EQ(37, GuiTable::panelMenuId(3));
}

} // namespace
