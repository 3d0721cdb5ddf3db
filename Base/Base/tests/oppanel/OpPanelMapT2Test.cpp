// The base system's panel layouts over SYSCONF.TXT contents: panels and
// their activity, the key slots, the decoders disabled with their display,
// the boom application panel of the own boom, and the start-up's choice.
#include "Base/oppanel/OpPanelMapT2.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Base/BaseModuleInfo.h"
#include "Base/config/SystemConfiguration.h"
#include "Base/config/SystemConfigurations.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/IOpPanel.h"
#include "ZelGeneral/can/UnitStatusCollection.h"
#include "config/SystemConfigurationFixture.h"

namespace {

// A boom module (index 0, so boom 1) over the hardware module table.
class OpPanelMapT2Test : public SystemConfigurationFixture {
protected:
    // Reads the entry as it stands now, so after initialise() it shows what the map has disabled.
    // The index must be one of SystemConfiguration4; the T3 decoders are in presence(5).
    std::int32_t entry(std::int32_t index) { return system->presence(4).getItem(index).value; }
};

} // namespace

TEST_F(OpPanelMapT2Test, CentralPanelsAreActiveWithTheirDisplayAndBothDecoders)
{
    struct Case {
        const char* file;
        std::vector<std::int32_t> active;
    };
    // Panel p needs DISP_(p+1) and the decoders 2p+1 and 2p+2, all at 1. For panel 2 these are
    // DISP_3, CENTRAL_DECT2_5 and CENTRAL_DECT2_6, which the third case has while it lacks
    // everything for panel 1. The second case lacks one decoder, and in the fourth the display is
    // -1.
    const Case cases[] = {
        {"DISP_1 1\nDISP_2 1\nDISP_3 1\nCENTRAL_DECT2_1 1\nCENTRAL_DECT2_2 1\nCENTRAL_DECT2_3 1\n"
         "CENTRAL_DECT2_4 1\nCENTRAL_DECT2_5 1\nCENTRAL_DECT2_6 1\n",
         {0, 1, 2}},
        {"DISP_1 1\nCENTRAL_DECT2_1 1\n", {}},
        {"DISP_1 1\nDISP_3 1\nCENTRAL_DECT2_1 1\nCENTRAL_DECT2_2 1\nCENTRAL_DECT2_5 1\nCENTRAL_DECT2_6 1\n", {0, 2}},
        {"DISP_2 -1\nCENTRAL_DECT2_3 1\nCENTRAL_DECT2_4 1\n", {}},
    };
    for (const Case& c : cases) {
        load(c.file);
        // Lives for one pass only, so each layout is built from the contents just loaded.
        OpPanelMapT2 map(*system);
        map.initialise();
        IOpPanel panels(map);
        ZelList<std::int32_t> list;
        panels.panelsOfType(list, OpPanel::kDecT2Panel);
        EXPECT_EQ(c.active, listValues(list)) << c.file;
        EXPECT_EQ(OpPanel::kDecT2Panel, panels.panelTypeOf(1)) << "inactive panels are entered too";
    }
    // DISP_1 active with only DecT2 unit 0: its modules stay enabled.
    load("DISP_1 1\nCENTRAL_DECT2_1 1\n");
    OpPanelMapT2 map(*system);
    map.initialise();
    EXPECT_EQ(1, entry(SystemConfiguration4::CENTRAL_DECT2_1));
}

TEST_F(OpPanelMapT2Test, DecodersOfAnInactiveDisplayAreDisabledEvenWhenSettled)
{
    load("DISP_1 1\nDISP_2 0\nCENTRAL_DECT2_1 1\nCENTRAL_DECT2_2 1\nCENTRAL_DECT2_3 1\nCENTRAL_DECT2_4 1\n"
         "CENTRAL_DECT2_5 1\n");
    // Marks the configuration as settled after loading and before the map is built, since the map
    // must still be able to change entries at that point.
    Configuration::setConfigurationChecked();
    OpPanelMapT2 map(*system);
    map.initialise();
    EXPECT_EQ(1, entry(SystemConfiguration4::CENTRAL_DECT2_1));
    EXPECT_EQ(1, entry(SystemConfiguration4::CENTRAL_DECT2_1 + 1));
    // Entries +2 and +3 are the decoders of panel 1, whose display is 0, so their 1 turns into -1.
    // Entry +4 goes the same way because DISP_3 is not in the file at all.
    EXPECT_EQ(-1, entry(SystemConfiguration4::CENTRAL_DECT2_1 + 2));
    EXPECT_EQ(-1, entry(SystemConfiguration4::CENTRAL_DECT2_1 + 3));
    EXPECT_EQ(-1, entry(SystemConfiguration4::CENTRAL_DECT2_1 + 4)) << "panel 2 has no display";
    EXPECT_EQ(0, entry(SystemConfiguration4::CENTRAL_DECT2_1 + 5)) << "an entry of 0 stays 0";
}

