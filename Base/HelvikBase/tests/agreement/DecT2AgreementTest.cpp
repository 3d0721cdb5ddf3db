// App's decoder T2 module object and the simulated decoder: with App's
// initialisation messages taken, App's output frames give the simulated
// decoder's outputs App's values, and on the simulated bus the simulated
// decoder's input frames give App the inputs it was set to.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AgreementRig.h"
#include "Base/iomodules/DecT2Layout.h"
#include "HelvikBase/DecT2Channels.h"
#include "HelvikBase/DecoderT2.h"
#include "HelvikBase/ModuleIdentity.h"
#include "HelvikBase/Net.h"
#include "IoFsm/VoDecT2.h"
#include "ModuleTestSupport.h"

namespace {

using namespace iotest;

// App's decoder T2, net 1 module 161.
struct DecT2Pair : agreementtest::AgreementRig<VoDecT2> {
    DecT2Pair() : agreementtest::AgreementRig<VoDecT2>(161, {-59, -60}) {}
};

// DecT2 unit 0 (module 160, node 0x58) on net 0 of the simulated bus,
// running and taking messages.
DecoderT2& startSimulatedDecT2(helviktest::ModuleBus& bus)
{
    ModuleIdentity::setModuleVersion(DecoderT2::kTypeCode, "2.10");
    bus.units.setUnits(UnitFamily::DecT2, -1, {0});
    DecoderT2& decoder = agreementtest::installUnitZero(bus, &NetUnits::decoderT2s, "758: 05").getDecoderT2(0);
    agreementtest::runUntilAnswered(bus, decoder, 0x558, {8, 0x1F});
    return decoder;
}

TEST(DecT2AgreementTest, TheSimulatedDecoderTakesAppsOutputFrames)
{
    DecT2Pair pair;
    pair.digitalOut(VoDecT2DigitalOut, 67, 0); // output 0
    pair.digitalOut(VoDecT2DigitalOut, 97, 1); // output 25
    pair.digitalOut(VoDecT2DigitalOut, 66, 2); // output 30, on the pin of analog output 3
    VoDecT2& app = pair.make(true);
    app.init();

    DecT2Out out;
    for (const CanMail& message : pair.sentMails(dect2::kMessageFunction)) {
        out.configure(message);
    }
    EXPECT_TRUE(out.isConfigured());
    for (bool on : {true, false}) {
        pair.io.output(kOutBool).setBool(on, 0, false, false);
        pair.io.output(kOutBool).setBool(!on, 1, false, false);
        pair.io.output(kOutBool).setBool(on, 2, false, false);
        pair.sent.clear();
        app.writeOutputs();
        for (const CanMail& frame : pair.sentMails(dect2::kOutputFunction)) {
            out.receive(frame);
        }
        EXPECT_EQ(on, out.digital(0));
        EXPECT_EQ(!on, out.digital(25));
        EXPECT_EQ(on, out.digital(30)) << "configured by App as a digital output";
        EXPECT_FALSE(out.digital(1));
        EXPECT_FALSE(out.digital(24));
    }
}

TEST(DecT2AgreementTest, AppReadsTheInputsOfTheSimulatedDecoderItConfigured)
{
    helviktest::ModuleBus& bus = helviktest::ModuleBus::keptForTheProcess();
    DecoderT2& decoder = startSimulatedDecT2(bus);

    DecT2Pair pair;
    pair.digitalIn(VoDecT2DigitalIn, 54, 0);    // input 0
    pair.digitalIn(VoDecT2DigitalIn, 65, 1);    // input 11
    pair.digitalIn(VoDecT2DigitalIn, 96, 2);    // key input 16
    pair.analogIn(VoDecT2AnalogIn, 44, 0);      // group 0 input 0
    pair.analogIn(VoDecT2AnalogIn, 48, 1);      // group 0 input 4
    pair.analogIn(VoDecT2AnalogIn, 50, 2);      // group 1 input 1
    VoDecT2& app = pair.make(true);
    app.init();
    agreementtest::sendToSimulated(bus, 0x558, pair.sentMails(dect2::kMessageFunction));
    decoder.setDigitalInput(0, 1);
    decoder.setDigitalInput(11, 1);
    decoder.setDigitalInput(16, 1);
    decoder.setDigitalInput(1, 1); // not configured by App: not read
    decoder.setAnalogInput(0, 0x3FF);
    decoder.setAnalogInput(4, 0x2A5);
    decoder.setAnalogInput(6, 0x101);
    pair.feedAfterSync(bus, {dect2::kInputFunction});
    EXPECT_TRUE(pair.io.readBool(kRawBool, 0));
    EXPECT_TRUE(pair.io.readBool(kRawBool, 1));
    EXPECT_TRUE(pair.io.readBool(kRawBool, 2));
    EXPECT_EQ(0x3FF, pair.io.readLong(kRawLong, 0));
    EXPECT_EQ(0x2A5, pair.io.readLong(kRawLong, 1));
    EXPECT_EQ(0x101, pair.io.readLong(kRawLong, 2));
}

TEST(DecT2AgreementTest, TheSimulatedDecoderSendsEachFrameKindAsAppsRecordSets)
{
    helviktest::ModuleBus& bus = helviktest::ModuleBus::keptForTheProcess();
    DecoderT2& decoder = startSimulatedDecT2(bus);

    // The record's modes: counters and encoders, keyboard and analog groups
    // never, digital inputs on SYNC, status never.
    DecT2Pair pair;
    DecT2InitItem record;
    record.m_lNet = 1;
    record.m_lModule = 161;
    record.m_lSendMode1 = 3;
    record.m_lSendMode2 = 3;
    record.m_lSendMode3 = 3;
    record.m_lSendMode4 = 2;
    record.m_lSendMode5 = 3;
    pair.fsm.table.addDecT2Init(record);
    pair.digitalIn(VoDecT2DigitalIn, 54, 0);
    pair.analogIn(VoDecT2AnalogIn, 44, 0);
    VoDecT2& app = pair.make(true);
    app.init();
    agreementtest::sendToSimulated(bus, 0x558, pair.sentMails(dect2::kMessageFunction));
    decoder.setDigitalInput(0, 1);
    decoder.setAnalogInput(0, 0x155);
    EXPECT_EQ(std::vector<std::string>{"1D8: 02 01 00 00"},
              agreementtest::framesAfterSync(bus, {dect2::kInputFunction, dect2::kStatusFunction}))
        << "the digital inputs and nothing else";
}

} // namespace
