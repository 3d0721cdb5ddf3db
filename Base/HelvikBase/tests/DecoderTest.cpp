// Simulated DecT2 and DecT3 decoders on net 0 of the simulated bus: a raw
// peer plays App with init messages, NMT, SYNC, requests, output and
// serial frames; the module clock is manual.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HelvikBase/DecoderT2.h"
#include "HelvikBase/DecoderT3.h"
#include "HelvikBase/Resolver.h"
#include "HelvikBase/IoType.h"
#include "HelvikBase/ModuleIdentity.h"
#include "HelvikBase/SimulatedOutputItem.h"
#include "ModuleTestSupport.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace {

using helviktest::advanceModuleClock;

// DecT2 unit 0 is module 160, node 0x58; DecT3 unit 0 module 190, node 0x28.
constexpr std::uint32_t kDecT2Init = 0x558;
constexpr std::uint32_t kDecT2Outputs = 0x258;
constexpr std::uint32_t kDecT2Serial = 0x458;
constexpr std::uint32_t kDecT3Init = 0x528;
constexpr std::uint32_t kDecT3Outputs = 0x228;

ItemDescriptor decoderItem(std::int32_t ioType, std::int32_t connector)
{
    return helviktest::netZeroItem(ioType, connector, "Y2", "LAMP", "D540");
}

std::vector<std::int32_t> receivedBytes(SimulatedSComItem& item)
{
    ZelVector<std::int32_t> buffer(SimulatedSComItem::kElements);
    DataBaseAccess().getLongVector(item.getReceiveIdent(), buffer);
    std::vector<std::int32_t> bytes;
    for (std::int32_t at = 1; at <= buffer[0] && at < SimulatedSComItem::kElements; ++at) {
        bytes.push_back(buffer[at]);
    }
    return bytes;
}

class DecoderTest : public ::testing::Test {
protected:
    DecoderTest()
    {
        bus.units.setUnits(UnitFamily::DecT2, -1, {0});
        bus.units.setUnits(UnitFamily::DecT3, -1, {0});
        ModuleIdentity::setModuleVersion(DecoderT2::kTypeCode, "2.10");
        // Read with the automatic base, as the decoder's firmware reads it:
        // "08" is an octal 0 that stops at the 8.
        ModuleIdentity::setModuleVersion(DecoderT3::kTypeCode, "2.08");
    }

    Net& install(bool decoderT2)
    {
        return bus.installUnitZero(decoderT2 ? &NetUnits::unitsDecT2 : &NetUnits::unitsDecT3);
    }
    // Runs the net and the module; true once the module takes init messages.
    void run(SimulatedCanModule& module, std::uint32_t init, const std::string& heartbeat)
    {
        EXPECT_EQ(heartbeat, bus.next());
        bus.run({&module});
        ASSERT_TRUE(bus.answers(init, {8, 0x1F}));  // a request, answered by the status frame
        bus.drain();
    }

    helviktest::Checks checks;
    helviktest::ModuleBus& bus = helviktest::ModuleBus::keptForTheProcess();
};

