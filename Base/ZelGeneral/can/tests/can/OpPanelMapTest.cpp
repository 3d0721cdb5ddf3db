// The operator-panel map: key slots ordered by first key, the decoder
// lookups, the set checks, and the dummy map of a program that built none.
#include "ZelGeneral/can/OpPanelMap.h"

#include <gtest/gtest.h>

#include <vector>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/IOpPanel.h"
#include "ZelGeneral/can/MuTypeTable.h"

namespace {

// One central panel 1 (own unit 11) whose slots are entered out of key
// order, and one application panel 5.
class TwoPanels : public OpPanelMap {
protected:
    void fill() override
    {
        reservePanels(0, 1);
        reservePanels(1, 1);
        OpPanel central;
        central.type = OpPanel::kDecT2Panel;
        central.enabled = 1;
        central.unit = 11;
        central.setSlot(0, 161, 64, 0);
        central.setSlot(2, 160, 0, 0);
        central.levers.addTail(OneOpPanelLever());
        addPanel(1, central);
        OpPanel app;
        app.type = OpPanel::kDecT2Panel;
        app.enabled = 1;
        app.setSlot(0, 170, 6000, 1);
        addPanel(5, app);
        ++fills;
    }

public:
    int fills = 0;
};

std::vector<std::int32_t> values(const ZelList<std::int32_t>& list)
{
    std::vector<std::int32_t> out;
    for (std::int32_t value : list) {
        out.push_back(value);
    }
    return out;
}

} // namespace

TEST(OpPanelMapTest, KeysFallOnTheSlotWithTheGreatestFirstKeyNotAboveThem)
{
    TwoPanels map;
    map.initialise();
    IOpPanel panels(map);
    struct Case {
        std::int32_t table, panel, key, unit, reduced;
    };
    const Case cases[] = {
        {0, 1, 70, 161, 6}, {0, 1, 64, 161, 0}, {0, 1, 63, 160, 63}, {0, 1, 0, 160, 0},
        {1, 5, 6034, 170, 34}, {1, 5, 5999, -1, 5999}, {0, 2, 10, -1, 10}, {1, 1, 10, -1, 10},
    };
    for (const Case& c : cases) {
        std::int32_t key = c.key;
        EXPECT_EQ(c.unit, panels.moduleOfKey(c.table, c.panel, key)) << c.key;
        EXPECT_EQ(c.reduced, key) << c.key;
        EXPECT_EQ(c.unit, panels.moduleAt(c.table, c.panel, c.key)) << c.key;
    }

    std::int32_t panel = -1;
    std::int32_t base = -1;
    ASSERT_TRUE(panels.findCentralKeyBase(161, panel, base));
    EXPECT_EQ(1, panel);
    EXPECT_EQ(64, base);
    EXPECT_FALSE(panels.findAppKeyBase(161, panel, base));
    ASSERT_TRUE(panels.findAppKeyBase(170, panel, base));
    EXPECT_EQ(5, panel);
    EXPECT_EQ(6000, base);

    ZelList<std::int32_t> list;
    EXPECT_TRUE(panels.modulesOf(0, 1, list));
    EXPECT_EQ((std::vector<std::int32_t>{161, 160}), values(list)) << "slot order";
    EXPECT_FALSE(panels.modulesOf(1, 1, list));
    EXPECT_EQ(1, panels.panelsOfType(list, OpPanel::kDecT2Panel));
    EXPECT_EQ(std::vector<std::int32_t>{1}, values(list));
    EXPECT_EQ(1, panels.appPanelsOfType(list, OpPanel::kDecT2Panel));
    EXPECT_EQ(std::vector<std::int32_t>{5}, values(list));
    EXPECT_EQ(0, panels.panelsOfType(list, OpPanel::kDecT3Panel));

    EXPECT_EQ(11, panels.panelModule(1));
    EXPECT_EQ(-1, panels.panelModule(5)) << "set 0 only";
    EXPECT_EQ(OpPanel::kDecT2Panel, panels.panelTypeOf(5));
    EXPECT_EQ(-1, panels.panelTypeOf(3));
    EXPECT_EQ(160, panels.moduleOfSlot(0, 1, 2));
    EXPECT_EQ(-1, panels.moduleOfSlot(0, 1, 1));
    EXPECT_EQ(-2, panels.moduleOfSlot(0, 3, 0));
    ZelList<OneOpPanelLever> levers;
    EXPECT_TRUE(panels.leversOf(0, 1, levers));
    EXPECT_EQ(1, levers.count());
    EXPECT_FALSE(panels.leversOf(1, 5, levers));
}

TEST(OpPanelMapTest, SetsAndSecondBuildsAreFailedChecks)
{
    TwoPanels map;
    FailedChecks checks;
    map.initialise();
    map.initialise();
    EXPECT_EQ(1, map.fills);
    EXPECT_TRUE(checks.contains("OpPanelMap@73"));

    IOpPanel panels(map);
    EXPECT_EQ(1, panels.tableOf(5));
    EXPECT_EQ(0, panels.tableOf(3));
    EXPECT_EQ(0, panels.tableOf(8));
    EXPECT_TRUE(checks.contains("IOpPanel(8)@74"));
    std::int32_t key = 3;
    EXPECT_EQ(-1, panels.moduleOfKey(2, 1, key));
    EXPECT_TRUE(checks.contains("OpPanelMap(2)@225"));
    ZelList<std::int32_t> list;
    EXPECT_FALSE(panels.modulesOf(2, 1, list));
    EXPECT_TRUE(checks.contains("OpPanelMap(2)@302"));

    TwoPanels second;
    EXPECT_TRUE(checks.contains("OpPanelMap@59"));
    EXPECT_EQ(&map, &OpPanelMap::instance()) << "the first map stays";
}

TEST(OpPanelMapTest, WithoutAMapQueriesGetTheDummyAndNotFound)
{
    ASSERT_FALSE(OpPanelMap::exists());
    FailedChecks checks;
    IOpPanel panels;
    EXPECT_TRUE(checks.contains("OpPanelMap@40"));
    std::int32_t panel = -1;
    std::int32_t base = -1;
    EXPECT_FALSE(panels.findCentralKeyBase(160, panel, base));
    EXPECT_EQ(-1, panels.panelTypeOf(0));
    OpPanelMap& dummy = OpPanelMap::instance();
    dummy.initialise();
    EXPECT_TRUE(checks.contains("OpPanelMap@30"));
    EXPECT_FALSE(OpPanelMap::exists()) << "the dummy is never the program's map";
}

TEST(OpPanelMapTest, LeverModuleTypesDefaultToVoMu)
{
    FailedChecks checks;
    EXPECT_EQ(VoMuType, MuTypeTable::instance().getMuType(1));
    EXPECT_EQ(VoMuType, MuTypeTable::instance().getMuType(2));
    EXPECT_TRUE(checks.contains("ZelVector(2)@213"));
}
