// The rig's simulated I/O table entered into nets of the simulator core for
// sets of machine options and booms.
#include "HelvikRig/RigIoTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "HelvikBase/Net.h"
#include "HelvikBase/Nets.h"
#include "HelvikBase/SimConf.h"
#include "HelvikModuleInfoFixture.h"
#include "HelvikRig/RBOpSimSetup.h"
#include "HelvikTestSupport.h"
#include "HelvikBase/oppanel/OpSim.h"
#include "oppanel/PanelTestSupport.h"
#include "TestDataBase.h"
#include "KMConfiguration/KMConf.h"
#include "config/ConfigTestSupport.h"

namespace {

struct RigCounts {
    int analogIn;
    int digitalIn;
    int analogOut;
    int digitalOut;
    bool operator==(const RigCounts& o) const
    {
        return analogIn == o.analogIn && digitalIn == o.digitalIn && analogOut == o.analogOut &&
               digitalOut == o.digitalOut;
    }
};

std::ostream& operator<<(std::ostream& out, const RigCounts& c)
{
    return out << "{" << c.analogIn << ", " << c.digitalIn << ", " << c.analogOut << ", " << c.digitalOut << "}";
}

// Nets made here stay reachable to the end of the program, as in Helvik.
std::vector<Net*>& rigTestNets()
{
    static std::vector<Net*> nets;
    return nets;
}

class RigIoTableTest : public ConfigurationFixture {
protected:
    RigIoTableTest()
    {
        units.setUnits(UnitFamily::IoT2, -1, {0, 2, 3});
        units.setUnits(UnitFamily::DecT2, -1, {0, 1, 2, 3});
        for (std::int32_t boom : {0, 1}) {
            units.setUnits(UnitFamily::IoT2, boom, {0, 1, 2, 3, 4});
            units.setUnits(UnitFamily::Resolver, boom, {0});
        }
        SimConf& sim = *SimConf::instance();
        sim.setMachineType(BitMask128(1));
        sim.setBoomOptions(BitMask128(0x1AFF00), 0);
        sim.setBoomOptions(BitMask128(0x1AFF00), 1);
    }

    // Fresh nets 0 to 2 and a machine configuration of the options, then the
    // table.
    void build(const std::string& options, int booms)
    {
        if (!panelMap) {
            panelMap = std::make_unique<helviktest::TwoPanelMap>();
            panelMap->initialise();
        }
        std::vector<HwUnitNo> active;
        for (int b = 0; b < booms; ++b) {
            active.push_back(b);
        }
        units.setActiveBooms(active);
        for (std::int32_t slot : {0, 1, 2}) {
            Net* net = new Net(static_cast<std::uint16_t>(slot));
            rigTestNets().push_back(net);
            Nets::instance()->setNet(slot, net);
        }
        conf.reset();
        Configuration::resetStartup();
        writeFile(options);
        conf = std::make_unique<kalder::KMConf>();
        Configuration::loadConfigurations();
        createRigIoTable(*conf);
    }

    static Net& net(std::int32_t slot)
    {
        Net* n = nullptr;
        EXPECT_TRUE(Nets::instance()->getNet(slot, n));
        return *n;
    }

    static RigCounts countsOn(std::int32_t slot)
    {
        ZelList<SimulatedAinItem*> ain;
        ZelList<SimulatedDiginItem*> din;
        ZelList<SimulatedAoutItem*> aout;
        ZelList<SimulatedDigOutItem*> dout;
        Net& n = net(slot);
        n.getInputs().getAllAnalogInputs(ain);
        n.getInputs().getAllDigitalInputs(din);
        n.getOutputs().getAllAnalogOutputs(aout);
        n.getOutputs().getAllDigitalOutputs(dout);
        return {static_cast<int>(ain.count()), static_cast<int>(din.count()), static_cast<int>(aout.count()),
                static_cast<int>(dout.count())};
    }

