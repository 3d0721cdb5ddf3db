// A simulated power I/O module on net 0 of the simulated bus, configured by
// an init record that a raw peer (playing App) downloads by SDO block
// transfer into object 0x2201.
#include "HelvikBase/PowIo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HelvikBase/IoType.h"
#include "HelvikBase/SimulatedOutputItem.h"
#include "ModuleTestSupport.h"

namespace {

using helviktest::advanceModuleClock;

// PowIo unit 0 is module 220, node 24.
constexpr std::uint32_t kPowIoNode = 24;
constexpr std::uint32_t kPowIoRequests = 0x518;
constexpr std::uint32_t kPowIoOutput1 = 0x218;
constexpr std::uint32_t kPowIoOutput2 = 0x318;

ItemDescriptor powIoItem(std::int32_t ioType, std::int32_t connector)
{
    ItemDescriptor d;
    d.ioType = ioType;
    d.net = 0;
    d.unit = 0;
    d.channelCode = connector;
    d.tag = "Y9";
    d.signalName = "HEATER";
    d.moduleText = "U010";
    return d;
}

// The record: channels 0, 1 digital inputs, 2 a digital output, 3 PWM,
// 8 a PWM output, the H-bridge on; inputs and status on SYNC.
std::vector<std::uint8_t> powIoRecord()
{
    std::vector<std::uint8_t> record(30, 0);
    record[0] = 0x01 | 0x04 | 0x20 | 0xC0;  // modes 1, 1, 2, 3
    record[18] = 0x03 | 0x40;               // channel 8 mode 3, H-bridge mode 1
    record[19] = 0x80;                      // digital inputs on SYNC
    record[20] = 0x02;                      // status on SYNC
    return record;
}

class PowIoTest : public ::testing::Test {
protected:
    PowIoTest()
    {
        bus.units.setUnits(UnitFamily::PowIo, -1, {0});
        list.addTail(0);
    }

    helviktest::Checks checks;
    helviktest::ModuleBus bus;
    ZelList<HwUnitNo> list;
};

TEST_F(PowIoTest, TheInitRecordSetsUpChannelsAndOutputs)
{
    NetUnits units;
    units.powIos = &list;
    Net& net = bus.install(new Net(nullptr, 0, units));
    auto* heater = new SimulatedDigOutItem(powIoItem(VoPowIoDigitalOut, 295));
    auto* pump = new SimulatedAoutItem(powIoItem(VoPowIoTruePWM, 296));
    auto* valve = new SimulatedAoutItem(powIoItem(VoPowIoCurrentPWM_1, 287));
    auto* bridge = new SimulatedAoutItem(powIoItem(VoPowIoHBridge_1_4_A, 286));
    helviktest::startDataBase();
    net.getOutputs().addDigitalOutput(heater);
    net.getOutputs().addAnalogOutput(pump);
    net.getOutputs().addAnalogOutput(valve);
    net.getOutputs().addAnalogOutput(bridge);
    PowIo& module = net.getPowIo(0);
    EXPECT_EQ("718: 05", bus.next());
    bus.run({&module});
    OSH_resumeTask(module.getServerTaskIndex());
    ASSERT_TRUE(helviktest::eventually([&] {
        bus.send(kPowIoRequests, {1});
        return !bus.next(50).empty();
    }));
    bus.drain(100, 300);

    module.setDigitalInput(1, 1);
    module.setDigitalInput(12, 1);  // out of range: failed check
    ASSERT_TRUE(bus.blockDownload(kPowIoNode, PowIo::kInitObject, powIoRecord()));
    bus.firstNmt();
    bus.send(0x80);
    EXPECT_EQ((std::vector<std::string>{"198: 02 00", "498: 00 00 00 00 00"}), bus.drain());

    // Requests: module status, module information (60030, serial 101).
    module.setModuleStatusByte(6, 0x33);
    bus.send(kPowIoRequests, {1});
    EXPECT_EQ("498: 01 F0 78 78 D2 04 33", bus.next());
    bus.send(kPowIoRequests, {2});
    EXPECT_EQ("498: 02 00 00 EA 7E 00 65", bus.next());

    // Output frames; the H-bridge value -1023.
    bus.send(kPowIoOutput1, {0, 0, 7, 200, 0, 0, 0, 0});
    bus.send(kPowIoOutput2, {0x10, 0x01, 0, 0, 0, 0xE0, 0x7F, 0});
    ASSERT_TRUE(helviktest::eventually([&] { return bridge->getValue() == -1023; }));
    EXPECT_TRUE(heater->getValue());
    EXPECT_EQ(200, pump->getValue());
    EXPECT_EQ(0x110, valve->getValue());
    bus.send(kPowIoOutput2, {0, 0, 0, 0, 0, 0x10, 0, 0});
    ASSERT_TRUE(helviktest::eventually([&] { return bridge->getValue() == 0; }));

    // 500 ms without output frame 1: its outputs fall to 0.
    advanceModuleClock(501);
    bus.send(kPowIoRequests, {1});
    ASSERT_FALSE(bus.next().empty());
    ASSERT_TRUE(helviktest::eventually([&] { return !heater->getValue() && pump->getValue() == 0; }));
    ASSERT_EQ(1u, checks.count());
    EXPECT_TRUE(checks.contains("PowIoChannels(12)"));
}

} // namespace
