// The simulated items with their database items, and their registration and
// lookups in a net's Inputs and Outputs tables. The items of a test are all
// made before its first database access, which makes the program's
// database from the table.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "HelvikBase/DbIdFactory.h"
#include "HelvikBase/Inputs.h"
#include "HelvikBase/Outputs.h"
#include "HelvikBase/SimulatedInputItem.h"
#include "HelvikBase/SimulatedOutputItem.h"
#include "HelvikModuleInfoFixture.h"
#include "HelvikTestSupport.h"
#include "ItemTestSupport.h"
#include "TestDataBase.h"

namespace {

// Counts notifications only, so a test can tell a silent change from an announced one.
class ItemCountingObserver : public Observer {
public:
    void update(Observable&) override { ++updates; }
    int updates = 0;
};

// The channel is the connector number on the module, not the zero-based channel index. Items that
// leave out the module text share the same default, which matters for the lookups by text.
ItemDescriptor descriptor(std::int32_t ioType, std::int32_t net, std::int32_t unit, std::int32_t channel,
                          std::int32_t signal = -1, const char* moduleText = "D510 Analog input")
{
    return helviktest::itemDescriptor(ioType, signal, net, unit, channel, {"B362", "THRUST_OIL_TEMP", moduleText});
}

class SimulatedItemsTest : public ::testing::Test {
protected:
    // Key -1 configures the central net 0, and boom b sits on net b + 1. Boom 2 gets a unit but is
    // not among the active booms, so net 3 is configured yet inactive.
    SimulatedItemsTest()
    {
        units.setActiveBooms({0, 1});
        units.setUnits(UnitFamily::IoT2, -1, {0, 1});
        units.setUnits(UnitFamily::IoT2, 1, {2});
        units.setUnits(UnitFamily::IoT2, 2, {2});
        units.setUnits(UnitFamily::DecT2, -1, {0});
        units.setUnits(UnitFamily::IoDccm, -1, {0});
        units.setResolverNetUnits({1});
    }