    helviktest::Shell shell;
    helviktest::SimulatorModuleInfo moduleInfo;
    helviktest::TestUnits units;
    std::unique_ptr<kalder::KMConf> conf;
    // Two DecT2 panels unless a test installs another map first.
    std::unique_ptr<OpPanelMap> panelMap;
};

std::vector<std::string> leverNames(std::int32_t number)
{
    SimulatedOpPanel* panel = nullptr;
    EXPECT_TRUE(OpSim::instance()->getPanel(number, panel));
    std::vector<std::string> names;
    for (std::int32_t slot = 0; panel != nullptr && slot < panel->getLeverCount(); ++slot) {
        OpPanelLever* lever = nullptr;
        panel->getLever(slot, lever);
        names.push_back(lever->getName().c_str());
        for (std::int32_t axis = 0; axis < OpPanelLever::kAxes; ++axis) {
            EXPECT_NE(nullptr, lever->getAxis(axis)) << names.back() << " " << axis;
        }
    }
    return names;
}

OpPanelLever& leverOf(std::int32_t number, std::int32_t slot)
{
    SimulatedOpPanel* panel = nullptr;
    OpPanelLever* lever = nullptr;
    EXPECT_TRUE(OpSim::instance()->getPanel(number, panel) && panel->getLever(slot, lever));
    return *lever;
}

std::string rigOptions(int engine, int air, int plunge, int lube)
{
    std::ostringstream out;
    out << "DIESEL_ENGINE_TYPE " << engine << "\nUSE_AIR_COMPRESSOR " << air << "\nUSE_PIPELOADER_PLUNGE_MECHANISM "
        << plunge << "\nUSE_LUBE_SYSTEM " << lube << "\n";
    return out.str();
}

TEST_F(RigIoTableTest, OptionSetsGiveTheItemsPerNetAndKind)
{
    const RigCounts none{0, 0, 0, 0};
    struct Case {
        std::string options;
        int booms;
        RigCounts central;
        RigCounts boom1;
        RigCounts boom2;
    };
    const Case cases[] = {
        {rigOptions(0, 0, 0, 0), 1, {31, 38, 8, 116}, {24, 16, 17, 29}, none},
        {rigOptions(1, 1, 1, 1), 1, {31, 39, 8, 118}, {26, 19, 17, 33}, none},
        {rigOptions(2, 0, 0, 1), 1, {31, 39, 8, 116}, {24, 17, 17, 29}, none},
        {rigOptions(2, 1, 1, 0), 2, {31, 40, 8, 118}, {26, 18, 17, 33}, {26, 18, 17, 33}},
        {rigOptions(0, 0, 0, 0), 0, {31, 38, 8, 116}, none, none},
    };
    helviktest::Checks checks;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options + std::to_string(c.booms) + " booms");
        build(c.options, c.booms);
        EXPECT_EQ(std::vector<std::string>{}, checks.texts());
        EXPECT_EQ(c.central, countsOn(0));
        EXPECT_EQ(c.boom1, countsOn(1));
        EXPECT_EQ(c.boom2, countsOn(2));
    }
}

