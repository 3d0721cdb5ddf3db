// App's power I/O module object and the simulated module, fed the same
// frames: what App downloads and writes is what the simulated module takes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "AgreementRig.h"
#include "HelvikBase/PowIo.h"
#include "HelvikBase/PowIoChannels.h"
#include "IoFsm/VoPowIo.h"

namespace {

using namespace iotest;

// Takes App's power outputs, PWM outputs and H-bridge from channel binding to decoded value. The
// bindings decide the record App downloads, and that one record configures both output decoders
// before any output frame reaches them. Each round then sets the bound items, has App write its
// frames and compares the decoded values, including scaling, limits and sign.
TEST(PowIoAgreementTest, TheSimulatedModuleTakesAppsModesAndOutputs)
{
    agreementtest::AgreementRig<VoPowIo> pair(221, {-66, -105, -106, -110, -111});
    // The last argument is the element of the item the channel is bound to. The analog outputs
    // share one float item, so they take elements 0 to 3, while POUT 8 has element 0 of the bool
    // item.
    pair.analogOut(VoPowIoPowerPWM, 290, 0);      // POUT 1
    pair.digitalOut(VoPowIoDigitalOut, 302, 0);   // POUT 8
    pair.analogOut(VoPowIoCurrentPWM_3, 287, 1);  // PWM 1
    pair.analogOut(VoPowIoTruePWM, 292, 2);       // PWM 4
    pair.analogOut(VoPowIoHBridge_2_7_A, 286, 3); // H-bridge
    pair.digitalIn(VoPowIoDigitalIn, 301, 0);     // POUT 2
    pair.makeApp();
    const std::vector<std::uint8_t> record = pair.downloadedRecord(PowIo::kInitObject, PowIo::kInitSize);

    PowIoOut1 out1;
    PowIoOut2 out2;
    out1.configure(record.data());
    out2.configure(record.data());
    EXPECT_TRUE(out1.isAnalog(0));
    EXPECT_FALSE(out1.isDigital(1) || out1.isAnalog(1)) << "POUT 2 is an input";
    EXPECT_TRUE(out1.isDigital(7));
    EXPECT_TRUE(out2.isAnalog(0));
    EXPECT_TRUE(out2.isAnalog(3));
    // PWM 2 is not bound, so it must be neither digital nor analog.
    EXPECT_FALSE(out2.isDigital(1) || out2.isAnalog(1));
    EXPECT_TRUE(out2.hasHBridge());

    struct Case {
        float power;
        bool pout8;
        float pwm1;
        float pwm4;
        float hBridge;
        std::int32_t powerSeen;
        std::int32_t pwm1Seen;
        std::int32_t pwm4Seen;
        std::int32_t hBridgeSeen;
    };
    // The H-bridge loses the fraction of its value: -45.6 gives -450, not -456. At 120 it would
    // reach 1200 and is held at 1000, and a power of 250 is held at 200.
    const Case cases[] = {
        // Power 0..200; current half the value, true PWM ten times; the
        // H-bridge ten times, up to 1000, with its sign.
        {150.0F, true, 100.0F, 20.0F, -45.6F, 150, 50, 200, -450},
        {0.0F, false, 0.0F, 100.0F, 120.0F, 0, 0, 1000, 1000},
        {250.0F, true, 50.0F, 0.0F, 3.0F, 200, 25, 0, 30},
    };
    for (const Case& c : cases) {
        pair.io.output(kOutFloatA).setFloat(c.power, 0, false, false);
        pair.io.output(kOutBool).setBool(c.pout8, 0, false, false);
        pair.io.output(kOutFloatA).setFloat(c.pwm1, 1, false, false);
        pair.io.output(kOutFloatA).setFloat(c.pwm4, 2, false, false);
        pair.io.output(kOutFloatA).setFloat(c.hBridge, 3, false, false);
        pair.writeOutputs();
        // One frame of each function is required per write; otherwise the decoders could still
        // hold the previous round's values.
        ASSERT_EQ(1U, pair.deliver(powio::kOut1Function, out1));
        ASSERT_EQ(1U, pair.deliver(powio::kOut2Function, out2));
        EXPECT_EQ(c.powerSeen, out1.analog(0)) << c.power;
        EXPECT_EQ(c.pout8, out1.digital(7));
        EXPECT_EQ(c.pwm1Seen, out2.analog(0)) << c.pwm1;
        EXPECT_EQ(c.pwm4Seen, out2.analog(3)) << c.pwm4;
        EXPECT_EQ(c.hBridgeSeen, out2.hBridgeValue()) << c.hBridge;
    }
}

} // namespace
