// The operator panels built from an operator-panel map: the LED and feed
// outputs of each decoder, the lever signals with their axes, sliders,
// locks and buttons, the group headers and the nets of the two sets.
#include "HelvikBase/oppanel/OpSimPanelBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Base/oppanel/BaseIoIdFactory.h"
#include "Gui/GuiBitmapIds.h"
#include "HelvikBase/IoType.h"
#include "HelvikBase/oppanel/OpSim.h"
#include "HelvikModuleInfoFixture.h"
#include "HelvikTestSupport.h"
#include "TestDataBase.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/ModuleInfo.h"
#include "oppanel/PanelTestSupport.h"

namespace {

// Axis a reads channel base + a, its second signal channel base + 10 + a.
OneOpPanelLever lever(const char* name, std::int32_t decoder, std::vector<std::int32_t> kinds, bool lock,
                      std::int32_t base)
{
    OneOpPanelLever l;
    l.name = name;
    l.first = decoder;
    l.third = lock ? 1 : 0;
    l.fourth = 100;
    l.fifth = 200;
    for (std::size_t a = 0; a < kinds.size(); ++a) {
        l.axes[static_cast<long>(a)].number = kinds[a];
        l.axes[static_cast<long>(a)].first = base + static_cast<std::int32_t>(a);
        l.axes[static_cast<long>(a)].second = base + 10 + static_cast<std::int32_t>(a);
    }
    return l;
}

// Panel 0: DecT2 units 160 and 161 with two levers each; panel 1: a DecT3
// unit; panel 2: an MU panel; panel 4 (the second set): DecT2 unit 160.
class BuilderMap : public OpPanelMap {
protected:
    void fill() override
    {
        reservePanels(0, 3);
        reservePanels(1, 1);
        OpPanel t2 = enabledPanel(OpPanel::kDecT2Panel, 160, 0, 0);
        t2.setSlot(1, 161, 1000, 0);
        t2.levers.addTail(lever("Drill", 1, {0, 3, -1}, false, 50));
        OneOpPanelLever jog = lever("Jog", 1, {1, 2}, true, 70);
        jog.buttons.setSize(2);
        jog.buttons[0].number = 40;
        jog.buttons[1].number = 41;
        t2.levers.addTail(jog);
        t2.levers.addTail(lever("Pair", 0, {3, 3}, true, 50));
        t2.levers.addTail(lever("Other", 0, {-1, 3, 3}, true, 70));
        addPanel(0, t2);
        addPanel(1, enabledPanel(OpPanel::kDecT3Panel, 190, 0, 2));
        addPanel(2, enabledPanel(OpPanel::kMuPanel, 90, 0, 1));
        addPanel(4, enabledPanel(OpPanel::kDecT2Panel, 160, 6000, 0));
    }

    // An enabled panel of the type with its first unit in slot 0.
    static OpPanel enabledPanel(std::int32_t type, std::int32_t unit, std::int32_t firstKey,
                                OpPanelKeyMatrixType matrixType)
    {
        OpPanel panel;
        panel.type = type;
        panel.enabled = 1;
        panel.setSlot(0, unit, firstKey, matrixType);
        return panel;
    }
};

class OpSimPanelBuilderTest : public ::testing::Test {
protected:
    OpSimPanelBuilderTest()
    {
        units.setUnits(UnitFamily::DecT2, -1, {0, 1});
        units.setUnits(UnitFamily::DecT3, -1, {0});
        units.setUnits(UnitFamily::DecT2, 0, {0});
        units.setActiveBooms({0});
        helviktest::panelNet(0);
        helviktest::panelNet(1);
        map.initialise();
    }

