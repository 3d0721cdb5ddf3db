// Entering the rig's signal table: selection by machine type, boom and boom
// options, single placement on nets 0 and 5 against replication onto the
// nets of the active booms.
#include "HelvikBase/Nets.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "HelvikBase/SimConf.h"
#include "HelvikModuleInfoFixture.h"
#include "HelvikTestSupport.h"
#include "ItemTestSupport.h"
#include "ModuleTestSupport.h"

namespace {

enum class Kind { AnalogIn, DigitalIn, AnalogOut, DigitalOut };

class NetsTest : public ::testing::Test {
protected:
    NetsTest()
    {
        units.setActiveBooms({0, 1, 3});
        for (std::int32_t boom : {-1, 0, 1, 3}) {
            units.setUnits(UnitFamily::IoT2, boom, {0});
        }
        units.setResolverNetUnits({0});
        for (std::int32_t slot : {0, 1, 2, 4, 5}) {
            Nets::instance()->setNet(slot, new Net(static_cast<std::uint16_t>(slot)));
        }
        SimConf& conf = *SimConf::instance();
        conf.setMachineType(BitMask128(0, 0x6));
        conf.setBoomOptions(BitMask128(0, 0x1), 0);
        conf.setBoomOptions(BitMask128(0, 0x2), 1);
        conf.setBoomOptions(BitMask128(0, 0x8), 3);
    }

    // The slots whose table holds an item of the kind with the signal.
    static std::set<std::int32_t> slotsWith(Kind kind, std::int32_t signal)
    {
        std::set<std::int32_t> slots;
        for (std::int32_t slot = 0; slot < Nets::kSlots; ++slot) {
            Net* net = nullptr;
            if (!Nets::instance()->getNet(slot, net)) {
                continue;
            }
            bool found = false;
            if (kind == Kind::AnalogIn) {
                ZelList<SimulatedAinItem*> list;
                net->getInputs().getAllAnalogInputs(list);
                for (auto* item : list) {
                    found = found || (item->getSignalNumber() == signal && item->getNet() == slot);
                }
            } else if (kind == Kind::DigitalIn) {
                ZelList<SimulatedDiginItem*> list;
                net->getInputs().getAllDigitalInputs(list);
                for (auto* item : list) {
                    found = found || (item->getSignalNumber() == signal && item->getNet() == slot);
                }
            } else if (kind == Kind::AnalogOut) {
                ZelList<SimulatedAoutItem*> list;
                net->getOutputs().getAllAnalogOutputs(list);
                for (auto* item : list) {
                    found = found || (item->getSignalNumber() == signal && item->getNet() == slot);
                }
            } else {
                ZelList<SimulatedDigOutItem*> list;
                net->getOutputs().getAllDigitalOutputs(list);
                for (auto* item : list) {
                    found = found || (item->getSignalNumber() == signal && item->getNet() == slot);
                }
            }
            if (found) {
                slots.insert(slot);
            }
        }
        return slots;
    }