TEST_F(DecoderTest, DecT2SendsItsChannelsAndTakesOutputsAndSerialFrames)
{
    Net& net = install(true);
    auto* lamp = new SimulatedDigOutItem(decoderItem(VoDecT2DigitalOut, 67));
    auto* special = new SimulatedDigOutItem(decoderItem(VoDecT2DigitalOut, 90));
    auto* pwm = new SimulatedAoutItem(decoderItem(VoDecT2PWM, 90));
    helviktest::startDataBase();
    helviktest::placeItems(net, lamp, special, pwm);
    DecoderT2& decoder = net.get<DecoderT2>(0);
    run(decoder, kDecT2Init, "758: 05");

    bus.send(kDecT2Init, {0, 0x21, 0});                     // group 0 and group 1 channel 0
    bus.send(kDecT2Init, {1, 0x11, 0x02, 0, 0, 0, 0x04});   // pins 0, 1 digital, 2 counter, 10 encoder
    bus.send(kDecT2Init, {2, 1, 0});                        // keys 0-24
    bus.send(kDecT2Init, {3, 0x01});                        // output 23 digital
    bus.send(kDecT2Init, {7, 0xAA, 0x00});                  // everything but the status on SYNC
    decoder.setDigitalInput(0, 1);
    decoder.setAnalogInput(0, 1023);
    decoder.setAnalogInput(5, 1024);
    decoder.setCounter(2, 0x1234);
    decoder.setEncoder(10, 0x0102);
    decoder.setKey(3, true);
    decoder.setKey(30, true);  // not switched on
    decoder.setStatusByte(4, 0x77);  // beyond the frame
    bus.firstNmt();
    bus.send(0x80);
    EXPECT_EQ((std::vector<std::string>{"1D8: 02 01 00 00", "1D8: 00 FF 00 00 00 00 03 00",
                                        "1D8: 01 00 00 00 00 00 00 00", "1D8: 04 00 00 00 00 34 12",
                                        "1D8: 07 02 01", "2D8: 00 08 00 00 00 00"}),
              bus.frames(6));
    bus.send(kDecT2Init, {8, 0x10});
    EXPECT_EQ("4D8: 00 78 02 0A", bus.next());

    // Outputs: 0 and 23 on, analog value 0; 500 ms later all off once.
    bus.send(kDecT2Outputs, {0, 0x01, 0, 0x80, 0});
    bus.send(kDecT2Outputs, {1, 50, 0, 0, 0, 0, 0});
    ASSERT_TRUE(helviktest::eventually([&] { return pwm->getValue() == 50; }));
    EXPECT_TRUE(lamp->getValue());
    EXPECT_TRUE(special->getValue());
    bus.send(kDecT2Init, {3, 0x02});  // output 23 analog: its bit no longer counts
    bus.send(kDecT2Outputs, {0, 0x01, 0, 0x80, 0});
    ASSERT_TRUE(helviktest::eventually([&] { return !special->getValue(); }));
    advanceModuleClock(501);
    bus.send(kDecT2Init, {8, 0x10});
    ASSERT_FALSE(bus.next().empty());
    // The watchdog clears the digital outputs, then the analog ones.
    ASSERT_TRUE(helviktest::eventually([&] { return !lamp->getValue(); }));
    EXPECT_TRUE(helviktest::eventually([&] { return pwm->getValue() == 0; }));

    // Serial frames: selector 0 and 2 reach connector 43, 1 and 3 connector 42.
    SimulatedSComItem* first = nullptr;
    SimulatedSComItem* second = nullptr;
    ASSERT_TRUE(net.getSComItems().findByModule(160, 43, first));
    ASSERT_TRUE(net.getSComItems().findByModule(160, 42, second));
    bus.send(kDecT2Serial, {0x30, 'a', 'b', 'c'});
    bus.send(kDecT2Serial, {0x21, 'x', 'y'});
    ASSERT_TRUE(helviktest::eventually([&] { return receivedBytes(*second).size() == 2; }));
    EXPECT_EQ((std::vector<std::int32_t>{'a', 'b', 'c'}), receivedBytes(*first));
    bus.send(kDecT2Serial, {0x12, 'q'});
    bus.send(kDecT2Serial, {0x13, 'r'});
    ASSERT_TRUE(helviktest::eventually([&] { return receivedBytes(*second).size() == 1; }));
    EXPECT_EQ((std::vector<std::int32_t>{'q'}), receivedBytes(*first));
    EXPECT_EQ((std::vector<std::int32_t>{'r'}), receivedBytes(*second));
    EXPECT_EQ(0u, checks.count());

    // Bad serial frames: too long, an unknown selector; nothing stored.
    bus.send(kDecT2Serial, {0x80, 1, 2, 3, 4, 5, 6, 7});
    bus.send(kDecT2Serial, {0x15, 's'});
    bus.send(kDecT2Init, {8, 0x10});
    ASSERT_FALSE(bus.next().empty());
    EXPECT_EQ(1u, checks.count());
    EXPECT_EQ((std::vector<std::int32_t>{'q'}), receivedBytes(*first));

    // Serial input from the simulator goes out on the port of the number.
    const std::uint8_t bytes[] = {1, 2, 3};
    decoder.setSerialInput(2, bytes, 3);
    EXPECT_EQ("3D8: 31 01 02 03", bus.next());
    decoder.setSerialInput(1, bytes, 1);
    EXPECT_EQ("3D8: 10 01", bus.next());
    decoder.setSerialInput(3, bytes, 1);
    EXPECT_EQ("", bus.next(300));

    // With the silent flag of the modes message a stopped DecT2 answers
    // neither SYNC nor requests; the heartbeat goes on with 4.
    bus.send(kDecT2Init, {7, 0xAA, 0x80});
    decoder.setState(4);
    advanceModuleClock(101);
    bus.send(0x80);
    bus.send(kDecT2Init, {8, 0x1F});
    EXPECT_EQ((std::vector<std::string>{"758: 04"}), bus.frames(1));
}

// The key frames (0x2D8) among the frames of one SYNC each.
std::vector<std::string> keyFramesOfSyncs(helviktest::ModuleBus& bus, int syncs)
{
    std::vector<std::string> keyFrames;
    for (int sync = 0; sync < syncs; ++sync) {
        bus.send(0x80);
        for (const std::string& frame : bus.frames(1)) {
            if (frame.rfind("2D8:", 0) == 0) {
                keyFrames.push_back(frame);
            }
        }
    }
    return keyFrames;
}

