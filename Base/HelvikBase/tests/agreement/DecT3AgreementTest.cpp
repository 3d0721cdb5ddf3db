// App's decoder T3 module object and the simulated decoder: App's output
// frames give the simulated decoder's outputs App's values, and with App's
// initialisation messages on the simulated bus the simulated decoder's
// input frames give App the inputs it was set to.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AgreementRig.h"
#include "HelvikBase/DecT3Channels.h"
#include "HelvikBase/DecoderT3.h"
#include "HelvikBase/ModuleIdentity.h"
#include "HelvikBase/Net.h"
#include "IoFsm/VoDecT3.h"
#include "ModuleTestSupport.h"

namespace {

using namespace iotest;

// App's decoder T3, net 1 module 191.
struct DecT3Pair : agreementtest::AgreementRig<VoDecT3> {
    DecT3Pair() : agreementtest::AgreementRig<VoDecT3>(191, {-61, -62, -63, -64}) {}
};

// DecT3 unit 0 (module 190, node 0x28) on net 0 of the simulated bus,
// running and taking messages.
DecoderT3& startSimulatedDecT3(helviktest::ModuleBus& bus)
{
    ModuleIdentity::setModuleVersion(DecoderT3::kTypeCode, "2.08");
    bus.units.setUnits(UnitFamily::DecT3, -1, {0});
    DecoderT3& decoder = agreementtest::installUnitZero(bus, &NetUnits::decoderT3s, "728: 05").getDecoderT3(0);
    agreementtest::runUntilAnswered(bus, decoder, 0x528, {8, 0x1F});
    return decoder;
}

TEST(DecT3AgreementTest, TheSimulatedDecoderTakesAppsOutputFrames)
{
    DecT3Pair pair;
    pair.digitalOut(VoDecT3DigitalOut, 224, 0); // output 0
    pair.digitalOut(VoDecT3DigitalOut, 279, 1); // output 55
    pair.digitalOut(VoDecT3DigitalOut, 281, 2); // LED feed switch 2
    pair.analogOut(VoDecT3AnalogOut, 282, 0);   // LED feed duty 1
    VoDecT3& app = pair.make();

    DecT3DigitalOut digital;
    DecT3AnalogOut led;
    for (bool on : {true, false}) {
        pair.io.output(kOutBool).setBool(on, 0, false, false);
        pair.io.output(kOutBool).setBool(!on, 1, false, false);
        pair.io.output(kOutBool).setBool(on, 2, false, false);
        pair.io.output(kOutFloatA).setFloat(on ? 77.0F : 250.0F, 0, false, false);
        pair.sent.clear();
        app.writeOutputs();
        const std::vector<CanMail> frames = pair.sentMails(dect3::kOutputFunction);
        EXPECT_EQ(2U, frames.size()) << "digital outputs and LED feeds";
        for (const CanMail& frame : frames) {
            digital.receive(frame);
            led.receive(frame);
        }
        EXPECT_EQ(on, digital.digital(0));
        EXPECT_EQ(!on, digital.digital(55));
        EXPECT_FALSE(digital.digital(1));
        EXPECT_EQ(on, led.digital(1));
        EXPECT_FALSE(led.digital(0));
        EXPECT_EQ(on ? 77 : 250, led.analog(0));
    }
}

TEST(DecT3AgreementTest, AppReadsTheInputsOfTheSimulatedDecoderItConfigured)
{
    helviktest::ModuleBus& bus = helviktest::ModuleBus::keptForTheProcess();
    DecoderT3& decoder = startSimulatedDecT3(bus);

    DecT3Pair pair;
    pair.digitalIn(VoDecT3DigitalIn, 185, 0); // input 0
    pair.digitalIn(VoDecT3DigitalIn, 207, 1); // input 22
    pair.digitalIn(VoDecT3DigitalIn, 184, 2); // input 34, on an analog channel of group 3
    pair.analogIn(VoDecT3AnalogIn, 161, 0);   // group 0 input 0
    pair.analogIn(VoDecT3AnalogIn, 166, 1);   // group 0 input 5
    pair.analogIn(VoDecT3AnalogIn, 176, 2);   // group 2 input 3
    VoDecT3& app = pair.make();
    app.init();
    agreementtest::sendToSimulated(bus, 0x528, pair.sentMails(dect3::kMessageFunction));
    decoder.setDigitalInput(0, 1);
    decoder.setDigitalInput(22, 1);
    decoder.setDigitalInput(34, 1);
    decoder.setDigitalInput(1, 1); // not configured by App: not sent
    decoder.setAnalogInput(0, 0x3FF);
    decoder.setAnalogInput(5, 0x2A5);
    decoder.setAnalogInput(15, 0x101);
    pair.feedAfterSync(bus, {dect3::kInputFunction});
    EXPECT_TRUE(app.isInputComplete());
    EXPECT_TRUE(pair.io.readBool(kRawBool, 0));
    EXPECT_TRUE(pair.io.readBool(kRawBool, 1));
    EXPECT_TRUE(pair.io.readBool(kRawBool, 2));
    EXPECT_EQ(0x3FF, pair.io.readLong(kRawLong, 0));
    EXPECT_EQ(0x2A5, pair.io.readLong(kRawLong, 1));
    EXPECT_EQ(0x101, pair.io.readLong(kRawLong, 2));
}

TEST(DecT3AgreementTest, TheSimulatedDecoderSendsEachFrameKindAsAppsRecordSets)
{
    helviktest::ModuleBus& bus = helviktest::ModuleBus::keptForTheProcess();
    DecoderT3& decoder = startSimulatedDecT3(bus);

    // The record's modes: keyboard never, analog groups on SYNC, digital
    // inputs never, encoders and status never.
    DecT3Pair pair;
    DecT3InitItem record;
    record.m_lNet = 1;
    record.m_lModule = 191;
    record.m_lSendMode1 = 3;
    record.m_lSendMode2 = 2;
    record.m_lSendMode3 = 3;
    record.m_lSendMode4 = 3;
    pair.fsm.table.addDecT3Init(record);
    pair.digitalIn(VoDecT3DigitalIn, 185, 0);
    pair.analogIn(VoDecT3AnalogIn, 161, 0);
    VoDecT3& app = pair.make();
    app.init();
    agreementtest::sendToSimulated(bus, 0x528, pair.sentMails(dect3::kMessageFunction));
    decoder.setDigitalInput(0, 1);
    decoder.setAnalogInput(0, 0x155);
    EXPECT_EQ(std::vector<std::string>{"1A8: 00 55 00 00 00 00 00 01"},
              agreementtest::framesAfterSync(bus, {dect3::kInputFunction, dect3::kStatusFunction}))
        << "the one analog group App uses and nothing else";
}

} // namespace
