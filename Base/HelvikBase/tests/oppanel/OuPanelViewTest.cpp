// The operator unit panel view over the MU items of its unit: the key
// groups by MU type, key buttons writing their elements, the jog dial, the
// locked twin slider, and the view in the menu table for MU types 1 and 2.
#include "HelvikBase/oppanel/OuPanelView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GfxTest/HeadlessLayer.h"
#include "Gui/CheckBox.h"
#include "Gui/MenuHandler.h"
#include "Gui/StrOutView.h"
#include "HelvikBase/GuiTable.h"
#include "HelvikBase/MuDatabaseItems.h"
#include "HelvikBase/Net.h"
#include "HelvikBase/Nets.h"
#include "HelvikBase/oppanel/LeverControls.h"
#include "HelvikBase/oppanel/SimLeverAxis.h"
#include "HelvikModuleInfoFixture.h"
#include "HelvikTestSupport.h"
#include "TestDataBase.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/can/MuTypeTable.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"

namespace {

// Each test builds the view or a whole menu table on a headless layer, with no real window. It
// finds the child controls by type and position, calls their input handlers and reads the effect
// back from the database elements or the slider axes. The fixture creates the MU items and starts
// the database before a view exists. The tests set the MU type of a unit before building its view,
// because the layout is already checked right after construction.
template <class T>
std::vector<T*> childrenOf(const ControlContainer& container)
{
    std::vector<T*> found;
    for (GuiControl* child : container.getChildren()) {
        if (T* control = dynamic_cast<T*>(child)) {
            found.push_back(control);
        }
    }
    return found;
}

// The position must match exactly. Null means that no button stands there, which the empty-cell
// check relies on. The view keeps the button; only the pointer is handed out.
OuPanelButton* buttonAt(const ControlContainer& view, int x, int y)
{
    for (OuPanelButton* button : childrenOf<OuPanelButton>(view)) {
        if (button->getX() == x && button->getY() == y) {
            return button;
        }
    }
    return nullptr;
}

// The whole text must be equal after conversion to UTF-8, so a longer caption that contains the
// text does not count. In the loop header the range still names the container; inside the body the
// same name means the text control.
bool hasText(const ControlContainer& view, const char* text)
{
    for (StrOutView* view : childrenOf<StrOutView>(view)) {
        ZelString utf8;
        view->getText().toUtf8(utf8);
        if (std::string(utf8.c_str()) == text) {
            return true;
        }
    }
    return false;
}

class OuPanelViewTest : public ::testing::Test {
protected:
    // The members are already constructed when this body runs, so the provider can be given the
    // address of moduleInfo. The MU items come before startDataBase.
    OuPanelViewTest()
    {
        ModuleInfoProvider::instance()->setModuleInfo(&moduleInfo.info);
        gfxtest::startHeadlessLayer("helvik_tests");
        createMuItems();
        helviktest::startDataBase();
    }
    // The provider was given a pointer into the moduleInfo member, so it is cleared here, before
    // the members are destroyed.
    ~OuPanelViewTest() override { ModuleInfoProvider::instance()->setModuleInfo(nullptr); }

    // Reads one MU_KEYS element as 1 or 0. The index is the position in the table, as in a
    // button's getKeyIdent().index, so keyValue(0) shows what the button at (200, 200) of unit 0
    // wrote.
    static std::int32_t keyValue(std::int32_t index)
    {
        std::int32_t id = -1;
        DataBaseTable::instance()->findId(ZelString("MU_KEYS"), id);
        bool ok = false;
        return DataBaseAccess().getBool(DataBaseIdent(id, DataBaseIdent::kOwnUnitAtConstruction, index), ok) ? 1 : 0;
    }