    helviktest::Shell shell;
    helviktest::SimulatorModuleInfo moduleInfo;
    helviktest::TestUnits units;
};

TEST_F(NetsTest, SignalsArePlacedByMachineBoomAndOptions)
{
    const BitMask128 boom1(0, static_cast<std::uint64_t>(1) << 1);
    const BitMask128 booms01(0, 0x3);
    struct Case {
        const char* what;
        std::int32_t net;
        BitMask128 machine;
        BitMask128 booms;
        BitMask128 options;
        std::set<std::int32_t> slots;
    };
    const Case cases[] = {
        {"another machine", 0, BitMask128(0, 0x8), BitMask128::ALL, BitMask128::ALL, {}},
        {"central, every option", 0, BitMask128(0, 0x2), BitMask128::ALL, BitMask128::ALL, {0}},
        {"central, boom 0's option", 0, BitMask128::ALL, BitMask128::ALL, BitMask128(0, 0x1), {0}},
        {"central, boom 1's option", 0, BitMask128::ALL, BitMask128::ALL, BitMask128(0, 0x2), {2}},
        {"one boom", 1, BitMask128::ALL, boom1, BitMask128::ALL, {2}},
        {"two booms", 1, BitMask128::ALL, booms01, BitMask128::ALL, {1, 2}},
        {"all booms", 3, BitMask128::ALL, BitMask128::ALL, BitMask128::ALL, {1, 2, 4}},
        {"all booms, boom 3's option", 1, BitMask128::ALL, BitMask128::ALL, BitMask128(0, 0x8), {4}},
        {"no boom's option", 1, BitMask128::ALL, BitMask128::ALL, BitMask128(0, 0x10), {}},
    };
    struct Operation {
        Kind kind;
        std::int32_t ioType;
        void (Nets::*add)(const ItemDescriptor&);
    };
    const Operation operations[] = {
        {Kind::AnalogIn, VoIoT2AnalogIn10Bit, &Nets::addAnalogInput},
        {Kind::DigitalIn, VoIoT2DigitalIn, &Nets::addDigitalInput},
        {Kind::AnalogOut, VoIoT2PWMDouble, &Nets::addAnalogOutput},
        {Kind::DigitalOut, VoIoT2DigitalOut, &Nets::addDigitalOutput},
    };
    std::int32_t signal = 1000;
    for (const Operation& operation : operations) {
        for (const Case& c : cases) {
            ItemDescriptor d = helviktest::itemDescriptor(operation.ioType, ++signal, c.net, 0, 12);
            d.machineTypeMask = c.machine;
            d.boomMask = c.booms;
            d.boomOptionMask = c.options;
            (Nets::instance()->*operation.add)(d);
            EXPECT_EQ(c.slots, slotsWith(operation.kind, signal)) << c.what << ", IoType " << operation.ioType;
        }
    }
}

TEST_F(NetsTest, TheResolverNetTakesItsOwnSignals)
{
    Nets::instance()->addAnalogInput(helviktest::itemDescriptor(VoReAnalogIn, 77, 5, 0, 2));
    EXPECT_EQ(std::set<std::int32_t>{5}, slotsWith(Kind::AnalogIn, 77));
}

TEST_F(NetsTest, TwelveBitIoT2InputsConfigureTheirChannelOnEveryNetPlaced)
{
    // Nets 0, 1 and 2 with IoT2 unit 0; net 4 (boom 3) without one.
    Net* nets[3] = {};
    for (std::int32_t slot : {0, 1, 2}) {
        nets[slot] = helviktest::netWithUnitZero(&NetUnits::unitsIoT2, static_cast<std::uint16_t>(slot));
        Nets::instance()->setNet(slot, nets[slot]);
    }
    auto twelveBit = [&](std::int32_t slot, std::int32_t group) {
        return nets[slot]->get<IoT2>(0).isAnalogGroup12Bit(group);
    };

    ItemDescriptor d = helviktest::itemDescriptor(VoIoT2AnalogIn12Bit, 500, 1, 0, 23);
    Nets::instance()->addAnalogInput(d);  // every active boom: nets 1, 2 and 4
    EXPECT_EQ((std::set<std::int32_t>{1, 2, 4}), slotsWith(Kind::AnalogIn, 500));
    EXPECT_TRUE(twelveBit(1, 0));
    EXPECT_TRUE(twelveBit(2, 0));
    EXPECT_FALSE(twelveBit(0, 0));
    EXPECT_FALSE(twelveBit(1, 1));

    d.signalNumber = 501;
    d.net = 0;
    d.channelCode = 24;
    Nets::instance()->addAnalogInput(d);
    EXPECT_TRUE(twelveBit(0, 1));
    EXPECT_FALSE(twelveBit(1, 1));

    // Another IoType configures nothing; another channel of a 12-bit input
    // is a failed check on each net the input is placed on.
    d.ioType = VoIoT2AnalogIn10Bit;
    d.signalNumber = 502;
    Nets::instance()->addAnalogInput(d);
    helviktest::Checks checks;
    d.ioType = VoIoT2AnalogIn12Bit;
    d.signalNumber = 503;
    d.net = 2;
    d.channelCode = 12;
    Nets::instance()->addAnalogInput(d);
    EXPECT_EQ((std::vector<std::string>{"Nets(12)@128", "Nets(12)@128"}), checks.texts());
    EXPECT_FALSE(twelveBit(2, 1));
}

TEST_F(NetsTest, SlotsAreCheckedAndMissingNetsCreateNothing)
{
    helviktest::Checks checks;
    Net* net = nullptr;
    EXPECT_FALSE(Nets::instance()->getNet(9, net));
    EXPECT_FALSE(Nets::instance()->getNet(-1, net));
    EXPECT_FALSE(Nets::instance()->setNet(9, new Net(0)));
    EXPECT_EQ(3u, checks.count());
    EXPECT_FALSE(Nets::instance()->getNet(3, net));
    EXPECT_EQ(3u, checks.count());

    units.setActiveBooms({0, 2});
    ItemDescriptor d;
    d.ioType = VoIoT2DigitalIn;
    d.signalNumber = 88;
    d.net = 1;
    Nets::instance()->addDigitalInput(d);
    EXPECT_TRUE(checks.contains("Nets(3)"));
    EXPECT_EQ(std::set<std::int32_t>{1}, slotsWith(Kind::DigitalIn, 88));
}

// The tables a slot answers are those of its net; a slot without a net
// answers none, one outside 0 to 8 with getNet's failed check.
TEST_F(NetsTest, TheTablesOfASlotAreThoseOfItsNet)
{
    Nets& nets = *Nets::instance();
    Net* net = nullptr;
    ASSERT_TRUE(nets.getNet(2, net));
    EXPECT_EQ(&net->getInputs(), nets.inputsOf(2));
    EXPECT_EQ(&net->getOutputs(), nets.outputsOf(2));
    EXPECT_EQ(&net->getSComItems(), nets.serialItemsOf(2));
    EXPECT_EQ(&net->getCustomIOs(), nets.customIOsOf(2));

    helviktest::Checks checks;
    for (std::int32_t slot : {3, 9}) {
        EXPECT_EQ(nullptr, nets.inputsOf(slot)) << slot;
        EXPECT_EQ(nullptr, nets.outputsOf(slot)) << slot;
        EXPECT_EQ(nullptr, nets.serialItemsOf(slot)) << slot;
        EXPECT_EQ(nullptr, nets.customIOsOf(slot)) << slot;
    }
    EXPECT_EQ(4u, checks.count());
}

TEST_F(NetsTest, ModuleNamesGoToTheCentralBoomAndResolverNets)
{
    Nets::instance()->addModuleName(ZelString("D510"));
    for (std::int32_t slot : {0, 1, 2, 4, 5}) {
        Net* net = nullptr;
        ASSERT_TRUE(Nets::instance()->getNet(slot, net));
        ASSERT_EQ(1, net->getInputs().getModuleNames().count()) << slot;
        EXPECT_STREQ("D510", net->getInputs().getModuleNames().begin()->c_str());
    }
    ZelList<ZelString> names = Nets::instance()->getModuleNames();
    EXPECT_EQ(1, names.count());
}

} // namespace