    // The signal names of the net's outputs, digital first, or of its
    // inputs, analog first.
    static std::vector<std::string> names(std::int32_t slot, bool outputs)
    {
        std::vector<std::string> result;
        Net& net = helviktest::panelNet(slot);
        if (outputs) {
            appendNames(result, net.getOutputs(), &Outputs::getAllDigitalOutputs);
            appendNames(result, net.getOutputs(), &Outputs::getAllAnalogOutputs);
        } else {
            appendNames(result, net.getInputs(), &Inputs::getAllAnalogInputs);
            appendNames(result, net.getInputs(), &Inputs::getAllDigitalInputs);
        }
        return result;
    }
    template <class Table, class Item>
    static void appendNames(std::vector<std::string>& names, const Table& table,
                            bool (Table::*list)(ZelList<Item*>&) const)
    {
        ZelList<Item*> items;
        (table.*list)(items);
        for (Item* item : items) {
            names.push_back(item->getSignalName().c_str());
        }
    }

    helviktest::Shell shell;
    helviktest::SimulatorModuleInfo moduleInfo;
    helviktest::Checks checks;
    helviktest::TestUnits units;
    BuilderMap map;
};

TEST_F(OpSimPanelBuilderTest, BuildsTheDecodersOutputsAndTheLeversOfEachUnit)
{
    OpSimPanelBuilderFactory factory;
    IOpPanelBuilder* builder = factory.getBuilder();
    EXPECT_EQ(builder, factory.getBuilder());
    builder->build();
    helviktest::startDataBase();

    const std::vector<std::string> outputs = names(0, true);
    // Two DecT2 units with 25 LEDs and a feed each, one DecT3 with 56 and four.
    EXPECT_EQ(2u * 26 + 56 + 4, outputs.size());
    SimulatedDigOutItem* led = nullptr;
    ASSERT_TRUE(helviktest::panelNet(0).getOutputs().findDigitalOutputAt(161, 91, led));
    EXPECT_STREQ("LED 25", led->getSignalName().c_str());
    EXPECT_EQ(VoDecT2DigitalOut, led->getIoType());
    ASSERT_TRUE(helviktest::panelNet(0).getOutputs().findDigitalOutputAt(190, 279, led));
    EXPECT_STREQ("LED 56", led->getSignalName().c_str());
    ASSERT_TRUE(helviktest::panelNet(0).getOutputs().findDigitalOutputAt(190, 281, led));
    EXPECT_STREQ("LED_FEED_2", led->getSignalName().c_str());
    EXPECT_STREQ("LED46 - 56 on Dec3_1", led->getModuleText().c_str());

    const ZelList<ZelString> groups = Nets::instance()->getModuleNames();
    std::vector<std::string> headers;
    for (const ZelString& group : groups) {
        headers.push_back(group.c_str());
    }
    const std::vector<std::string> expected = {
        "Levers onDec2_1", "LED1 - 15 on Dec2_1", "LED16 - 25 on Dec2_1", "LED feed on Dec2_1",
        "Levers onDec2_2", "LED1 - 15 on Dec2_2", "LED16 - 25 on Dec2_2", "LED feed on Dec2_2",
        "Levers onDec3_1", "LED1 - 15 on Dec3_1", "LED16 - 30 on Dec3_1", "LED31 - 45 on Dec3_1",
        "LED46 - 56 on Dec3_1", "LED feed on Dec3_1", "Levers onMu1", "Levers onDec2_1",
        "LED1 - 15 on Dec2_1", "LED16 - 25 on Dec2_1", "LED feed on Dec2_1"};
    EXPECT_EQ(expected, headers);

    // Slot Z of "Drill" and slot X of "Other" take an id and add nothing.
    std::vector<std::string> inputs = names(0, false);
    std::sort(inputs.begin(), inputs.end());
    EXPECT_EQ((std::vector<std::string>{"B0", "B1", "OP0_Drill_X_SIG", "OP0_Drill_Y_NEG", "OP0_Drill_Y_SIG",
                                        "OP0_Jog_X_MP", "OP0_Jog_X_SIG", "OP0_Jog_Y_NEG", "OP0_Jog_Y_SIG",
                                        "OP0_Other_Y_NEG", "OP0_Other_Y_SIG", "OP0_Other_Z_NEG", "OP0_Other_Z_SIG",
                                        "OP0_Pair_X_NEG", "OP0_Pair_X_SIG", "OP0_Pair_Y_NEG", "OP0_Pair_Y_SIG"}),
              inputs);
    SimulatedAinItem* drillX = nullptr;
    ASSERT_TRUE(helviktest::panelNet(0).getInputs().findAnalogInputAt(161, 50, drillX));
    EXPECT_EQ(VoDecT2LeverAxis, drillX->getIoType());
    // After unit 160's 26 LED ids, its two levers' 5 each and unit 161's 26.
    EXPECT_EQ(-3 - 26 - 5 - 5 - 26, drillX->getSignalNumber());

    SimulatedOpPanel* panel = nullptr;
    ASSERT_TRUE(OpSim::instance()->getPanel(0, panel));
    // Levers with sliders only are no levers of the panel: placing them is
    // a failed check with their name.
    ASSERT_EQ(2, panel->getLeverCount());
    EXPECT_TRUE(checks.contains("SimulatedOpPanel.cpp(Pair)"));
    EXPECT_TRUE(checks.contains("SimulatedOpPanel.cpp(Other)"));
    EXPECT_EQ(2u, checks.count());
    OpPanelLever* drill = nullptr;
    ASSERT_TRUE(panel->getLever(0, drill));
    EXPECT_STREQ("Drill", drill->getName().c_str());
    EXPECT_NE(nullptr, drill->getAxis(0));
    EXPECT_EQ(nullptr, drill->getAxis(1));
    EXPECT_EQ(100, drill->getLeft());
    EXPECT_EQ(200, drill->getTop());
    std::vector<std::string> sliders;
    for (OpPanelSlider* slider : panel->getSliders()) {
        sliders.push_back(std::string(slider->getName().c_str()) + "@" + std::to_string(slider->getLeft()) + "," +
                          std::to_string(slider->getTop()));
    }
    EXPECT_EQ((std::vector<std::string>{"Pair@100,200", "Pair@160,200", "Other@160,200", "Other@220,200",
                                        "Drill@160,200"}),
              sliders);
    // "Pair" is locked; "Other" has two results but none in slot X, and
    // "Jog" locks two lever axes, which are no sliders.
    ASSERT_EQ(1, panel->getSliderLocks().count());
    EXPECT_STREQ("Pair", (*panel->getSliderLocks().begin())->first->getName().c_str());
    OpPanelLever* jog = nullptr;
    ASSERT_TRUE(panel->getLever(1, jog));
    ASSERT_NE(nullptr, jog->getButton(1));
    EXPECT_EQ(BMP_OPSIM_LEVER_BUTTON, jog->getButton(1)->getBitmapId());
    SimulatedDiginItem* button = nullptr;
    ASSERT_TRUE(helviktest::panelNet(0).getInputs().findDigitalInputAt(161, 41, button));
    EXPECT_STREQ("B1", button->getSignalName().c_str());
    EXPECT_FALSE(OpSim::instance()->getPanel(1, panel));  // no lever on the DecT3

    // The second set's panel has its signals on net 1.
    EXPECT_EQ(26u, names(1, true).size());
}

TEST_F(OpSimPanelBuilderTest, AMissingPartIsReportedByName)
{
    OpSimPanelBuilder builder(nullptr, nullptr, nullptr);
    builder.build();
    EXPECT_TRUE(checks.contains("OpSimPanelBuilder.cpp(pOpPanelMap)"));
    EXPECT_TRUE(checks.contains("OpSimPanelBuilder.cpp(pBaseIoIdFactory)"));
    EXPECT_TRUE(checks.contains("OpSimPanelBuilder.cpp(pSystem)"));
    EXPECT_EQ(0, Nets::instance()->getModuleNames().count());
}

TEST_F(OpSimPanelBuilderTest, IdsRunDownFromMinusThreeToMinusTwoThousand)
{
    BaseIoIdFactory& ids = *BaseIoIdFactory::instance();
    EXPECT_EQ(-3, ids.nextId());
    for (std::int32_t id = -4; id > BaseIoIdFactory::kLastId; --id) {
        ids.nextId();
    }
    EXPECT_EQ(BaseIoIdFactory::kLastId, ids.nextId());
    EXPECT_THROW(ids.nextId(), zel::assert::AssertTrueFailure);
}

} // namespace