    helviktest::Shell shell;
    helviktest::SimulatorModuleInfo moduleInfo;
    helviktest::Checks checks;
    helviktest::TestUnits units;
    helviktest::TestDisks disks;
};

TEST_F(OuPanelViewTest, TheKeyGroupsFollowTheMuType)
{
    MuTypeTable::instance().set(1, VoMuType, 0, false);
    OuPanelViewSDEType view(1, nullptr, 1, 0, 0, 640, 480, 0);
    EXPECT_TRUE(hasText(view, "Ou Panel 1"));
    // The left group's third row writes keys 31 and 32.
    ASSERT_NE(nullptr, buttonAt(view, 20, 360));
    // Unit 1's elements start at 52, so the sum 52 + 25 + 6 is element 83, which is index 31
    // within the unit.
    EXPECT_EQ(52 + 25 + 6, buttonAt(view, 20, 360)->getKeyIdent().index);
    EXPECT_EQ(52 + 25 + 7, buttonAt(view, 50, 360)->getKeyIdent().index);
    EXPECT_EQ(52 + 37, buttonAt(view, 500, 300)->getKeyIdent().index);
    EXPECT_EQ(52 + 34, buttonAt(view, 50, 400)->getKeyIdent().index);
    EXPECT_EQ(52 + 0, buttonAt(view, 200, 200)->getKeyIdent().index);
    EXPECT_EQ(52 + 16, buttonAt(view, 200, 400)->getKeyIdent().index);
    EXPECT_EQ(nullptr, buttonAt(view, 240, 240));  // an empty cell
    EXPECT_TRUE(hasText(view, "Tilt Alarm"));
    ASSERT_EQ(2u, childrenOf<CheckBox>(view).size());
    // The second check box has the last of the unit's 52 elements: 52 + 51 = 103.
    EXPECT_EQ(52 + 51, childrenOf<CheckBox>(view)[1]->getValueIdent().index);

    // Unit 0 has no offset, so the indices stand alone. The same place can write another key for
    // this type: (20, 360) gives 29 here but 31 within unit 1 above.
    MuTypeTable::instance().set(0, VoSafeMuType, 0, false);
    OuPanelViewSDEType t2(1, nullptr, 0, 0, 0, 640, 480, 0);
    EXPECT_EQ(25 + 4, buttonAt(t2, 20, 360)->getKeyIdent().index);
    EXPECT_EQ(33, buttonAt(t2, 500, 300)->getKeyIdent().index);
    EXPECT_EQ(40, buttonAt(t2, 530, 390)->getKeyIdent().index);
    EXPECT_EQ(41, buttonAt(t2, 50, 400)->getKeyIdent().index);
    EXPECT_FALSE(hasText(t2, "Tilt Alarm"));
    EXPECT_TRUE(childrenOf<CheckBox>(t2).empty());
    EXPECT_EQ(0u, checks.count());
}

TEST_F(OuPanelViewTest, KeysJogDialAndTwinSliderWriteTheirElements)
{
    MuTypeTable::instance().set(0, VoSdeMuType, 0, false);
    OuPanelViewSDEType view(1, nullptr, 0, 0, 0, 640, 480, 0);
    OuPanelButton* key = buttonAt(view, 200, 200);
    ASSERT_NE(nullptr, key);
    key->handleKeyDown(-2);
    EXPECT_EQ(1, keyValue(0));
    key->handleKeyUp(-2);
    EXPECT_EQ(0, keyValue(0));
    key->handleKeyDown(-23);
    key->focusOut();  // moving away releases an unlatched key
    EXPECT_EQ(0, keyValue(0));
    // The double click latches the key: neither the key-up nor the loss of focus that follows sets
    // the element back to 0.
    key->onMouseDoubleClick(0, 0);
    EXPECT_TRUE(key->isLatched());
    key->handleKeyUp(-2);
    key->focusOut();
    EXPECT_EQ(1, keyValue(0));

    std::vector<OuPanelJogDialEdit*> dials = childrenOf<OuPanelJogDialEdit>(view);
    ASSERT_EQ(1u, dials.size());
    std::int32_t jog = -1;
    DataBaseTable::instance()->findId(ZelString("MU_JOG_DIAL"), jog);
    const DataBaseIdent jogElement = DataBaseIdent::own(jog);
    bool ok = false;
    // The start value is read first, so the check holds whatever it is: two steps up and one down
    // leave it one higher.
    const std::int32_t before = DataBaseAccess().getLong(jogElement, ok);
    dials[0]->onWheelUp(0, 0);
    dials[0]->onWheelUp(0, 0);
    dials[0]->onWheelDown(0, 0);
    EXPECT_EQ(before + 1, DataBaseAccess().getLong(jogElement, ok));

    std::vector<OuTwinSliderEdit*> twins = childrenOf<OuTwinSliderEdit>(view);
    ASSERT_EQ(1u, twins.size());
    OuTwinSliderEdit& twin = *twins[0];
    EXPECT_EQ(290, twin.getSlider(0).getX());
    EXPECT_EQ(30, twin.getSlider(0).getY());
    EXPECT_EQ(311, twin.getSlider(1).getX());
    // Y grows downwards, so a press 39 above the centre is full deflection, 1.0, and 39 below it
    // is -1.0.
    twin.getSlider(0).onMouseDown(0, twin.getSlider(0).getCentreY() - 39);
    // The lock couples the sliders in its update, so each press is followed by one. While
    // unlocked, the update leaves the second slider at 0.
    twin.getLock().onUpdateRequest(0);
    EXPECT_NEAR(0.0, twin.getSlider(1).getAxis()->getDeflection(), 0.01);  // unlocked
    twin.getLock().handleKeyDown(-2);
    twin.getLock().onUpdateRequest(0);
    EXPECT_NEAR(1.0, twin.getSlider(1).getAxis()->getDeflection(), 0.01);
    // The coupling works both ways: the slider moved last leads, so the first now follows from 1.0
    // to -1.0.
    twin.getSlider(1).onMouseDown(0, twin.getSlider(1).getCentreY() + 39);
    twin.getLock().onUpdateRequest(0);
    EXPECT_NEAR(-1.0, twin.getSlider(0).getAxis()->getDeflection(), 0.01);
}

TEST_F(OuPanelViewTest, TheMenuTableShowsThePanelForMuTypesOneAndTwo)
{
    Nets::instance()->setNet(0, new Net(0));
    units.setUnits(UnitFamily::Mu, -1, {0, 1});
    MuTypeTable::instance().set(0, VoSdeMuType, 0, false);
    MuTypeTable::instance().set(1, VoSafeMuType, 0, false);
    GuiTable table;
    MenuHandler menus(nullptr, &table, false, DataBaseIdent(-1, -1, -1));
    for (long id : {6000L, 6001L}) {
        Menu* menu = menus.findMenu(id);
        ASSERT_NE(nullptr, menu) << id;
        // The view may stand at any index in the menu, so all controls are looked at.
        bool panel = false;
        for (int i = 0; i < menu->getControlCount(); ++i) {
            panel = panel || dynamic_cast<OuPanelViewSDEType*>(menu->getControl(i)) != nullptr;
        }
        EXPECT_TRUE(panel) << id;
    }
}

} // namespace