TEST_F(RigIoTableTest, RowsAreFoundBySignalIdWithTheirNameTagAndChannel)
{
    build(rigOptions(0, 0, 0, 0), 2);
    SimulatedDiginItem* din = nullptr;
    ASSERT_TRUE(net(0).getInputs().findDigitalInput(205, din));
    EXPECT_STREQ("EMERGENCY_STOP", din->getSignalName().c_str());
    EXPECT_STREQ("S133", din->getTag().c_str());
    EXPECT_EQ(118, din->getConnectorCode());
    EXPECT_STREQ("D510 Digital input", din->getModuleText().c_str());
    EXPECT_FALSE(net(1).getInputs().findDigitalInput(205, din));

    for (std::int32_t slot : {1, 2}) {
        SimulatedDigOutItem* dout = nullptr;
        ASSERT_TRUE(net(slot).getOutputs().findDigitalOutputBySignalNumber(231, dout)) << slot;
        EXPECT_STREQ("PIPELOADER_CLAMP_OPEN", dout->getSignalName().c_str());
        EXPECT_STREQ("D101 Digital output", dout->getModuleText().c_str());
        EXPECT_EQ(116, dout->getConnectorCode());
        SimulatedAoutItem* aout = nullptr;
        ASSERT_TRUE(net(slot).getOutputs().findAnalogOutputBySignalNumber(1158, aout)) << slot;
        EXPECT_STREQ("DERRICK_TILT", aout->getSignalName().c_str());
        EXPECT_STREQ("Y416", aout->getTag().c_str());
        EXPECT_EQ(129, aout->getConnectorCode());
        EXPECT_EQ(VoIoT2PWMDouble, aout->getIoType());
    }
    for (std::int32_t slot : {1, 2}) {
        SimulatedAinItem* ain = nullptr;
        ASSERT_TRUE(net(slot).getInputs().findAnalogInput(1400, ain)) << slot;
        EXPECT_STREQ("DERRICK_INCLINATION_X", ain->getSignalName().c_str());
        EXPECT_EQ(31, ain->getConnectorCode());
        EXPECT_EQ(VoReResolver, ain->getIoType());
        EXPECT_FALSE(net(0).getInputs().findAnalogInput(1400, ain));
    }
    SimulatedAinItem* rotation = nullptr;
    ASSERT_TRUE(net(0).getInputs().findAnalogInput(208, rotation));
    EXPECT_STREQ("ROTATION_PRESSURE_FWD", rotation->getSignalName().c_str());
    EXPECT_EQ(VoIoT2AnalogIn12Bit, rotation->getIoType());
    SimulatedDiginItem* mp = nullptr;
    ASSERT_TRUE(net(0).getInputs().findDigitalInput(617, mp));
    EXPECT_STREQ("OP2_LEV_JOG_Y_MP", mp->getSignalName().c_str());
    EXPECT_STREQ("B---", mp->getTag().c_str());
    EXPECT_STREQ("OP Right led", mp->getModuleText().c_str());
    EXPECT_EQ(VoDecT2DigitalIn, mp->getIoType());
    SimulatedDigOutItem* lamp = nullptr;
    ASSERT_TRUE(net(0).getOutputs().findDigitalOutputBySignalNumber(450, lamp));
    EXPECT_STREQ("OP_LEFT_LEDFEED", lamp->getSignalName().c_str());
    EXPECT_EQ(66, lamp->getConnectorCode());
}

TEST_F(RigIoTableTest, TheOptionsMoveThePipeloaderAndLubeSignals)
{
    struct Case {
        int plunge;
        int lube;
        const char* clampGroup;
        std::int32_t clampChannel;
        bool plungeRows;
        const char* lubeName;
    };
    const Case cases[] = {{0, 0, "D101 Digital output", 116, false, "LUBE_OIL_FLOW"},
                          {1, 1, "D103 Digital output", 106, true, "LUBE_OIL_PRESSURE"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plunge);
        build(rigOptions(0, 0, c.plunge, c.lube), 1);
        SimulatedDigOutItem* clamp = nullptr;
        ASSERT_TRUE(net(1).getOutputs().findDigitalOutputBySignalNumber(231, clamp));
        EXPECT_STREQ(c.clampGroup, clamp->getModuleText().c_str());
        EXPECT_EQ(c.clampChannel, clamp->getConnectorCode());
        SimulatedDiginItem* radio = nullptr;
        EXPECT_EQ(c.plungeRows, net(1).getInputs().findDigitalInput(1213, radio));
        EXPECT_EQ(!c.plungeRows, net(1).getInputs().findDigitalInput(1217, radio));
        SimulatedDigOutItem* plunge = nullptr;
        EXPECT_EQ(c.plungeRows, net(1).getOutputs().findDigitalOutputBySignalNumber(1352, plunge));
        ZelList<SimulatedAinItem*> lube;
        ASSERT_TRUE(net(1).getInputs().getAnalogInputsOfModule(ZelString("D103 input"), lube));
        bool found = false;
        for (SimulatedAinItem* item : lube) {
            if (item->getSignalName() == ZelString(c.lubeName)) {
                found = true;
                EXPECT_STREQ("B140", item->getTag().c_str());
            }
        }
        EXPECT_TRUE(found) << c.lubeName;
    }
}

