// Simulated operator panels held by OpSim: levers by name, buttons, sliders
// and locks, decoder keys placed through a key map and the operator-panel
// map, and a pressed key reaching App in the DecoderT2's next frame.
#include "HelvikBase/oppanel/SimulatedOpPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "Base/keys/IKeyHandle.h"
#include "Base/keys/IKeyMap.h"
#include "HelvikBase/DecoderT2.h"
#include "HelvikBase/IoType.h"
#include "HelvikBase/ModuleIdentity.h"
#include "HelvikBase/oppanel/OpSim.h"
#include "HelvikModuleInfoFixture.h"
#include "HelvikTestSupport.h"
#include "ModuleTestSupport.h"
#include "TestDataBase.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "oppanel/PanelTestSupport.h"

namespace {

using helviktest::analogInput;
using helviktest::digitalInput;

// A key map whose decoder positions 0, 1, 2 and 1000 carry the key numbers
// 40, -1, -1 and 41.
class PanelKeyMap : public IKeyMap {
public:
    // Bases are constructed before members, so m_handle may only be bound here, not used, until
    // its own constructor has run. The reverse tables come from the inserted entries and are
    // therefore built last.
    PanelKeyMap() : IKeyMap(m_handle)
    {
        panelKeys03().insert(0, 40);
        panelKeys03().insert(1, -1);
        panelKeys03().insert(2, -1);
        // Position 1000 is the first key of the second decoder: key number 41 leads to key 0 of
        // unit 1 in the placing test.
        panelKeys03().insert(1000, 41);
        buildReverseTables();
    }

private:
    NoKeyHandle m_handle;
};

using SimulatedOpPanelTest = helviktest::PanelTest;

TEST_F(SimulatedOpPanelTest, LeversAreMadeByNameInTheNextSlot)
{
    analogInput(VoDecT2LeverAxis, 407);
    analogInput(VoDecT2LeverAxis, 408);
    digitalInput(VoDecT2DigitalIn, 430);
    helviktest::startDataBase();
    SimulatedOpPanel panel(0, DecoderT2::kOpPanel.firstLed);
    panel.resetLevers();  // nothing to reset
    // The name decides the lever: the first call makes "Drill" in slot 0, the second finds it and
    // adds axis 1. "Feed" then takes slot 1, which gives a count of 2.
    panel.addLeverAxis("Drill", 0, 407, -2, -2, false);
    panel.addLeverAxis("Drill", 1, 408, -2, -2, false);
    panel.addLeverButton("Drill", 430, 17, 4);
    panel.addDigitalLeverAxis("Feed", 2, -2, -2, false);
    ASSERT_EQ(2, panel.getLeverCount());
    OpPanelLever* drill = nullptr;
    ASSERT_TRUE(panel.getLever(0, drill));
    EXPECT_STREQ("Drill", drill->getName().c_str());
    EXPECT_NE(nullptr, drill->getAxis(0));
    EXPECT_NE(nullptr, drill->getAxis(1));
    EXPECT_EQ(nullptr, drill->getAxis(2));
    ASSERT_NE(nullptr, drill->getButton(4));
    EXPECT_EQ(17, drill->getButton(4)->getBitmapId());
    // A lever has the position -1 until setLeverPosition is called for it.
    EXPECT_EQ(-1, drill->getLeft());
    OpPanelLever* lever = nullptr;
    EXPECT_FALSE(panel.getLever(2, lever));

    SimulatedDiginItem* button = nullptr;
    ASSERT_TRUE(helviktest::panelNet(0).getInputs().findDigitalInput(430, button));
    // A press on the lever's button goes straight through to the digital input it was added with.
    drill->getButton(4)->setPressed(true);
    EXPECT_TRUE(button->getValue());

    // Eight more names fill the ten slots, with "Lever 9" in slot 9. They get axis 2 only, so axis
    // 0 of "Lever 9" is still free for the call further down.
    for (int i = 2; i < 10; ++i) {
        panel.addLeverAxis(ZelString(("Lever " + std::to_string(i)).c_str()), 2, -2, -2, -2, false);
    }
    EXPECT_EQ(0u, checks.count());
    // With ten levers made, a new name is refused: the count stays at 10 and the failed check
    // carries the name.
    panel.addLeverAxis("Eleventh", 0, 407, -2, -2, false);
    EXPECT_EQ(10, panel.getLeverCount());
    EXPECT_TRUE(checks.contains("SimulatedOpPanel.cpp(Eleventh)"));
    panel.addLeverAxis("Lever 9", 0, 407, -2, -2, false);  // the first ten stay usable
    ASSERT_TRUE(panel.getLever(9, lever));
    EXPECT_NE(nullptr, lever->getAxis(0));

    panel.setLeverPosition("Drill", 100, 200);
    EXPECT_EQ(100, drill->getLeft());
    EXPECT_EQ(200, drill->getTop());
    panel.setLeverPosition("Nobody", 1, 1);
    EXPECT_TRUE(checks.contains("SimulatedOpPanel.cpp(Nobody)"));

    // The axis is moved away from its centre first, so that the 511 read below shows that
    // resetLevers centred it.
    drill->getAxis(0)->setDeflection(1.0);
    panel.resetLevers();
    SimulatedAinItem* main = nullptr;
    ASSERT_TRUE(helviktest::panelNet(0).getInputs().findAnalogInput(407, main));
    EXPECT_EQ(511, main->getValue());
}

TEST_F(SimulatedOpPanelTest, SlidersAndTheirLocks)
{
    SimulatedAinItem* main = analogInput(VoDecT2AnalogIn, 20);
    analogInput(VoDecT2AnalogIn, 21);
    analogInput(VoDecT2AnalogIn, 22);
    helviktest::startDataBase();
    SimulatedOpPanel panel(0, DecoderT2::kOpPanel.firstLed);
    panel.addSlider("Feed", 20, 21, false, 30, 40);
    panel.addSlider("Rotation", 22, -2, false, 90, 40);
    // No slider has the signal 99, so no lock is made.
    panel.addSliderLock(20, 99);
    EXPECT_EQ(0, panel.getSliderLocks().count());
    // A lock finds its sliders by their first signal: 20 is "Feed" and 22 is "Rotation".
    panel.addSliderLock(20, 22);
    ASSERT_EQ(1, panel.getSliderLocks().count());
    OpPanelSliderLock* lock = *panel.getSliderLocks().begin();
    EXPECT_STREQ("Feed", lock->first->getName().c_str());
    EXPECT_STREQ("Rotation", lock->second->getName().c_str());
    EXPECT_EQ(20, lock->first->getWidth());
    EXPECT_EQ(0, main->getValue());  // the first view's take sets the slider to 0
    // Taking the axis centres the slider, and the input goes from 0 to 511.
    ISimLeverAxis* axis = lock->first->takeAxis();
    EXPECT_EQ(511, main->getValue());
    axis->setDeflection(1.0);
    // A second take returns the same axis and does not centre it again: the input keeps 971, which
    // is 511 + 460 for full deflection.
    EXPECT_EQ(axis, lock->first->takeAxis());
    EXPECT_EQ(971, main->getValue());
}

TEST_F(SimulatedOpPanelTest, DecoderKeysArePlacedByKeyMapAndPanelMap)
{
    helviktest::TwoPanelMap map;
    map.initialise();
    ZelList<HwUnitNo> decoders;
    decoders.addTail(0);
    decoders.addTail(1);
    NetUnits netUnits;
    // NetUnits only points at the local list, so the list must still exist when the Net is built
    // from it.
    netUnits.unitsDecT2 = &decoders;
    Nets::instance()->setNet(0, new Net(nullptr, 0, netUnits));
    // Only unit 1 gets an LED, at channel 67, where the LED of key 0 is looked up.
    SimulatedDigOutItem* led = helviktest::digitalOutput(VoDecT2DigitalOut, 700, 1, 67);
    helviktest::startDataBase();
    PanelKeyMap keyMap;
    SimulatedOpPanel panel(0, DecoderT2::kOpPanel.firstLed);
    // Number 40 is at position 0, so this is key 0 of unit 0, whose LED would be at channel 67.
    panel.addDecoderKey(40, 5, 0, 4, keyMap);
    panel.addDecoderKey(41, 6, 0, 5, keyMap);
    // The number -1 is at positions 1 and 2. This first use takes position 1: key 1 of unit 0,
    // with its LED expected at channel 67 + 1 = 68.
    panel.addDecoderKey(-1, 0, 1, 6, keyMap);
    // The LEDs of unit 0 (channels 67 and 68) are missing.
    EXPECT_EQ((std::vector<std::string>{"SimulatedOpPanel.cpp(67)", "SimulatedOpPanel.cpp(68)"}),
              [&] {
                  // What follows the '@' is cut off, so only the file and the value are compared.
                  // As the whole list must be equal, this also shows that no other check failed.
                  std::vector<std::string> texts;
                  for (const std::string& text : checks.texts()) {
                      texts.push_back(text.substr(0, text.find('@')));
                  }
                  return texts;
              }());
    panel.addDecoderKey(77, 0, 1, 7, keyMap);  // no position: no key
    EXPECT_TRUE(checks.contains("SimulatedOpPanel.cpp(77)"));
    ASSERT_EQ(3, panel.getKeys().count());
    // The keys stand in the order in which they were added.
    auto at = panel.getKeys().begin();
    auto* first = dynamic_cast<DecoderKey*>(*at);
    auto* second = dynamic_cast<DecoderKey*>(*++at);
    auto* unlabelled = dynamic_cast<DecoderKey*>(*++at);
    ASSERT_TRUE(first != nullptr && second != nullptr && unlabelled != nullptr);
    Net* net = nullptr;
    ASSERT_TRUE(Nets::instance()->getNet(0, net));
    EXPECT_EQ(&net->get<DecoderT2>(0), first->getDecoderT2());
    EXPECT_EQ(0, first->getKeyNumber());
    // A missing LED is reported, but the key is still made and has a null LED.
    EXPECT_EQ(nullptr, first->getLed());
    EXPECT_EQ(&net->get<DecoderT2>(1), second->getDecoderT2());
    EXPECT_EQ(0, second->getKeyNumber());
    EXPECT_EQ(led, second->getLed());
    EXPECT_EQ(1, unlabelled->getKeyNumber());
    // The bitmap, row and column are the second, third and fourth arguments of addDecoderKey: 6, 0
    // and 5.
    EXPECT_EQ(6, second->getBitmapId());
    EXPECT_EQ(0, second->getRow());
    EXPECT_EQ(5, second->getColumn());
}

TEST_F(SimulatedOpPanelTest, KeysOfMissingOrForeignDecodersDoNothing)
{
    // Called for its effect only: net 0 must exist, so that the checks below are about the decoder
    // and not the net.
    helviktest::panelNet(0);
    helviktest::startDataBase();
    struct Case {
        std::int32_t module;
        const char* check;
    };
    const Case cases[] = {{160, "Decoder 0 missing on net 0"},
                          {190, "Decoder 0 missing on net 0"},
                          {170, "Wrong Decoder type 12 on net 0"}};
    for (const Case& c : cases) {
        // Cleared for each case, so that a text left by the case before cannot satisfy the checks.
        checks.clear();
        DecoderKey key(0, c.module, 3, 0, 0, 0);
        EXPECT_TRUE(checks.contains(c.check)) << c.module;
        // The key exists although its decoder was not accepted. Pressing it is a second failed
        // check, which carries the key number 3.
        key.setPressed(true);
        EXPECT_TRUE(checks.contains("SimulatedOpPanelKey.cpp(3)")) << c.module;
    }
    checks.clear();
    // Here the net itself is not there, and the check names the net instead of the decoder.
    DecoderKey elsewhere(3, 160, 3, 0, 0, 0);
    EXPECT_TRUE(checks.contains("Net 3 missing"));
}

TEST_F(SimulatedOpPanelTest, APressedKeyIsInTheDecodersNextFrame)
{
    helviktest::TwoPanelMap map;
    map.initialise();
    helviktest::ModuleBus bus;
    bus.units.setUnits(UnitFamily::DecT2, -1, {0});
    ModuleIdentity::setModuleVersion(DecoderT2::kTypeCode, "2.10");
    Net& net = bus.installUnitZero(&NetUnits::unitsDecT2);
    helviktest::startDataBase();
    PanelKeyMap keyMap;
    SimulatedOpPanel panel(0, DecoderT2::kOpPanel.firstLed);
    panel.addDecoderKey(-1, 0, 0, 0, keyMap);  // position 1 of unit 160
    DecoderT2& decoder = net.get<DecoderT2>(0);
    EXPECT_EQ("758: 05", bus.next());
    bus.run({&decoder});
    ASSERT_TRUE(bus.answers(0x558, {8, 0x1F}));
    // Takes the frames of the start-up off the bus, so that keyFrames does not see them.
    bus.drain();
    bus.send(0x558, {2, 1, 0});      // keys 0-24
    bus.send(0x558, {7, 0xAA, 0});   // everything but the status on SYNC
    bus.firstNmt();
    // Sends one SYNC (0x80) and keeps just the frames with the identifier 2D8. The other frames
    // are taken off the bus too, so nothing is left over for the next call.
    const auto keyFrames = [&] {
        bus.send(0x80);
        std::vector<std::string> keys;
        for (const std::string& frame : bus.drain()) {
            if (frame.rfind("2D8:", 0) == 0) {
                keys.push_back(frame);
            }
        }
        return keys;
    };
    (*panel.getKeys().begin())->setPressed(true);
    // Key 1 is bit 1 of the second data byte, 1 << 1 = 02. One SYNC must give exactly one such
    // frame.
    EXPECT_EQ((std::vector<std::string>{"2D8: 00 02 00 00 00 00"}), keyFrames());
    (*panel.getKeys().begin())->setPressed(false);
    EXPECT_EQ((std::vector<std::string>{"2D8: 00 00 00 00 00 00"}), keyFrames());
}

TEST_F(SimulatedOpPanelTest, OpSimMakesPanelsOnlyForThePanelsOfTheMap)
{
    helviktest::TwoPanelMap map;
    map.initialise();
    analogInput(VoDecT2LeverAxis, 407);
    // OpSim is fetched before the database starts; its selected-lever item is then looked up by
    // name.
    OpSim* opSim = OpSim::instance();
    helviktest::startDataBase();
    std::int32_t id = 0;
    ASSERT_TRUE(DataBaseTable::instance()->findId("OP_PANEL_SELECTED_LEVER", id));
    // The panel number is the index within the one item that holds the selected levers.
    EXPECT_EQ(id, opSim->getSelectedLeverIdent(2).id);
    EXPECT_EQ(2, opSim->getSelectedLeverIdent(2).index);
    EXPECT_EQ(0, opSim->getPanels().getCount());

    opSim->addLeverAxis(5, "Drill", "X", 407, -2, -2, 0);  // not a panel of the map
    opSim->configureLever(1, "Drill", 1, 1);                // no such panel yet
    // Both calls are ignored without a failed check, and neither makes a panel.
    EXPECT_EQ(0, opSim->getPanels().getCount());
    EXPECT_EQ(0u, checks.count());

    opSim->addLeverAxis(1, "Drill", "X", 407, -2, -2, 0);
    // The first call made panel 1 and its lever. This one finds both by panel number and name, so
    // one panel with one lever remains.
    opSim->addLeverAxis(1, "Drill", "Y", -2, -2, -2, 0);
    ASSERT_EQ(1, opSim->getPanels().getCount());
    SimulatedOpPanel* panel = nullptr;
    ASSERT_TRUE(opSim->getPanel(1, panel));
    EXPECT_EQ(DecoderT2::kOpPanel.firstLed, panel->getLedChannelBase());
    EXPECT_EQ(1, panel->getLeverCount());

    // An unknown axis name fails two checks, one in OpSim and one in the panel.
    opSim->addLeverAxis(1, "Drill", "W", 407, -2, -2, 0);
    EXPECT_TRUE(checks.contains("OpSim(Unknown axis)@73"));
    EXPECT_TRUE(checks.contains("SimulatedOpPanel.cpp(Unknown axis)"));
    // The lower-case "x" is not taken as an axis here, and no lever "Feed" is made: the count
    // stays at 1.
    opSim->addDigitalLeverAxis(1, "Feed", "x", -2, -2, 0);
    EXPECT_TRUE(checks.contains("OpSim(Unknown axis)@90"));
    EXPECT_EQ(1, panel->getLeverCount());

    opSim->configureLever(1, "Drill", 12, 34);
    OpPanelLever* lever = nullptr;
    ASSERT_TRUE(panel->getLever(0, lever));
    EXPECT_EQ(12, lever->getLeft());
    lever->getAxis(0)->setDeflection(-1.0);
    // startPanels centres the levers of the panels, here from -1.0 back to 0.
    opSim->startPanels();
    EXPECT_DOUBLE_EQ(0.0, lever->getAxis(0)->getDeflection());

    // The list is handed out by reference, so the text added here is found by the next call. Each
    // panel number has its own list, and that of panel 0 stays empty.
    opSim->getPanelTexts(3).addTail(OpSim::OpPanelTextData{"Boom", 1, 2});
    EXPECT_EQ(1, opSim->getPanelTexts(3).count());
    EXPECT_EQ(0, opSim->getPanelTexts(0).count());
}

} // namespace