TEST_F(OpPanelMapT2Test, KeyNumbersOfTheT2Panels)
{
    load("DISP_1 1\nCENTRAL_DECT2_1 1\nCENTRAL_DECT2_2 1\nBOOM1_DECT2_1 1\n");
    OpPanelMapT2 map(*system);
    map.initialise();
    IOpPanel panels(map);
    // Both start at a value no successful lookup here returns, so a lookup that left them alone
    // would be noticed.
    std::int32_t panel = -1;
    std::int32_t base = -1;
    ASSERT_TRUE(panels.findCentralKeyBase(161, panel, base));
    EXPECT_EQ(0, panel);
    EXPECT_EQ(1000, base);
    EXPECT_FALSE(panels.findCentralKeyBase(166, panel, base)) << "DecT2 units 6 and 7 have no panel";
    // The same DecT2 number can serve two panels: 160 is looked up here as the application panel 4
    // with base 6000, while the plain key 34 further down also leads to module 160.
    ASSERT_TRUE(panels.findAppKeyBase(160, panel, base));
    EXPECT_EQ(4, panel);
    EXPECT_EQ(6000, base);
    ZelList<std::int32_t> list;
    EXPECT_EQ(1, panels.appPanelsOfType(list, OpPanel::kDecT2Panel)) << "DecT2 unit 0 on the own boom";

    // moduleOfKey changes its argument: 1005 lies in the range from base 1000, so module 161 is
    // returned and the key becomes 5. It has to be set anew for the next call.
    std::int32_t key = 1005;
    EXPECT_EQ(161, panels.moduleOfKey(0, 0, key));
    EXPECT_EQ(5, key);
    key = 34;
    EXPECT_EQ(160, panels.moduleOfKey(0, 0, key));
    EXPECT_EQ(10, panels.panelModule(0));
}

TEST_F(OpPanelMapT2Test, TheT3LayoutHasOneDecoderAPanelAndNoAppPanel)
{
    load("DISP_1 1\nDISP_2 1\nCENTRAL_DECT3_1 1\nCENTRAL_DECT3_3 1\nBOOM1_DECT2_1 1\n");
    OpPanelMapT3 map(*system);
    map.initialise();
    IOpPanel panels(map);
    ZelList<std::int32_t> list;
    panels.panelsOfType(list, OpPanel::kDecT3Panel);
    EXPECT_EQ(std::vector<std::int32_t>{0}, listValues(list)) << "panel 1 lacks DecT3 unit 1; panel 2 its display";
    std::int32_t panel = -1;
    std::int32_t base = -1;
    // Finding a key base does not ask whether the panel is active: panel 2 has no display, yet its
    // decoder 192 is found. With one decoder a panel, the base is 0.
    ASSERT_TRUE(panels.findCentralKeyBase(192, panel, base));
    EXPECT_EQ(2, panel);
    EXPECT_EQ(0, base);
    EXPECT_FALSE(panels.findAppKeyBase(190, panel, base));
    // BOOM1_DECT2_1 is loaded, but this layout makes no use of it, and slot 4, the application
    // panel of the T2 layout, stays without a type.
    EXPECT_EQ(0, panels.appPanelsOfType(list, OpPanel::kDecT2Panel));
    EXPECT_EQ(-1, panels.panelTypeOf(4));
    // The rule of the T2 decoders holds here too: CENTRAL_DECT3_3 was 1 and is disabled because
    // DISP_3 is missing.
    EXPECT_EQ(-1, system->presence(5).getItem(SystemConfiguration5::CENTRAL_DECT3_1 + 2).value);
}

TEST_F(OpPanelMapT2Test, TheStartUpBuildsTheMapOfItsPanelType)
{
    load("DISP_1 1\nCENTRAL_DECT3_1 1\n");
    {
        std::unique_ptr<OpPanelMap> map = buildOpPanelMap(1, *system);
        ASSERT_NE(nullptr, map);
        EXPECT_TRUE(map->isInitialised());
        // An IOpPanel made without a map finds the one just built.
        EXPECT_EQ(OpPanel::kDecT3Panel, IOpPanel().panelTypeOf(0));
        EXPECT_EQ(nullptr, buildOpPanelMap(0, *system)) << "one map per program";
    }
    // Set up after the inner block has released the first map, so the failed check recorded is
    // that of the unknown type 2 and not of a second map.
    FailedChecks checks;
    EXPECT_EQ(nullptr, buildOpPanelMap(2, *system));
    EXPECT_TRUE(checks.contains("OpPanelMapT2(2)@"));
    // Neither the released map nor the refused build may leave one registered.
    EXPECT_FALSE(OpPanelMap::exists());
}