    helviktest::Shell shell;
    helviktest::SimulatorModuleInfo moduleInfo;
    helviktest::TestUnits units;
};

TEST_F(SimulatedItemsTest, AnItemKnowsItsModuleAndChannel)
{
    // Unit 1 of this family is module 171, and connector 13 is its channel index 1. The name D202
    // does not come from the descriptor's module text, which is the default here.
    SimulatedAinItem item(descriptor(VoIoT2AnalogIn12Bit, 2, 1, 13, 200));
    EXPECT_EQ(171, item.getModuleNumber());
    EXPECT_EQ(1, item.getChannelIndex());
    EXPECT_STREQ("D202", item.getModuleName().c_str());
    EXPECT_EQ(200, item.getSignalNumber());
    EXPECT_STREQ("B362", item.getTag().c_str());
    // A resolver belongs to no numbered module, so its module number is -1.
    SimulatedAinItem resolver(descriptor(VoReResolver, 5, 4, 0));
    EXPECT_EQ(-1, resolver.getModuleNumber());
    // The index depends on the type as well as the connector: 170 is index 9 as a DecT3 analog
    // input but -1 as an IoT2 counter.
    EXPECT_EQ(-1, channelIndexOf(97, VoIoT2AnalogIn12Bit));
    EXPECT_EQ(9, channelIndexOf(170, VoDecT3AnalogIn));
    EXPECT_EQ(23, channelIndexOf(173, VoDecT3DigitalIn));
    EXPECT_EQ(3, channelIndexOf(188, VoDecT3Encoder));
    EXPECT_EQ(-1, channelIndexOf(170, VoIoT2Counter));
}

TEST_F(SimulatedItemsTest, AnalogInputsObeyLockOverrideAndVariation)
{
    // Drawing one id reveals where the counter stands, so the item's own ids can be predicted. The
    // check for 200000 holds only while nothing earlier in the process has drawn an id, and making
    // an item draws some.
    const std::int32_t taken = DbIdFactory::instance()->nextId();
    EXPECT_EQ(200000, taken);  // the program's first id
    const std::int32_t first = taken + 1;
    // Construction draws four consecutive ids in a fixed order: override value, override flag,
    // variation flag, value. Here they are 200001 to 200004.
    SimulatedAinItem item(descriptor(VoIoT2AnalogIn12Bit, 0, 0, 0));
    EXPECT_EQ(first, item.getOverrideValueIdent().id);
    EXPECT_EQ(first + 1, item.getOverrideIdent().id);
    EXPECT_EQ(first + 2, item.getVariationIdent().id);
    EXPECT_EQ(first + 3, item.getValueIdent().id);
    helviktest::startDataBase();
    ItemCountingObserver observer;
    item.addObserver(&observer);

    EXPECT_TRUE(item.setValue(100));
    EXPECT_EQ(100, item.getValue());
    // The lock splits the two setters: while it is on only setValueLocked gets through, and while
    // it is off only setValue does. The refused call returns false and leaves the value alone.
    item.setLocked(true);
    EXPECT_FALSE(item.setValue(7));
    EXPECT_EQ(100, item.getValue());
    EXPECT_TRUE(item.setValueLocked(50));
    EXPECT_EQ(50, item.getValue());
    item.setLocked(false);
    EXPECT_FALSE(item.setValueLocked(60));
    EXPECT_TRUE(item.setValue(100));

    // The override value is kept but not yet in effect, hence false; it shows once the override is
    // switched on.
    EXPECT_FALSE(item.setOverrideValue(30));
    item.setOverride(true);
    EXPECT_EQ(30, item.getValue());
    // Under an override the new base is stored but hidden, so the call returns false. The 7
    // appears as soon as the override ends.
    EXPECT_FALSE(item.setValue(7));
    EXPECT_EQ(30, item.getValue());
    item.setOverride(false);
    EXPECT_EQ(7, item.getValue());

    item.setValue(100);
    item.setVariation(true);
    EXPECT_FALSE(item.setValue(100));
    std::vector<std::int32_t> seen;
    for (int i = 0; i < 3; ++i) {
        item.tick();
        seen.push_back(item.getValue());
    }
    // The ticks swing 5 to either side of the base of 100, starting upwards. The base itself is
    // untouched, so ending the variation brings 100 back.
    EXPECT_EQ((std::vector<std::int32_t>{105, 95, 105}), seen);
    item.setVariation(false);
    EXPECT_EQ(100, item.getValue());
    // Ten matches the values the item has passed through: 100, 50, 100, 30, 7, 100, 105, 95, 105,
    // 100. Refused and hidden writes add nothing.
    EXPECT_EQ(10, observer.updates);
    item.deleteObserver(&observer);
    item.setValue(1);
    EXPECT_EQ(10, observer.updates);

    // Values are taken as they come: a base at the end of the 32-bit range
    // varies without overflowing (the sanitizer stops on an overflow).
    item.setValue(INT32_MAX);
    item.setVariation(true);
    item.tick();
    item.setOverrideValue(INT32_MIN);
    item.setOverride(true);
    // Two ticks take the swing in both directions, whichever comes first; going down from
    // INT32_MIN would leave the range.
    item.tick();
    item.tick();
}

TEST_F(SimulatedItemsTest, DigitalInputsToggleSilentlyWhileVarying)
{
    SimulatedDiginItem item(descriptor(VoIoT2DigitalIn, 0, 0, 5));
    helviktest::startDataBase();
    ItemCountingObserver observer;
    item.addObserver(&observer);
    EXPECT_TRUE(item.setValue(true));
    // Without variation a tick leaves the value as it is.
    item.tick();
    EXPECT_TRUE(item.getValue());
    item.setVariation(true);
    EXPECT_EQ(2, observer.updates);
    // From here the value flips to false and back to true while the count stays at 2. Code that
    // needs a varying digital value has to read it, as no observer is told.
    item.tick();
    EXPECT_FALSE(item.getValue());
    item.tick();
    EXPECT_TRUE(item.getValue());
    EXPECT_EQ(2, observer.updates);
}

TEST_F(SimulatedItemsTest, OutputsWriteEveryValueAndTheirDiagnosticBit)
{
    SimulatedDigOutItem io(descriptor(VoIoT2DigitalOut, 0, 0, 131));
    SimulatedAoutItem first(descriptor(VoIoT2PWMDouble, 0, 0, 106));
    SimulatedDigOutItem decoder(descriptor(VoDecT2DigitalOut, 0, 0, 67));
    EXPECT_TRUE(io.hasDiagnostic());
    // The diagnostic place follows from the type and connector. Mask 0xC0 covers two bits of byte
    // 2, mask 1 a single bit of byte 4, so a status bit cannot be assumed to be one bit wide.
    EXPECT_EQ(2, io.getStatusByteIndex());
    EXPECT_EQ(0xC0, io.getStatusMask());
    EXPECT_EQ(4, first.getStatusByteIndex());
    EXPECT_EQ(1, first.getStatusMask());
    // An output with a diagnostic draws that id first and the value id right after it.
    EXPECT_EQ(io.getDiagnosticIdent().id + 1, io.getValueIdent().id);
    // An output type without a diagnostic still answers the getters, with kNoId and -1, and
    // refuses setDiagnostic below.
    EXPECT_FALSE(decoder.hasDiagnostic());
    EXPECT_EQ(DataBaseIdent::kNoId, decoder.getDiagnosticIdent().id);
    EXPECT_EQ(-1, decoder.getStatusByteIndex());

    helviktest::startDataBase();
    ItemCountingObserver observer;
    io.addObserver(&observer);
    io.setValue(true);
    // Writing the same value again still notifies, so two equal writes make two updates. An output
    // does not filter repeats.
    io.setValue(true);
    EXPECT_EQ(2, observer.updates);
    EXPECT_TRUE(io.getValue());
    first.setValue(1500);
    EXPECT_EQ(1500, first.getValue());
    EXPECT_TRUE(io.setDiagnostic(true));
    EXPECT_TRUE(io.getDiagnostic());
    // The result is no success flag: clearing a bit that was set returns false, just as an output
    // without a diagnostic does.
    EXPECT_FALSE(io.setDiagnostic(false));
    EXPECT_FALSE(decoder.setDiagnostic(true));
}

TEST_F(SimulatedItemsTest, InputsRegisterConfiguredUnitsOnly)
{
    SimulatedAinItem central(descriptor(VoIoT2AnalogIn12Bit, 0, 1, 12, 200));
    // Unit 3 is not among the central units 0 and 1, so the add is expected to leave it out.
    SimulatedAinItem unconfigured(descriptor(VoIoT2AnalogIn12Bit, 0, 3, 12, 201));
    SimulatedAinItem boomTwo(descriptor(VoIoT2AnalogIn12Bit, 2, 2, 13, 202, "D201 Analog input"));
    // Unit 2 is configured for this boom, so only the inactive boom keeps the item out.
    SimulatedAinItem inactiveBoom(descriptor(VoIoT2AnalogIn12Bit, 3, 2, 13, 203));
    // Unit 1 exists for IoT2 but not for DecT2, which has unit 0 alone: units are looked up per
    // family.
    SimulatedAinItem wrongFamily(descriptor(VoDecT2AnalogIn, 0, 1, 3, 204));
    SimulatedAinItem dccm(descriptor(VoIoDccmAnalogIn, 0, 0, 2, 205));
    SimulatedAinItem resolverNet(descriptor(VoReResolver, 5, 1, 0, 206));
    SimulatedDiginItem digital(descriptor(VoIoT2DigitalIn, 0, 0, 31, 300, "D510 Digital input"));
    SimulatedDiginItem digitalDccm(descriptor(VoIoDccmDigitalInPNP, 0, 0, 31, 301));

    // An Inputs is not told its net. Whether an item is taken follows from the item's own net,
    // unit and type, and the four tables merely keep the cases apart.
    Inputs central0;
    Inputs boom2;
    Inputs boom3;
    Inputs net5;
    central0.addAnalogInput(&central);
    central0.addAnalogInput(&unconfigured);
    central0.addAnalogInput(&wrongFamily);
    central0.addAnalogInput(&dccm);
    central0.addDigitalInput(&digital);
    central0.addDigitalInput(&digitalDccm);
    boom2.addAnalogInput(&boomTwo);
    boom3.addAnalogInput(&inactiveBoom);
    net5.addAnalogInput(&resolverNet);

    SimulatedAinItem* found = nullptr;
    // Each of the four ids must lead back to the item, so that a write to any of them can be
    // traced to it. Resetting found proves that every lookup sets it.
    for (const DataBaseIdent* key : {&central.getOverrideValueIdent(), &central.getOverrideIdent(),
                                     &central.getVariationIdent(), &central.getValueIdent()}) {
        found = nullptr;
        ASSERT_TRUE(central0.findAnalogInputByDbId(key->id, found));
        EXPECT_EQ(&central, found);
    }
    EXPECT_FALSE(central0.findAnalogInputByDbId(unconfigured.getValueIdent().id, found));
    EXPECT_FALSE(central0.findAnalogInputByDbId(wrongFamily.getValueIdent().id, found));
    EXPECT_TRUE(central0.findAnalogInputByDbId(dccm.getValueIdent().id, found));
    // This lookup takes the module number and the connector, 12, not the channel index.
    EXPECT_TRUE(central0.findAnalogInputAt(171, 12, found));
    EXPECT_TRUE(boom2.findAnalogInputByDbId(boomTwo.getValueIdent().id, found));
    EXPECT_FALSE(boom3.findAnalogInputByDbId(inactiveBoom.getValueIdent().id, found));
    EXPECT_TRUE(net5.findAnalogInputByDbId(resolverNet.getValueIdent().id, found));
    SimulatedDiginItem* digitalFound = nullptr;
    EXPECT_TRUE(central0.findDigitalInput(300, digitalFound));
    EXPECT_TRUE(central0.findDigitalInput(301, digitalFound));
    EXPECT_TRUE(central0.findDigitalInputByDbId(digital.getOverrideIdent().id, digitalFound));

    ZelList<SimulatedAinItem*> analog;
    // The resolver item is put in to show that getAllAnalogInputs empties the list: only central
    // and dccm remain, in that order.
    analog.addTail(&resolverNet);
    EXPECT_TRUE(central0.getAllAnalogInputs(analog));
    EXPECT_EQ(2, analog.count());
    EXPECT_EQ(&central, *analog.begin());
    // Both central and dccm carry the default text, yet the count stays 2, so the matches do not
    // pile up on the previous result.
    EXPECT_TRUE(central0.getAnalogInputsOfModule(ZelString("D510 Analog input"), analog));
    EXPECT_EQ(2, analog.count());
    EXPECT_FALSE(central0.getAnalogInputsOfModule(ZelString("none"), analog));
    ZelList<SimulatedDiginItem*> digitals;
    // The digital query by module keeps what the list held. digitalDccm has another text and stays
    // from before, digital is added, and that makes 2.
    digitals.addTail(&digitalDccm);
    EXPECT_TRUE(central0.getDigitalInputsOfModule(ZelString("D510 Digital input"), digitals));
    EXPECT_EQ(2, digitals.count());
    EXPECT_TRUE(central0.hasInputsOfModule(ZelString("D510 Digital input")));
    EXPECT_FALSE(boom2.hasInputsOfModule(ZelString("D510 Digital input")));
}

TEST_F(SimulatedItemsTest, UnknownInputTypesAreFailedChecks)
{
    struct Case {
        std::int32_t ioType;
        std::int32_t net;
        bool digital;
        const char* check;
    };
    // The same type can fail a different check depending on its net and on whether it is added as
    // analog or digital, so each case names the check it expects.
    const Case cases[] = {
        {VoIoT2DigitalOut, 0, false, "Inputs@91"},    {VoIoT2AnalogIn12Bit, 5, false, "Inputs@110"},
        {VoIoDccmAnalogIn, 1, false, "Inputs@151"},   {VoIoT2DigitalOut, 1, false, "Inputs@155"},
        {VoIoT2DigitalOut, 0, true, "Inputs(17)@230"}, {VoIoT2DigitalIn, 5, true, "Inputs@242"},
        {VoIoDccmDigitalInNPN, 2, true, "Inputs@282"}, {VoIoT2DigitalOut, 2, true, "Inputs@286"},
    };
    std::vector<SimulatedAinItem*> analog;
    std::vector<SimulatedDiginItem*> digital;
    for (const Case& c : cases) {
        if (c.digital) {
            digital.push_back(new SimulatedDiginItem(descriptor(c.ioType, c.net, 0, 1)));
        } else {
            analog.push_back(new SimulatedAinItem(descriptor(c.ioType, c.net, 0, 1)));
        }
    }
    // The second pass walks the cases in the order the items were made, so a and d pick the item
    // that belongs to each case.
    Inputs inputs;
    std::size_t a = 0;
    std::size_t d = 0;
    for (const Case& c : cases) {
        // A fresh recorder for each case makes the count of 1 belong to that case alone.
        helviktest::Checks checks;
        if (c.digital) {
            inputs.addDigitalInput(digital[d++]);
        } else {
            inputs.addAnalogInput(analog[a++]);
        }
        EXPECT_TRUE(checks.contains(c.check)) << c.check;
        EXPECT_EQ(1u, checks.count()) << c.check;
    }
    ZelList<SimulatedAinItem*> none;
    // None of the refused items was stored, and an empty table answers false.
    EXPECT_FALSE(inputs.getAllAnalogInputs(none));
    for (SimulatedAinItem* item : analog) {
        delete item;
    }
    for (SimulatedDiginItem* item : digital) {
        delete item;
    }
}

TEST_F(SimulatedItemsTest, OutputsRegisterAndAreFoundByModuleIdAndSignal)
{
    SimulatedDigOutItem digital(descriptor(VoIoT2DigitalOut, 0, 1, 108, 400, "D510 Digital output"));
    SimulatedAoutItem analog(descriptor(VoIoT2PWMDouble, 0, 0, 106, 401, "D510 PWM"));
    SimulatedDigOutItem dccm(descriptor(VoIoDccmDigitalOut, 0, 0, 144, 402));
    // A DCCM output is taken on net 0 but not on net 1: connector 154 is not found later, and the
    // full list counts 2.
    SimulatedDigOutItem dccmOnBoom(descriptor(VoIoDccmDigitalOut, 1, 0, 154, 403));
    SimulatedDigOutItem invalid(descriptor(VoReResolver, 0, 0, 0, 404));
    SimulatedAoutItem unknown(descriptor(VoReResolver, 0, 0, 0, 405));
    Outputs outputs;
    outputs.addDigitalOutput(&digital);
    outputs.addAnalogOutput(&analog);
    outputs.addDigitalOutput(&dccm);
    outputs.addDigitalOutput(&dccmOnBoom);
    {
        helviktest::Checks checks;
        outputs.addDigitalOutput(&invalid);
        outputs.addAnalogOutput(&unknown);
        // Two adds but one text: the digital add of an unfit type fails a check, while the analog
        // add drops its item silently.
        EXPECT_EQ(std::vector<std::string>{"Outputs(Invalid digital output type)@146"},
                  checks.texts());
    }

    SimulatedDigOutItem* found = nullptr;
    EXPECT_TRUE(outputs.findDigitalOutputAt(171, 108, found));
    EXPECT_EQ(&digital, found);
    // The DCCM output has module number -1, so the connector alone tells such outputs apart here.
    EXPECT_TRUE(outputs.findDigitalOutputAt(-1, 144, found));
    EXPECT_EQ(&dccm, found);
    EXPECT_FALSE(outputs.findDigitalOutputAt(-1, 154, found));
    EXPECT_TRUE(outputs.findDigitalOutputByDbId(digital.getDiagnosticIdent().id, found));
    EXPECT_TRUE(outputs.findDigitalOutputByDbId(digital.getValueIdent().id, found));
    EXPECT_TRUE(outputs.findDigitalOutputBySignalNumber(402, found));
    SimulatedAoutItem* analogFound = nullptr;
    EXPECT_TRUE(outputs.findAnalogOutputAt(170, 106, analogFound));
    EXPECT_TRUE(outputs.findAnalogOutputBySignalNumber(401, analogFound));
    EXPECT_FALSE(outputs.findAnalogOutputBySignalNumber(405, analogFound));

    ZelList<SimulatedDigOutItem*> list;
    EXPECT_TRUE(outputs.getAllDigitalOutputs(list));
    EXPECT_EQ(2, list.count());
    // The query by module appends, so digital is now in the list twice and the count goes from 2
    // to 3.
    EXPECT_TRUE(outputs.getDigitalOutputsOfModule(ZelString("D510 Digital output"), list));
    EXPECT_EQ(3, list.count());
    EXPECT_TRUE(outputs.hasOutputsOfModule(ZelString("D510 PWM")));
    EXPECT_FALSE(outputs.hasOutputsOfModule(ZelString("none")));
}

TEST_F(SimulatedItemsTest, AFullMapStoresNoMoreEntries)
{
    // All eight units have to be configured, or the items on units 2 to 7 would be refused before
    // a map could fill up.
    units.setUnits(UnitFamily::IoT2, -1, {0, 1, 2, 3, 4, 5, 6, 7});
    std::vector<SimulatedDiginItem*> items;
    for (std::int32_t i = 0; i < 201; ++i) {
        // Item i goes to unit i % 8, connector i / 8, with signal 1000 + i. Item 199 lands on unit
        // 7, connector 24, and item 200 on unit 0, connector 25, so no two share a place.
        items.push_back(new SimulatedDiginItem(descriptor(VoIoT2DigitalIn, 0, i % 8, i / 8, 1000 + i)));
    }
    Inputs inputs;
    helviktest::Checks checks;
    for (SimulatedDiginItem* item : items) {
        inputs.addDigitalInput(item);
    }
    EXPECT_TRUE(checks.contains("ZelMap.h"));
    SimulatedDiginItem* found = nullptr;
    EXPECT_TRUE(inputs.findDigitalInput(1199, found));
    // The signal map is full after 200 entries, so signal 1200 is missing, while the same item is
    // still found by its place, module 170 connector 25. An item can thus be registered in one map
    // and not in another.
    EXPECT_FALSE(inputs.findDigitalInput(1200, found));
    EXPECT_TRUE(inputs.findDigitalInputAt(170, 25, found));
    // The table holds plain pointers and the test deletes the items, so inputs must not be
    // searched after this loop.
    for (SimulatedDiginItem* item : items) {
        delete item;
    }
}

} // namespace
