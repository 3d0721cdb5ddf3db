// App's PWM I/O module object and the simulated module, fed the same
// frames: what App downloads and writes is what the simulated module takes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "AgreementRig.h"
#include "HelvikBase/PwmIo.h"
#include "HelvikBase/PwmIoChannels.h"
#include "IoFsm/VoPwmIo.h"

namespace {

using namespace iotest;

TEST(PwmIoAgreementTest, TheSimulatedModuleTakesAppsModesAndEachBlocksOutputs)
{
    agreementtest::AgreementRig<VoPwmIo> pair(231, {-68, -70, -115, -116, -120, -121});
    pair.analogOut(VoPwmIoTruePWM, 285, 0);         // OUT 1, block 0
    pair.analogOut(VoPwmIoCurrentPWM, 336, 1);      // OUT 16, block 3
    pair.digitalOut(VoPwmIoDigitalOut, 299, 0);     // OUT 5, block 1
    pair.digitalIn(VoPwmIoPWMAsDigitalIn, 319, 0);  // OUT 9
    pair.analogIn(VoPwmIoVoltageAnalogIn, 311, 0);  // AIN 5
    pair.makeApp();
    const std::vector<std::uint8_t> record = pair.downloadedRecord(PwmIo::kInitObject, PwmIo::kInitSize);

    PwmIoOut out;
    out.configure(record.data());
    EXPECT_TRUE(out.isAnalog(0));
    EXPECT_TRUE(out.isAnalog(15));
    EXPECT_TRUE(out.isDigital(4));
    EXPECT_FALSE(out.isDigital(8) || out.isAnalog(8)) << "OUT 9 is an input";
    EXPECT_FALSE(out.isDigital(1) || out.isAnalog(1));

    struct Case {
        float out1;
        float out16;
        bool out5;
        std::int32_t out1Seen;
        std::int32_t out16Seen;
    };
    const Case cases[] = {
        // True PWM ten times, up to 1000; current half the value, up to 1500.
        {12.5F, 800.0F, true, 125, 400},
        {-150.0F, 4000.0F, false, 1000, 1500},
        {0.0F, 1.0F, true, 0, 0},
    };
    for (const Case& c : cases) {
        pair.io.output(kOutFloatA).setFloat(c.out1, 0, false, false);
        pair.io.output(kOutFloatA).setFloat(c.out16, 1, false, false);
        pair.io.output(kOutBool).setBool(c.out5, 0, false, false);
        pair.writeOutputs();
        EXPECT_EQ(3U, pair.deliver(pwmio::kOutFunction, out)) << "blocks 0, 1 and 3 are bound";
        EXPECT_EQ(c.out1Seen, out.analog(0)) << c.out1;
        EXPECT_EQ(c.out16Seen, out.analog(15)) << c.out16;
        EXPECT_EQ(c.out5, out.digital(4));
    }
}

} // namespace