// The water pump's pressure current has one item, the valve of the
// machine's water system type, as App drives only that one.
TEST_F(RigIoTableTest, TheWaterSystemTypeGivesTheWaterPumpPressureItem)
{
    const struct {
        int waterSystem;
        std::vector<std::string> tags;
    } cases[] = {{0, {"Y181"}}, {1, {"Y162:2"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE("water system " + std::to_string(c.waterSystem));
        build(rigOptions(0, 0, 0, 0) + "USE_WATER_SYSTEM " + std::to_string(c.waterSystem) + "\n", 1);
        ZelList<SimulatedAoutItem*> outputs;
        ASSERT_TRUE(net(0).getOutputs().getAnalogOutputsOfModule(ZelString("D510 Output"), outputs));
        std::vector<std::string> tags;
        for (SimulatedAoutItem* item : outputs) {
            if (item->getSignalNumber() == 1011) {
                EXPECT_STREQ("WATER_PUMP_PRES_CURR", item->getSignalName().c_str());
                EXPECT_EQ(108, item->getConnectorCode());
                tags.push_back(item->getTag().c_str());
            }
        }
        EXPECT_EQ(c.tags, tags);
    }
}

TEST_F(RigIoTableTest, ModuleGroupsFollowInTheirOrder)
{
    build(rigOptions(0, 0, 0, 0), 1);
    const ZelList<ZelString>& names = net(1).getInputs().getModuleNames();
    ASSERT_EQ(26, names.count());
    EXPECT_STREQ("D101 Analog output", names.begin()->c_str());
    std::vector<std::string> all;
    for (const ZelString& name : names) {
        all.push_back(name.c_str());
    }
    EXPECT_EQ("OP2 Left led", all[24]);
    EXPECT_EQ("Resolver input", all[25]);
    EXPECT_EQ(26, net(0).getInputs().getModuleNames().count());
}

TEST_F(RigIoTableTest, TheOperatorPanelModeSetsTheFirstPanelsMiddlePositions)
{
    build(rigOptions(0, 0, 0, 0), 1);
    helviktest::startDataBase();
    helviktest::Checks checks;
    setLeverMiddlePositions();
    for (std::int32_t id : {404, 405, 410, 411, 416, 417}) {
        SimulatedDiginItem* input = nullptr;
        ASSERT_TRUE(net(0).getInputs().findDigitalInput(id, input)) << id;
        EXPECT_TRUE(input->getValue()) << id;
    }
    SimulatedDiginItem* secondPanel = nullptr;
    ASSERT_TRUE(net(0).getInputs().findDigitalInput(604, secondPanel));
    EXPECT_FALSE(secondPanel->getValue());
    EXPECT_EQ(std::vector<std::string>{}, checks.texts());
}

TEST_F(RigIoTableTest, TheLeverAxesReachBothPanels)
{
    build(rigOptions(0, 0, 0, 0), 1);
    helviktest::startDataBase();
    helviktest::Checks checks;
    EXPECT_EQ((std::vector<std::string>{"Drill BaseSting", "Pipel. TopSting", "Jog Pos", "Feed"}), leverNames(0));
    EXPECT_EQ((std::vector<std::string>{"Drill", "Pipeloader", "Jog", "Feed"}), leverNames(1));
    const auto analog = [&](std::int32_t id) {
        SimulatedAinItem* item = nullptr;
        EXPECT_TRUE(net(0).getInputs().findAnalogInput(id, item)) << id;
        return item != nullptr ? item->getValue() : -1;
    };
    const auto digital = [&](std::int32_t id) {
        SimulatedDiginItem* item = nullptr;
        EXPECT_TRUE(net(0).getInputs().findDigitalInput(id, item)) << id;
        return item != nullptr && item->getValue();
    };
    leverOf(0, 1).getAxis(0)->setDeflection(1.0);  // pipeloader X, inverted
    EXPECT_EQ(51, analog(400));
    EXPECT_FALSE(digital(404));
    leverOf(0, 1).getAxis(0)->setDeflection(0.0);
    EXPECT_TRUE(digital(404));
    leverOf(1, 0).getAxis(2)->setDeflection(-1.0);  // second panel's drill Z
    EXPECT_EQ(51, analog(609));
    leverOf(0, 3).getAxis(1)->setDeflection(-1.0);  // feed Y: 421 up, 420 down
    EXPECT_TRUE(digital(420));
    EXPECT_FALSE(digital(421));
    EXPECT_EQ(std::vector<std::string>{}, checks.texts());
}

TEST_F(RigIoTableTest, TheOperatorPanelModeDefinesTheDecoderKeysOfBothPanels)
{
    build(rigOptions(0, 0, 0, 0), 1);
    helviktest::startDataBase();
    helviktest::Checks checks;
    setupOperatorPanelMode();
    std::int32_t count = 0;
    const RigDecoderKey* rows = getRigDecoderKeys(count);
    ASSERT_EQ(49, count);
    for (std::int32_t number : {0, 1}) {
        SimulatedOpPanel* panel = nullptr;
        ASSERT_TRUE(OpSim::instance()->getPanel(number, panel));
        ASSERT_EQ(49, panel->getKeys().count());
        std::int32_t i = 0;
        for (SimulatedOpPanelKey* key : panel->getKeys()) {
            EXPECT_EQ(rows[i].label, key->getBitmapId()) << i;
            EXPECT_EQ(rows[i].row, key->getRow()) << i;
            EXPECT_EQ(rows[i].column, key->getColumn()) << i;
            ++i;
        }
    }
    // Key 32 is decoder position 0, key 86 position 1023: LED 0 of the first
    // and LED 23 of the second decoder of each panel.
    const auto ledName = [](std::int32_t number, std::int32_t index) {
        SimulatedOpPanel* panel = nullptr;
        OpSim::instance()->getPanel(number, panel);
        std::int32_t i = 0;
        for (SimulatedOpPanelKey* key : panel->getKeys()) {
            if (i++ == index) {
                return std::string(key->getLed() != nullptr ? key->getLed()->getSignalName().c_str() : "none");
            }
        }
        return std::string();
    };
    EXPECT_EQ("OP_LEFT_LED_0", ledName(0, 0));
    EXPECT_EQ("OP_RIGHT_LED_23", ledName(0, 48));
    EXPECT_EQ("OP2_LEFT_LED_0", ledName(1, 0));
    auto key = OpSim::instance()->getPanels().getValueAt(0)->getKeys().begin();
    for (int i = 0; i < 7; ++i) {
        ++key;
    }
    auto* unlabelled = dynamic_cast<DecoderKey*>(*key);
    ASSERT_NE(nullptr, unlabelled);
    EXPECT_EQ(7, unlabelled->getKeyNumber());  // the first position without a machine key
    // The nets of this test have no decoder modules.
    EXPECT_TRUE(checks.contains("Decoder 0 missing on net 0"));
}

class SingleT3PanelMap : public OpPanelMap {
protected:
    void fill() override
    {
        reservePanels(0, 1);
        OpPanel panel;
        panel.type = OpPanel::kDecT3Panel;
        panel.enabled = 1;
        panel.setSlot(0, 190, 0, 2);
        addPanel(0, panel);
    }
};

TEST_F(RigIoTableTest, WithoutADecT2PanelNoDecoderKeyIsDefined)
{
    panelMap = std::make_unique<SingleT3PanelMap>();
    panelMap->initialise();
    build(rigOptions(0, 0, 0, 0), 1);
    helviktest::startDataBase();
    helviktest::Checks checks;
    defineDecoderKeys();
    EXPECT_TRUE(checks.contains("RBOpSimSetup.cpp(Number of OPs: 0)"));
    SimulatedOpPanel* panel = nullptr;
    ASSERT_TRUE(OpSim::instance()->getPanel(0, panel));  // its lever axes
    EXPECT_EQ(DecoderT3::kOpPanel.firstLed, panel->getLedChannelBase());
    EXPECT_EQ(0, panel->getKeys().count());
    EXPECT_FALSE(OpSim::instance()->getPanel(1, panel));
}

} // namespace