// A key pressed and released between two frames (a click shorter than the
// period) is down in the next frame and up in the one after; a key held
// stays down until released.
TEST_F(DecoderTest, AKeyPressedBetweenTwoFramesIsSentDownOnce)
{
    DecoderT2& decoder = install(true).get<DecoderT2>(0);
    run(decoder, kDecT2Init, "758: 05");
    bus.send(kDecT2Init, {2, 1, 0});        // keys 0-24
    bus.send(kDecT2Init, {7, 0xAA, 0x00});  // on SYNC
    bus.firstNmt();
    decoder.setKey(3, true);
    decoder.setKey(3, false);
    EXPECT_EQ((std::vector<std::string>{"2D8: 00 08 00 00 00 00", "2D8: 00 00 00 00 00 00"}),
              keyFramesOfSyncs(bus, 2));
    decoder.setKey(4, true);
    EXPECT_EQ((std::vector<std::string>{"2D8: 00 10 00 00 00 00", "2D8: 00 10 00 00 00 00"}),
              keyFramesOfSyncs(bus, 2));
    decoder.setKey(4, false);
    EXPECT_EQ((std::vector<std::string>{"2D8: 00 00 00 00 00 00"}), keyFramesOfSyncs(bus, 1));
}

TEST_F(DecoderTest, DecT3SendsItsChannelsAndFallsSilentWhenStopped)
{
    Net& net = install(false);
    auto* lamp = new SimulatedDigOutItem(decoderItem(VoDecT3DigitalOut, 224));
    helviktest::startDataBase();
    helviktest::placeItems(net, lamp);
    DecoderT3& decoder = net.get<DecoderT3>(0);
    run(decoder, kDecT3Init, "728: 05");

    bus.send(kDecT3Init, {0, 0x01, 0, 0});
    bus.send(kDecT3Init, {1, 0x01, 0, 0, 0, 0, 0x0A});  // input 0 digital, encoder on inputs 20/21
    bus.send(kDecT3Init, {3, 1});
    bus.send(kDecT3Init, {7, 0xAA});
    decoder.setDigitalInput(0, 1);
    decoder.setAnalogInput(0, 0x3FF);
    decoder.setAnalogInput(24, 1);  // failed check
    decoder.setEncoderByPin(20, 0x1234);
    decoder.setEncoderByPin(5, 0x5555);  // no encoder pin
    decoder.setKey(49, true);
    bus.firstNmt();
    bus.send(0x80);
    EXPECT_EQ((std::vector<std::string>{"1A8: 04 01 00 00 00 00", "1A8: 00 FF 00 00 00 00 00 03",
                                        "1A8: 06 34 12 00 00 00 00", "2A8: 00 00 00 00 00 00 00 02",
                                        "4A8: 00 78 46 02 00"}),
              bus.frames(5));
    EXPECT_EQ((std::vector<std::string>{"DecoderT3(24)@282"}), checks.texts());

    bus.send(kDecT3Outputs, {0, 0x01});
    ASSERT_TRUE(helviktest::eventually([&] { return lamp->getValue(); }));
    // Each frame restarts the watchdog only; the answer to a SYNC after it
    // (which reaches the module behind it) shows that the module has taken
    // the frame before the clock moves on.
    for (int restart = 0; restart < 2; ++restart) {
        bus.send(kDecT3Outputs, {2, 0x00});
        bus.send(0x80);
        ASSERT_FALSE(bus.frames(1).empty());
        advanceModuleClock(400);
    }
    bus.send(kDecT3Init, {8, 0x08});
    ASSERT_FALSE(bus.next().empty());
    EXPECT_TRUE(lamp->getValue());

    // Stopped: silent on SYNC and requests, the heartbeat goes on with 4.
    decoder.setState(4);
    advanceModuleClock(101);
    bus.send(0x80);
    bus.send(kDecT3Init, {8, 0x0B});
    EXPECT_EQ((std::vector<std::string>{"728: 04"}), bus.frames(1));
}

} // namespace

namespace {

TEST_F(DecoderTest, TheResolverSendsItsFramesOnSyncAfterTheFirstNmt)
{
    ModuleIdentity::setModuleVersion(Resolver::kTypeCode, "1.5");
    bus.units.setResolverNetUnits({0});
    Net& net = bus.installUnitZero(&NetUnits::unitsResolver);
    // Resolver unit 0 is module 30, node 8.
    EXPECT_EQ("708: 05", bus.next());
    Resolver& resolver = net.get<Resolver>(0);
    EXPECT_EQ(200, resolver.getSupervisionTime());
    bus.run({&resolver});
    resolver.setResolverInput(0, 0x3FF);
    resolver.setResolverInput(5, 0x201);
    resolver.setResolverValue(3, 0x1234);
    resolver.setResolverPair(70000, false);
    resolver.setResolverPair(5, true);
    resolver.setStatusByte(6, 0x11);
    resolver.setStatusByte(7, 0x22);  // beyond the frame
    bus.firstNmt();
    bus.send(0x80);
    EXPECT_EQ((std::vector<std::string>{"388: FF 00 00 00 00 01 03 08", "188: 00 00 00 00 00 00 34 12",
                                        "288: 70 11 05 00", "488: 00 2D 96 78 01 05 11"}),
              bus.frames(4));
    // Silent when stopped once a command frame set the flag.
    resolver.setState(4);
    bus.send(0x508, {0x80});
    advanceModuleClock(1001);
    bus.send(0x80);
    EXPECT_EQ((std::vector<std::string>{"708: 04"}), bus.frames(1));
    EXPECT_EQ(0u, checks.count());
}

} // namespace
