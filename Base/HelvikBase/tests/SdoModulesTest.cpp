// The simulated power, PWM and MMI I/O modules on net 0 of the simulated
// bus, each configured by an init record that a raw peer (playing App)
// downloads by SDO block transfer into its object.
#include "HelvikBase/MmiIo.h"
#include "HelvikBase/PowIo.h"
#include "HelvikBase/PwmIo.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    return helviktest::netZeroItem(ioType, connector, "Y9", "HEATER", "U010");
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

class SdoModulesTest : public ::testing::Test {
protected:
    SdoModulesTest()
    {
        bus.units.setUnits(UnitFamily::PowIo, -1, {0});
        bus.units.setUnits(UnitFamily::PwmIo, -1, {0});
        bus.units.setUnits(UnitFamily::MmiIo, -1, {0});
    }

    // Starts the database with the items placed on the net, then takes
    // the heartbeat unit 0 of the net sent when it was made, and runs the
    // module and its SDO server until it answers requests.
    template <class... Items>
    void start(Net& net, SdoConfiguredModule& module, const std::string& heartbeat, std::uint32_t requests,
               Items*... items)
    {
        helviktest::startDataBase();
        helviktest::placeItems(net, items...);
        EXPECT_EQ(heartbeat, bus.next());
        bus.run({&module});
        OSH_resumeTask(module.getServerTaskIndex());
        ASSERT_TRUE(bus.answers(requests, {1}));
        bus.drain(100, 300);
    }

    helviktest::Checks checks;
    helviktest::ModuleBus& bus = helviktest::ModuleBus::keptForTheProcess();
};

TEST_F(SdoModulesTest, TheInitRecordSetsUpChannelsAndOutputs)
{
    Net& net = bus.installUnitZero(&NetUnits::unitsPowIo);
    auto* heater = new SimulatedDigOutItem(powIoItem(VoPowIoDigitalOut, 295));
    auto* pump = new SimulatedAoutItem(powIoItem(VoPowIoTruePWM, 296));
    auto* valve = new SimulatedAoutItem(powIoItem(VoPowIoCurrentPWM_1, 287));
    auto* bridge = new SimulatedAoutItem(powIoItem(VoPowIoHBridge_1_4_A, 286));
    PowIo& module = net.get<PowIo>(0);
    start(net, module, "718: 05", kPowIoRequests, heater, pump, valve, bridge);

    module.setDigitalInput(1, 1);
    module.setDigitalInput(12, 1);  // out of range: failed check
    ASSERT_TRUE(bus.blockDownload(kPowIoNode, PowIo::kInitObject, powIoRecord()));
    bus.firstNmt();
    bus.send(0x80);
    EXPECT_EQ((std::vector<std::string>{"198: 02 00", "498: 00 00 00 00 00"}), bus.frames(2));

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
    bus.send(kPowIoOutput2, {0x10, 0x01, 0, 0, 0, 0xE0, 0x7F, 0});
    ASSERT_TRUE(helviktest::eventually([&] { return bridge->getValue() == -1023; }));

    // 500 ms without output frames: the outputs of both blocks and the
    // H-bridge fall to 0.
    advanceModuleClock(501);
    bus.send(kPowIoRequests, {1});
    ASSERT_FALSE(bus.next().empty());
    ASSERT_TRUE(helviktest::eventually([&] { return !heater->getValue() && pump->getValue() == 0; }));
    ASSERT_TRUE(helviktest::eventually([&] { return valve->getValue() == 0 && bridge->getValue() == 0; }));
    ASSERT_EQ(1u, checks.count());
    EXPECT_TRUE(checks.contains("PowIoChannels(12)"));
}

TEST_F(SdoModulesTest, PwmIoSendsItsGroupsAndTakesGroupedOutputFrames)
{
    Net& net = bus.installUnitZero(&NetUnits::unitsPwmIo);
    auto* lamp = new SimulatedDigOutItem(powIoItem(VoPwmIoDigitalOut, 287));
    auto* valve = new SimulatedAoutItem(powIoItem(VoPwmIoTruePWM, 286));
    PwmIo& module = net.get<PwmIo>(0);
    // PwmIo unit 0 is module 230, node 64.
    start(net, module, "740: 05", 0x540, lamp, valve);

    std::vector<std::uint8_t> record(54, 0);
    record[0] = 0x0D;  // analog channel 0 mode 1, channel 1 mode 3 (digital input 17)
    record[2] = 0x91;  // output 0 mode 1, output 1 mode 2; inputs on SYNC
    record[3] = 0x03;  // output 2 mode 3
    record[4] = 0x80;  // status on SYNC
    module.setDigitalInput(0, 1);
    module.setDigitalInput(1, 1);   // an output: not reported
    module.setDigitalInput(17, 1);
    module.setAnalogInput(0, 0xABC);
    module.setAnalogInput(9, 5);    // in neither group
    ASSERT_TRUE(bus.blockDownload(64, PwmIo::kInitObject, record));
    bus.firstNmt();
    bus.send(0x80);
    EXPECT_EQ((std::vector<std::string>{"1C0: 01 00 02", "3C0: 00 BC 0A 00 00 00 00", "4C0: 00 00 00 00 00 00"}),
              bus.frames(3));

    // Group 0: output 1 on, output 2 PWM 300; a frame of group 3 leaves them.
    bus.send(0x240, {0x00, 0x08, 0x00, 0x4B, 0x00, 0x00, 0, 0});
    ASSERT_TRUE(helviktest::eventually([&] { return valve->getValue() == 300; }));
    EXPECT_TRUE(lamp->getValue());
    bus.send(0x240, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0});
    bus.send(0x540, {1});
    EXPECT_EQ("4C0: 01 F0 78 78 D2 04 00", bus.next());
    EXPECT_EQ(300, valve->getValue());
    EXPECT_EQ(0u, checks.count());
}

