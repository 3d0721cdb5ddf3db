// The modules menu's controls mirroring a module's NMT state and bus
// connection (changes from other threads shown at the next update tick,
// choices of the user reaching the module), and the console menu's view of
// the program's output.
#include "HelvikBase/ModulesMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "GfxTest/HeadlessLayer.h"
#include "Gui/ConsoleCommandEdit.h"
#include "Gui/GuiToolkit.h"
#include "HelvikBase/ConsoleLines.h"
#include "HelvikBase/HelvikPerformanceConsoleMenu.h"
#include "HelvikModuleInfoFixture.h"
#include "HelvikTestSupport.h"
#include "Hw/PrintList.h"
#include "TestDataBase.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/can/CanOpenCodes.h"

namespace {

class StandardModule : public BasePeripherialModule {
public:
    StandardModule() { allowStandardStates(); }
};

// The operator's level, which every control of the menus needs.
class OperatorLevel : public IAccessLevelSource {
public:
    int getAccessLevel() const override { return 1; }
};

std::string menuUtf8(const ZelStringUC& text)
{
    ZelString out;
    text.toUtf8(out);
    return out.c_str();
}

class ModulesMenuTest : public ::testing::Test {
protected:
    ModulesMenuTest()
    {
        ModuleInfoProvider::instance()->setModuleInfo(&moduleInfo.info);
        gfxtest::startHeadlessLayer("helvik_tests");
        helviktest::startDataBase();
        setAccessLevelSource(&level);
    }
    ~ModulesMenuTest() override
    {
        setAccessLevelSource(nullptr);
        ModuleInfoProvider::instance()->setModuleInfo(nullptr);
    }

    OperatorLevel level;
    helviktest::Shell shell;
    helviktest::SimulatorModuleInfo moduleInfo;
    StandardModule module;
};

TEST_F(ModulesMenuTest, TheStateComboOffersTheAllowedStatesAndSetsTheChosenOne)
{
    ModuleStatusComboEdit combo(1, nullptr, &module, 0, 0, 120, 22);
    combo.prepare();
    combo.onActivate();
    std::vector<std::string> texts;
    for (ComboEditItem item : combo.getVisibleItems()) {
        texts.push_back(menuUtf8(item.fetchText()));
    }
    EXPECT_EQ((std::vector<std::string>{"Operational", "Stopped", "Bootup", "Pre operational", "Pre boot"}), texts);
    combo.onUpdateRequest(-1);
    EXPECT_EQ(0, combo.getIndex());

    combo.handleKeyDown(-2);  // open the list
    combo.handleKeyDown(-5);  // to "Stopped"
    combo.handleKeyDown(-2);  // choose it
    EXPECT_EQ(canopen::kStoppedState, module.getState());

    std::thread elsewhere([this] { module.setState(canopen::kPreOperationalState); });
    elsewhere.join();
    EXPECT_EQ(1, combo.getIndex());
    combo.onUpdateRequest(-1);
    EXPECT_EQ(3, combo.getIndex());
}

TEST_F(ModulesMenuTest, StateNamesAndAnUnknownState)
{
    EXPECT_STREQ("Bootup", ModuleStatusComboEdit::stateName(0));
    EXPECT_STREQ("Pre boot", ModuleStatusComboEdit::stateName(255));
    helviktest::Checks checks;
    EXPECT_STREQ("Unknown state", ModuleStatusComboEdit::stateName(3));
    EXPECT_EQ(1u, checks.texts().size());
    ModuleStatusComboEdit none(1, nullptr, nullptr, 0, 0, 120, 22);
    EXPECT_TRUE(checks.contains("ModulesMenu(module)@"));
    none.onControlEvent(&none);
}

TEST_F(ModulesMenuTest, TheBoxConnectsAndDisconnectsAndFollowsTheModule)
{
    ModuleBusOffCheckBox box(1, nullptr, &module, 0, 0, 25);
    EXPECT_TRUE(box.isChecked());
    box.handleKeyDown(-2);
    EXPECT_FALSE(module.isConnected());
    EXPECT_FALSE(box.isChecked());
    box.handleKeyDown(-2);
    EXPECT_TRUE(module.isConnected());

    std::thread console([this] { module.disconnect(); });
    console.join();
    EXPECT_TRUE(box.isChecked());
    box.onUpdateRequest(-1);
    EXPECT_FALSE(box.isChecked());
    box.onUpdateRequest(-1);
    EXPECT_FALSE(box.isChecked());
}

TEST_F(ModulesMenuTest, WithoutNetsTheMenuHoldsOnlyItsHeads)
{
    ModulesMenu menu(nullptr);
    EXPECT_EQ(ModulesMenu::kMenuId, menu.getId());
    EXPECT_EQ(4, menu.getControlCount());
}

TEST_F(ModulesMenuTest, TheConsoleMenuShowsTheProgramsOutput)
{
    HelvikPerformanceConsoleMenu menu(nullptr, 5000);
    EXPECT_EQ(5000, menu.getId());
    EXPECT_EQ(4, menu.getControlCount());
    // Opened, it takes keys in its command edit, not in the view above.
    menu.activate(true);
    EXPECT_NE(nullptr, dynamic_cast<ConsoleCommandEdit*>(menu.getFocusedControl()));
    ConsoleLines* lines = ConsoleLines::registerLocal();
    PrintList::instance()->printLine("System started");
    ZelString newest;
    lines->newestLine(newest);
    EXPECT_STREQ("System started", newest.c_str());
    lines->hold();
    PrintList::instance()->printLine("later");
    lines->newestLine(newest);
    EXPECT_STREQ("System started", newest.c_str());
    lines->release();
    std::vector<ZelString> copied;
    lines->copyLines(0, 2, copied);
    ASSERT_EQ(2u, copied.size());
    EXPECT_STREQ("later", copied[0].c_str());
    EXPECT_STREQ("System started", copied[1].c_str());
}

} // namespace
