// App's MMI I/O module object and the simulated module, fed the same
// frames: what App downloads and writes is what the simulated module takes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "AgreementRig.h"
#include "HelvikBase/MmiIo.h"
#include "HelvikBase/MmiIoChannels.h"
#include "IoFsm/VoMmiIo.h"

namespace {

using namespace iotest;

// Checks that the configuration record and output frames App's object produces mean the same to
// the simulated side. Channels are bound first, then App is created and its downloaded record
// configures both output decoders. After that, each round puts values in the bound items, lets App
// write its frames and compares what the decoders took from them.
TEST(MmiIoAgreementTest, TheSimulatedModuleTakesAppsModesAndOutputs)
{
    agreementtest::AgreementRig<VoMmiIo> pair(241, {-72, -74, -125, -126, -130, -131});
    pair.digitalOut(VoMmiIoDigitalOut, 323, 0);    // DIO 1
    pair.digitalOut(VoMmiIoDigitalOut, 293, 1);    // EDIO 2
    pair.digitalIn(VoMmiIoDigitalIn, 335, 0);      // DIO 2
    pair.analogOut(VoMmiIoTruePWM, 315, 0);        // PWM 1
    pair.analogOut(VoMmiIoCurrentPWM, 336, 1);     // PWM 4
    pair.digitalOut(VoMmiIoDigitalOut, 339, 2);    // PWM 3 as a digital output
    pair.makeApp();
    const std::vector<std::uint8_t> record = pair.downloadedRecord(MmiIo::kInitObject, MmiIo::kInitSize);

    MmiIoOut1 out1;
    MmiIoOut2 out2;
    out1.configure(record.data());
    out2.configure(record.data());
    // Decoder indexes start at 0, so DIO 1 is index 0 here and PWM 4 is index 3 in the second
    // decoder.
    EXPECT_TRUE(out1.isUsed(0));
    EXPECT_TRUE(out1.isUsed(23)) << "EDIO 2 is the last digital output";
    EXPECT_FALSE(out1.isUsed(1)) << "DIO 2 is an input";
    EXPECT_TRUE(out2.isAnalog(0));
    EXPECT_TRUE(out2.isAnalog(3));
    EXPECT_TRUE(out2.isDigital(2));
    // PWM 2 is bound to nothing, so the record must leave it in neither mode.
    EXPECT_FALSE(out2.isDigital(1) || out2.isAnalog(1));

    struct Case {
        bool dio1;
        bool edio2;
        bool pwm3;
        float pwm1;
        float pwm4;
        std::int32_t pwm1Seen;
        std::int32_t pwm4Seen;
    };
    // A negative current counts by its size: -5000 halves to 2500 and is held at 1500. A half is
    // cut off, so 3 gives 1, not 2.
    const Case cases[] = {
        // True PWM ten times, up to 1000; current half the value, up to 1500.
        {true, false, true, 33.5F, 900.0F, 335, 450},
        {false, true, false, 250.0F, -5000.0F, 1000, 1500},
        {true, true, true, 0.0F, 3.0F, 0, 1},
    };
    for (const Case& c : cases) {
        pair.io.output(kOutBool).setBool(c.dio1, 0, false, false);
        pair.io.output(kOutBool).setBool(c.edio2, 1, false, false);
        pair.io.output(kOutBool).setBool(c.pwm3, 2, false, false);
        pair.io.output(kOutFloatA).setFloat(c.pwm1, 0, false, false);
        pair.io.output(kOutFloatA).setFloat(c.pwm4, 1, false, false);
        pair.writeOutputs();
        // Stops the test unless exactly one frame arrives, as the comparisons below would
        // otherwise look at values from an earlier round.
        ASSERT_EQ(1U, pair.deliver(mmiio::kOut1Function, out1));
        ASSERT_EQ(1U, pair.deliver(mmiio::kOut2Function, out2));
        EXPECT_EQ(c.dio1, out1.digital(0));
        EXPECT_EQ(c.edio2, out1.digital(23));
        EXPECT_EQ(c.pwm3, out2.digital(2));
        EXPECT_EQ(c.pwm1Seen, out2.analog(0)) << c.pwm1;
        EXPECT_EQ(c.pwm4Seen, out2.analog(3)) << c.pwm4;
    }
}

} // namespace