// The record as App builds it for one MMI module: DIO 1 an input, DIO 2 an
// output, AIN 1 voltage, PWM 1 TruePWM, the default send settings (2) and
// send values (500, 500, 500, 1000, 1000 ms).
std::vector<std::uint8_t> mmiIoRecord()
{
    std::vector<std::uint8_t> record(32, 0);
    record[0] = 0x01 | (2 << 2);
    record[6] = 2 << 4;
    record[9] = (2 << 4) | (2 << 6);
    record[10] = 3 | (2 << 6);
    record[12] = 140 / 4;
    record[13] = 10;
    record[20] = record[21] = record[22] = 50;
    record[23] = record[24] = 100;
    const std::uint8_t sync[] = {0, 1, 0, 1, 0, 1, 0};
    for (int at = 0; at < 7; ++at) {
        record[25 + at] = sync[at];
    }
    return record;
}

TEST_F(SdoModulesTest, MmiIoTakesItsTimingFromTheRecordAppWrites)
{
    Net& net = bus.installUnitZero(&NetUnits::unitsMmiIo);
    auto* lamp = new SimulatedDigOutItem(powIoItem(VoMmiIoDigitalOut, 335));
    auto* pwm = new SimulatedAoutItem(powIoItem(VoMmiIoTruePWM, 315));
    MmiIo& module = net.get<MmiIo>(0);
    // MmiIo unit 0 is module 240, node 72.
    start(net, module, "748: 05", 0x548, lamp, pwm);

    module.setDigitalInput(0, 1);
    module.setAnalogInput(0, 4096);   // beyond 12 bits: sent as 0
    module.setAnalogInput(1, 0x123);  // mode 0 in an enabled group: sent
    ASSERT_TRUE(bus.blockDownload(72, MmiIo::kInitObject, mmiIoRecord()));
    bus.firstNmt();
    bus.send(0x80);
    EXPECT_EQ((std::vector<std::string>{"1C8: 01 00 00 00 00", "3C8: 00 30 12 00 00 00 00 00",
                                        "4C8: 00 00 00 00 00 00"}),
              bus.frames(3));
    // Heartbeat every 1000 ms (send value 4).
    helviktest::advanceModuleClock(999);
    bus.send(0x80);
    EXPECT_EQ(3u, bus.frames(3).size());
    helviktest::advanceModuleClock(2);
    bus.send(0x80);
    const std::vector<std::string> frames = bus.frames(4);  // the heartbeat, at the SYNC or the wait's end
    EXPECT_NE(frames.end(), std::find(frames.begin(), frames.end(), "748: 05"));

    bus.send(0x248, {0x03, 0, 0});                        // DIO 1 and 2 bits: DIO 2 is the output
    bus.send(0x348, {0xF4, 0x01, 0, 0, 0, 0, 0, 0});      // PWM 1 raw 500
    ASSERT_TRUE(helviktest::eventually([&] { return pwm->getValue() == 500; }));
    EXPECT_TRUE(lamp->getValue());

    // A shorter download: nothing beyond it is read, so the digital-input
    // mode of byte 10 falls to 0 (on request) and SYNC no longer brings
    // the digital inputs; the modes of byte 9 stand.
    const std::vector<std::uint8_t> full = mmiIoRecord();
    ASSERT_TRUE(bus.blockDownload(72, MmiIo::kInitObject, std::vector<std::uint8_t>(full.begin(), full.begin() + 10)));
    bus.send(0x80);
    EXPECT_EQ((std::vector<std::string>{"3C8: 00 30 12 00 00 00 00 00", "4C8: 00 00 00 00 00 00"}), bus.frames(2));
    EXPECT_EQ(0u, checks.count());
}

TEST_F(SdoModulesTest, MmiIoSendsTheCounterGroupOnceEdioOneCounts)
{
    Net& net = bus.installUnitZero(&NetUnits::unitsMmiIo);
    MmiIo& module = net.get<MmiIo>(0);
    start(net, module, "748: 05", 0x548);

    module.setAnalogInput(10, 0x111);
    module.setAnalogInput(11, 0x222);
    module.setAnalogInput(12, 7);  // the counter group has two values
    module.setExtraAnalogValue(0x12345);  // sent as its low 16 bits
    std::vector<std::uint8_t> record(32, 0);
    record[5] = 3 << 5;  // EDIO 1 a counter, no analog input bound
    record[9] = 2 << 4;  // the analog inputs on SYNC
    ASSERT_TRUE(bus.blockDownload(72, MmiIo::kInitObject, record));
    bus.firstNmt();
    bus.send(0x80);
    EXPECT_EQ((std::vector<std::string>{"3C8: 11 21 22 45 23 00 00 20"}), bus.frames(1));
    ASSERT_EQ(1u, checks.count());
    EXPECT_TRUE(checks.contains("MmiIoChannels(2)"));
}

} // namespace
